#include "gui/lines/winning_entries_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/lottery/lottery_file.h"
#include "gui/app/app_translations.h"
#include "gui/history/winning_draw_view.h"
#include "gui/lines/line_printing.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {

QStringList entryColumns(const std::string& text) {
    const QStringList fields = fromCore(text).split(QLatin1Char('\t'));
    if (fields.size() < 4) return {fromCore(text)};
    // date, the line's fields, label, value
    const QStringList line = fields.mid(1, fields.size() - 3);
    return {fields.front(), line.join(QStringLiteral("  ")), fields[fields.size() - 2].trimmed(),
            fields.back()};
}

QLabel* figureLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(110);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

CKelWinners::CKelWinners(const Workspace& ws, const CheckReport& report, QWidget* parent)
    : CKelDlg(parent, 1, true), ws_(ws), report_(report), items_(displayItems(ws.lottery())) {
    setObjectName(QStringLiteral("winningEntries"));
    setWindowTitle(tr("Winning Entries"));

    display_ = new QComboBox(this);
    display_->setObjectName(QStringLiteral("displayCombo"));
    for (const DisplayItem& item : items_) display_->addItem(fromCore(item.text));

    makeEntryList();

    count_ = figureLabel(QStringLiteral("winningEntriesLabel"), this);
    value_ = figureLabel(QStringLiteral("valueLabel"), this);
    auto* draws = figureLabel(QStringLiteral("drawsCheckedLabel"), this);
    draws->setText(QString::number(report.draws()));
    auto* entries = figureLabel(QStringLiteral("entriesCheckedLabel"), this);
    entries->setText(localeCount(report.lines()));

    makeExpectedTable();

    viewDraw_ = new QPushButton(tr("&View Draw"), this);
    viewDraw_->setObjectName(QStringLiteral("viewDrawButton"));
    print_ = new QPushButton(tr("&Print"), this);
    print_->setObjectName(QStringLiteral("printButton"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Display:"), this));
    top->addWidget(display_, 1);
    top->addSpacing(16);
    top->addWidget(new QLabel(tr("Winning entries:"), this));
    top->addWidget(count_);
    top->addWidget(new QLabel(tr("Value:"), this));
    top->addWidget(value_, 1);

    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(tr("Draws checked:"), this), 0, 0);
    figures->addWidget(draws, 0, 1);
    figures->addWidget(new QLabel(tr("Entries checked:"), this), 1, 0);
    figures->addWidget(entries, 1, 1);
    figures->setRowStretch(2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(figures);
    bottom->addSpacing(16);
    bottom->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(viewDraw_);
    buttons->addWidget(print_);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);
    layout->addLayout(buttons);

    connect(display_, &QComboBox::currentIndexChanged, this, &CKelWinners::showDisplay);
    connect(viewDraw_, &QPushButton::clicked, this, &CKelWinners::viewDraw);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (viewDraw_->isEnabled()) viewDraw();
    });
    connect(print_, &QPushButton::clicked, this, &CKelWinners::printEntries);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(660, 560);
    showDisplay(0);
}

// The winning entries: date, line, correct numbers and value.
void CKelWinners::makeEntryList() {
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("entryList"));
    list_->setHeaderLabels({tr("Date"), tr("Line"), tr("Correct"), tr("Value")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    const QFontMetrics fm(font());
    list_->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("00/00/0000-0")) + 20);
    list_->setColumnWidth(
        1, fm.horizontalAdvance(QStringLiteral("00  00  00  00  00  00  +00,00")) + 24);
    list_->setColumnWidth(2, fm.horizontalAdvance(tr("Correct")) + 20);
    list_->setMinimumWidth(520);
    list_->setMinimumHeight(240);
}

