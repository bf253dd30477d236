/*
 * Builds the selection dialog for one group category and paints the statistics beside its check
 * boxes. buildRows() computes the rows from the workspace and makes a check box and a GroupBand
 * for each, below one heading band; each band paints from its own copy of the row. The caller
 * reads the choice back through checkedGroups() and locked(), as the ticks themselves are not
 * written to the workspace here. Edited user ranges are stored there, then announced by a signal,
 * and only then are the rows rebuilt. A timer advances a frame counter that the turning picture
 * reads through a pointer when it repaints.
 */
#include "gui/filters/group_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>

#include "core/filters/catalogue.h"
#include "core/session/filter_commands.h"
#include "gui/filters/category_text.h"
#include "gui/filters/filters_window_parts.h"
#include "gui/filters/user_ranges_dialog.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

// Right edges of the ten value columns, in multiples of GroupBand::unit(): two expected values,
// three actual ones, then five intervals. The headings in paintEvent() repeat 7, 14, 19, 25 and 32
// as literals, so both places must change together.
constexpr int kColumns[] = {7, 14, 19, 25, 32, 36, 40, 44, 48, 52};
// Total width of a band in the same units. The three upper headings fill it exactly: 14 + 18.5 +
// 25.5 = 58.
constexpr int kBandUnits = 58;

QColor intervalColour(IntervalShade s) {
    switch (s) {
        case IntervalShade::White:
            return Qt::white;
        case IntervalShade::DarkRed:
            return {192, 64, 64};
        case IntervalShade::Red:
            return {255, 32, 32};
        case IntervalShade::Blue:
            return {0, 64, 255};
        case IntervalShade::Green:
            return {0, 255, 64};
    }
    // Reached only by a value outside the enumeration; it is drawn white.
    return Qt::white;
}

// The legend of the three marks, top left.
class MarkLegend : public QWidget {
public:
    explicit MarkLegend(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("markLegend"));
    }
    // The width is an estimate, not the sum of what paintEvent() draws: three texts as wide as
    // "Long overdue", plus 90 pixels for pictures and gaps.
    QSize sizeHint() const override {
        const QFontMetrics fm(font());
        return {fm.horizontalAdvance(CKelGroups::tr("Long overdue")) * 3 + 90, fm.height() + 8};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int s = fm.height();
        int x = 0;
        const std::pair<GroupMark, QString> marks[] = {
            {GroupMark::LongOverdue, CKelGroups::tr("Long overdue")},
            {GroupMark::Overdue, CKelGroups::tr("Overdue")},
            {GroupMark::LastDraw, CKelGroups::tr("Last draw")}};
        // x runs along the line: picture, 4 pixels, text, 18 pixels, next picture. With a font
        // height of 15 and a text 70 wide, the next mark starts 15 + 4 + 70 + 18 = 107 pixels
        // further on.
        for (const auto& [mark, text] : marks) {
            p.drawPixmap(x, (height() - s) / 2, groupMarkPicture(mark, s));
            x += s + 4;
            p.setPen(palette().windowText().color());
            p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text);
            x += fm.horizontalAdvance(text) + 18;
        }
    }
};

// The turning picture in the top right corner.
class TurningPicture : public QWidget {
public:
    TurningPicture(const int* frame, QWidget* parent) : QWidget(parent), frame_(frame) {
        setObjectName(QStringLiteral("groupPicture"));
        setFixedSize(44, 44);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        SpinningBall::drawFrame(p, QRectF(rect()), *frame_, 16);
    }

private:
    // Points at the dialog's counter instead of holding a copy, so a timer tick needs only
    // update() to show the next frame. The counter must exist for as long as this widget can be
    // painted.
    const int* frame_;
};

}  // namespace

