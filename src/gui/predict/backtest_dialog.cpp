/*
 * Lets the user pick a back-test method, a number of draws and a target, then shows the resulting
 * report as a table with a total row and a summary. The dialog computes nothing itself: a click on
 * Run copies the controls into settings_, calls the function stored in runner_ and hands a
 * returned report to showReport. showReport replaces the rows of the run before, so the test can
 * be repeated with other values while the dialog stays open. A run that yields no report leaves
 * the former rows and summary in place.
 */
#include "gui/predict/backtest_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/lottery/lottery_file.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelBacktest::CKelBacktest(
    const LotteryDefinition& lottery, BacktestSettings settings,
    std::function<std::optional<BacktestReport>(const BacktestSettings&)> run, QWidget* parent)
    : CKelDlg(parent), lottery_(lottery), settings_(settings), runner_(std::move(run)) {
    setObjectName(QStringLiteral("backtestDialog"));
    setWindowTitle(tr("Back-test"));
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("methodCombo"));
    for (BacktestMethod m :
         {BacktestMethod::OneClick, BacktestMethod::HotCold, BacktestMethod::WinningFilters})
        method_->addItem(QString::fromStdString(backtestMethodName(m)), static_cast<int>(m));
    // The enum value serves as a list index here, so the methods above must be added in enum order
    // starting at 0. The Run handler reads the item's data instead, which does not depend on the
    // order.
    method_->setCurrentIndex(static_cast<int>(settings.method));
    draws_ = new QSpinBox(this);
    draws_->setObjectName(QStringLiteral("drawsSpin"));
    draws_->setRange(1, 200);
    draws_->setValue(settings.draws);
    target_ = new QSpinBox(this);
    target_->setObjectName(QStringLiteral("targetSpin"));
    // With six balls drawn the target runs from 2 to 5, otherwise from 2 to 4. A stored target of
    // 5 is therefore clamped to 4 below when the lottery does not draw six.
    target_->setRange(2, lottery.ballsDrawn == 6 ? 5 : 4);
    target_->setValue(std::clamp(settings.target, 2, target_->maximum()));
    run_ = new QPushButton(tr("&Run"), this);
    run_->setObjectName(QStringLiteral("runButton"));
    table_ = new QTableWidget(0, 8, this);
    table_->setObjectName(QStringLiteral("backtestTable"));
    QStringList heads;
    for (const std::string& h : backtestHeader(lottery)) heads << QString::fromStdString(h);
    table_->setHorizontalHeaderLabels(heads);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setMinimumSize(860, 300);
    summary_ = new QLabel(tr("Each of the last draws is predicted from the draws "
                             "before it, next to as many random lines."),
                          this);
    summary_->setObjectName(QStringLiteral("backtestSummary"));
    summary_->setWordWrap(true);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(run_, &QPushButton::clicked, this, [this] {
        // Just these three fields follow the controls. The rest of settings_ keeps what the
        // constructor was given and goes to the runner unchanged.
        settings_.method = static_cast<BacktestMethod>(method_->currentData().toInt());
        settings_.draws = draws_->value();
        settings_.target = target_->value();
        // Calling an empty std::function would throw, so without a runner the click does no more
        // than store the settings.
        if (!runner_) return;
        const auto report = runner_(settings_);
        if (report) showReport(*report);
    });
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Method:"), this));
    controls->addWidget(method_);
    controls->addWidget(new QLabel(tr("Last draws:"), this));
    controls->addWidget(draws_);
    controls->addWidget(new QLabel(tr("One Click target (correct):"), this));
    controls->addWidget(target_);
    controls->addStretch();
    controls->addWidget(run_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary_, 1);
    bottom->addWidget(close, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(table_, 1);
    layout->addLayout(bottom);
}

void CKelBacktest::showReport(const BacktestReport& report) {
    // One row more than there are draws, for the total: 10 draws give 11 rows, with the total in
    // row 10. The rows must exist before put runs, because QTableWidget ignores items for rows it
    // does not have.
    table_->setRowCount(static_cast<int>(report.draws.size()) + 1);
    int row = 0;
    auto put = [this](int r, const std::vector<std::string>& cells, bool bold) {
        // The limit of 8 is the column count set in the constructor; further cells are dropped.
        for (size_t c = 0; c < cells.size() && c < 8; ++c) {
            auto* item = new QTableWidgetItem(fromCore(cells[c]));
            if (bold) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            if (c == 0 || c == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one that was in the cell, so
            // repeated runs do not pile up items.
            table_->setItem(r, static_cast<int>(c), item);
        }
    };
    for (const BacktestDraw& d : report.draws)
        put(row++, backtestRow(d, lottery_, report.linePrice), false);
    // After the loop, row equals the number of draws, which is the extra row. The amounts won are
    // rounded to whole units before formatting, halves away from zero, so 12.5 is passed on as 13.
    put(row,
        {toCoreMessage(tr("Total")), "", "", std::to_string(report.methodTotal.lines),
         backtestHits(report.methodTotal, lottery_),
         moneyText(lottery_, std::llround(report.methodTotal.won), true),
         backtestHits(report.randomTotal, lottery_),
         moneyText(lottery_, std::llround(report.randomTotal.won), true)},
        true);
    // Widths are measured from the cell contents, so this has to follow the filling of the table.
    table_->resizeColumnsToContents();
    summary_->setText(fromCore(backtestSummary(report, lottery_)));
}

}  // namespace sorvanta::gui
