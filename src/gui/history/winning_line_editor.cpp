#include "gui/history/winning_line_editor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/history/draw_date.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {
// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(WinningLineEditor)
};

using Kind = WinningLineField::Kind;

constexpr int kNumberWidth = 34;
constexpr int kWinnersWidth = 84;
constexpr int kWinningsWidth = 118;

//: Rows of the prize table: how many main numbers are correct.
const char* const kRowNames[] = {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinline", "Six"),
                                 QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinline", "Five"),
                                 QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinline", "Four"),
                                 QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinline", "Three"),
                                 QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinline", "Two"),
                                 QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinline", "One"),
                                 QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinline", "None")};
const char* const kColumnNames[] = {
    QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinline", "+ 2 Bonus balls correct"),
    QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinline", "+ 1 Bonus ball correct"),
    QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinline", "+ 0 Bonus balls correct")};

QString datePattern(int dateOrder) {
    //: How a date is typed (month, day, year); a hint in an empty date box.
    return dateOrder == kMonthFirst ? Tr::tr("MM/DD/YYYY") : Tr::tr("DD/MM/YYYY");
}

}  // namespace

CKelWinline::CKelWinline(HistoryEditSession& session, int editIndex, QWidget* parent)
    : CKelDlg(parent, 1, true),
      session_(session),
      ws_(session.workspace()),
      editIndex_(editIndex),
      layout_(winningLineLayout(session.workspace().lottery())) {
    setObjectName(QStringLiteral("winningLineEditor"));
    setWindowTitle(tr("Winning Line Editor"));
    buildControls();
    if (editIndex_ >= 0 && editIndex_ < ws_.drawCount()) {
        edited_ = ws_.drawList()[static_cast<size_t>(editIndex_)];
        showTexts(winningLineTexts(edited_, ws_.lottery()));
    } else {
        editIndex_ = -1;
        showTexts(newWinningLineTexts(ws_.lottery()));
    }
    setFixedSize(sizeHint());
    date_->setFocus();
}

QLineEdit* CKelWinline::makeEdit(const QString& name, int maxLength, int width) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setFixedWidth(width);
    return e;
}

QFont CKelWinline::smallFont() const {
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    return small;
}

void CKelWinline::buildControls() {
    QGroupBox* drawBox = buildDrawBox();
    QGroupBox* prizeBox = buildPrizeBox();
    QPushButton* save = nullptr;
    QPushButton* close = nullptr;
    QHBoxLayout* buttons = buildButtonRow(save, close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(drawBox);
    layout->addWidget(prizeBox);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &CKelWinline::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connectFieldTyping();
}

// The draw: date, draw of day, numbers and bonus numbers.
QGroupBox* CKelWinline::buildDrawBox() {
    const auto* twoDigits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), this);

    //: The lottery draw being edited (a noun).
    auto* drawBox = new QGroupBox(tr("Draw"), this);
    date_ = makeEdit(QStringLiteral("dateEdit"), 10, 110);
    date_->setPlaceholderText(datePattern(ws_.dateOrder()));
    drawOfDay_ = makeEdit(QStringLiteral("drawOfDayEdit"), 1, kNumberWidth);
    drawOfDay_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]?")), this));
    drawOfDay_->setAlignment(Qt::AlignCenter);
    //: Which draw of the day: 1, 2, ... (a noun).
    auto* drawLabel = new QLabel(tr("Draw:"), drawBox);
    drawLabel->setObjectName(QStringLiteral("drawLabel"));
    for (int i = 0; i < 6; ++i) {
        QLineEdit* e = makeEdit(QStringLiteral("number%1").arg(i + 1), 2, kNumberWidth);
        e->setValidator(twoDigits);
        e->setAlignment(Qt::AlignCenter);
        numbers_[static_cast<size_t>(i)] = e;
    }
    for (int i = 0; i < 2; ++i) {
        QLineEdit* e = makeEdit(QStringLiteral("bonus%1").arg(i + 1), 2, kNumberWidth);
        e->setValidator(twoDigits);
        e->setAlignment(Qt::AlignCenter);
        bonus_[static_cast<size_t>(i)] = e;
    }
    auto* bonusLabel = new QLabel(tr("Bonus:"), drawBox);
    bonusLabel->setObjectName(QStringLiteral("bonusLabel"));

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(tr("Date:"), drawBox));
    dateRow->addWidget(date_);
    dateRow->addSpacing(16);
    dateRow->addWidget(drawLabel);
    dateRow->addWidget(drawOfDay_);
    dateRow->addStretch(1);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(tr("Numbers:"), drawBox));
    for (QLineEdit* e : numbers_) numberRow->addWidget(e);
    numberRow->addSpacing(16);
    numberRow->addWidget(bonusLabel);
    for (QLineEdit* e : bonus_) numberRow->addWidget(e);
    numberRow->addStretch(1);
    auto* drawLayout = new QVBoxLayout(drawBox);
    drawLayout->addLayout(dateRow);
    drawLayout->addLayout(numberRow);

    drawLabel->setVisible(layout_.drawOfDay);
    drawOfDay_->setVisible(layout_.drawOfDay);
    numbers_[5]->setVisible(layout_.numberFields == 6);
    bonusLabel->setVisible(layout_.bonusFields > 0);
    bonus_[0]->setVisible(layout_.bonusFields >= 1);
    bonus_[1]->setVisible(layout_.bonusFields >= 2);

    return drawBox;
}

