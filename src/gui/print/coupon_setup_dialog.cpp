/*
 * Edits a whole coupon layout as text: the boxes of up to 60 numbers, the board positions, the
 * margins and the print fields. One set of fields serves the main and the bonus board in turn:
 * showBoard() fills it from layout_, readBoard() stores it back, and shown_ says whose texts it
 * holds. So a board must be read before another is shown, or the typing is lost. Closing, viewing,
 * filling from the grid and printing all start with readAll(), which stops at the first fault and
 * shows it.
 */
#include "gui/print/coupon_setup_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "core/base/user_prompt.h"
#include "gui/print/coupon_grid_dialog.h"
#include "gui/print/coupon_layout_dialog.h"
#include "gui/print/print_flows.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {

constexpr int kCouponLayoutHelpContext = 21;

// Lines in one box. Three boxes of 20 give the limit of 60 that the constructor puts on both
// counts, and the loops over the boxes and the marks rely on it.
constexpr int kBoxNumbers = 20;

QLineEdit* pairEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(19);
    e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(QStringLiteral("00000, 00000")) +
                       16);
    return e;
}

// One entry for each line, empty ones too: an empty box gives a list with one empty string, not an
// empty list.
QStringList linesOf(const QPlainTextEdit* edit) {
    QString text = edit->toPlainText();
    text.replace(QStringLiteral("\r"), QString());
    return text.split(QLatin1Char('\n'));
}

// The number column beside a box: 1..20 one a line, in the box's font.
QLabel* numberColumn(int first, int count, const QFont& font, QWidget* parent) {
    // The column has 20 lines whatever the count, so its lines stay level with the box: with 49
    // numbers the third column holds 41 to 49 and eleven blank lines.
    QStringList rows;
    for (int n = first; n < first + kBoxNumbers; ++n)
        rows << (n <= count ? QString::number(n) : QString());
    auto* l = new QLabel(rows.join(QLatin1Char('\n')), parent);
    l->setFont(font);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return l;
}

}  // namespace

