#include "gui/stats/stat_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "core/session/command_rules.h"
#include "core/session/recompute.h"
#include "gui/ui/artwork.h"
#include "gui/ui/kel_dlg.h"
#include "gui/ui/palette_colours.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {
constexpr int kLeftMargin = 6;
constexpr int kBandPadding = 10;
// The report page: cream with near-black text on a light palette, the
// palette's own base and text on a dark one.
const QColor kPageColour(255, 249, 220);
const QColor kInk(0x14, 0x14, 0x14);
const QColor kHeadingInk(0x0b, 0x3f, 0x9e);

QColor pageColour(const QPalette& palette) {
    return pick(kPageColour, palette.color(QPalette::Base), palette);
}
QColor pageInk(const QPalette& palette) {
    return readableOn(pageColour(palette), pick(kInk, palette.color(QPalette::Text), palette),
                      palette);
}
QColor headingInk(const QPalette& palette) {
    return readableOn(pageColour(palette),
                      pick(kHeadingInk, palette.color(QPalette::Link), palette), palette);
}
}  // namespace

CKelStat::CKelStat(Workspace& ws, StatsView view, QWidget* parent)
    : QWidget(parent), ws_(ws), view_(view) {
    const StatsViewInfo& info = statsViewInfo(view);
    setObjectName(fromUtf8(info.name));
    setWindowTitle(engineText("StatsView", info.windowTitle));
    setWindowIcon(commandIcon(view == StatsView::GroupStats    ? cmd::kGroupStats
                              : view == StatsView::DrawsStats  ? cmd::kDrawsStats
                              : view == StatsView::NumberStats ? cmd::kNumberStats
                              : view == StatsView::PairsStats  ? cmd::kNumberPairs
                                                               : cmd::kNumberTriads));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    vBar_ = new QScrollBar(Qt::Vertical, this);
    hBar_ = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar* bar : {vBar_, hBar_}) {
        bar->setRange(0, 100);
        bar->setTracking(false);  // the box is not followed while it is dragged
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
    }
    vBar_->setObjectName(QStringLiteral("verticalBar"));
    hBar_->setObjectName(QStringLiteral("horizontalBar"));
    connect(vBar_, &QScrollBar::actionTriggered, this, &CKelStat::onVerticalAction);
    connect(hBar_, &QScrollBar::actionTriggered, this, &CKelStat::onHorizontalAction);
    connect(vBar_, &QScrollBar::sliderReleased, this, [this] {
        const int lines = shownLines();
        setVerticalOffset(vBar_->sliderPosition() * lines / 100 * lineHeight_);
    });
    connect(hBar_, &QScrollBar::sliderReleased, this,
            [this] { setHorizontalOffset(hBar_->sliderPosition() * hMax_ / 100); });

    if (info.hasSortButton) {
        sortButton_ = new QPushButton(this);
        sortButton_->setObjectName(QStringLiteral("sortButton"));
        sortButton_->setFocusPolicy(Qt::NoFocus);
        connect(sortButton_, &QPushButton::clicked, this, [this] {
            setReportOrder(ws_, !ws_.statsReports().sortByIntervals);
            reportChanged();
            repaint();
            emit sortOrderChanged();
        });
    }
    importButton_ = new QPushButton(tr("Import &Results File\u2026"), this);
    importButton_->setObjectName(QStringLiteral("hintImportButton"));
    fetchButton_ = new QPushButton(this);
    fetchButton_->setObjectName(QStringLiteral("hintFetchButton"));
    for (QPushButton* b : {importButton_, fetchButton_}) {
        b->setFocusPolicy(Qt::TabFocus);
        b->hide();
    }
    connect(importButton_, &QPushButton::clicked, this, &CKelStat::importResultsRequested);
    connect(fetchButton_, &QPushButton::clicked, this, &CKelStat::fetchDrawsRequested);
    updateFonts();
    reportChanged();
}

void CKelStat::setFetchOffer(const QString& publisher) {
    fetchButton_->setText(publisher.isEmpty() ? QString()
                                              : tr("&Fetch the Draws from %1").arg(publisher));
    placeHintButtons();
}