// Drawn at twice the resolution for sharp edges on dense screens: size 16 gives a 32 x 32 pixmap,
// but with the ratio set the painter still works in 16 x 16 coordinates.
QPixmap groupMarkPicture(GroupMark mark, int size) {
    const qreal dpr = 2.0;
    QPixmap pm(QSize(size, size) * dpr);
    pm.setDevicePixelRatio(dpr);
    // A new pixmap has undefined content, so it is cleared before the early return;
    // GroupMark::None then yields a fully transparent picture of the requested size.
    pm.fill(Qt::transparent);
    if (mark == GroupMark::None) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin of one pixel keeps the outline from being cut off at the edge.
    const QRectF r(1, 1, size - 2, size - 2);
    QColor fill = mark == GroupMark::LongOverdue ? QColor(200, 40, 40)
                  : mark == GroupMark::Overdue   ? QColor(240, 150, 30)
                                                 : QColor(40, 110, 230);
    // The bright centre sits up and to the left of the middle, which makes the mark look lit from
    // that side.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, fill.lighter(150));
    g.setColorAt(1, fill);
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(g);
    if (mark == GroupMark::LastDraw) {
        p.drawEllipse(r);
        // A tick: it came up in the newest draw.
        QPainterPath tick;
        tick.moveTo(r.left() + r.width() * 0.26, r.top() + r.height() * 0.52);
        tick.lineTo(r.left() + r.width() * 0.44, r.top() + r.height() * 0.70);
        tick.lineTo(r.left() + r.width() * 0.76, r.top() + r.height() * 0.32);
        // The stroke grows with the picture but stays at least 1.5 wide: size 16 gives about 2.3,
        // while size 10 would give 1.43 and is raised to 1.5.
        p.setPen(
            QPen(Qt::white, std::max(1.5, size / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        QPainterPath tri;
        tri.moveTo(r.center().x(), r.top());
        tri.lineTo(r.right(), r.bottom());
        tri.lineTo(r.left(), r.bottom());
        tri.closeSubpath();
        p.drawPath(tri);
        QFont f;
        f.setBold(true);
        f.setPixelSize(std::max(6, int(size * 0.62)));
        p.setFont(f);
        p.setPen(Qt::white);
        // The text area starts 18% lower, so the centred exclamation marks sit in the broad part
        // of the triangle instead of near its tip.
        p.drawText(r.adjusted(0, r.height() * 0.18, 0, 0), Qt::AlignCenter,
                   mark == GroupMark::LongOverdue ? QStringLiteral("!!") : QStringLiteral("!"));
    }
    return pm;
}

// --- Band ----------------------------------------------------------------------

GroupBand::GroupBand(std::optional<GroupDialogRow> row, int statsRange, QWidget* parent)
    : QWidget(parent), row_(std::move(row)), statsRange_(statsRange) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Derived from the font, so columns and widths scale together: an average character width of 6
// gives a unit of 6.9 and a band int(6.9 * 58) = 400 pixels wide.
qreal GroupBand::unit(const QFont& font) {
    return FilterListDelegate::averageCharWidth(QFontMetricsF(font)) * 1.15;
}

// Heads need two text lines and a data row one, each with 6 pixels to spare. With a font height of
// 15 that is 36 and 21 pixels.
QSize GroupBand::sizeHint() const {
    const QFontMetrics fm(font());
    const int w = int(unit(font()) * kBandUnits);
    return {w, row_ ? fm.height() + 6 : 2 * fm.height() + 6};
}

void GroupBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal u = unit(font());
    const QFontMetricsF fm(font());
    auto at = [&](int column, const QString& text, const QColor& colour, int line = 0,
                  int lines = 1) {
        p.setPen(colour);
        const qreal right = u * column;
        const qreal lh = height() / qreal(lines);
        p.drawText(QRectF(0, line * lh, right, lh), Qt::AlignVCenter | Qt::AlignRight, text);
    };
    if (!row_) {
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        const QColor ink = palette().windowText().color();
        const qreal lh = height() / 2.0;
        p.setPen(ink);
        // A heading wider than its columns is drawn smaller rather than over
        // its neighbour.
        auto heading = [&](qreal left, qreal width, const QString& text) {
            // The natural width is measured in the full-size bold font, and half a unit is kept
            // free. With u = 8, width = 112 and a text of 135, the factor is 108 / 135 = 0.8;
            // below 0.7 the text is not shrunk further and may overrun.
            const qreal natural = QFontMetricsF(bold).horizontalAdvance(text);
            QFont f = bold;
            if (natural > width - u * 0.5)
                f.setPointSizeF(bold.pointSizeF() * std::max(0.7, (width - u * 0.5) / natural));
            p.setFont(f);
            p.drawText(QRectF(u * left, 0, width, lh), Qt::AlignCenter, text);
        };
        heading(0, u * 14, tr("Expected"));
        heading(14, u * 18.5, tr("Actual (%1 draws)").arg(statsRange_));
        heading(32.5, u * 25.5, tr("Actual Intervals (all draws)"));
        // The headings left their own, perhaps reduced, font on the painter, so the column heads
        // set theirs anew from the widget's font.
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        p.setFont(small);
        //: Column headers: "Expected: every N draws", "Actual: drawn / every".
        at(7, tr("Every"), ink, 1, 2);
        at(14, QStringLiteral("%"), ink, 1, 2);
        at(19, tr("Drawn"), ink, 1, 2);
        at(25, tr("Every"), ink, 1, 2);
        at(32, QStringLiteral("%"), ink, 1, 2);
        p.setPen(ink);
        p.drawText(QRectF(u * 32.8, lh, u * 6, lh), Qt::AlignVCenter | Qt::AlignLeft,
                   tr("Current"));
        p.drawText(QRectF(u * 39.2, lh, u * 19, lh), Qt::AlignVCenter | Qt::AlignLeft,
                   tr("Draw History Intervals"));
        p.setPen(palette().mid().color());
        p.drawLine(QPointF(u * 0.5, height() - 1), QPointF(width() - u * 0.5, height() - 1));
        return;
    }
    p.fillRect(rect(), Qt::black);
    const GroupDialogRow& r = *row_;
    if (r.mark != GroupMark::None) {
        // The mark is as tall as the text but leaves at least two pixels above and below inside
        // the band. It is drawn before the values, which would therefore lie on top of it.
        const int s = std::min(height() - 4, int(fm.height()));
        p.drawPixmap(2, (height() - s) / 2, groupMarkPicture(r.mark, s));
    }
    const QColor green(32, 224, 64), blue(128, 128, 255), white(Qt::white);
    at(kColumns[0], fromCore(r.expectedEvery).trimmed(), green);
    at(kColumns[1], fromCore(r.expectedPercent).trimmed(), green);
    at(kColumns[2], fromCore(r.times), blue);
    at(kColumns[3], fromCore(r.actualEvery), white);
    at(kColumns[4], fromCore(r.actualPercent), white);
    // The columns have room for five intervals: index 0 goes to kColumns[5] = 36 and index 4 to
    // kColumns[9] = 52. Further intervals are not drawn, and fewer leave their columns black.
    for (size_t i = 0; i < r.intervals.size() && i < 5; ++i)
        at(kColumns[5 + i], fromCore(r.intervals[i].text).trimmed(),
           intervalColour(r.intervals[i].shade));
}

// --- Dialog ----------------------------------------------------------------------

CKelGroups::CKelGroups(Workspace& ws, int category, QWidget* parent)
    : CKelDlg(parent), ws_(ws), category_(category) {
    setObjectName(QStringLiteral("groupDialog"));
    const QString name = categoryText(ws.catalogue().categoryName(category));
    setWindowTitle(isSpacingCategory(category) ? tr("Space filter - %1").arg(name)
                   : isUserCategory(category)  ? tr("User defined - %1").arg(name)
                                               : name);
    setModal(false);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new MarkLegend(this), 0, Qt::AlignLeft | Qt::AlignTop);
    top->addStretch(1);
    picture_ = new TurningPicture(&frame_, this);
    top->addWidget(picture_, 0, Qt::AlignRight | Qt::AlignTop);
    outer->addLayout(top);

    grid_ = new QGridLayout;
    grid_->setVerticalSpacing(0);
    grid_->setHorizontalSpacing(8);
    outer->addLayout(grid_);

    // front() needs a non-empty list, hence the check on the draw count. Without draws this block
    // is left out altogether.
    if (category == cat::kWithLastDraw && ws.drawCount() > 0) {
        const DrawRecord& newest = ws.drawList().front();
        auto* last = new QGridLayout;
        auto* numbers =
            new QLabel(fromCore(lastDrawNumbersText(newest, ws.lottery().ballsDrawn)), this);
        numbers->setObjectName(QStringLiteral("lastDrawNumbers"));
        auto* date = new QLabel(
            fromCore(lastDrawDateText(newest, ws.lottery().multipleDailyDraws != 0)), this);
        date->setObjectName(QStringLiteral("lastDrawDate"));
        QFont bold = numbers->font();
        bold.setBold(true);
        numbers->setFont(bold);
        last->addWidget(new QLabel(tr("Last draw:"), this), 0, 0);
        last->addWidget(numbers, 0, 1);
        last->addWidget(new QLabel(tr("Date:"), this), 1, 0);
        last->addWidget(date, 1, 1);
        last->setColumnStretch(2, 1);
        outer->addLayout(last);
    }

    auto* bottom = new QHBoxLayout;
    lock_ = new QCheckBox(tr("Lock"), this);
    lock_->setObjectName(QStringLiteral("lockBox"));
    // The box can be changed only when the filter set tolerates failures. Its tick is set either
    // way, so locked() returns the stored state even while the box is disabled.
    lock_->setEnabled(ws.filterSet().failTolerance > 0);
    lock_->setChecked(ws.filterSet().mustPass[static_cast<size_t>(category)] != 0);
    bottom->addWidget(lock_);
    bottom->addStretch(1);
    if (isUserCategory(category)) {
        auto* edit = new QPushButton(tr("&Edit Filters"), this);
        edit->setObjectName(QStringLiteral("editFiltersButton"));
        // Keeps Enter from pressing this button when it has the focus.
        edit->setAutoDefault(false);
        connect(edit, &QPushButton::clicked, this, &CKelGroups::editUserRanges);
        bottom->addWidget(edit);
    }
    bottom->addWidget(okCancelButtons());
    outer->addSpacing(6);
    outer->addLayout(bottom);
    // The dialog follows its layout's size hint and cannot be resized by hand, so it grows or
    // shrinks when buildRows() changes the number of rows.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Needs grid_, which receives the row widgets, so it comes after the layout is set up.
    buildRows();
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Wraps from 15 back to 0; at 100 ms a step, one full turn takes 1.6 seconds.
        frame_ = (frame_ + 1) % 16;
        picture_->update();
    });
    timer_.start(100);
}