// The order counts. The widgets are made first, then filled, and connected last, so that filling
// them does not set off the handlers; updateEnabling() is therefore called by hand at the end. The
// boards per coupon must be in their field before showBoard(), which reads it.
CKelCouponSetup::CKelCouponSetup(int numberCount, CouponLayout& layout, int bonusCount,
                                 SettingsStore& settings, UserPrompt& prompt, QWidget* parent)
    : CKelDlg(parent, 1, true),
      numberCount_(std::clamp(numberCount, 0, 60)),
      bonusCount_(std::clamp(bonusCount, 0, 60)),
      layout_(layout),
      settings_(settings),
      prompt_(prompt) {
    setObjectName(QStringLiteral("couponLayout"));
    setWindowTitle(tr("Coupon Layout"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    QGroupBox* numbersBox = makeNumbersBox(fixed);
    QVBoxLayout* side = makeBoardSide(fixed);

    auto* noLayout =
        new QLabel(tr("Coupon dimensions in units of 0.1 mm. Measure your own coupon and enter\n"
                      "where each number's box lies; lotteries without a layout print as text."),
                   this);
    noLayout->setObjectName(QStringLiteral("noLayoutText"));
    noLayout->setWordWrap(true);

    QDialogButtonBox* buttons = makeButtons();

    // The fields scroll when the screen is too small for them.
    auto* content = new QWidget;
    auto* top = new QHBoxLayout(content);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(numbersBox, 1);
    top->addLayout(side);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->setMinimumSize(240, 160);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->setContentsMargins(12, 12, 12, 12);  // the strip's room is added on show
    layoutBox->addWidget(scroll, 1);
    layoutBox->addWidget(noLayout);
    layoutBox->addWidget(buttons);
    const QSize whole = content->sizeHint();
    // Room for the vertical scroll bar is added to the width, so that a lower window does not have
    // to scroll sideways too. The 24 is the left and right margin of 12 each.
    resize(whole.width() + 24 + scroll->verticalScrollBar()->sizeHint().width(),
           whole.height() + noLayout->sizeHint().height() + buttons->sizeHint().height() + 48);

    // The fields of the whole coupon.
    const CouponLayoutTexts texts = couponLayoutTexts(layout_);
    boardsPerCoupon_->setText(fromCore(texts.boardsPerCoupon));
    char_->setText(fromCore(texts.markChar));
    block_->setText(fromCore(texts.solidBlock));
    size_->setText(fromCore(texts.couponSize));
    printNumber_->setChecked(texts.printCouponNumber);
    numberPos_->setText(fromCore(texts.couponNumberPos));
    showBoard(BoardType::Main);

    connectFields();
    updateEnabling();
}

// The numbers within a board: three columns of "x, y" lines and the "outside" marks.
QGroupBox* CKelCouponSetup::makeNumbersBox(const QFont& fixed) {
    auto* numbersBox = new QGroupBox(tr("Coordinates of numbers within each board"), this);
    auto* numbersRow = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
        numberLabels_[static_cast<size_t>(k)] =
            numberColumn(1 + k * kBoxNumbers, numberCount_, fixed, numbersBox);
        auto* edit = new QPlainTextEdit(numbersBox);
        edit->setObjectName(QStringLiteral("numbersEdit%1").arg(k + 1));
        edit->setFont(fixed);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        // The box is sized for 20 lines and shows no scroll bar, which keeps its lines beside the
        // numbers in the label.
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setFixedWidth(QFontMetrics(fixed).horizontalAdvance(QStringLiteral("00000, 00000")) +
                            14);
        edit->setFixedHeight(QFontMetrics(fixed).lineSpacing() * kBoxNumbers + 12);
        // Off when the box would hold no number: 40 numbers leave the third box off, 41 turn it
        // on.
        edit->setEnabled(k * kBoxNumbers < numberCount_);
        numbers_[static_cast<size_t>(k)] = edit;
        numbersRow->addWidget(numberLabels_[static_cast<size_t>(k)], 0, Qt::AlignTop);
        numbersRow->addWidget(edit, 0, Qt::AlignTop);
        numbersRow->addSpacing(6);
    }
    outsideBox_ = new QWidget(numbersBox);
    auto* outsideGrid = new QGridLayout(outsideBox_);
    outsideGrid->setContentsMargins(0, 0, 0, 0);
    outsideGrid->setHorizontalSpacing(6);
    outsideGrid->setVerticalSpacing(0);
    // All 60 checks exist, those above the count hidden, so that showBoard() and readBoard() can
    // go through them without null checks.
    for (int n = 1; n <= 60; ++n) {
        auto* c = new QCheckBox(QString::number(n), outsideBox_);
        c->setObjectName(QStringLiteral("outsideCheck%1").arg(n));
        c->setVisible(n <= numberCount_);
        outside_[static_cast<size_t>(n - 1)] = c;
        // Fills downwards, 15 to a column: 15 ends the first column, and 16 starts the second at
        // row 0, column 1.
        outsideGrid->addWidget(c, (n - 1) % 15, (n - 1) / 15);
    }
    auto* outsideColumn = new QVBoxLayout;
    outsideColumn->addWidget(new QLabel(tr("Enter coordinates in x, y format. Check the numbers\n"
                                           "which lie on the outside of the coupon layout."),
                                        numbersBox));
    outsideColumn->addWidget(outsideBox_);
    outsideColumn->addStretch();
    numbersRow->addLayout(outsideColumn);
    numbersBox->setLayout(numbersRow);

    return numbersBox;
}

// The board positions, one "x, y" line each, numbered 1..14.
QGroupBox* CKelCouponSetup::makeBoardsBox(const QFont& fixed) {
    auto* boardsBox = new QGroupBox(tr("Board coordinates"), this);
    boards_ = new QPlainTextEdit(boardsBox);
    boards_->setObjectName(QStringLiteral("boardsEdit"));
    boards_->setFont(fixed);
    boards_->setLineWrapMode(QPlainTextEdit::NoWrap);
    boards_->setFixedWidth(QFontMetrics(fixed).horizontalAdvance(QStringLiteral("00000, 00000")) +
                           14);
    boards_->setFixedHeight(QFontMetrics(fixed).lineSpacing() * 14 + 12);
    QStringList boardNumbers;
    for (int b = 1; b <= 14; ++b) boardNumbers << QString::number(b);
    auto* boardLabels = new QLabel(boardNumbers.join(QLatin1Char('\n')), boardsBox);
    boardLabels->setFont(fixed);
    boardLabels->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* boardsRow = new QHBoxLayout(boardsBox);
    boardsRow->addWidget(boardLabels, 0, Qt::AlignTop);
    boardsRow->addWidget(boards_, 0, Qt::AlignTop);

    return boardsBox;
}

// The board, the coupon and the marks: the board choice, the board positions and
// the coupon's fields beside the numbers.
QVBoxLayout* CKelCouponSetup::makeBoardSide(const QFont& fixed) {
    main_ = new QRadioButton(tr("&Main board"), this);
    main_->setObjectName(QStringLiteral("mainBoardButton"));
    bonus_ = new QRadioButton(tr("&Bonus balls"), this);
    bonus_->setObjectName(QStringLiteral("bonusBoardButton"));
    main_->setChecked(true);
    // Without bonus numbers there is no choice: both buttons are locked with the main board
    // checked.
    main_->setEnabled(bonusCount_ > 0);
    bonus_->setEnabled(bonusCount_ > 0);

    QGroupBox* boardsBox = makeBoardsBox(fixed);

    size_ = pairEdit("couponSizeEdit", this);
    margins_ = pairEdit("marginsEdit", this);
    block_ = pairEdit("solidBlockEdit", this);
    char_ = new QLineEdit(this);
    char_->setObjectName(QStringLiteral("markCharEdit"));
    char_->setMaxLength(1);
    char_->setMaximumWidth(40);
    printNumber_ = new QCheckBox(tr("Print coupon number"), this);
    printNumber_->setObjectName(QStringLiteral("printNumberCheck"));
    numberPos_ = pairEdit("numberPosEdit", this);
    boardsPerCoupon_ = new QLineEdit(this);
    boardsPerCoupon_->setObjectName(QStringLiteral("boardsPerCouponEdit"));
    boardsPerCoupon_->setMaxLength(3);
    boardsPerCoupon_->setMaximumWidth(50);

    auto* couponBox = new QGroupBox(tr("Coupon"), this);
    auto* cg = new QGridLayout(couponBox);
    cg->addWidget(new QLabel(tr("Coupon size:"), couponBox), 0, 0);
    cg->addWidget(size_, 0, 1);
    cg->addWidget(new QLabel(tr("Top left margins:"), couponBox), 1, 0);
    cg->addWidget(margins_, 1, 1);
    cg->addWidget(new QLabel(tr("Boards per coupon:"), couponBox), 2, 0);
    cg->addWidget(boardsPerCoupon_, 2, 1);
    auto* entriesBox = new QGroupBox(tr("Print entries"), this);
    auto* eg = new QGridLayout(entriesBox);
    eg->addWidget(new QLabel(tr("Solid block"), entriesBox), 0, 0);
    eg->addWidget(block_, 0, 1);
    eg->addWidget(new QLabel(tr("or char"), entriesBox), 1, 0);
    eg->addWidget(char_, 1, 1);
    auto* numberBox = new QGroupBox(tr("Coupon number"), this);
    auto* ng = new QGridLayout(numberBox);
    ng->addWidget(printNumber_, 0, 0, 1, 2);
    ng->addWidget(new QLabel(tr("Position:"), numberBox), 1, 0);
    ng->addWidget(numberPos_, 1, 1);

    auto* side = new QVBoxLayout;
    auto* radios = new QHBoxLayout;
    radios->addWidget(main_);
    radios->addWidget(bonus_);
    side->addLayout(radios);
    side->addWidget(boardsBox);
    side->addWidget(couponBox);
    side->addWidget(entriesBox);
    side->addWidget(numberBox);
    side->addStretch();
    return side;
}

// "&Close" (which checks the fields), View, Print, Fill from grid and Help.
QDialogButtonBox* CKelCouponSetup::makeButtons() {
    // The button that would be OK is labelled "Close" and runs closePressed(), so the dialog is
    // accepted only when the fields can be read.
    auto* buttons = okCancelButtons([this] { closePressed(); }, tr("&Close"));
    if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel)) {
        // removeButton() takes the button out of the box without deleting it and leaves it without
        // a parent, so it is deleted here.
        buttons->removeButton(cancel);
        delete cancel;
    }
    view_ = buttons->addButton(tr("&View"), QDialogButtonBox::ActionRole);
    view_->setObjectName(QStringLiteral("viewButton"));
    print_ = buttons->addButton(tr("&Print"), QDialogButtonBox::ActionRole);
    print_->setObjectName(QStringLiteral("printButton"));
    auto* grid = buttons->addButton(tr("Fill from &grid\u2026"), QDialogButtonBox::ActionRole);
    grid->setObjectName(QStringLiteral("gridButton"));
    connect(grid, &QPushButton::clicked, this, &CKelCouponSetup::fillFromGrid);
    setHelpContext(kCouponLayoutHelpContext);
    addHelpButton(buttons);
    return buttons;
}