void CKelStat::placeHintButtons() {
    const bool hint = showsNoDrawsHint();
    const bool fetch = hint && !fetchButton_->text().isEmpty();
    importButton_->setVisible(hint);
    fetchButton_->setVisible(fetch);
    if (!hint) return;
    const int band = headerHeight();
    const QRect area(0, band, width(), height() - band);
    const int top = noDrawsHintBottom(area, nullptr) + 6;
    int x = area.left() + 28;
    for (QPushButton* b : {fetchButton_, importButton_}) {
        if (!b->isVisible()) continue;
        const QSize size = b->sizeHint();
        b->setGeometry(x, top, size.width(), size.height());
        x += size.width() + 8;
    }
}

void CKelStat::updateFonts() {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const int base = QFontMetrics(QApplication::font()).height();
    fixed.setPixelSize(std::max(9, base * 7 / 8));
    fixed.setStyleHint(QFont::TypeWriter);
    regular_ = fixed;
    regular_.setWeight(QFont::Normal);
    bold_ = fixed;
    bold_.setWeight(QFont::Bold);
}

int CKelStat::headerHeight() const {
    const int text = static_cast<int>(report().headerLines.size()) * lineHeight_ + kBandPadding;
    if (!sortButton_) return text;
    // The band is high enough for the sort button at any font size; a narrow
    // window gives the sort row a line of its own above the header text.
    const int row = sortButton_->sizeHint().height() + 6;
    return sortRowOnTop() ? text + row : std::max(text, row);
}

int CKelStat::sortButtonWidth() const {
    return std::max(110, sortButton_->sizeHint().width());
}

bool CKelStat::sortRowOnTop() const {
    const int room = width() - 6 - vBar_->sizeHint().width();
    return sortButton_ && headerTextRight() + sortLabelWidth() + sortButtonWidth() > room;
}

int CKelStat::headerTextTop() const {
    return kBandPadding / 2 + (sortRowOnTop() ? sortButton_->sizeHint().height() + 6 : 0);
}

int CKelStat::sortLabelWidth() const {
    return QFontMetrics(QApplication::font())
               .horizontalAdvance(engineText("StatsView", kSortByLabel)) +
           10;
}

bool CKelStat::showsNoDrawsHint() const {
    return ws_.hasLottery() && ws_.drawCount() == 0;
}

int CKelStat::shownLines() const {
    return std::min(static_cast<int>(report().lines.size()), kMaxShownReportLines);
}

int CKelStat::textAreaHeight() const {
    return height() - headerHeight() - (hBar_->isVisible() ? hBar_->sizeHint().height() : 0);
}

int CKelStat::pageLines() const {
    return std::max(1, (height() - headerHeight()) / lineHeight_ - 1);
}

void CKelStat::reportChanged() {
    const StatsReport& r = report();
    const QFontMetrics bm(bold_);
    lineHeight_ = std::max(1, bm.height());
    // The widest header line: with bonus balls the last header line is the longest.
    int widest = 0;
    for (const std::string& h : r.headerLines)
        widest = std::max(widest, bm.horizontalAdvance(fromCore(h)));
    textWidth_ = widest + 2 * kLeftMargin;
    if (sortButton_) {
        sortButton_->setText(
            engineText("StatsView", sortButtonCaption(ws_.statsReports().sortByIntervals)));
        placeSortButton();
    }
    layoutBars();
    update();
}

void CKelStat::placeSortButton() {
    // At x = 670 in a window wide enough, else right of the header text and its
    // "Sort by" label; a window too narrow for both keeps the label and the
    // button whole at its right edge, and the header text gives way.
    const QSize hint = sortButton_->sizeHint();
    const int w = sortButtonWidth();
    const int label = sortLabelWidth();
    const int right = width() - 6 - (vBar_->isVisible() ? vBar_->width() : 0);
    if (sortRowOnTop()) {
        // Right-aligned on its own line, the header text whole below it.
        const int x = std::max(kLeftMargin + label, right - w);
        sortButton_->setGeometry(x, 3, w, hint.height());
        return;
    }
    const int band = headerHeight();
    const int h = std::min(hint.height(), band - 4);
    int x = std::max(headerTextRight() + label, std::min(670, right - w));
    x = std::max(kLeftMargin + label, std::min(x, right - w));
    sortButton_->setGeometry(x, (band - h) / 2, w, h);
}

int CKelStat::headerTextRight() const {
    const QFontMetrics bm(bold_);
    int widest = 0;
    for (const std::string& h : report().headerLines)
        widest = std::max(widest, bm.horizontalAdvance(fromCore(h)));
    return kLeftMargin + widest + 4;
}

