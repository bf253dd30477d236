/*
 * Shows one draw with its prizes, for reading only. The constructor does all the work:
 * winningLineLayout() decides which fields the lottery has, winningLineTexts() supplies their
 * contents, and the two are combined into widgets. Fields for the draw are created only as needed,
 * while the prize table keeps all its rows and disables those the lottery lacks.
 */
#include "gui/history/winning_draw_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/history/winning_line.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

// The rows of the view: label and prize slot.
struct Row {
    const char* label;
    int slot;
};
// The rows appear in this order, but each finds its data through its slot, so moving a row does
// not change what it shows. The labels are only marked for translation here, under the class's
// context; the constructor's tr() looks them up in that same context.
const Row kRows[] = {
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "Jackpot"), kJackpotSlot},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "Five correct + bonus"), prizeSlot(5, 1)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "Five correct"), prizeSlot(5, 0)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "Four correct + bonus"), prizeSlot(4, 1)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "Four correct"), prizeSlot(4, 0)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "Three correct + bonus"), prizeSlot(3, 1)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "Three correct"), prizeSlot(3, 0)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "Two correct + bonus"), prizeSlot(2, 1)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "Two correct"), prizeSlot(2, 0)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "One correct + bonus"), prizeSlot(1, 1)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "One correct"), prizeSlot(1, 0)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelWinDraw", "Bonus only"), prizeSlot(0, 1)},
};

// Makes a field that shows text but takes no keyboard focus, so Tab passes over the many fields.
// The parent owns it.
QLineEdit* readOnly(QWidget* parent, const QString& name, const QString& text, int width) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFixedWidth(width);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

// The lottery must be the one the draw belongs to, since the same definition shapes both the
// fields and the texts.
CKelWinDraw::CKelWinDraw(const LotteryDefinition& lottery, const DrawRecord& draw, QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("winningDrawView"));
    setWindowTitle(tr("Winning Line - Lottery Draw"));
    const WinningLineLayout layout = winningLineLayout(lottery);
    const WinningLineTexts texts = winningLineTexts(draw, lottery);

    //: The lottery draw shown (a noun).
    auto* drawBox = new QGroupBox(tr("Draw"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Date:"), drawBox));
    top->addWidget(readOnly(drawBox, QStringLiteral("dateEdit"), fromCore(texts.date), 100));
    // Without this flag no field is created, so a search for drawOfDayEdit by name finds nothing.
    if (layout.drawOfDay) {
        top->addSpacing(12);
        //: Which draw of the day: 1, 2, ... (a noun).
        top->addWidget(new QLabel(tr("Draw:"), drawBox));
        auto* d = readOnly(drawBox, QStringLiteral("drawOfDayEdit"), fromCore(texts.drawOfDay), 34);
        d->setAlignment(Qt::AlignCenter);
        top->addWidget(d);
    }
    top->addStretch(1);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(new QLabel(tr("Numbers:"), drawBox));
    // Object names count from 1 and the texts from 0: with six fields, number1 shows
    // texts.numbers[0] and number6 shows texts.numbers[5]. The bonus fields follow the same rule.
    for (int i = 0; i < layout.numberFields; ++i) {
        auto* e = readOnly(drawBox, QStringLiteral("number%1").arg(i + 1),
                           fromCore(texts.numbers[static_cast<size_t>(i)]), 34);
        e->setAlignment(Qt::AlignCenter);
        numbers->addWidget(e);
    }
    if (layout.bonusFields > 0) {
        numbers->addSpacing(12);
        numbers->addWidget(new QLabel(tr("Bonus:"), drawBox));
        for (int i = 0; i < layout.bonusFields; ++i) {
            auto* e = readOnly(drawBox, QStringLiteral("bonus%1").arg(i + 1),
                               fromCore(texts.bonus[static_cast<size_t>(i)]), 34);
            e->setAlignment(Qt::AlignCenter);
            numbers->addWidget(e);
        }
    }
    numbers->addStretch(1);
    auto* drawLayout = new QVBoxLayout(drawBox);
    drawLayout->addLayout(top);
    drawLayout->addLayout(numbers);

    auto* prizeBox = new QGroupBox(tr("Prizes"), this);
    auto* grid = new QGridLayout(prizeBox);
    grid->setVerticalSpacing(3);  // thirteen rows: the dialog fits a small screen at 1.5x
    QFont bold = font();
    bold.setBold(true);
    auto* winnersHead = new QLabel(tr("No. of winners"), prizeBox);
    auto* winningsHead = new QLabel(tr("Winnings"), prizeBox);
    for (QLabel* l : {winnersHead, winningsHead}) {
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
    }
    grid->addWidget(winnersHead, 0, 1);
    grid->addWidget(winningsHead, 0, 2);
    // Row 0 holds the two headings.
    int row = 1;
    for (const Row& r : kRows) {
        const auto s = static_cast<size_t>(r.slot);
        // A slot the lottery does not use keeps its row, greyed and with blank fields, so the
        // table has the same shape for every lottery. Its texts are not read at all.
        const bool shown = layout.slotEnabled[s];
        auto* label = new QLabel(tr(r.label), prizeBox);
        label->setEnabled(shown);
        grid->addWidget(label, row, 0);
        // The name carries the slot, not the grid row, so it stays the same if kRows is reordered.
        auto* w = readOnly(prizeBox, QStringLiteral("winners%1").arg(r.slot),
                           shown ? fromCore(texts.winners[s]) : QString(), 110);
        auto* m = readOnly(prizeBox, QStringLiteral("winnings%1").arg(r.slot),
                           shown ? fromCore(texts.winnings[s]) : QString(), 130);
        for (QLineEdit* e : {w, m}) {
            e->setAlignment(Qt::AlignRight);
            e->setEnabled(shown);
        }
        grid->addWidget(w, row, 1);
        grid->addWidget(m, row, 2);
        ++row;
    }

    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // Enter closes the view, as the fields take no focus.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(drawBox);
    layoutBox->addWidget(prizeBox);
    layoutBox->addLayout(buttons);
    // Comes last because the size hint is right only when the layout holds all its widgets; the
    // window cannot be resized afterwards.
    setFixedSize(sizeHint());
}

}  // namespace sorvanta::gui
