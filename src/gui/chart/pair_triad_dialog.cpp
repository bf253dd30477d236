/*
 * Builds a row of `count` number boxes with OK and Cancel, then lets the caller fill them and read
 * them back in left-to-right order.
 */
#include "gui/chart/pair_triad_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelGetPair::CKelGetPair(int count, QWidget* parent) : CKelDlg(parent, 1, false) {
    setObjectName(count == 3 ? QStringLiteral("addTriadDialog") : QStringLiteral("addPairDialog"));
    setWindowTitle(count == 3 ? tr("Add a Number Triad") : tr("Add a Number Pair"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    for (int i = 0; i < count; ++i) {
        auto* edit = new QSpinBox(this);
        edit->setObjectName(QStringLiteral("pairEdit%1").arg(i));
        edit->setRange(0, 999);
        // The special text replaces the minimum, so a box at 0 looks blank; it is a space because
        // Qt turns the feature off for an empty text.
        edit->setSpecialValueText(QStringLiteral(" "));
        row->addWidget(edit);
        edits_.push_back(edit);
    }
    layout->addLayout(row);
    layout->addWidget(okCancelButtons());
}

// One entry per box, blank ones included as 0: 7 and a blank give {7, 0}.
std::vector<int> CKelGetPair::values() const {
    std::vector<int> out;
    for (QSpinBox* e : edits_) out.push_back(e->value());
    return out;
}

// The shorter of the two lists ends the copy, so surplus values are ignored and surplus boxes keep
// their content.
void CKelGetPair::setValues(const std::vector<int>& values) {
    for (size_t i = 0; i < values.size() && i < edits_.size(); ++i) edits_[i]->setValue(values[i]);
}

}  // namespace sorvanta::gui
