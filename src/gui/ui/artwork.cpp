#include "gui/ui/artwork.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "core/session/command_rules.h"

namespace sorvanta::gui {
namespace {

// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Artwork)
};

}  // namespace

QColor ballColour(int number) {
    static const QColor kBands[] = {QColor(0xF2, 0xC1, 0x1D), QColor(0x2B, 0x7B, 0xE4),
                                    QColor(0xE2, 0x3B, 0x3B), QColor(0x3D, 0xB0, 0x4C),
                                    QColor(0x9B, 0x4D, 0xCA), QColor(0xF0, 0x7F, 0x1E)};
    if (number <= 0) return kBands[0];
    return kBands[((number - 1) / 10) % 6];
}

void drawBall(QPainter& p, QPointF c, qreal r, const QColor& colour, int number) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Soft shadow.
    QRadialGradient shadow(c + QPointF(r * 0.15, r * 0.9), r * 0.9);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(r * 0.15, r * 0.9), r * 0.9, r * 0.3);
    // Body.
    QRadialGradient body(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
    body.setColorAt(0, colour.lighter(170));
    body.setColorAt(0.45, colour);
    body.setColorAt(1, colour.darker(190));
    p.setBrush(body);
    p.setPen(QPen(colour.darker(220), std::max<qreal>(0.6, r / 14)));
    p.drawEllipse(c, r, r);
    if (number > 0 && r >= 6) {
        const qreal d = r * 0.58;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawEllipse(c, d, d);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(std::max(6, static_cast<int>(d * (number >= 10 ? 1.0 : 1.2))));
        p.setFont(f);
        p.setPen(QColor(0x20, 0x20, 0x28));
        p.drawText(QRectF(c.x() - d, c.y() - d, 2 * d, 2 * d), Qt::AlignCenter,
                   QString::number(number));
    }
    // Highlight.
    QRadialGradient shine(c - QPointF(r * 0.4, r * 0.45), r * 0.45);
    shine.setColorAt(0, QColor(255, 255, 255, 190));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c - QPointF(r * 0.4, r * 0.45), r * 0.45, r * 0.45);
    p.restore();
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        drawBall(p, QPointF(size / 2.0, size / 2.0 - size * 0.02), size * 0.44,
                 QColor(0x1E, 0x6F, 0xE8), size >= 24 ? 7 : 0);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QPixmap hiResPixmap(int width, int height, qreal dpr) {
    QPixmap pm(QSize(width, height) * std::max<qreal>(1, dpr));
    pm.setDevicePixelRatio(std::max<qreal>(1, dpr));
    return pm;
}

QPixmap dialogStripPicture(qreal dpr) {
    QPixmap pm = hiResPixmap(35, 90, dpr);
    pm.fill(dialogStripColour());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Three balls falling out of the strip, with a few sparkles.
    drawBall(p, QPointF(17.5, 74), 11, ballColour(1), 0);
    drawBall(p, QPointF(12, 51), 8, ballColour(21), 0);
    drawBall(p, QPointF(23, 33), 6, ballColour(31), 0);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    for (QPointF s : {QPointF(8, 18), QPointF(27, 12), QPointF(15, 6)}) {
        p.drawLine(s - QPointF(2.5, 0), s + QPointF(2.5, 0));
        p.drawLine(s - QPointF(0, 2.5), s + QPointF(0, 2.5));
    }
    return pm;
}

namespace {

void drawTitle(QPainter& p, const QRectF& r, const QString& text, int pixelSize, QColor colour) {
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(pixelSize);
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(f);
    QPainterPath path;
    const QFontMetricsF fm(f);
    const qreal x = r.left();
    const qreal y = r.top() + fm.ascent();
    path.addText(x, y, f, text);
    p.setPen(QPen(QColor(0, 0, 0, 90), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(2, 3));
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, r.top(), 0, r.top() + fm.height());
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawPath(path);
}

}  // namespace