// The board choice reads the fields of the board shown before it shows the other;
// the fields and buttons update the enabling.
void CKelCouponSetup::connectFields() {
    // Checking one radio button unchecks the other, so both handlers run; the one switched off
    // does nothing. On a fault the old button is checked again, and as shown_ has not changed, its
    // handler stops at the first line: the typed text stays in the fields to be corrected.
    connect(main_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on || shown_ == BoardType::Main) return;
        if (!readBoard()) {
            bonus_->setChecked(true);
            return;
        }
        showBoard(BoardType::Main);
    });
    connect(bonus_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on || shown_ == BoardType::Bonus) return;
        if (!readBoard()) {
            main_->setChecked(true);
            return;
        }
        showBoard(BoardType::Bonus);
    });
    for (QLineEdit* e : {boardsPerCoupon_, char_, block_})
        connect(e, &QLineEdit::textChanged, this, &CKelCouponSetup::updateEnabling);
    connect(printNumber_, &QCheckBox::toggled, this, [this](bool on) {
        // Switching the number off wipes its position; switching it on again starts with an empty
        // field.
        if (!on) numberPos_->clear();
        updateEnabling();
    });
    connect(view_, &QPushButton::clicked, this, &CKelCouponSetup::view);
    connect(print_, &QPushButton::clicked, this, &CKelCouponSetup::print);
}

