/*
 * Takes a few measurements of a coupon's boards as text and turns them into a filled layout. The
 * constructor starts the fields from the layout it is given; OK and View both go through
 * computed(), which collects the fields with texts(), parses them and applies the grid. Both work
 * on a copy of layout_, and only OK copies the result back, so a fault, a view or Cancel leaves
 * the caller's layout alone.
 */
#include "gui/print/coupon_grid_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/user_prompt.h"
#include "gui/print/coupon_layout_dialog.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {

constexpr int kCouponLayoutHelpContext = 21;

// `widest` sets just the width; `maxLength` limits the typing and may be larger, and a longer text
// then scrolls in the field.
QLineEdit* lineEdit(const QString& name, int maxLength, const QString& widest, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    // As wide as its longest value: short fields stay short.
    e->setFixedWidth(QFontMetrics(e->font()).horizontalAdvance(widest) + 16);
    return e;
}

}  // namespace

// `layout` and `prompt` are kept by reference and must outlive the dialog; `shape` is copied.
CKelCouponGrid::CKelCouponGrid(CouponLayout& layout, const CouponShape& shape, UserPrompt& prompt,
                               QWidget* parent)
    : CKelDlg(parent, 1, true), layout_(layout), shape_(shape), prompt_(prompt) {
    setObjectName(QStringLiteral("couponGrid"));
    setWindowTitle(tr("Fill from Grid"));
    setHelpContext(kCouponLayoutHelpContext);

    auto* intro =
        new QLabel(tr("Measure the centres of two boxes of the first board, in units of 0.1 mm\n"
                      "from the slip's top left corner: number 1's box and the box in the\n"
                      "opposite corner of the grid (its last box, even where it holds no\n"
                      "number). Every other box is worked out from them."),
                   this);

    QGroupBox* mainBox = boardBox(tr("Numbers"), "", main_);
    bonusBox_ = boardBox(tr("Bonus balls"), "bonus", bonus_);
    bonusBox_->setCheckable(true);
    bonusBox_->setObjectName(QStringLiteral("bonusGroup"));
    // Without bonus numbers the box is hidden but still built, so that filling and reading its
    // fields needs no null checks.
    bonusBox_->setVisible(shape_.bonusSetSize > 0);

    auto* boardsBox = new QGroupBox(tr("Boards"), this);
    boards_ = lineEdit(QStringLiteral("gridBoardsEdit"), 3, QStringLiteral("000"), boardsBox);
    offset_ =
        lineEdit(QStringLiteral("offsetEdit"), 19, QStringLiteral("-00000, -00000"), boardsBox);
    auto* bf = new QFormLayout(boardsBox);
    bf->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    bf->addRow(tr("Boards per coupon:"), boards_);
    bf->addRow(tr("Offset to the next board:"), offset_);

    auto* buttons = okCancelButtons([this] {
        // layout_ is assigned once the whole grid has passed, and accept() comes last: a fault
        // returns early and keeps the dialog open.
        CouponLayout filled = layout_;
        if (!computed(filled)) return;
        layout_ = filled;
        accept();
    });
    // The action role adds the button without closing the dialog when it is pressed.
    auto* view = buttons->addButton(tr("&View"), QDialogButtonBox::ActionRole);
    view->setObjectName(QStringLiteral("viewButton"));
    connect(view, &QPushButton::clicked, this, &CKelCouponGrid::view);
    addHelpButton(buttons);

    auto* boxes = new QGridLayout;
    boxes->addWidget(mainBox, 0, 0);
    boxes->addWidget(bonusBox_, 0, 1);
    boxes->addWidget(boardsBox, 1, 0, 1, 2);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(12, 12, 12, 12);
    l->addWidget(intro);
    l->addLayout(boxes);
    l->addStretch();
    l->addWidget(buttons);

    // Start from the layout as it is.
    const CouponGridTexts t = couponGridTexts(suggestedCouponGrid(layout_, shape_));
    // Mirror of read() in texts(): combo index 0 is AcrossRows and 1 the other direction, and the
    // corner's enum value is the index itself.
    auto fill = [](BoardFields& f, const CouponGridBoardTexts& b) {
        f.rows->setText(fromCore(b.rows));
        f.columns->setText(fromCore(b.columns));
        f.run->setCurrentIndex(b.run == GridRun::AcrossRows ? 0 : 1);
        f.start->setCurrentIndex(static_cast<int>(b.start));
        f.first->setText(fromCore(b.first));
        f.last->setText(fromCore(b.last));
    };
    fill(main_, t.main);
    fill(bonus_, t.bonus);
    bonusBox_->setChecked(t.withBonus);
    boards_->setText(fromCore(t.boards));
    offset_->setText(fromCore(t.boardOffset));
}