QPixmap splashPicture(const QString& version, qreal dpr) {
    const int w = 580, h = 300;
    QPixmap pm = hiResPixmap(w, h, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor(0x06, 0x2A, 0x78));
    bg.setColorAt(1, QColor(0x00, 0x66, 0xFF));
    p.fillRect(QRectF(0, 0, w, h), bg);
    // A fan of light behind the balls.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        QPainterPath ray;
        const double a0 = (i * 30.0) * M_PI / 180.0, a1 = (i * 30.0 + 12.0) * M_PI / 180.0;
        const QPointF o(460, 150);
        ray.moveTo(o);
        ray.lineTo(o + QPointF(std::cos(a0) * 500, std::sin(a0) * 500));
        ray.lineTo(o + QPointF(std::cos(a1) * 500, std::sin(a1) * 500));
        ray.closeSubpath();
        p.setBrush(QColor(255, 255, 255, 14));
        p.drawPath(ray);
    }
    const int numbers[] = {7, 19, 23, 34, 41, 48};
    const QPointF centres[] = {{390, 88},  {462, 70},  {530, 102},
                               {416, 160}, {492, 170}, {455, 236}};
    const qreal radii[] = {31, 28, 26, 33, 30, 27};
    for (int i = 0; i < 6; ++i)
        drawBall(p, centres[i], radii[i], ballColour(numbers[i]), numbers[i]);

    drawTitle(p, QRectF(34, 70, 300, 70), QStringLiteral("Sorvanta"), 50, QColor(0xFF, 0xD8, 0x3A));
    QFont f = p.font();
    f.setPixelSize(17);
    f.setBold(false);
    // A tagline longer than its room (a translation) is drawn smaller rather
    // than cut off before the balls.
    const QString tagline = Tr::tr("Lottery analysis and line building");
    const qreal taglineWidth = QFontMetricsF(f).horizontalAdvance(tagline);
    if (taglineWidth > 290) f.setPixelSize(std::max(12, static_cast<int>(17 * 290 / taglineWidth)));
    p.setFont(f);
    p.setPen(QColor(0xE6, 0xEE, 0xFF));
    p.drawText(QRectF(38, 140, 290, 24), Qt::AlignLeft, tagline);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(QColor(0xB8, 0xCB, 0xF5));
    p.drawText(QRectF(38, 166, 290, 20), Qt::AlignLeft, Tr::tr("Version %1").arg(version));
    // Foot band.
    p.fillRect(QRectF(0, h - 38, w, 38), QColor(0, 0, 0, 70));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(0xDD, 0xE6, 0xFA));
    p.drawText(QRectF(20, h - 38, w - 40, 38), Qt::AlignVCenter | Qt::AlignLeft,
               Tr::tr("Vandor Software"));
    p.drawText(QRectF(20, h - 38, w - 40, 38), Qt::AlignVCenter | Qt::AlignRight,
               Tr::tr("Loading your lotteries\u2026"));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pm;
}

QPixmap aboutPicture(qreal dpr) {
    QPixmap pm = hiResPixmap(96, 96, dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawBall(p, QPointF(34, 36), 25, ballColour(7), 7);
    drawBall(p, QPointF(66, 50), 21, ballColour(23), 23);
    drawBall(p, QPointF(40, 74), 17, ballColour(41), 41);
    return pm;
}

namespace {

const QColor kInk(0x23, 0x2B, 0x3A);

void funnel(QPainter& p, QRectF r, const QColor& fill) {
    QPainterPath f;
    f.moveTo(r.left(), r.top());
    f.lineTo(r.right(), r.top());
    f.lineTo(r.center().x() + r.width() * 0.12, r.top() + r.height() * 0.55);
    f.lineTo(r.center().x() + r.width() * 0.12, r.bottom());
    f.lineTo(r.center().x() - r.width() * 0.12, r.bottom() - r.height() * 0.12);
    f.lineTo(r.center().x() - r.width() * 0.12, r.top() + r.height() * 0.55);
    f.closeSubpath();
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, fill.lighter(140));
    g.setColorAt(1, fill.darker(120));
    p.setBrush(g);
    p.setPen(QPen(kInk, 1));
    p.drawPath(f);
}

void page(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xFD, 0xFD, 0xF6));
    p.drawRect(r);
    p.setPen(QPen(QColor(0x7A, 0x86, 0x9A), 1));
    for (qreal y = r.top() + 4; y < r.bottom() - 2; y += 3)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void folder(QPainter& p, QRectF r) {
    QPainterPath f;
    f.moveTo(r.left(), r.top() + 3);
    f.lineTo(r.left() + r.width() * 0.4, r.top() + 3);
    f.lineTo(r.left() + r.width() * 0.5, r.top() + 6);
    f.lineTo(r.right(), r.top() + 6);
    f.lineTo(r.right(), r.bottom());
    f.lineTo(r.left(), r.bottom());
    f.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0xDC, 0x73));
    g.setColorAt(1, QColor(0xE8, 0xA8, 0x20));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x8A, 0x5C, 0x00), 1));
    p.drawPath(f);
}

