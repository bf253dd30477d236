#pragma once

#include <QToolBar>
#include <vector>

#include "core/session/workspace.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace sorvanta::gui {

// The draws tool bar: "Use:" (how many recent draws are in use), "Select
// Dates" (Selected Draws mode) with the "Draws from" and "to" lists, and the
// total. It shows the workspace's draws in use and calls its operations.
class DrawsToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit DrawsToolBar(Workspace& ws, QWidget* parent = nullptr);

    // Shows the workspace's state: the "Use:" entries, the date lists, the
    // button caption and the total (rebuildUseList and the date lists).
    void refresh();

    QComboBox* useList() const { return use_; }
    QPushButton* selectDatesButton() const { return select_; }
    QComboBox* fromList() const { return from_; }
    QComboBox* toList() const { return to_; }
    QLabel* totalLabel() const { return total_; }

signals:
    // The draws in use changed (the analyses were refreshed).
    void drawsInUseChanged();

private:
    // Widens the boxes and the button to their longest texts.
    void fitWidths();
    // The count typed into "Use:" (a number, or an entry's text): puts that
    // many draws in use, kept between 1 and the total.
    void useTypedCount();

    // The number of draws of each "Use:" entry: every count up to 30 draws;
    // beyond, 1 to 10, rounded steps, the count in use and all draws.
    std::vector<int> useCounts_;

    Workspace& ws_;
    QComboBox* use_;
    QPushButton* select_;
    QLabel* fromLabel_;
    QComboBox* from_;
    QLabel* toLabel_;
    QComboBox* to_;
    QLabel* totalCaption_;
    QLabel* total_;
};

}  // namespace sorvanta::gui