void CKelStat::layoutBars() {
    const int lines = shownLines();
    const int vw = vBar_->sizeHint().width();
    const int hh = hBar_->sizeHint().height();
    const int band = headerHeight();
    bool vNeeded = !showsNoDrawsHint() && height() - band < lines * lineHeight_;
    bool hNeeded =
        !showsNoDrawsHint() && (width() < textWidth_ || (vNeeded && width() < textWidth_ + vw));
    if (hNeeded) vNeeded = height() - band - hh < lines * lineHeight_;
    if (sortButton_) sortButton_->setEnabled(!showsNoDrawsHint());
    vBar_->setVisible(vNeeded);
    hBar_->setVisible(hNeeded);
    vBar_->setGeometry(width() - vw, band, vw, height() - band - (hNeeded ? hh : 0));
    if (sortButton_) placeSortButton();
    placeHintButtons();
    hBar_->setGeometry(0, height() - hh, width() - (vNeeded ? vw : 0), hh);

    const int whole = std::max(0, textAreaHeight() / lineHeight_);
    vMax_ = vNeeded ? std::max(0, (lines - whole + 6) * lineHeight_) : 0;
    hMax_ = hNeeded ? std::max(0, textWidth_ + (vNeeded ? vw : 0) - width()) : 0;
    vOffset_ = vNeeded ? std::clamp(vOffset_, 0, vMax_) : 0;
    hOffset_ = hNeeded ? std::clamp(hOffset_, 0, hMax_) : 0;
    // The box size shows how much of the report is in view.
    vBar_->setPageStep(lines > 0 ? std::clamp(100 * whole / std::max(1, lines), 1, 100) : 100);
    hBar_->setPageStep(textWidth_ > 0 ? std::clamp(100 * width() / textWidth_, 1, 100) : 100);
    syncBars();
}

void CKelStat::syncBars() {
    const QSignalBlocker bv(vBar_), bh(hBar_);
    vBar_->setValue(vMax_ > 0 ? vOffset_ * 100 / vMax_ : 0);
    hBar_->setValue(hMax_ > 0 ? hOffset_ * 100 / hMax_ : 0);
}

void CKelStat::setVerticalOffset(int offset) {
    const int clamped = std::clamp(offset, 0, vMax_);
    if (clamped != vOffset_) {
        vOffset_ = clamped;
        update();
    }
    syncBars();
}

void CKelStat::setHorizontalOffset(int offset) {
    const int clamped = std::clamp(offset, 0, hMax_);
    if (clamped != hOffset_) {
        hOffset_ = clamped;
        update();
    }
    syncBars();
}

void CKelStat::onVerticalAction(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            setVerticalOffset(vOffset_ + lineHeight_);
            break;
        case QAbstractSlider::SliderSingleStepSub:
            setVerticalOffset(vOffset_ - lineHeight_);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            setVerticalOffset(vOffset_ + pageLines() * lineHeight_);
            break;
        case QAbstractSlider::SliderPageStepSub:
            setVerticalOffset(vOffset_ - pageLines() * lineHeight_);
            break;
        case QAbstractSlider::SliderToMinimum:
            setVerticalOffset(0);
            break;
        case QAbstractSlider::SliderToMaximum:
            setVerticalOffset(vMax_);
            break;
        default:
            return;  // a drag takes effect when the box is released
    }
    vBar_->setSliderPosition(vBar_->value());
}

void CKelStat::onHorizontalAction(int action) {
    const int troughStep = std::max(lineHeight_, width() - 10 * lineHeight_);
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            setHorizontalOffset(hOffset_ + lineHeight_);
            break;
        case QAbstractSlider::SliderSingleStepSub:
            setHorizontalOffset(hOffset_ - lineHeight_);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            setHorizontalOffset(hOffset_ + troughStep);
            break;
        case QAbstractSlider::SliderPageStepSub:
            setHorizontalOffset(hOffset_ - troughStep);
            break;
        case QAbstractSlider::SliderToMinimum:
            setHorizontalOffset(0);
            break;
        case QAbstractSlider::SliderToMaximum:
            setHorizontalOffset(hMax_);
            break;
        default:
            return;
    }
    hBar_->setSliderPosition(hBar_->value());
}

void CKelStat::resizeEvent(QResizeEvent*) {
    layoutBars();
}