void disk(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0x2F, 0x5D, 0xB0));
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawRect(QRectF(r.left() + 3, r.top() + 0.5, r.width() - 6, r.height() * 0.42));
    p.setBrush(QColor(0xC8, 0xCF, 0xDA));
    p.drawRect(QRectF(r.left() + 4, r.bottom() - r.height() * 0.36, r.width() - 8,
                      r.height() * 0.36 - 0.5));
}

void bars(QPainter& p, QRectF r, const std::initializer_list<qreal>& heights) {
    const qreal w = r.width() / static_cast<qreal>(heights.size());
    int i = 0;
    const QColor colours[] = {QColor(0x2B, 0x7B, 0xE4), QColor(0x3D, 0xB0, 0x4C),
                              QColor(0xE2, 0x3B, 0x3B), QColor(0xF0, 0x9F, 0x1E)};
    for (qreal h : heights) {
        QRectF b(r.left() + i * w + 1, r.bottom() - h * r.height(), w - 2, h * r.height());
        p.setPen(QPen(colours[i % 4].darker(150), 1));
        p.setBrush(colours[i % 4]);
        p.drawRect(b);
        ++i;
    }
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topLeft());
}

void cross(QPainter& p, QPointF c, qreal s) {
    p.setPen(QPen(QColor(0xD0, 0x1E, 0x1E), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(s, s), c + QPointF(s, s));
    p.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
}

void arrowDown(QPainter& p, QPointF tip, const QColor& colour) {
    QPainterPath a;
    a.moveTo(tip);
    a.lineTo(tip + QPointF(-4.5, -5));
    a.lineTo(tip + QPointF(-2, -5));
    a.lineTo(tip + QPointF(-2, -10));
    a.lineTo(tip + QPointF(2, -10));
    a.lineTo(tip + QPointF(2, -5));
    a.lineTo(tip + QPointF(4.5, -5));
    a.closeSubpath();
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawPath(a);
}

void star(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = i % 2 ? r * 0.45 : r;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    p.setPen(QPen(colour.darker(170), 0.8));
    p.setBrush(colour);
    p.drawPath(s);
}

void drawCommandImage(QPainter& p, int id) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (id) {
        case cmd::kLoadLineSet:
            folder(p, QRectF(1.5, 6.5, 16, 14));
            page(p, QRectF(10.5, 2.5, 11, 14));
            arrowDown(p, QPointF(16, 23), QColor(0x3D, 0xB0, 0x4C));
            break;
        case cmd::kRemoveCurrentFilters:
            funnel(p, QRectF(2.5, 3.5, 16, 18), QColor(0x2B, 0x7B, 0xE4));
            cross(p, QPointF(17.5, 16.5), 4);
            break;
        case cmd::kLoadFilterSet:
            folder(p, QRectF(1.5, 8.5, 16, 13));
            funnel(p, QRectF(9.5, 1.5, 13, 14), QColor(0x2B, 0x7B, 0xE4));
            break;
        case cmd::kSaveCurrentFilters:
            disk(p, QRectF(1.5, 5.5, 15, 16));
            funnel(p, QRectF(11.5, 1.5, 11, 13), QColor(0x2B, 0x7B, 0xE4));
            break;
        case cmd::kQuickStartWizard: {
            p.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 21), QPointF(15, 10));
            p.setPen(QPen(QColor(0xF4, 0xF4, 0xF4), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(13.5, 11.5), QPointF(15, 10));
            star(p, QPointF(17.5, 6.5), 6, QColor(0xFF, 0xCC, 0x1A));
            star(p, QPointF(6, 6), 2.6, QColor(0xFF, 0xE0, 0x6A));
            break;
        }
        case cmd::kHotAndColdFilters: {
            for (int i = 0; i < 2; ++i) {
                const qreal x = i ? 16 : 7;
                const QColor c = i ? QColor(0x2B, 0x7B, 0xE4) : QColor(0xE2, 0x3B, 0x3B);
                p.setPen(QPen(kInk, 1));
                p.setBrush(Qt::white);
                p.drawRoundedRect(QRectF(x - 2.5, 2.5, 5, 15), 2.5, 2.5);
                p.setBrush(c);
                p.drawEllipse(QPointF(x, 19), 4, 4);
                p.setPen(Qt::NoPen);
                p.drawRect(QRectF(x - 1.2, i ? 11 : 5, 2.4, i ? 7 : 13));
            }
            break;
        }
        case cmd::kLineAnalyser: {
            page(p, QRectF(2.5, 2.5, 13, 17));
            p.setPen(QPen(kInk, 2.2));
            p.setBrush(QColor(0xCF, 0xE6, 0xFF, 180));
            p.drawEllipse(QPointF(14, 13), 5.5, 5.5);
            p.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(18, 17.5), QPointF(22, 21.5));
            break;
        }
        case cmd::kHistory: {
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xF8, 0xF8, 0xF8));
            p.drawRect(QRectF(2.5, 4.5, 19, 17));
            p.setBrush(QColor(0xD6, 0x3A, 0x3A));
            p.drawRect(QRectF(2.5, 4.5, 19, 5));
            p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(7, 2.5), QPointF(7, 6.5));
            p.drawLine(QPointF(17, 2.5), QPointF(17, 6.5));
            p.setPen(Qt::NoPen);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c) {
                    p.setBrush(r == 1 && c == 2 ? QColor(0x2B, 0x7B, 0xE4)
                                                : QColor(0x9A, 0xA4, 0xB5));
                    p.drawRect(QRectF(4.5 + c * 4.2, 11.5 + r * 3.3, 2.8, 2.2));
                }
            break;
        }
        case cmd::kWinningNumbers: {
            p.setPen(QPen(kInk, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 2.5, 19, 19));
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c) {
                    const bool hit = (r * 4 + c) % 5 == 1;
                    p.setPen(Qt::NoPen);
                    p.setBrush(hit ? QColor(0xE2, 0x3B, 0x3B) : QColor(0xD9, 0xDE, 0xE7));
                    p.drawEllipse(QRectF(4 + c * 4.4, 4 + r * 4.4, 3.4, 3.4));
                }
            break;
        }
        case cmd::kWinningFilters: {
            funnel(p, QRectF(2.5, 5.5, 15, 16), QColor(0x3D, 0xB0, 0x4C));
            star(p, QPointF(17.5, 6.5), 5.5, QColor(0xFF, 0xCC, 0x1A));
            break;
        }
        case cmd::kFiltersWindow:
            funnel(p, QRectF(3.5, 3.5, 17, 18), QColor(0x2B, 0x7B, 0xE4));
            break;
        case cmd::kGroupStats:
            bars(p, QRectF(3, 3, 18, 18), {0.45, 0.8, 0.6, 0.95});
            break;
        case cmd::kDrawsStats: {
            page(p, QRectF(2.5, 2.5, 19, 19));
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    drawBall(p, QPointF(7 + c * 5, 7.5 + r * 5.5), 2.2,
                             ballColour(1 + (r * 3 + c) * 7));
            break;
        }
        case cmd::kNumberStats: {
            bars(p, QRectF(2, 9, 20, 12), {0.5, 0.9, 0.35, 0.7});
            drawBall(p, QPointF(8, 6), 5, ballColour(7), 7);
            break;
        }
        case cmd::kNumberPairs:
            drawBall(p, QPointF(8, 13), 6.5, ballColour(3), 3);
            drawBall(p, QPointF(16.5, 11), 6.5, ballColour(27), 27);
            break;
        case cmd::kNumberTriads:
            drawBall(p, QPointF(7, 15.5), 5.6, ballColour(3), 3);
            drawBall(p, QPointF(17, 15.5), 5.6, ballColour(27), 27);
            drawBall(p, QPointF(12, 7), 5.6, ballColour(41), 41);
            break;
        default:
            break;
    }
}

}  // namespace

