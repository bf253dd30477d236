#include "gui/filters/filters_window_parts.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "core/filters/filter_list.h"
#include "gui/ui/artwork.h"
#include "gui/ui/kel_dlg.h"
#include "gui/ui/palette_colours.h"

namespace sorvanta::gui {
namespace {

// The text on a shaded row of a light palette.
const QColor kShadeInk(0x14, 0x14, 0x14);

// A status shade carries meaning: its hue is kept under any palette, light on
// a light palette and deep on a dark one.
QColor shadeColour(int shade, const QPalette& palette) {
    switch (static_cast<EntryShade>(shade)) {
        case EntryShade::Blue:
            return cellTint({224, 224, 255}, palette);
        case EntryShade::Green:
            return cellTint({224, 255, 224}, palette);
        case EntryShade::Pink:
            return cellTint({255, 224, 224}, palette);
        case EntryShade::Red:
            return cellTint({255, 192, 192}, palette);
        case EntryShade::Window:
            break;
    }
    return palette.base().color();
}

// The numbers of a field such as "   1    4   12", each right-aligned in a cell
// four digits wide, so the columns line up in any font.
void drawIntervals(QPainter& p, const QString& field, qreal x, const QRectF& row,
                   const QFontMetricsF& fm) {
    const qreal cell =
        fm.horizontalAdvance(QStringLiteral("0000")) + fm.horizontalAdvance(QLatin1Char(' '));
    const auto parts = field.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& n : parts) {
        const QRectF r(x, row.top(), cell - fm.horizontalAdvance(QLatin1Char(' ')), row.height());
        p.drawText(r, Qt::AlignVCenter | Qt::AlignRight, n);
        x += cell;
    }
}

}  // namespace

// --- Category list ---------------------------------------------------------

void CategoryListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    p->save();
    const bool heading = index.data(kCategoryRole).toInt() < 0;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (heading) {
        const bool expanded = index.data(kExpandedRole).toBool();
        const QRect face = r.adjusted(1, 1, -2, -2);
        p->fillRect(face, expanded ? QColor(128, 128, 128) : option.palette.button().color());
        drawFrame3d(*p, face.adjusted(1, 1, 0, 0), expanded);
        QFont f = option.font;
        f.setBold(true);
        p->setFont(f);
        p->setPen(expanded ? QColor(Qt::white) : option.palette.buttonText().color());
        // A small triangle: pointing down on the expanded heading.
        const qreal s = QFontMetricsF(f).height() * 0.28;
        const QPointF c(face.left() + 10 + s, face.center().y() + 0.5);
        QPainterPath tri;
        if (expanded) {
            tri.moveTo(c + QPointF(-s, -s * 0.6));
            tri.lineTo(c + QPointF(s, -s * 0.6));
            tri.lineTo(c + QPointF(0, s * 0.8));
        } else {
            tri.moveTo(c + QPointF(-s * 0.6, -s));
            tri.lineTo(c + QPointF(s * 0.8, 0));
            tri.lineTo(c + QPointF(-s * 0.6, s));
        }
        tri.closeSubpath();
        p->setRenderHint(QPainter::Antialiasing);
        p->fillPath(tri, p->pen().color());
        p->drawText(face.adjusted(int(12 + 3 * s), 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    text);
        if (selected && option.state & QStyle::State_HasFocus) {
            p->setPen(
                QPen(expanded ? QColor(Qt::white) : option.palette.text().color(), 1, Qt::DotLine));
            p->setBrush(Qt::NoBrush);
            p->drawRect(face.adjusted(3, 3, -4, -4));
        }
    } else {
        if (selected) p->fillRect(r, option.palette.highlight());
        p->setPen(selected ? option.palette.highlightedText().color()
                           : option.palette.text().color());
        p->setFont(option.font);
        p->drawText(r.adjusted(22, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    p->restore();
}

QSize CategoryListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const int h = option.fontMetrics.height();
    const bool heading = index.data(kCategoryRole).toInt() < 0;
    return {option.fontMetrics.horizontalAdvance(index.data().toString()) + 30,
            heading ? h + 10 : h + 4};
}

// --- Filter list -----------------------------------------------------------

qreal FilterListDelegate::averageCharWidth(const QFontMetricsF& fm) {
    return fm.horizontalAdvance(QStringLiteral("ABDEabce1234567890")) / 18.0;
}

void FilterListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    p->save();
    const QRect r = option.rect;
    const bool header = index.data(kHeaderRole).toBool();
    const bool selected = !header && (option.state & QStyle::State_Selected);
    QFont font = option.font;
    if (header) font.setBold(true);
    p->setFont(font);
    const QFontMetricsF fm(font);
    const qreal avg = averageCharWidth(QFontMetricsF(option.font));
    if (header) {
        p->fillRect(r, option.palette.button());
        p->setPen(option.palette.mid().color());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->setPen(option.palette.buttonText().color());
    } else if (selected) {
        p->fillRect(r, option.palette.highlight());
        p->setPen(option.palette.highlightedText().color());
    } else {
        // A shaded row's text is chosen against its shade; an unshaded row
        // follows the palette.
        const int shade = index.data(kShadeRole).toInt();
        const bool shaded = static_cast<EntryShade>(shade) != EntryShade::Window;
        const QColor fill = shadeColour(shade, option.palette);
        p->fillRect(r, fill);
        p->setPen(
            shaded ? pick(QColor(255, 255, 255, 170), option.palette.base().color(), option.palette)
                   : option.palette.midlight().color());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->setPen(shaded ? readableOn(
                               fill, pick(kShadeInk, option.palette.text().color(), option.palette),
                               option.palette)
                         : option.palette.text().color());
    }
    const QStringList fields = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
    const qreal stops[] = {0, 15 * avg, 29 * avg, 38 * avg};
    const qreal left = r.left() + 4;
    const QRectF row(r.left(), r.top(), r.width(), r.height());
    for (int i = 0; i < fields.size() && i < 4; ++i) {
        const qreal x = left + stops[i];
        const qreal end = i < 3 ? left + stops[i + 1] - (header ? 0 : avg) : r.right() - 4;
        if (!header && i == 2) {
            // The expected interval, right-aligned in its column.
            p->drawText(QRectF(x, row.top(), end - x, row.height()),
                        Qt::AlignVCenter | Qt::AlignRight, fields[i].trimmed());
        } else if (!header && i == 3) {
            drawIntervals(*p, fields[i], x, row, fm);
        } else {
            const QString shown = fm.elidedText(fields[i], Qt::ElideRight, end - x);
            p->drawText(QRectF(x, row.top(), end - x, row.height()),
                        Qt::AlignVCenter | Qt::AlignLeft, shown);
        }
    }
    p->restore();
}

QSize FilterListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {100, option.fontMetrics.height() + 5};
}

// --- Summary ---------------------------------------------------------------