// Builds one board's widgets into `fields`, for the main and the bonus board alike. The prefix
// keeps the object names of the two apart.
QGroupBox* CKelCouponGrid::boardBox(const QString& title, const char* prefix, BoardFields& fields) {
    auto name = [prefix](const char* field) {
        QString n = QLatin1String(prefix) + QLatin1String(field);
        // Position 5 is the first letter after the five letters of "bonus": bonusrowsEdit becomes
        // bonusRowsEdit. Another prefix would need the same length.
        if (*prefix) n[5] = n[5].toUpper();  // bonusRowsEdit
        return n;
    };
    auto* box = new QGroupBox(title, this);
    fields.rows = lineEdit(name("rowsEdit"), 3, QStringLiteral("000"), box);
    fields.columns = lineEdit(name("columnsEdit"), 3, QStringLiteral("000"), box);
    fields.run = new QComboBox(box);
    fields.run->setObjectName(name("runCombo"));
    fields.run->addItems({tr("Across the rows"), tr("Down the columns")});
    fields.start = new QComboBox(box);
    fields.start->setObjectName(name("startCombo"));
    // In the order of GridCorner.
    fields.start->addItems(
        {tr("Top left"), tr("Top right"), tr("Bottom left"), tr("Bottom right")});
    fields.first = lineEdit(name("firstEdit"), 19, QStringLiteral("00000, 00000"), box);
    fields.last = lineEdit(name("lastEdit"), 19, QStringLiteral("00000, 00000"), box);
    auto* size = new QHBoxLayout;
    size->addWidget(fields.rows);
    size->addWidget(new QLabel(tr("rows by"), box));
    size->addWidget(fields.columns);
    size->addWidget(new QLabel(tr("columns"), box));
    size->addStretch();
    auto* f = new QFormLayout(box);
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    f->addRow(tr("Grid:"), size);
    f->addRow(tr("Numbers run:"), fields.run);
    f->addRow(tr("Number 1 at the:"), fields.start);
    f->addRow(tr("Centre of the first box:"), fields.first);
    f->addRow(tr("Centre of the last box:"), fields.last);
    return box;
}

CouponGridTexts CKelCouponGrid::texts() const {
    auto read = [](const BoardFields& f) {
        CouponGridBoardTexts b;
        b.rows = toCore(f.rows->text());
        b.columns = toCore(f.columns->text());
        b.run = f.run->currentIndex() == 1 ? GridRun::DownColumns : GridRun::AcrossRows;
        // The index is -1 when nothing is chosen; it then counts as 0, the first corner.
        b.start = static_cast<GridCorner>(std::max(0, f.start->currentIndex()));
        b.first = toCore(f.first->text());
        b.last = toCore(f.last->text());
        return b;
    };
    CouponGridTexts t;
    t.main = read(main_);
    // The check state of a hidden box does not count, so the shape is asked first. The bonus texts
    // are read in either case.
    t.withBonus = shape_.bonusSetSize > 0 && bonusBox_->isChecked();
    t.bonus = read(bonus_);
    t.boards = toCore(boards_->text());
    t.boardOffset = toCore(offset_->text());
    return t;
}

bool CKelCouponGrid::computed(CouponLayout& out) {
    CouponGrid grid;
    // An empty string means no fault. The grid is applied only when the texts could be read, so
    // the first fault found is the one shown.
    std::string fault = readCouponGridTexts(texts(), grid);
    if (fault.empty()) fault = applyCouponGrid(grid, shape_, out);
    if (fault.empty()) return true;
    prompt_.inform(fault, MessageIcon::Warning);
    return false;
}

void CKelCouponGrid::view() {
    CouponLayout filled = layout_;
    if (!computed(filled)) return;
    // The view keeps a reference to `filled`, which lives until exec() has returned.
    CKelCouponLayout dialog(filled, shape_.highestNumber,
                            bonusBox_->isChecked() ? shape_.bonusSetSize : 0, this);
    dialog.exec();
}

}  // namespace sorvanta::gui
