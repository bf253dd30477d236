/*
 * Presents the outcome of a One Click run: a table with a row per filter stage, the texts of the
 * ranges for the possible targets, and a bold line with the number of entries kept. The
 * constructor turns its arguments into widget texts straight away and keeps no reference to them,
 * so the caller's data need not outlive it. Only the back-test function is stored, as a copy in
 * the button's handler.
 */
#include "gui/predict/one_click_results_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/lottery/lottery_file.h"
#include "core/predict/pass_filters.h"
#include "gui/app/app_translations.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {

QString thousands(std::int64_t n) {
    return localeCount(n);
}

}  // namespace

CKelOneClickResults::CKelOneClickResults(const OneClickLines& built,
                                         const std::vector<OneClickRange>& ranges, int target,
                                         std::int64_t entries, std::function<void()> backtest,
                                         QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("oneClickResultsDialog"));
    setWindowTitle(tr("One Click Prediction"));
    auto* table = new QTableWidget(static_cast<int>(built.stages.size()), 5, this);
    table->setObjectName(QStringLiteral("oneClickStages"));
    table->setHorizontalHeaderLabels(
        {tr("Pass"), tr("Filters"), tr("Groups"), tr("Accepted"), tr("Lines left")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int row = 0;
    for (const OneClickStage& s : built.stages) {
        QStringList accepted;
        // The index of an allowed flag is itself the number of correct categories, so flags set at
        // 3, 4 and 5 are shown as "3, 4, 5 correct".
        for (int k = 0; k < kPassRows; ++k)
            if (s.tolerance.passCountAllowed[static_cast<size_t>(k)])
                accepted << QString::number(k);
        // Any status other than Cold and Neutral is labelled Overdue, so a further kind used in a
        // stage would need its own branch here.
        const QString status = s.status == PassKind::Cold      ? tr("Cold")
                               : s.status == PassKind::Neutral ? tr("Neutral")
                                                               : tr("Overdue");
        // The cells must stay in the order of the header labels above. A skipped stage shows a
        // note in place of its line count.
        const QStringList cells = {QString::number(s.pass), status,
                                   QString::number(s.selectedGroups),
                                   tr("%1 correct").arg(accepted.join(QStringLiteral(", "))),
                                   s.skipped ? tr("(none in status)") : thousands(s.lines)};
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(row, c, new QTableWidgetItem(cells[c]));
        ++row;
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumSize(520, 200);
    QStringList rangeLines;
    for (const OneClickRange& r : ranges)
        rangeLines << QString::fromStdString(oneClickChoiceText(r));
    auto* rangesLabel = new QLabel(rangeLines.join(QLatin1Char('\n')), this);
    // The entry count is used twice: through pluralCount it selects the plural form of the
    // translation, and as formatted text it fills %1. The target fills %2 and the number of lines
    // before the reduction fills %3.
    auto* result = new QLabel(
        tr("%1 entries for at least %2 correct are now the current lines (from %3 built).", nullptr,
           pluralCount(entries))
            .arg(thousands(entries))
            .arg(target)
            .arg(thousands(built.lines.count())),
        this);
    result->setObjectName(QStringLiteral("oneClickResult"));
    QFont bold = result->font();
    bold.setBold(true);
    result->setFont(bold);
    backtest_ = new QPushButton(tr("&Back-test..."), this);
    backtest_->setObjectName(QStringLiteral("backtestButton"));
    // The function is captured by value because the click comes after the constructor's parameter
    // is gone. It runs while this dialog is still open, and an empty function makes the click do
    // nothing.
    connect(backtest_, &QPushButton::clicked, this, [backtest] {
        if (backtest) backtest();
    });
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(backtest_);
    row2->addStretch();
    row2->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table, 1);
    layout->addWidget(rangesLabel);
    layout->addWidget(result);
    layout->addLayout(row2);
}

}  // namespace sorvanta::gui
