#pragma once

#include "gui/ui/kel_dlg.h"

class QRadioButton;

namespace sorvanta::gui {

// "File to Copy": the kind of working file to export, four radio buttons with
// "&Filter file" preselected.
//
// objectNames: fileTypeDialog, filterFile, historyFile, lotteryFile, lineFile,
// okButton, cancelButton.
class CKelFiletype : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelFiletype(QWidget* parent = nullptr);
    // 0 filter, 1 history, 2 lottery, 3 line (WorkingFileKind).
    int kind() const;

private:
    QRadioButton* kinds_[4]{};
};

}  // namespace sorvanta::gui
