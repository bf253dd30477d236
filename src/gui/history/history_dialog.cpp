/*
 * Shows the workspace's draws as a tabbed list and edits them through the session, one row per
 * draw. Row i stands for drawList()[i], and the code relies on this: the current row is passed on
 * as the draw's index. Adding and editing open CKelWinline, whose drawSaved signal replaces or
 * inserts a single row; deleting goes to the session first and then to the list. The header and
 * the row delegate compute their tab stops with the same function, which keeps the headings over
 * their columns.
 */
#include "gui/history/history_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/history/winning_line_editor.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

// Horizontal dialog units of a font in pixels (a quarter of the average
// character width).
qreal dialogUnits(const QFontMetrics& fm, int units) {
    // The average is taken over the 52 letters. If they are 364 pixels wide, a character averages
    // 7 pixels, and 280 units give 280 * 7 / 4 = 490 pixels.
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const qreal base = fm.horizontalAdvance(kAlphabet) / 52.0;
    return units * base / 4.0;
}

// The list's tab stops; the jackpot column moves right where the bonus
// column's heading (bold, in the user's language) would run into it.
QList<qreal> tabPositions(const QFont& font, const LotteryDefinition& lottery) {
    const QFontMetrics fm(font);
    QList<qreal> tabs;
    for (int stop : historyListTabStops(lottery)) tabs.append(dialogUnits(fm, stop));
    if (lottery.bonusBallsDrawn > 0) {
        QFont bold = font;
        bold.setBold(true);
        const qreal jackpot = tabs.back();
        // The bonus column starts at stop 5 when five balls are drawn and at stop 6 otherwise.
        // HistoryHeader picks its stop by the same rule, so change both together.
        const qreal needed = tabs[lottery.ballsDrawn == 5 ? 5 : 6] +
                             QFontMetricsF(bold).horizontalAdvance(CKelHist::tr("Bonus")) +
                             dialogUnits(fm, 4);
        // With the bonus stop at 300, a heading of 40 pixels and a gap of 7, the jackpot needs
        // 347; a stop at 330 moves right by 17. The old position was copied before the loop, which
        // changes the stop itself.
        if (needed > jackpot)
            for (qreal& tab : tabs)
                if (tab >= jackpot) tab += needed - jackpot;
    }
    return tabs;
}

// Left margin in pixels of the row text. The header adds it too, or its headings would stand left
// of their columns.
constexpr int kTextMargin = 4;

// Draws a list line with its tab stops.
class TabbedDelegate : public QStyledItemDelegate {
public:
    TabbedDelegate(const LotteryDefinition& lottery, QObject* parent)
        : QStyledItemDelegate(parent), lottery_(lottery) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // With the text emptied, the style draws only the row's background and selection. The text
        // follows below with our tab stops, and would appear twice if it stayed in the option.
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
        to.setTabArray(tabPositions(opt.font, lottery_));
        to.setWrapMode(QTextOption::NoWrap);
        painter->save();
        painter->setPen(opt.palette.color(QPalette::Normal, (opt.state & QStyle::State_Selected)
                                                                ? QPalette::HighlightedText
                                                                : QPalette::Text));
        painter->drawText(QRectF(opt.rect.adjusted(kTextMargin, 0, 0, 0)), text, to);
        painter->restore();
    }

private:
    // Held by reference, so the lottery must outlive the delegate.
    const LotteryDefinition& lottery_;
};

