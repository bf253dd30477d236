/*
 * Shows the number set candidates held by a chart, one row each, and hands the chosen one back to
 * that chart. The constructor only reads the candidates; it starts no search, so they have to be
 * in place before the dialog is made. Rows are appended in candidate order, which makes the row
 * number the candidate index that loading passes on. Sorting or filtering the list would break
 * that link.
 */
#include "gui/chart/winning_sets_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/stats/winning_sets.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelWinsets::CKelWinsets(CKelNumbers& chart, int range, int atLeast, int noMoreThan,
                         QWidget* parent)
    : CKelDlg(parent, 1, true), chart_(chart) {
    setObjectName(QStringLiteral("winningSetsDialog"));
    setWindowTitle(fromUtf8(winningSetsCaption(range, TextLanguage::User)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // The heading is preformatted rich text, so its runs of spaces and its line break survive in
    // the label.
    auto* header =
        new QLabel(tr("<pre>  Numbers  Jackpots   Draw history\n  in set   covered</pre>"), this);
    layout->addWidget(header);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("winningSetsList"));
    QFont mono(tr("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    list_->setFont(mono);
    for (const NumberSetCandidate& s : chart.winningSets()) {
        QString row = fromCore(winningSetRow(s));
        row.replace(QLatin1Char('\t'), QStringLiteral("  "));
        QString members;
        // `members` is indexed by the number itself, so slot 0 is skipped and index 100 must
        // exist. A set of 3 and 17 gives " 3 17", whose leading space separates it from the colon
        // in the tooltip.
        for (int n = 1; n <= 100; ++n)
            if (s.members[static_cast<size_t>(n)]) members += QStringLiteral(" %1").arg(n);
        // Constructing the item with the list as parent appends it and gives the list ownership.
        auto* item = new QListWidgetItem(row, list_);
        item->setToolTip(tr("Numbers:%1").arg(members));
    }
    // Load Set works from the start because the first row is preselected; in an empty list the
    // current row stays -1.
    list_->setCurrentRow(0);
    list_->setMinimumSize(420, 300);
    layout->addWidget(list_);
    // The count goes in twice: once to pick the plural form of the translation, once as the text
    // of %1.
    auto* summary =
        new QLabel(tr("%1 number sets with between %2 and %3 numbers selected from each set.",
                      nullptr, pluralCount(static_cast<std::int64_t>(chart.winningSets().size())))
                       .arg(chart.winningSets().size())
                       .arg(atLeast)
                       .arg(noMoreThan),
                   this);
    summary->setObjectName(QStringLiteral("winningSetsSummary"));
    layout->addWidget(summary);
    auto* buttons = new QHBoxLayout;
    auto* load = new QPushButton(tr("&Load Set"), this);
    load->setObjectName(QStringLiteral("loadSetButton"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    buttons->addStretch(1);
    buttons->addWidget(load);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(load, &QPushButton::clicked, this, &CKelWinsets::loadPressed);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CKelWinsets::loadPressed);
}

int CKelWinsets::currentRow() const {
    return list_->currentRow();
}

void CKelWinsets::setCurrentRow(int row) {
    list_->setCurrentRow(row);
}

// Shared by the button and a double click on a row. The dialog does not close itself here, so
// another set can be loaded afterwards.
void CKelWinsets::loadPressed() {
    chart_.loadWinningSet(list_->currentRow());
}

}  // namespace sorvanta::gui