SummaryBar::SummaryBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("filtersSummary"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SummaryBar::setContent(const Content& content) {
    content_ = content;
    update();
}

QSize SummaryBar::sizeHint() const {
    const QFontMetrics fm(font());
    return {400, 2 * fm.height() + 14};
}

QString SummaryBar::firstLine(int width) const {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    QString text = content_.filters;
    if (!content_.draws.isEmpty()) text += QStringLiteral("  ") + content_.draws;
    const int shareWidth =
        content_.drawShare.isEmpty() ? 0 : fm.horizontalAdvance(content_.drawShare) + 16;
    const int room = width - shareWidth;
    if (fm.horizontalAdvance(text) <= room) return text;
    // Shorten at word boundaries with " ...".
    QString head = text;
    for (;;) {
        const int space = head.lastIndexOf(QLatin1Char(' '));
        if (space <= 0) return QStringLiteral(" ...");
        head = head.left(space).trimmed();
        const QString candidate = head + QStringLiteral(" ...");
        if (fm.horizontalAdvance(candidate) <= room) return candidate;
    }
}

QString SummaryBar::shownFirstLine() const {
    return firstLine(width() - 20);
}

void SummaryBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // The palette's window colour, a little lighter at the top.
    const QColor window = palette().window().color();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, window.lightness() > 128 ? window.lighter(104) : window.lighter(125));
    g.setColorAt(1, window);
    p.fillRect(r, g);
    drawEtchedLine(p, 0, r.width(), r.height() - 2);

    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const QFontMetrics fm(bold);
    const int lineH = fm.height();
    const int x = 10;
    const int y1 = 5, y2 = 5 + lineH + 3;
    const QColor ink = palette().windowText().color();
    const QColor accent = palette().link().color();
    p.setPen(ink);
    p.drawText(QRect(x, y1, r.width() - 2 * x, lineH), Qt::AlignLeft | Qt::AlignVCenter,
               firstLine(r.width() - 2 * x));
    if (!content_.drawShare.isEmpty()) {
        p.setPen(accent);
        p.drawText(QRect(x, y1, r.width() - 2 * x, lineH), Qt::AlignRight | Qt::AlignVCenter,
                   content_.drawShare);
    }

    p.setPen(ink);
    const QString lines = content_.lines;
    p.drawText(QRect(x, y2, r.width() - 2 * x, lineH), Qt::AlignLeft | Qt::AlignVCenter, lines);
    int cx = x + fm.horizontalAdvance(lines) + fm.horizontalAdvance(QStringLiteral("   "));
    p.setPen(accent);
    p.drawText(QRect(cx, y2, r.width() - cx, lineH), Qt::AlignLeft | Qt::AlignVCenter,
               content_.counter);
    if (content_.counting) {
        cx += fm.horizontalAdvance(content_.counter) + 6;
        const QRect bar(cx, y2 + lineH / 2 - 4, 60, 8);
        p.fillRect(bar, palette().base());
        p.fillRect(
            QRect(bar.left(), bar.top(),
                  bar.width() * std::clamp(content_.counterPercent, 0, 100) / 100, bar.height()),
            palette().highlight());
        drawFrame3d(p, bar, true);
        p.drawText(QRect(bar.right() + 4, y2, 20, lineH), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral(")"));
    }
}

// --- Ball ------------------------------------------------------------------

SpinningBall::SpinningBall(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("filtersBall"));
    setMinimumSize(40, 40);
}

void SpinningBall::turn() {
    if (lastTurn_.isValid() && lastTurn_.elapsed() < 200) return;
    lastTurn_.start();
    frame_ = (frame_ + 1) % kFrames;
    update();
}

void SpinningBall::rest() {
    frame_ = kRestFrame;
    lastTurn_.invalidate();
    update();
}

void SpinningBall::drawFrame(QPainter& p, const QRectF& rect, int frame, int frames) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = std::min(rect.width(), rect.height()) * 0.42;
    const QPointF c = rect.center() - QPointF(0, radius * 0.08);
    const QColor colour(0xE0, 0x3A, 0x2E);
    drawBall(p, c, radius, colour, 0);
    // A white stripe with the number turns about the vertical axis.
    const qreal angle = 2 * M_PI * frame / frames;
    const qreal depth = std::cos(angle);
    QPainterPath clip;
    clip.addEllipse(c, radius * 0.97, radius * 0.97);
    p.setClipPath(clip);
    if (depth > -0.15) {
        const qreal cx = c.x() + radius * 0.82 * std::sin(angle);
        const qreal w = radius * 0.62 * std::max<qreal>(0.05, depth);
        QRadialGradient disc(QPointF(cx - w * 0.3, c.y() - radius * 0.2), radius * 0.7);
        disc.setColorAt(0, QColor(255, 255, 255, 250));
        disc.setColorAt(1, QColor(225, 225, 230, 235));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QPointF(cx, c.y()), w, radius * 0.58);
        if (depth > 0.35) {
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(std::max(6, int(radius * 0.62)));
            p.setFont(f);
            p.setPen(QColor(0x20, 0x20, 0x28));
            p.save();
            p.translate(cx, c.y());
            p.scale(depth, 1.0);
            p.drawText(QRectF(-radius, -radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                       QStringLiteral("7"));
            p.restore();
        }
    }
    p.setClipping(false);
    // The highlight stays where the light is.
    QRadialGradient shine(c - QPointF(radius * 0.38, radius * 0.42), radius * 0.45);
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c, radius, radius);
    p.restore();
}

void SpinningBall::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(p, QRectF(rect()), frame_);
}

}  // namespace sorvanta::gui