// The column headers over the list, at the list's tab stops.
class HistoryHeader : public QWidget {
public:
    HistoryHeader(const LotteryDefinition& lottery, QListWidget* list, QWidget* parent)
        : QWidget(parent), lottery_(lottery), list_(list) {
        setObjectName(QStringLiteral("historyHeader"));
        setMinimumHeight(fontMetrics().height() + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        const QList<qreal> tabs = tabPositions(list_->font(), lottery_);
        // Tab stops count from the start of the row text, so the list's offset, frame and margin
        // are added. With header and list at the same x and a frame of 1 pixel, this is 0 + 1 + 4
        // = 5.
        const qreal left = list_->x() - x() + list_->frameWidth() + kTextMargin;
        const int bonusTab = lottery_.ballsDrawn == 5 ? 5 : 6;
        struct Head {
            const char* text;
            qreal x;
        };
        // The macro only marks the texts for translation; CKelHist::tr() in the loop looks them up
        // in the same context.
        std::vector<Head> heads = {{QT_TRANSLATE_NOOP("sorvanta::gui::CKelHist", "Date"), 0},
                                   {QT_TRANSLATE_NOOP("sorvanta::gui::CKelHist", "Line"), tabs[0]}};
        if (lottery_.bonusBallsDrawn > 0)
            heads.push_back(
                {QT_TRANSLATE_NOOP("sorvanta::gui::CKelHist", "Bonus"), tabs[bonusTab]});
        heads.push_back({QT_TRANSLATE_NOOP("sorvanta::gui::CKelHist", "Jackpot"), tabs.back()});
        // A heading that would run into the next one is drawn smaller.
        for (size_t i = 0; i < heads.size(); ++i) {
            const QString text = CKelHist::tr(heads[i].text);
            // Room ends three margins (12 pixels) before the next heading, or before the widget's
            // edge for the last one. With headings at 150 and 200 there are 38 pixels; a text of
            // 50 is scaled by 0.76. The factor doesn't go below 0.7, so a very long text can still
            // overrun.
            const qreal room = (i + 1 < heads.size() ? heads[i + 1].x : width() - left) -
                               heads[i].x - 3 * kTextMargin;
            const qreal natural = QFontMetricsF(bold).horizontalAdvance(text);
            QFont f = bold;
            if (natural > room && room > 0)
                f.setPointSizeF(bold.pointSizeF() * std::max(0.7, room / natural));
            p.setFont(f);
            p.drawText(QPointF(left + heads[i].x, height() - 4 - p.fontMetrics().descent()), text);
        }
    }

private:
    const LotteryDefinition& lottery_;
    QListWidget* list_;
};

}  // namespace

CKelHist::CKelHist(HistoryEditSession& session, std::function<void(const DrawRecord&)> analyse,
                   QWidget* parent)
    : CKelDlg(parent, 1, true),
      session_(session),
      ws_(session.workspace()),
      analyse_(std::move(analyse)) {
    setObjectName(QStringLiteral("historyDialog"));
    //: The window title; %1 is the lottery's name.
    setWindowTitle(tr("History - %1").arg(fromCore(fieldText(ws_.lottery().name))));

    setProperty("dialogId", ws_.lottery().bonusBallsDrawn > 0 ? 155 : 278);
    buildControls();
    fillList();
    // Needed for an empty list, where no row becomes current and currentRowChanged doesn't set the
    // buttons.
    updateButtons();
}

