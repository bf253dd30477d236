#pragma once

#include "gui/ui/percent_bar.h"

namespace sorvanta::gui {

// A progress bar with its percentage written across the middle ("%d%%").
class PercentTextBar : public PercentBar {
    Q_OBJECT
public:
    using PercentBar::PercentBar;
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvanta::gui
