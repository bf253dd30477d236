/*
 * Lets the user choose for how many correct numbers, 2 to 5, the list is built. A radio button is
 * shown for each count that has an entry in the given ranges, and target() returns the count whose
 * button is checked.
 */
#include "gui/predict/one_click_options_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace sorvanta::gui {

CKelOneClickOptions::CKelOneClickOptions(const std::vector<OneClickRange>& ranges, QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("oneClickOptionsDialog"));
    setWindowTitle(tr("One Click Options"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    for (int c = 2; c <= 5; ++c) {
        auto* b = new QRadioButton(tr("%1 correct").arg(c), this);
        b->setObjectName(QStringLiteral("target%1").arg(c));
        // The slot is filled even when the button is hidden below, so target() and targetButton()
        // can index by count minus 2: 2 is slot 0 and 5 is slot 3.
        targets_[static_cast<size_t>(c - 2)] = b;
        group->addButton(b, c);
        const auto it = std::find_if(ranges.begin(), ranges.end(),
                                     [c](const OneClickRange& r) { return r.correct == c; });
        if (it == ranges.end()) {
            b->hide();
            continue;
        }
        b->setText(QString::fromStdString(oneClickChoiceText(*it)));
        layout->addWidget(b);
    }
    targets_[0]->setChecked(true);
    layout->addWidget(okCancelButtons());
}

int CKelOneClickOptions::target() const {
    for (int c = 2; c <= 5; ++c)
        if (targets_[static_cast<size_t>(c - 2)]->isChecked()) return c;
    return 2;
}

}  // namespace sorvanta::gui
