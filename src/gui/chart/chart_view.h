#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

#include "core/stats/winning_chart.h"

class QPainter;

namespace sorvanta::gui {

// The bar chart of the winning numbers: one small 3-D column per number (bonus
// number, pair or triad) in the colours of its recency class, the numbers under
// the axis, "Max"/"Min", the expected level as a blue dotted line and the
// selection marks. It emits the bar under the mouse and the bar clicked.
class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    // What to draw: the figures (their bars carry the selection) and zoom.
    void setFigures(const ChartFigures& figures, bool zoom);
    const ChartFigures& figures() const { return figures_; }
    bool zoom() const { return zoom_; }
    // Mouse tracking and the hover text only while `on`.
    void setClickable(bool clickable) { clickable_ = clickable; }

    // The bar at a point of the widget, -1 for none.
    int barAt(const QPoint& point) const;
    // The centre of bar `index` on the axis (for tests and the pictures).
    QPoint barCentre(int index) const;

    // Draws the chart into `rect` of any painter (the screen or a printer page),
    // its texts, axis and marks in `ink` and the expected level in `level`.
    static void paintChart(QPainter& painter, const QRect& rect, const ChartFigures& figures,
                           bool zoom, const QColor& ink = Qt::black,
                           const QColor& level = QColor(0, 0, 255));

    QSize sizeHint() const override { return {900, 380}; }
    QSize minimumSizeHint() const override { return {420, 220}; }

signals:
    void hovered(int index);  // -1 when the mouse leaves the bars
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ChartFigures figures_;
    bool zoom_ = false;
    bool clickable_ = false;
    int hovered_ = -1;
};

// The geometry of a chart inside a rectangle, shared by painting and hit tests.
struct ChartGeometry {
    QRect plot;  // the bars' area, its bottom is the axis
    double pitch = 0;
    int barWidth = 0;
    int depth = 0;
    int labelLines = 0;  // text lines over pair and triad bars
    int lineHeight = 0;
    bool tuples = false;  // pair or triad columns
    static ChartGeometry of(const QRect& rect, const ChartFigures& figures, int lineHeight);
    int barLeft(int index) const;
};

}  // namespace sorvanta::gui