void CKelHist::buildControls() {
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("historyList"));
    list_->setItemDelegate(new TabbedDelegate(ws_.lottery(), list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics fm = list_->fontMetrics();
    // How far the jackpot stop lies beyond 210 units. Adding it to the 280 units of the minimum
    // width leaves 70 units for the jackpot column wherever its stop ends up; the list has no
    // horizontal scroll bar to reach text cut off on the right.
    const qreal jackpotShift =
        tabPositions(list_->font(), ws_.lottery()).back() - dialogUnits(fm, 210);
    list_->setMinimumWidth(static_cast<int>(dialogUnits(fm, 280) + jackpotShift) +
                           list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    list_->setMinimumHeight(fm.height() * 20);
    auto* header = new HistoryHeader(ws_.lottery(), list_, this);

    add_ = new QPushButton(tr("&Add Line"), this);
    add_->setObjectName(QStringLiteral("addLineButton"));
    edit_ = new QPushButton(tr("&Edit Line"), this);
    edit_->setObjectName(QStringLiteral("editLineButton"));
    delete_ = new QPushButton(tr("&Delete Line"), this);
    delete_->setObjectName(QStringLiteral("deleteLineButton"));
    analyseButton_ = new QPushButton(tr("A&nalyse"), this);
    analyseButton_->setObjectName(QStringLiteral("analyseButton"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the list would
    // then press one of them.
    for (QPushButton* b : {add_, edit_, delete_, analyseButton_, close}) b->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(header);
    left->addWidget(list_, 1);
    auto* buttons = new QVBoxLayout;
    // Starts the buttons level with the top of the list, below the header.
    buttons->addSpacing(header->minimumHeight());
    buttons->addWidget(add_);
    buttons->addWidget(edit_);
    buttons->addWidget(delete_);
    buttons->addSpacing(12);
    buttons->addWidget(analyseButton_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(add_, &QPushButton::clicked, this, &CKelHist::addLine);
    connect(edit_, &QPushButton::clicked, this, &CKelHist::editLine);
    connect(delete_, &QPushButton::clicked, this, &CKelHist::deleteLine);
    connect(analyseButton_, &QPushButton::clicked, this, &CKelHist::analyseLine);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (!ws_.selectedDrawMode()) editLine();
    });
    connect(list_, &QListWidget::currentRowChanged, this, &CKelHist::updateButtons);
}

void CKelHist::fillList() {
    list_->clear();
    for (const DrawRecord& d : ws_.drawList())
        list_->addItem(fromCore(historyLineText(d, ws_.lottery())));
    if (list_->count() > 0) list_->setCurrentRow(0);
}

void CKelHist::updateButtons() {
    const bool any = list_->count() > 0;
    const bool editing = !ws_.selectedDrawMode();
    add_->setEnabled(editing);
    edit_->setEnabled(editing && any);
    delete_->setEnabled(editing && any);
    // Analysing leaves the draws unchanged, so it stays available in Selected Draws mode.
    analyseButton_->setEnabled(any && analyse_ != nullptr);
}

void CKelHist::addLine() {
    if (ws_.selectedDrawMode()) return;
    // Row -1 asks the editor for a new draw. The connection has to be made before exec(), which
    // returns only when the editor is closed.
    CKelWinline editor(session_, -1, this);
    connect(&editor, &CKelWinline::drawSaved, this, &CKelHist::drawSaved);
    editor.exec();
}

void CKelHist::editLine() {
    const int row = list_->currentRow();
    if (ws_.selectedDrawMode() || row < 0) return;
    CKelWinline editor(session_, row, this);
    connect(&editor, &CKelWinline::drawSaved, this, &CKelHist::drawSaved);
    editor.exec();
}

void CKelHist::deleteLine() {
    const int row = list_->currentRow();
    if (ws_.selectedDrawMode() || row < 0) return;
    // If the session doesn't delete the draw, the row stays, so that list and draws still match.
    if (!session_.deleteDraw(row)) return;
    // takeItem() hands the item over to the caller, who has to delete it.
    delete list_->takeItem(row);
    // Selects the row that moved up, or the new last one: after deleting row 4 of 0 to 4, min(4,
    // 3) gives 3.
    if (list_->count() > 0) list_->setCurrentRow(std::min(row, list_->count() - 1));
    updateButtons();
}

void CKelHist::analyseLine() {
    const int row = list_->currentRow();
    if (row < 0 || !analyse_) return;
    analyse_(ws_.drawList()[static_cast<size_t>(row)]);
}

void CKelHist::drawSaved(int index, int oldIndex) {
    // The old row goes first because `index` is the place in the finished list. For a draw moving
    // from 1 to 3, inserting at 3 and then removing row 1 would leave it at 2.
    if (oldIndex >= 0) delete list_->takeItem(oldIndex);
    list_->insertItem(index, fromCore(historyLineText(ws_.drawList()[static_cast<size_t>(index)],
                                                      ws_.lottery())));
    list_->setCurrentRow(index);
    list_->scrollToItem(list_->item(index));
    updateButtons();
}

}  // namespace sorvanta::gui