// Loads board `t` from layout_ over whatever is typed, so callers store the shown board first.
void CKelCouponSetup::showBoard(BoardType t) {
    // Set before the radio button is checked below: a handler run by that must find this board
    // already shown and stop.
    shown_ = t;
    const int count = t == BoardType::Main ? numberCount_ : bonusCount_;
    CouponLayout shownLayout = layout_;
    // The typed count goes into a copy, so that the texts are made for the number in the field
    // while layout_ keeps its own. atoi() makes 0 of an empty or non-numeric text.
    shownLayout.boardsPerCoupon = std::atoi(toCore(boardsPerCoupon_->text()).c_str());
    const CouponBoardTexts texts = couponBoardTexts(shownLayout, t, count);
    for (int k = 0; k < 3; ++k) {
        QStringList lines;
        // With 49 numbers the third box takes indexes 40 to 48, the numbers 41 to 49; a box past
        // the count gets no lines.
        for (int i = k * kBoxNumbers; i < std::min(count, (k + 1) * kBoxNumbers); ++i)
            lines << fromCore(texts.numbers[static_cast<size_t>(i)]);
        numbers_[static_cast<size_t>(k)]->setPlainText(lines.join(QLatin1Char('\n')));
        QStringList labels;
        for (int n = 1 + k * kBoxNumbers; n <= (k + 1) * kBoxNumbers; ++n)
            labels << (n <= count ? QString::number(n) : QString());
        numberLabels_[static_cast<size_t>(k)]->setText(labels.join(QLatin1Char('\n')));
        numbers_[static_cast<size_t>(k)]->setEnabled(k * kBoxNumbers < count);
    }
    QStringList boards;
    for (const std::string& b : texts.boards) boards << fromCore(b);
    boards_->setPlainText(boards.join(QLatin1Char('\n')));
    margins_->setText(fromCore(texts.margins));
    // The marks belong to the main numbers. They are loaded for the bonus board too, but hidden
    // there.
    for (int n = 1; n <= 60; ++n)
        outside_[static_cast<size_t>(n - 1)]->setChecked(layout_.outerMarks[n] != 0);
    outsideBox_->setVisible(t == BoardType::Main);
    (t == BoardType::Main ? main_ : bonus_)->setChecked(true);
}