// The table of expected against actual winners, one row a prize level, as tall
// as its rows.
void CKelWinners::makeExpectedTable() {
    const QFontMetrics fm(font());
    table_ = new QTableWidget(static_cast<int>(report_.expected.size()), 4, this);
    table_->setObjectName(QStringLiteral("expectedTable"));
    table_->setHorizontalHeaderLabels(
        {tr("Correct"), tr("Expected"), tr("Actual"), tr("Winning draws")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    // The labels ("5 + 5 with bonus") and the longest heading keep their whole
    // width; the other figures share the rest.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const ExpectedRow& row = report_.expected[static_cast<size_t>(r)];
        const QString cells[4] = {fromCore(row.label), QString::asprintf("%.2f", row.expected),
                                  QString::number(row.actual), QString::number(row.winningDraws)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            table_->setItem(r, c, item);
        }
    }
    const int rowH = fm.height() + 8;
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(rowH);
    const int tableH =
        table_->horizontalHeader()->sizeHint().height() + table_->rowCount() * rowH + 4;
    table_->setFixedHeight(std::max(tableH, 60));
    // The figures' columns share the room equally, so each needs the widest heading.
    int widestHeading = 0;
    for (int c = 1; c < 4; ++c)
        widestHeading =
            std::max(widestHeading, fm.horizontalAdvance(table_->horizontalHeaderItem(c)->text()));
    const int figuresWidth = 3 * (widestHeading + 2 * fm.averageCharWidth() + 8);
    table_->setMinimumWidth(table_->horizontalHeader()->sectionSizeHint(0) + figuresWidth + 4);
}

// "&Print": the selected entries in order, or every entry shown when none is selected.
void CKelWinners::printEntries() {
    PrintableLines lines;
    // The selected rows in order, or every row when none is selected.
    std::vector<size_t> rows;
    for (QTreeWidgetItem* item : list_->selectedItems())
        rows.push_back(static_cast<size_t>(list_->indexOfTopLevelItem(item)));
    std::sort(rows.begin(), rows.end());
    lines.title = fromCore(ws_.currentLineSetTitle());
    lines.count = static_cast<std::int64_t>(rows.empty() ? shown_.lines.size() : rows.size());
    lines.line = [this, rows](std::int64_t row) {
        const auto r = static_cast<size_t>(row);
        return shown_.lines[rows.empty() ? r : rows[r]];
    };
    setEnabled(false);
    linePrinter()(this, lines);
    setEnabled(true);
}

void CKelWinners::showDisplay(int i) {
    if (i < 0 || i >= static_cast<int>(items_.size())) return;
    if (display_->currentIndex() != i) {
        display_->setCurrentIndex(i);  // comes back here
        return;
    }
    shown_ = selectDisplay(ws_.lottery(), report_.results, items_[static_cast<size_t>(i)]);
    list_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(shown_.lines.size()));
    for (const std::string& text : shown_.lines) {
        auto* item =
            new QTreeWidgetItem(shown_.tooMany ? QStringList{fromCore(text)} : entryColumns(text));
        item->setData(0, Qt::UserRole, fromCore(text));
        items.push_back(item);
    }
    list_->addTopLevelItems(items);
    if (shown_.tooMany && !items.empty()) items.front()->setFirstColumnSpanned(true);
    // The first entry is current (View Draw shows it) but not selected: Print
    // prints the selected entries, or all of them when none is selected.
    if (!items.empty() && !shown_.tooMany)
        list_->setCurrentItem(items.front(), 0, QItemSelectionModel::NoUpdate);
    count_->setText(localeCount(shown_.winningEntries));
    value_->setText(fromCore(shown_.valueText));
    viewDraw_->setEnabled(!shown_.tooMany && !shown_.lines.empty());
    preparePrintButton(print_, !shown_.tooMany && !shown_.lines.empty());
}

void CKelWinners::viewDraw() {
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item || shown_.tooMany) return;
    const std::string text = toCore(item->data(0, Qt::UserRole).toString());
    const int d = drawOfEntry(ws_.lottery(), ws_.drawList(), text);
    if (d < 0) return;
    CKelWinDraw view(ws_.lottery(), ws_.drawList()[static_cast<size_t>(d)], this);
    view.exec();
}

}  // namespace sorvanta::gui