void CKelStat::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            setVerticalOffset(vOffset_ - lineHeight_);
            break;
        case Qt::Key_Down:
            setVerticalOffset(vOffset_ + lineHeight_);
            break;
        case Qt::Key_PageUp:
            setVerticalOffset(vOffset_ - pageLines() * lineHeight_);
            break;
        case Qt::Key_PageDown:
            setVerticalOffset(vOffset_ + pageLines() * lineHeight_);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void CKelStat::wheelEvent(QWheelEvent* event) {
    if (!vBar_->isVisible()) return;
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) setVerticalOffset(vOffset_ - notches * lineHeight_);
    event->accept();
}

void CKelStat::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const StatsReport& r = report();
    const int band = headerHeight();
    const int textRight = width() - (vBar_->isVisible() ? vBar_->width() : 0);
    const int textBottom = height() - (hBar_->isVisible() ? hBar_->height() : 0);

    // Header band.
    p.fillRect(QRect(0, 0, width(), band), palette().button());
    p.setFont(bold_);
    p.setPen(palette().buttonText().color());
    const QFontMetrics bm(bold_);
    const int headerTop = headerTextTop();
    p.save();
    p.setClipRect(
        QRect(0, 0, sortButton_ && !sortRowOnTop() ? sortButton_->x() - sortLabelWidth() : width(),
              band));
    for (size_t i = 0; i < r.headerLines.size(); ++i)
        p.drawText(kLeftMargin - hOffset_,
                   headerTop + static_cast<int>(i) * lineHeight_ + bm.ascent(),
                   fromCore(r.headerLines[i]));
    drawFrame3d(p,
                QRect(kLeftMargin - 3 - hOffset_, headerTop - 1, textWidth_ - 2 * kLeftMargin + 6,
                      static_cast<int>(r.headerLines.size()) * lineHeight_ + 2),
                true);
    p.restore();
    if (sortButton_) {
        p.setFont(QApplication::font());
        p.setPen(palette().buttonText().color());
        const int label = sortLabelWidth();
        p.drawText(
            QRect(sortButton_->x() - label, sortButton_->y(), label - 4, sortButton_->height()),
            Qt::AlignVCenter | Qt::AlignLeft, engineText("StatsView", kSortByLabel));
    }
    p.setPen(palette().color(QPalette::Shadow));
    p.drawLine(0, band - 1, width(), band - 1);

    // Text area.
    const QRect area(0, band, textRight, textBottom - band);
    p.fillRect(area, pageColour(palette()));
    p.setClipRect(area);
    if (showsNoDrawsHint()) {
        paintNoDrawsHint(p, area);
        return;
    }
    const QFontMetrics rm(regular_);
    const int lines = shownLines();
    const int first = std::max(0, vOffset_ / lineHeight_);
    const QColor ink = pageInk(palette()), heading = headingInk(palette());
    for (int i = first; i < lines; ++i) {
        const int y = band + i * lineHeight_ - vOffset_;
        if (y > textBottom) break;
        const std::string& line = r.lines[static_cast<size_t>(i)];
        const bool bold = isBoldReportLine(line);
        p.setFont(bold ? bold_ : regular_);
        p.setPen(bold ? heading : ink);
        p.drawText(kLeftMargin - hOffset_, y + (bold ? bm.ascent() : rm.ascent()) + 1,
                   fromCore(shownReportText(line)));
    }
    p.setClipping(false);
    if (vBar_->isVisible() && hBar_->isVisible())
        p.fillRect(QRect(textRight, textBottom, width() - textRight, height() - textBottom),
                   palette().window());
}

void CKelStat::paintNoDrawsHint(QPainter& p, const QRect& area) {
    noDrawsHintBottom(area, &p);
}

int CKelStat::noDrawsHintBottom(const QRect& area, QPainter* p) const {
    // The page's colours for the palette in use.
    const auto& hint = noDrawsHintLines();
    QFont font = QApplication::font();
    if (p) p->setPen(pageInk(palette()));
    const QRect box = area.adjusted(16, 14, -16, -14);
    int y = box.top();
    for (size_t i = 0; i < hint.size(); ++i) {
        font.setBold(i == 0);
        const QString text =
            (i == 0 ? QString() : QStringLiteral("\u2022  ")) + engineText("StatsView", hint[i]);
        const QRect r(box.left() + (i == 0 ? 0 : 12), y, box.width() - (i == 0 ? 0 : 12),
                      std::max(0, box.bottom() - y));
        const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
        const QRect used = QFontMetrics(font).boundingRect(r, flags, text);
        if (p) {
            p->setFont(font);
            p->drawText(r, flags, text);
        }
        y = used.bottom() + (i == 0 ? 10 : 6);
    }
    return y;
}

}  // namespace sorvanta::gui
