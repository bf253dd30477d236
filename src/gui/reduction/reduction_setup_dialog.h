#pragma once

#include <QWidget>
#include <array>

#include "core/reduction/reduction_setup.h"
#include "gui/ui/kel_dlg.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace sorvanta::gui {

// Line Set Reduction Setup (modal): the mode, the guarantee (winning entries and
// numbers correct), what to optimise for and the passes. The rules of which
// choices are enabled are those of ReductionSetup.
class CKelPerm : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelPerm(const ReductionSetup& setup, QWidget* parent = nullptr);

    // The choice as it stands (the request of OK).
    const ReductionSetup& setup() const { return setup_; }
    // The dialog's result: 0 when cancelled, else the reduction code.
    int code() const { return result() == QDialog::Accepted ? setup_.code() : 0; }

    QRadioButton* standardButton() const { return standard_; }
    QRadioButton* optimumButton() const { return optimum_; }
    // "At least 1" .. "At least 10" (index of kWinningEntriesChoices).
    QRadioButton* entriesButton(int index) const { return entries_[static_cast<size_t>(index)]; }
    // "At least &2" .. "At least &5" (M = 2 .. 5).
    QRadioButton* correctButton(int m) const { return correct_[static_cast<size_t>(m - 2)]; }
    QComboBox* optimiseCombo() const { return optimise_; }
    QComboBox* passesCombo() const { return passes_; }

private:
    QGroupBox* makeTargetBox();
    void showSetup();

    ReductionSetup setup_;
    QRadioButton* standard_;
    QRadioButton* optimum_;
    std::array<QRadioButton*, 5> entries_{};
    std::array<QRadioButton*, 4> correct_{};
    QComboBox* optimise_;
    QComboBox* passes_;
};

}  // namespace sorvanta::gui