// Can be called again at any time after construction. The ticks are taken from the filter set each
// time, not from the boxes being replaced.
void CKelGroups::buildRows() {
    // Deleting a widget also takes it out of the grid, which frees the cells for the new rows. The
    // pointers in boxes_ dangle from here until they are cleared below.
    for (QWidget* w : rowWidgets_) delete w;
    rowWidgets_.clear();
    boxes_.fill(nullptr);
    rows_ = groupDialogRows(ws_.catalogue(), ws_.statistics(), ws_.filterSet(), category_,
                            ws_.statsRange(), ws_.lottery().overduePercent());
    auto* heads = new GroupBand(std::nullopt, ws_.statsRange(), this);
    grid_->addWidget(heads, 0, 1);
    rowWidgets_.push_back(heads);
    int line = 1;
    for (const GroupDialogRow& r : rows_) {
        auto* box = new QCheckBox(fromCore(r.label), this);
        box->setObjectName(QStringLiteral("group%1").arg(r.group));
        box->setChecked(r.selected);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("6-0-0-0-0-0")) +
                             30);
        auto* band = new GroupBand(r, ws_.statsRange(), this);
        band->setObjectName(QStringLiteral("band%1").arg(r.group));
        grid_->addWidget(box, line, 0);
        grid_->addWidget(band, line, 1);
        // Indexed by group number, not by row, because only groups with a row get a box. If groups
        // 2 and 5 are shown, entries 2 and 5 are set and the others stay null.
        boxes_[static_cast<size_t>(r.group)] = box;
        rowWidgets_.push_back(box);
        rowWidgets_.push_back(band);
        ++line;
    }
    adjustSize();
}

