/*
 * Lets the user pick a basis from a combo box and hands it back as a number. The first entry
 * stands for 2, so the constructor subtracts 2 and basis() adds it again; the two must change
 * together. The caller reads basis() once the dialog is accepted.
 */
#include "gui/predict/winning_filters_setup_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/predict/winning_filters.h"

namespace sorvanta::gui {

CKelWinFiltSetup::CKelWinFiltSetup(int basis, int drawCount, QWidget* parent) : CKelDlg(parent) {
    setObjectName(QStringLiteral("winningFiltersSetupDialog"));
    setWindowTitle(tr("Winning Filters - Set Up"));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("basisCombo"));
    for (const std::string& s : winningFilterBasisChoices(drawCount))
        combo_->addItem(QString::fromStdString(s));
    // Basis 5 selects index 3, and a basis outside the list takes the nearest entry. The inner max
    // keeps the upper limit from falling to -1 on an empty list, as std::clamp needs limits in
    // order.
    combo_->setCurrentIndex(std::clamp(basis - 2, 0, std::max(0, combo_->count() - 1)));
    apply_ = new QPushButton(tr("&Apply"), this);
    apply_->setObjectName(QStringLiteral("applyButton"));
    apply_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    connect(apply_, &QPushButton::clicked, this, [this] {
        // The search that follows may take long: no second press.
        apply_->setEnabled(false);
        cancel_->setEnabled(false);
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Base winning filters on"), this));
    layout->addWidget(combo_);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(apply_);
    row->addWidget(cancel_);
    layout->addLayout(row);
}

int CKelWinFiltSetup::basis() const {
    return combo_->currentIndex() + 2;
}

}  // namespace sorvanta::gui