// The prizes: the jackpot, then one row per number of correct numbers with a
// winners and winnings pair for each number of correct bonus balls.
QGroupBox* CKelWinline::buildPrizeBox() {
    auto* prizeBox = new QGroupBox(tr("Winners and winnings"), this);
    auto* grid = new QGridLayout(prizeBox);
    grid->setHorizontalSpacing(6);
    const QFont small = smallFont();
    // Columns of more bonus balls than the lottery draws, and the row "Six" of
    // a 5-ball lottery, can hold no prize: they are left out of sight.
    const auto columnShown = [this](int c) { return 2 - c <= layout_.bonusFields; };
    for (int c = 0; c < 3; ++c) {
        if (!columnShown(c)) continue;
        auto* head = new QLabel(tr(kColumnNames[c]), prizeBox);
        head->setAlignment(Qt::AlignCenter);
        QFont bold = font();
        bold.setBold(true);
        head->setFont(bold);
        grid->addWidget(head, 0, 1 + 2 * c, 1, 2);
        auto* w = new QLabel(tr("Winners"), prizeBox);
        auto* m = new QLabel(tr("Winnings"), prizeBox);
        for (QLabel* l : {w, m}) {
            l->setFont(small);
            l->setAlignment(Qt::AlignCenter);
        }
        grid->addWidget(w, 1, 1 + 2 * c);
        grid->addWidget(m, 1, 2 + 2 * c);
        grid->setColumnMinimumWidth(1 + 2 * c, kWinnersWidth + 12);
        grid->setColumnMinimumWidth(2 + 2 * c, kWinningsWidth);
    }
    auto addPair = [&](int slot, int row, int column) {
        QLineEdit* w = makeEdit(QStringLiteral("winners%1").arg(slot), 20, kWinnersWidth);
        QLineEdit* m = makeEdit(QStringLiteral("winnings%1").arg(slot), 20, kWinningsWidth);
        for (QLineEdit* e : {w, m}) {
            e->setAlignment(Qt::AlignRight);
            e->setEnabled(layout_.slotEnabled[static_cast<size_t>(slot)]);
            e->installEventFilter(this);
        }
        winners_[static_cast<size_t>(slot)] = w;
        winnings_[static_cast<size_t>(slot)] = m;
        if (!columnShown(column) || (row == 4 && layout_.numberFields == 5)) {
            w->hide();
            m->hide();
            return;
        }
        grid->addWidget(w, row, 1 + 2 * column, Qt::AlignRight);
        grid->addWidget(m, row, 2 + 2 * column);
    };
    auto* jackpotLabel = new QLabel(tr("Jackpot"), prizeBox);
    QFont bold = font();
    bold.setBold(true);
    jackpotLabel->setFont(bold);
    grid->addWidget(jackpotLabel, 2, 0);
    addPair(kJackpotSlot, 2, 2);
    auto* line = new QFrame(prizeBox);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 3, 0, 1, 7);
    grid->setColumnStretch(0, 1);
    for (int r = 0; r < 7; ++r) {
        const int correct = 6 - r;
        if (r > 0 || layout_.numberFields == 6)
            grid->addWidget(new QLabel(tr(kRowNames[r]), prizeBox), 4 + r, 0);
        for (int c = 0; c < 3; ++c) {
            const int slot = prizeSlot(correct, 2 - c);
            if (slot >= 0) addPair(slot, 4 + r, c);
        }
    }

    return prizeBox;
}

QHBoxLayout* CKelWinline::buildButtonRow(QPushButton*& save, QPushButton*& close) {
    save = new QPushButton(tr("&Save"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setDefault(true);
    close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    auto* hint = new QLabel(
        editIndex_ >= 0 ? QString() : tr("Amounts may be typed with \".\" or \",\" groups."), this);
    hint->setFont(smallFont());
    hint->setEnabled(false);
    buttons->addWidget(hint);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(close);

    return buttons;
}

// Typing a full field moves on to the next one.
void CKelWinline::connectFieldTyping() {
    date_->installEventFilter(this);
    connect(date_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) slashesInserted_ = 0;  // an emptied field starts a new date
    });
    connect(drawOfDay_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.size() >= 1) moveToNextField();
    });
    for (QLineEdit* e : numbers_)
        connect(e, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (t.size() >= 2) moveToNextField();
        });
    for (QLineEdit* e : bonus_)
        connect(e, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (t.size() >= 2) moveToNextField();
        });
    // Fields a full field moves on to (see advancedTo_).
    for (QLineEdit* e : {drawOfDay_, numbers_[0], numbers_[1], numbers_[2], numbers_[3],
                         numbers_[4], numbers_[5], bonus_[0], bonus_[1]})
        if (e) e->installEventFilter(this);
}