// A group without a box counts as not checked; the null test must come before isChecked().
std::array<bool, kMaxGroups> CKelGroups::checkedGroups() const {
    std::array<bool, kMaxGroups> out{};
    for (int g = 0; g < kMaxGroups; ++g)
        out[static_cast<size_t>(g)] =
            boxes_[static_cast<size_t>(g)] && boxes_[static_cast<size_t>(g)]->isChecked();
    return out;
}

bool CKelGroups::locked() const {
    return lock_->isChecked();
}

// Returns null both for a number out of range and for a group that has no row.
QCheckBox* CKelGroups::groupBox(int group) const {
    return group >= 0 && group < kMaxGroups ? boxes_[static_cast<size_t>(group)] : nullptr;
}

void CKelGroups::editUserRanges() {
    ownModal_ = true;
    // Clears the flag on every way out, including the early returns. It is raised before the
    // permission check, since that check may already show a message through the prompt.
    const auto done = qScopeGuard([this] { ownModal_ = false; });
    if (!succeeded(ws_.prompt(), mayEditUserRanges(ws_, category_))) return;
    CKelUser dialog(ws_.userFilters(), category_, ws_.lottery().highestNumber,
                    ws_.lottery().ballsDrawn, categoryText(ws_.catalogue().categoryName(category_)),
                    ws_.prompt(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!storeUserRanges(ws_, category_, dialog.editor().stored())) return;
    // buildRows() reads the workspace statistics, so the receiver must have recomputed them by the
    // time emit returns. That takes a direct connection; a queued slot would run only after the
    // rows were rebuilt.
    emit userRangesChanged();
    buildRows();
}

}  // namespace sorvanta::gui
