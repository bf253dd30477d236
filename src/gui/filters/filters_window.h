#pragma once

#include <QWidget>

#include "core/app/workspace.h"

namespace sorvanta::gui {

// The Filters window (child 0): the current filter set of the lottery. Until
// the filter editor is in place it shows the lottery's filter summary: no
// filters set, so every line of the lottery passes.
class FiltersWindow : public QWidget {
    Q_OBJECT
public:
    explicit FiltersWindow(Workspace& ws, QWidget* parent = nullptr);
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Workspace& ws_;
};

}  // namespace sorvanta::gui
