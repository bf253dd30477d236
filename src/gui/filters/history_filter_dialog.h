#pragma once

#include <array>

#include "core/filters/filter_set.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QRadioButton;

namespace sorvanta::gui {

// The "History Filter" dialog: "Reject" or "only accept" the lines that share
// 2..6 numbers ("6" hidden for 5-ball lotteries) with one of the draws in use.
class CKelHistFilt : public CKelDlg {
    Q_OBJECT
public:
    CKelHistFilt(const FilterChoice& choice, int balls, int statsRange, QWidget* parent = nullptr);

    // "only accept" is chosen.
    bool acceptMatching() const;
    // Index 2..6: the count is checked.
    std::array<bool, 7> matches() const;
    QCheckBox* countBox(int count) const { return boxes_[static_cast<size_t>(count)]; }

private:
    QRadioButton* reject_;
    QRadioButton* accept_;
    std::array<QCheckBox*, 7> boxes_{};
    int balls_;
};

}  // namespace sorvanta::gui
