#include "gui/chart/chart_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "gui/ui/palette_colours.h"

namespace sorvanta::gui {

namespace {

QColor rgb(std::uint32_t v) {
    return QColor(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>(v & 0xFF));
}

bool tupleChart(const ChartFigures& f) {
    return f.request.kind == ChartKind::Pairs || f.request.kind == ChartKind::Triads;
}

// The height of a bar above the axis.
int barHeight(const ChartFigures& f, const ChartBar& bar, const ChartGeometry& g, bool zoom) {
    const int h = g.plot.height();
    if (f.maxCount <= 0 || bar.count <= 0) return 0;
    if (tupleChart(f)) {
        const int free = h - g.labelLines * g.lineHeight;
        return static_cast<int>(static_cast<std::int64_t>(bar.count) * std::max(0, free) * 90 /
                                (static_cast<std::int64_t>(f.maxCount) * 100));
    }
    const int usable = h - g.depth;
    const int normal = static_cast<int>(static_cast<std::int64_t>(usable) * bar.count * 95 /
                                        (static_cast<std::int64_t>(f.maxCount) * 100));
    if (!zoom || bar.count == f.maxCount || f.maxCount == f.minCount) return normal;
    return static_cast<int>(static_cast<std::int64_t>(bar.count - f.minCount) * usable * 90 /
                            (static_cast<std::int64_t>(f.maxCount - f.minCount) * 100)) +
           h * 5 / 100;
}

int levelY(const ChartFigures& f, const ChartGeometry& g, bool zoom, double count) {
    const int usable = g.plot.height() - g.depth;
    double h = 0;
    if (f.maxCount > 0) {
        if (zoom && f.maxCount != f.minCount)
            h = (count - f.minCount) * usable * 0.9 / (f.maxCount - f.minCount) +
                g.plot.height() * 0.05;
        else
            h = count * usable * 0.95 / f.maxCount;
    }
    return g.plot.bottom() - static_cast<int>(h);
}

void drawColumn(QPainter& p, const QRect& front, int depth, RecencyClass cls) {
    const auto colours = classColours(cls);
    p.setPen(QPen(Qt::black, 1));
    if (front.height() > 0) {
        p.setBrush(rgb(colours[0]));
        p.drawRect(front);
    }
    if (depth <= 0) return;
    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.topLeft() + QPoint(depth, -depth));
    top.lineTo(front.topRight() + QPoint(depth + 1, -depth));
    top.lineTo(front.topRight() + QPoint(1, 0));
    top.closeSubpath();
    p.setBrush(rgb(colours[1]));
    p.drawPath(top);
    if (front.height() <= 0) return;
    QPainterPath side;
    side.moveTo(front.topRight() + QPoint(1, 0));
    side.lineTo(front.topRight() + QPoint(depth + 1, -depth));
    side.lineTo(front.bottomRight() + QPoint(depth + 1, -depth + 1));
    side.lineTo(front.bottomRight() + QPoint(1, 1));
    side.closeSubpath();
    p.setBrush(rgb(colours[2]));
    p.drawPath(side);
}

}  // namespace

ChartGeometry ChartGeometry::of(const QRect& rect, const ChartFigures& f, int lineHeight) {
    ChartGeometry g;
    g.lineHeight = lineHeight;
    const int bars = std::max<int>(1, static_cast<int>(f.bars.size()));
    // Room for the axis labels below (two lines for pair counts) and "Max" above;
    // the number charts keep a margin at the left for "Max" and "Min".
    const int below = lineHeight * (tupleChart(f) ? 2 : 1) + 8;
    const int left = tupleChart(f) ? 4 : lineHeight * 4;
    g.plot = QRect(rect.left() + left, rect.top() + lineHeight + 6, rect.width() - left - 4,
                   rect.height() - lineHeight - 6 - below);
    if (tupleChart(f)) {
        g.pitch = g.plot.width() / 28.0;
        g.barWidth = std::max(2, g.plot.width() / 56 - 1);
        g.labelLines = f.request.kind == ChartKind::Pairs ? 2 : 3;
    } else {
        g.pitch = g.plot.width() * 2.0 / (2.0 * bars + 1);
        g.barWidth = std::max(2, static_cast<int>(g.pitch / 2) - 1);
    }
    g.depth = std::max(1, static_cast<int>(g.pitch / 3) - 1);
    g.tuples = tupleChart(f);
    return g;
}

