#include "gui/lines/selected_lines_dialog.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/base/numbered_strings.h"
#include "core/lines/check_lines_list.h"
#include "core/session/line_editing.h"
#include "gui/chart/chart_tasks.h"
#include "gui/chart/numbers_dialog.h"
#include "gui/lines/line_check.h"
#include "gui/lines/line_list_model.h"
#include "gui/lines/line_printing.h"
#include "gui/lines/save_line_set_dialog.h"
#include "gui/lines/uniform_list_view.h"
#include "gui/ui/palette_colours.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

QPushButton* makeButton(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* redLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    QPalette p = l->palette();
    // Red that reads on the dialog's face: pure red on a light palette, a
    // lighter red on a dark one.
    p.setColor(QPalette::WindowText,
               readableOn(p.color(QPalette::Window),
                          pick(QColor(Qt::red), QColor(0xff, 0x6b, 0x6b), p), p));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

CKelList::CKelList(Workspace& ws, QWidget* parent) : CKelDlg(parent, 1, true), ws_(ws) {
    setObjectName(QStringLiteral("selectedLines"));
    setWindowTitle(tr("Selected Lottery Lines"));
    const QFontMetrics fm(font());
    const int avg = fm.averageCharWidth();

    model_ = new LinesModel(ws.lottery(), ws.filterSet().lines, this);
    view_ = new UniformListView(this);
    view_->setObjectName(QStringLiteral("lineList"));
    view_->setItemDelegate(new TabbedRowDelegate(avg * 4, avg * 6, view_));
    view_->setModel(model_);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setMinimumSize(avg * 48, 300);

    check_ = makeButton(tr("Check &Lines"), "checkButton", this);
    sort_ = makeButton(tr("S&ort List"), "sortButton", this);
    selectAll_ = makeButton(tr("Select &All"), "selectAllButton", this);
    save_ = makeButton(tr("&Save"), "saveButton", this);
    print_ = makeButton(tr("&Print"), "printButton", this);
    analyse_ = makeButton(tr("Analyse"), "analyseButton", this);
    exportCsv_ = makeButton(tr("E&xport CSV"), "exportCsvButton", this);
    exportCsv_->setToolTip(
        tr("Write the selected lines (all of them when none is selected) to a CSV file"));
    exportCsv_->setVisible(false);
    auto* close = makeButton(tr("&Close"), "closeButton", this);

    selected_ = new QLabel(this);
    selected_->setObjectName(QStringLiteral("selectedLabel"));
    results_ = new QWidget(this);
    draws_ = redLabel("drawsLabel", results_);
    expected_ = redLabel("expectedLabel", results_);
    auto* resultRow = new QHBoxLayout(results_);
    resultRow->setContentsMargins(0, 0, 0, 0);
    resultRow->addWidget(new QLabel(tr("Winners per line for the last"), results_));
    resultRow->addWidget(draws_);
    resultRow->addWidget(new QLabel(tr("draws"), results_));
    resultRow->addSpacing(12);
    resultRow->addWidget(new QLabel(tr("Expected:"), results_));
    resultRow->addWidget(expected_);
    resultRow->addSpacing(12);
    auto* actual = new QLabel(tr("Actual"), results_);
    resultRow->addWidget(actual);
    resultRow->addStretch(1);
    results_->setVisible(false);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {check_, sort_, selectAll_, save_, print_, exportCsv_, analyse_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* top = new QHBoxLayout;
    top->addWidget(view_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(results_);
    layout->addLayout(top, 1);
    layout->addWidget(selected_);

    connect(check_, &QPushButton::clicked, this, &CKelList::checkLines);
    connect(sort_, &QPushButton::clicked, this, &CKelList::sortList);
    connect(selectAll_, &QPushButton::clicked, this, &CKelList::selectAll);
    connect(save_, &QPushButton::clicked, this, &CKelList::saveLines);
    connect(analyse_, &QPushButton::clicked, this, &CKelList::analyse);
    connect(exportCsv_, &QPushButton::clicked, this, &CKelList::exportCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(print_, &QPushButton::clicked, this, [this] {
        PrintableLines lines;
        // The selected rows in order, or every row when none is selected.
        std::vector<int> rows;
        for (const QModelIndex& i : view_->selectionModel()->selectedRows())
            rows.push_back(i.row());
        std::sort(rows.begin(), rows.end());
        lines.title = fromCore(ws_.currentLineSetTitle());
        lines.count = rows.empty() ? model_->rowCount() : static_cast<std::int64_t>(rows.size());
        lines.couponsPossible = true;
        lines.line = [this, rows](std::int64_t row) {
            const int r = rows.empty() ? static_cast<int>(row) : rows[static_cast<size_t>(row)];
            return toCore(model_->data(model_->index(r), Qt::DisplayRole).toString());
        };
        for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(false);
        linePrinter()(this, lines);
        for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(true);
        selectionChanged();
    });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CKelList::selectionChanged);

    check_->setEnabled(ws.drawCount() > 0);
    sort_->setEnabled(false);
    preparePrintButton(print_, model_->rowCount() > 0);
    if (model_->rowCount() > 0) view_->setCurrentIndex(model_->index(0));
    view_->selectionModel()->clearSelection();
    selectionChanged();
    resize(std::max(sizeHint().width() + 24, 660), 560);
}

CKelList::~CKelList() = default;

QPushButton* CKelList::button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

std::int64_t CKelList::selectedCount() const {
    std::int64_t n = 0;
    for (const QItemSelectionRange& r : view_->selectionModel()->selection()) n += r.height();
    return n;
}

void CKelList::selectionChanged() {
    const std::int64_t n = selectedCount();
    save_->setEnabled(n > 0);
    analyse_->setEnabled(model_->rowCount() > 0);
    exportCsv_->setEnabled(model_->rowCount() > 0);
    selected_->setText(fromUtf8(entriesSelectedText(static_cast<int>(n))));
}

LineList CKelList::chosenLines(bool* all) const {
    LineList out;
    const std::int64_t selected = selectedCount();
    *all = selected == 0 || selected == model_->rowCount();
    if (*all) {
        for (int r = 0; r < model_->rowCount(); ++r) out.append(model_->lineAt(r));
        return out;
    }
    QItemSelection ranges = view_->selectionModel()->selection();
    std::vector<std::pair<int, int>> spans;
    for (const QItemSelectionRange& r : ranges) spans.emplace_back(r.top(), r.bottom());
    std::sort(spans.begin(), spans.end());
    int next = 0;
    for (auto [top, bottom] : spans)
        for (int r = std::max(top, next); r <= bottom; ++r) {
            out.append(model_->lineAt(r));
            next = r + 1;
        }
    return out;
}

void CKelList::checkLines() {
    if (ws_.drawCount() == 0 || model_->rowCount() == 0) return;
    const std::int64_t selected = selectedCount();
    if (selected > 0 && selected < model_->rowCount()) {
        bool all = false;
        const LineList lines = chosenLines(&all);
        runLineCheck(this, ws_, lines);
        return;
    }
    std::vector<LineWins> wins;
    const std::optional<CheckReport> report = runLineCheck(this, ws_, model_->lines(), &wins);
    if (report) showCheckResults(*report, wins);
}

void CKelList::showCheckResults(const CheckReport& report, const std::vector<LineWins>& wins) {
    std::vector<int> counts(wins.size());
    for (size_t i = 0; i < wins.size(); ++i) counts[i] = wins[i].wins;
    model_->setWins(std::move(counts));
    draws_->setText(QString::number(report.draws()));
    expected_->setText(QString::asprintf("%.4f", report.expectedPerLine));
    results_->setVisible(true);
    sort_->setEnabled(true);
    sortMostFirst_ = true;
    sort_->setText(tr("S&ort List"));
    if (model_->rowCount() > 0) view_->setCurrentIndex(model_->index(0));
    view_->selectionModel()->clearSelection();
    selectionChanged();
}

void CKelList::sortList() {
    if (!model_->hasWins()) return;
    model_->sortByWins(sortMostFirst_);
    sort_->setText(QString::fromLatin1(sortWinsCaption(sortMostFirst_)));
    sortMostFirst_ = !sortMostFirst_;
    view_->viewport()->update();
}

void CKelList::selectAll() {
    if (model_->rowCount() == 0) return;
    allSelected_ = !allSelected_;
    if (allSelected_)
        view_->selectionModel()->select(
            QItemSelection(model_->index(0), model_->index(model_->rowCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
    else
        view_->selectionModel()->clearSelection();
}

void CKelList::saveLines() {
    bool all = false;
    const LineList lines = chosenLines(&all);
    if (lines.empty()) return;
    succeeded(ws_.prompt(), saveLinesAsLineSet(ws_, lines, all, [this](const SaveLineSetQuery& q) {
                  return CKelSalin::ask(q, ws_.prompt(), this);
              }));
}

void CKelList::setCsvExport(std::function<void(const LineList&)> exporter) {
    csvExport_ = std::move(exporter);
    exportCsv_->setVisible(static_cast<bool>(csvExport_));
}

void CKelList::exportCsv() {
    if (!csvExport_) return;
    bool all = false;
    const LineList lines = chosenLines(&all);
    if (lines.empty()) return;
    csvExport_(lines);
}

void CKelList::analyse() {
    bool all = false;
    const LineList lines = chosenLines(&all);
    if (lines.empty()) return;
    // The winning numbers chart over these lines instead of the draws.
    const auto counts =
        countLinesForChart(lines, ws_.lottery().highestNumber, ws_.lottery().ballsDrawn, this);
    if (!counts) return;
    const std::string title = all ? ws_.currentLineSetTitle() : std::string();
    auto* chart =
        new CKelNumbers(ws_, counts, title.empty() ? toCoreMessage(tr("Untitled")) : title, this);
    chart->setModal(true);
    chart->exec();  // deletes itself on closing
}

}  // namespace sorvanta::gui