QLineEdit* CKelWinline::field(const WinningLineField& f) const {
    const auto i = static_cast<size_t>(f.index);
    switch (f.kind) {
        case Kind::Date:
            return date_;
        case Kind::DrawOfDay:
            return drawOfDay_;
        case Kind::Number:
            return i < numbers_.size() ? numbers_[i] : nullptr;
        case Kind::Bonus:
            return i < bonus_.size() ? bonus_[i] : nullptr;
        case Kind::Winners:
            return i < winners_.size() ? winners_[i] : nullptr;
        case Kind::Winnings:
            return i < winnings_.size() ? winnings_[i] : nullptr;
        case Kind::None:
            break;
    }
    return nullptr;
}

void CKelWinline::showTexts(const WinningLineTexts& t) {
    date_->setText(fromCore(t.date));
    slashesInserted_ = 0;
    drawOfDay_->setText(fromCore(t.drawOfDay));
    for (size_t i = 0; i < 6; ++i) numbers_[i]->setText(fromCore(t.numbers[i]));
    for (size_t i = 0; i < 2; ++i) bonus_[i]->setText(fromCore(t.bonus[i]));
    for (size_t s = 0; s < kPrizeSlotCount; ++s) {
        if (winners_[s]) winners_[s]->setText(fromCore(t.winners[s]));
        if (winnings_[s]) winnings_[s]->setText(fromCore(t.winnings[s]));
    }
}

WinningLineTexts CKelWinline::readTexts() const {
    WinningLineTexts t;
    t.date = toCore(date_->text());
    t.drawOfDay = toCore(drawOfDay_->text());
    for (size_t i = 0; i < 6; ++i) t.numbers[i] = toCore(numbers_[i]->text());
    for (size_t i = 0; i < 2; ++i) t.bonus[i] = toCore(bonus_[i]->text());
    for (size_t s = 0; s < kPrizeSlotCount; ++s) {
        if (winners_[s]) t.winners[s] = toCore(winners_[s]->text());
        if (winnings_[s]) t.winnings[s] = toCore(winnings_[s]->text());
    }
    return t;
}

// The typing aid works on the keys typed at the end of the date: a QLineEdit
// text set from its own textEdited signal does not stick.
bool CKelWinline::dateKeyTyped(const QKeyEvent& key) {
    const QString typed = key.text();
    if (typed.size() != 1 || !typed[0].isPrint() || date_->hasSelectedText() ||
        date_->cursorPosition() != date_->text().size())
        return false;
    const QString before = date_->text();
    const DateTypingResult r =
        applyDateTypingAid(toCore(before), toCore(before + typed), slashesInserted_);
    const QString shown = fromCore(r.text);
    if (shown.size() > date_->maxLength()) return true;  // full: the key is dropped
    slashesInserted_ = r.slashesInserted;
    if (shown != before) date_->setText(shown);
    if (r.moveOn) moveToNextField();
    return true;
}

void CKelWinline::moveToNextField() {
    focusNextChild();
    advancedTo_ = qobject_cast<QLineEdit*>(focusWidget());
    if (advancedTo_) advancedTo_->selectAll();
}

bool CKelWinline::eventFilter(QObject* watched, QEvent* event) {
    if (watched == date_ && event->type() == QEvent::KeyPress &&
        dateKeyTyped(*static_cast<QKeyEvent*>(event)))
        return true;
    if (advancedTo_ && watched == advancedTo_) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            advancedTo_ = nullptr;
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier)
                return true;  // the focus already moved on
        } else if (event->type() == QEvent::FocusOut) {
            advancedTo_ = nullptr;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        for (size_t s = 0; s < kPrizeSlotCount; ++s) {
            const bool isWinners = watched == winners_[s];
            if (!isWinners && watched != winnings_[s]) continue;
            auto* e = static_cast<QLineEdit*>(watched);
            e->setText(fromCore(reformatMoneyText(toCore(e->text()), ws_.lottery(), !isWinners)));
            break;
        }
    }
    return CKelDlg::eventFilter(watched, event);
}

void CKelWinline::save() {
    const WinningLineCheck check =
        checkWinningLine(readTexts(), ws_.lottery(), ws_.dateOrder(), ws_.drawList(),
                         editIndex_ >= 0 ? &edited_ : nullptr, today(), ws_.prompt());
    if (!check.ok()) {
        if (QLineEdit* e = field(check.failed)) {
            e->setFocus();
            e->selectAll();
        }
        return;
    }
    if (editIndex_ < 0) {
        const int index = session_.addDraw(check.draw);
        if (index < 0) return;
        emit drawSaved(index, -1);
        showTexts(newWinningLineTexts(ws_.lottery()));
        date_->setFocus();
        return;
    }
    const int index = session_.replaceDraw(editIndex_, check.draw);
    if (index < 0) return;
    emit drawSaved(index, editIndex_);
    accept();
}

}  // namespace sorvanta::gui