int ChartGeometry::barLeft(int index) const {
    // Pair and triad columns stand in the middle of their pitch, depth included.
    if (tuples)
        return plot.left() + static_cast<int>(pitch * index + (pitch - barWidth - depth) / 2);
    return plot.left() + static_cast<int>(pitch * index + pitch / 2);
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartView"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartView::setFigures(const ChartFigures& figures, bool zoom) {
    figures_ = figures;
    zoom_ = zoom;
    update();
}

void ChartView::paintChart(QPainter& p, const QRect& rect, const ChartFigures& f, bool zoom,
                           const QColor& ink, const QColor& level) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics fm = p.fontMetrics();
    const ChartGeometry g = ChartGeometry::of(rect, f, fm.height());
    const bool tuples = tupleChart(f);
    const int axis = g.plot.bottom();

    if (f.maxCount <= 0) {
        const QString text = f.request.kind == ChartKind::Pairs    ? tr("No number pairs found.")
                             : f.request.kind == ChartKind::Triads ? tr("No number triads found.")
                                                                   : tr("No numbers found.");
        const bool anySelected =
            std::any_of(f.bars.begin(), f.bars.end(), [](const ChartBar& b) { return b.selected; });
        if (!anySelected || !tuples) {
            p.setPen(ink);
            p.drawText(rect, Qt::AlignCenter, text);
        }
    }
    // Axis.
    p.setPen(QPen(ink, 1));
    p.drawLine(g.plot.left(), axis, g.plot.right(), axis);

    // Max (and Min) labels.
    if (f.maxCount > 0 && !tuples) {
        const int labelX = rect.left() + 2;
        p.drawText(QPoint(labelX, rect.top() + fm.ascent() + 2), tr("Max %1").arg(f.maxCount));
        if (f.request.ballPosition == 0 && f.minCount != f.maxCount) {
            const int y =
                zoom ? rect.top() + fm.height() + fm.ascent() + 4
                     : std::min(axis - 2, levelY(f, g, false, f.minCount) + fm.ascent() / 2);
            p.drawText(QPoint(labelX, y), tr("Min %1").arg(f.minCount));
        }
    } else if (f.maxCount > 0) {
        p.drawText(QPoint(g.plot.left(), rect.top() + fm.ascent() + 2),
                   tr("Max %1").arg(f.maxCount));
    }

    for (size_t i = 0; i < f.bars.size(); ++i) {
        const ChartBar& bar = f.bars[i];
        const int left = g.barLeft(static_cast<int>(i));
        const int h = barHeight(f, bar, g, zoom);
        const QRect front(left, axis - h, g.barWidth, h);
        if (h > 0 || !tuples) drawColumn(p, front, g.depth, bar.recency);
        // Selection mark: a black block on the axis, an eighth of a pitch in.
        if (bar.selected) {
            const int in =
                std::clamp(static_cast<int>(g.pitch / 8), 1, std::max(1, g.barWidth / 4));
            const int markLeft = left + in;
            const int markWidth = std::max(2, g.barWidth - 2 * in + 1);
            int markHeight =
                tuples ? (h > 0 ? h : g.plot.height() / 5) : std::max(h, g.plot.height() / 5);
            if (!tuples && h > g.plot.height() / 5) markHeight = h;
            p.fillRect(QRect(markLeft, axis - markHeight, markWidth, markHeight), ink);
        }
        p.setPen(ink);
        const int centre = left + g.barWidth / 2;
        if (tuples) {
            // The numbers one above the other over the bar, the count below the axis.
            for (int k = 0; k < bar.width(); ++k) {
                const QString t = QString::number(bar.numbers[static_cast<size_t>(k)]);
                const int y =
                    axis - h - g.depth - (bar.width() - k) * fm.height() + fm.ascent() - 2;
                p.drawText(QPoint(centre - fm.horizontalAdvance(t) / 2, y), t);
            }
            if (bar.count > 0) {
                const QString t = QString::number(bar.count);
                const bool lower = !f.bars.empty() && f.bars.front().count > 99 && i % 2 == 1;
                const int y = axis + 4 + fm.ascent() + (lower ? fm.height() : 0);
                p.drawText(QPoint(centre - fm.horizontalAdvance(t) / 2, y), t);
            }
            p.drawLine(centre, axis, centre, axis + 3);
        } else {
            const int n = bar.numbers[0];
            const bool labelled = n % 2 == 0;
            p.drawLine(centre, axis, centre, axis + (labelled ? 5 : 2));
            if (labelled) {
                const QString t = QString::number(n);
                p.drawText(QPoint(centre - fm.horizontalAdvance(t) / 2, axis + 6 + fm.ascent()), t);
            }
        }
    }

    // The expected level.
    if (!f.expected.empty() && f.maxCount > 0 && !tuples) {
        QPen pen(level, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (f.expected.size() == 1) {
            const int y = levelY(f, g, zoom, f.expected[0]);
            if (y >= g.plot.top()) p.drawLine(g.plot.left(), y, g.plot.right(), y);
        } else {
            QPolygon line;
            for (size_t i = 0; i < f.bars.size() && i < f.expected.size(); ++i) {
                if (f.expected[i] <= 0) continue;
                const int y = std::max(g.plot.top(), levelY(f, g, zoom, f.expected[i]));
                line << QPoint(g.barLeft(static_cast<int>(i)) + g.barWidth / 2, y);
            }
            p.drawPolyline(line);
        }
    }
    p.restore();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // White paper with black ink on a light palette, as printed; the
    // palette's base and text on a dark one.
    const QPalette& pal = palette();
    p.fillRect(rect(), pick(QColor(Qt::white), pal.color(QPalette::Base), pal));
    paintChart(p, rect().adjusted(6, 4, -6, -2), figures_, zoom_,
               pick(QColor(Qt::black), pal.color(QPalette::Text), pal),
               pick(QColor(0, 0, 255), QColor(0x6c, 0xb4, 0xff), pal));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

int ChartView::barAt(const QPoint& point) const {
    const ChartGeometry g =
        ChartGeometry::of(rect().adjusted(6, 4, -6, -2), figures_, fontMetrics().height());
    if (point.y() < g.plot.top() - g.labelLines * g.lineHeight || point.y() > g.plot.bottom() + 4)
        return -1;
    for (size_t i = 0; i < figures_.bars.size(); ++i) {
        const int left = g.barLeft(static_cast<int>(i));
        const int slack = std::max(1, static_cast<int>(g.pitch / 4));
        if (point.x() >= left - slack && point.x() <= left + g.barWidth + g.depth + slack)
            return static_cast<int>(i);
    }
    return -1;
}

QPoint ChartView::barCentre(int index) const {
    const ChartGeometry g =
        ChartGeometry::of(rect().adjusted(6, 4, -6, -2), figures_, fontMetrics().height());
    return {g.barLeft(index) + g.barWidth / 2, g.plot.bottom() - 2};
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    if (!isActiveWindow() && !testAttribute(Qt::WA_UnderMouse)) return;
    const int bar = barAt(event->position().toPoint());
    if (bar != hovered_) {
        hovered_ = bar;
        emit hovered(bar);
    }
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !clickable_) return;
    const int bar = barAt(event->position().toPoint());
    if (bar >= 0) emit clicked(bar);
}

void ChartView::leaveEvent(QEvent*) {
    if (hovered_ != -1) {
        hovered_ = -1;
        emit hovered(-1);
    }
}

}  // namespace sorvanta::gui