namespace {

// A command's image drawn at whatever size and pixel density it is shown at:
// the drawing is vector, so a tool bar at 1.5x or 2x gets sharp icons.
class CommandIconEngine : public QIconEngine {
public:
    explicit CommandIconEngine(int id) : id_(id) {}
    QIconEngine* clone() const override { return new CommandIconEngine(id_); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size.boundedTo(QSize(256, 256));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->translate(rect.topLeft());
        const qreal side = std::min(rect.width(), rect.height());
        painter->translate((rect.width() - side) / 2, (rect.height() - side) / 2);
        painter->scale(side / 24.0, side / 24.0);
        if (mode == QIcon::Disabled) painter->setOpacity(0.35);
        drawCommandImage(*painter, id_);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` is in device pixels (QIcon multiplies by the scale before it asks).
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            paint(&p, QRect(QPoint(0, 0), size), mode, state);
        }
        pm.setDevicePixelRatio(std::max<qreal>(1, scale));
        return pm;
    }

private:
    int id_;
};

}  // namespace

QIcon commandIcon(int commandId) {
    // A command without an image draws nothing: it gets a null icon.
    QImage probe(24, 24, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter p(&probe);
        drawCommandImage(p, commandId);
    }
    QImage empty(probe.size(), probe.format());
    empty.fill(Qt::transparent);
    if (probe == empty) return {};
    return QIcon(new CommandIconEngine(commandId));
}

}  // namespace sorvanta::gui
