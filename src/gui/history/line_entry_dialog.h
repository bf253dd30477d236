#pragma once

#include <array>

#include "core/base/user_prompt.h"
#include "core/lines/line.h"
#include "core/lottery/lottery_definition.h"
#include "gui/ui/kel_dlg.h"

class QLabel;
class QLineEdit;

namespace sorvanta::gui {

// "Lottery Entry": edits one line, six numbers and two bonus numbers. Fields a
// lottery does not use are disabled; two characters typed in a field move the
// focus on. "&Save" checks the line (checkLineEntry) and ends with OK;
// "&Close" ends without a change.
//
// objectNames: lineEntryDialog, number1..number6, bonus1, bonus2, bonusLabel,
// saveButton, closeButton.
class CKelEntry : public CKelDlg {
    Q_OBJECT
public:
    CKelEntry(const LotteryDefinition& lottery, UserPrompt& prompt, const LineValues& values,
              QWidget* parent = nullptr);

    // The line after "&Save" (the values given while the dialog was not saved).
    const LineValues& values() const { return values_; }
    void save();

private:
    const LotteryDefinition& lottery_;
    UserPrompt& prompt_;
    LineValues values_;
    std::array<QLineEdit*, 8> fields_{};
};

}  // namespace sorvanta::gui