bool CKelCouponSetup::readBoard() {
    CouponLayoutTexts texts;
    texts.boardsPerCoupon = toCore(boardsPerCoupon_->text());
    CouponBoardTexts board;
    const int count = shown_ == BoardType::Main ? numberCount_ : bonusCount_;
    for (int k = 0; k < 3; ++k) {
        const QStringList lines = linesOf(numbers_[static_cast<size_t>(k)]);
        for (int i = k * kBoxNumbers; i < std::min(count, (k + 1) * kBoxNumbers); ++i) {
            const int row = i - k * kBoxNumbers;
            board.numbers.push_back(row < lines.size() ? toCore(lines[row]) : std::string());
        }
    }
    for (const QString& line : linesOf(boards_)) board.boards.push_back(toCore(line));
    board.margins = toCore(margins_->text());
    const std::string fault = readCouponBoard(texts, board, shown_, layout_);
    // Stored before the fault is looked at, so the marks are kept even when a coordinate is wrong.
    // Hidden checks above the count are stored as 0; index 0 belongs to no number.
    if (shown_ == BoardType::Main) {
        layout_.outerMarks[0] = 0;
        for (int n = 1; n <= 60; ++n)
            layout_.outerMarks[n] =
                n <= numberCount_ && outside_[static_cast<size_t>(n - 1)]->isChecked() ? 1 : 0;
    }
    if (!fault.empty()) {
        prompt_.inform(fault, MessageIcon::Warning);
        return false;
    }
    return true;
}

// Only the board shown is still in the fields; the other was stored when the choice changed. A
// fault in the board ends the reading, so the user gets one message at a time.
bool CKelCouponSetup::readAll() {
    if (!readBoard()) return false;
    CouponLayoutTexts texts;
    texts.boardsPerCoupon = toCore(boardsPerCoupon_->text());
    texts.solidBlock = toCore(block_->text());
    texts.markChar = toCore(char_->text());
    texts.couponSize = toCore(size_->text());
    texts.printCouponNumber = printNumber_->isChecked();
    texts.couponNumberPos = toCore(numberPos_->text());
    const std::string fault = readCouponLayoutFields(texts, layout_);
    if (!fault.empty()) {
        prompt_.inform(fault, MessageIcon::Warning);
        return false;
    }
    return true;
}

void CKelCouponSetup::updateEnabling() {
    const bool hasChar = !char_->text().isEmpty();
    int x = 0, y = 0;
    // A block of "0, 0" or a text that is no pair counts as no block.
    const bool hasBlock = readCouponPair(toCore(block_->text()), x, y) && (x != 0 || y != 0);
    block_->setEnabled(!hasChar);
    // Block and character exclude each other. With both filled, the character stays open and the
    // block is locked, so that the user can clear the character and get out; with both empty, both
    // are open.
    char_->setEnabled(!hasBlock || hasChar);
    numberPos_->setEnabled(printNumber_->isChecked());
    // An empty text, 0 or a text that is no number locks View and Print.
    const bool boards = boardsPerCoupon_->text().toInt() > 0;
    view_->setEnabled(boards);
    print_->setEnabled(boards);
}

void CKelCouponSetup::closePressed() {
    if (readAll()) accept();
}

void CKelCouponSetup::view() {
    if (!readAll()) return;
    CKelCouponLayout dialog(layout_, numberCount_, bonusCount_, this);
    dialog.exec();
}

void CKelCouponSetup::fillFromGrid() {
    // The fields as typed (the mark size and the margins place the boxes).
    if (!readAll()) return;
    CKelCouponGrid dialog(layout_, CouponShape{numberCount_, bonusCount_}, prompt_, this);
    // On Cancel the grid dialog has not touched layout_, so the fields need no reload.
    if (dialog.exec() != QDialog::Accepted) return;
    // Goes before showBoard(), which takes the count from this field and not from layout_: with 7
    // typed and 10 from the grid, the texts would otherwise be made for 7 boards.
    boardsPerCoupon_->setText(QString::number(layout_.boardsPerCoupon));
    showBoard(shown_);
    updateEnabling();
}

void CKelCouponSetup::print() {
    if (!readAll()) return;
    setupLayoutTestPrint(this, layout_, CouponShape{numberCount_, bonusCount_}, settings_, prompt_);
    // Reloads the board so that its fields agree with layout_, whatever the test print left in it.
    showBoard(shown_);
}

}  // namespace sorvanta::gui
