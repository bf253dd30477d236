/*
 * Asks which tool should supply the group filters and reports the answer as the dialog's result
 * code. The two tool buttons end the dialog with kHotCold or kWinning, and Cancel rejects it. The
 * dialog loads nothing itself; the caller compares the value returned by exec with the two
 * constants.
 */
#include "gui/predict/group_filters_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelGroupFilters::CKelGroupFilters(QWidget* parent) : CKelDlg(parent) {
    setObjectName(QStringLiteral("groupFiltersDialog"));
    setWindowTitle(tr("Group Filters"));
    auto* text = new QLabel(tr("Group filters can be loaded from the Winning Filters tool,\n"
                               "which lists the sets of group filters that would have won\n"
                               "the most jackpots in recent draws.\n\n"
                               "Or they can be made from hot and cold filters: every group\n"
                               "that is cold, neutral, overdue or long overdue now."),
                            this);
    auto* hot = new QPushButton(tr("&Hot/Cold Filters"), this);
    hot->setObjectName(QStringLiteral("hotColdButton"));
    auto* winning = new QPushButton(tr("&Winning Filters"), this);
    winning->setObjectName(QStringLiteral("winningButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // The codes differ from QDialog's own Rejected (0) and Accepted (1), so a caller can tell the
    // three outcomes apart from exec alone. Testing for Accepted would miss both choices.
    connect(hot, &QPushButton::clicked, this, [this] { done(kHotCold); });
    connect(winning, &QPushButton::clicked, this, [this] { done(kWinning); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(hot);
    row->addWidget(winning);
    row->addStretch();
    row->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(row);
}

}  // namespace sorvanta::gui
