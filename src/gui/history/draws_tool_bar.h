#pragma once

#include <QToolBar>
#include <vector>

#include "core/session/workspace.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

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
    QToolButton* fromCalendarButton() const { return fromCalendar_; }
    QToolButton* toCalendarButton() const { return toCalendar_; }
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

    // A date typed into "Draws from" or "to", or picked in its calendar: the
    // draw of that day, or the nearest on the list's side of it.
    void chooseDay(QComboBox* list, int day);
    // The calendar of a date list: a button beside it that drops a calendar
    // down over the dates of the list.
    QToolButton* makeCalendar(QComboBox* list, const QString& name);
    // Shows the list's dates and chosen entry in its calendar.
    void showInCalendar(QComboBox* list, QCalendarWidget* calendar) const;

    // The number of draws of each "Use:" entry (useListCounts).
    std::vector<int> useCounts_;
    QToolButton* fromCalendar_ = nullptr;
    QToolButton* toCalendar_ = nullptr;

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
