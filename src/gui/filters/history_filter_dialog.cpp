/*
 * Shows the stored history filter choice as two radio buttons and a row of match counts, and hands
 * the edited state back through acceptMatching() and matches() without changing the choice it was
 * given.
 */
#include "gui/filters/history_filter_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelHistFilt::CKelHistFilt(const FilterChoice& choice, int balls, int statsRange, QWidget* parent)
    : CKelDlg(parent), balls_(balls) {
    setObjectName(QStringLiteral("historyFilterDialog"));
    setWindowTitle(tr("History Filter"));
    // Both radio buttons share the dialog as parent, which makes them exclude each other.
    reject_ = new QRadioButton(tr("Reject"), this);
    reject_->setObjectName(QStringLiteral("rejectButton"));
    accept_ = new QRadioButton(tr("only accept"), this);
    accept_->setObjectName(QStringLiteral("acceptButton"));
    (choice.historyAccept ? accept_ : reject_)->setChecked(true);

    auto* counts = new QHBoxLayout;
    // Boxes are stored under their own count, so entries 0 and 1 of boxes_ stay null. All five are
    // created even when hidden, which lets matches() read them without a null test.
    for (int j = 2; j <= 6; ++j) {
        auto* box = new QCheckBox(QString::number(j), this);
        box->setObjectName(QStringLiteral("match%1").arg(j));
        // Stored counts are shown only while the history filter is in use; otherwise all boxes
        // start empty.
        box->setChecked(choice.historyInUse() && choice.historyMatch[static_cast<size_t>(j)] != 0);
        box->setVisible(j <= balls);
        boxes_[static_cast<size_t>(j)] = box;
        counts->addWidget(box);
    }
    counts->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    auto* mode = new QHBoxLayout;
    mode->addWidget(reject_);
    mode->addWidget(new QLabel(tr("or"), this));
    mode->addWidget(accept_);
    mode->addStretch(1);
    layout->addLayout(mode);
    layout->addWidget(new QLabel(tr("lines which match"), this));
    layout->addLayout(counts);
    auto* draws =
        new QLabel(tr("numbers in the %1 currently selected draws.").arg(statsRange), this);
    draws->setObjectName(QStringLiteral("drawsLabel"));
    layout->addWidget(draws);
    auto* buttons = okCancelButtons();
    layout->addSpacing(6);
    layout->addWidget(buttons);
}

bool CKelHistFilt::acceptMatching() const {
    return accept_->isChecked();
}

// A hidden box may still carry a stored tick, so counts above balls_ are reported as false: with 5
// balls, entry 6 is false whatever its box holds.
std::array<bool, 7> CKelHistFilt::matches() const {
    std::array<bool, 7> out{};
    for (int j = 2; j <= 6; ++j)
        out[static_cast<size_t>(j)] = j <= balls_ && boxes_[static_cast<size_t>(j)]->isChecked();
    return out;
}

}  // namespace sorvanta::gui
