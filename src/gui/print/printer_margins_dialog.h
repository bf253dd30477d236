#pragma once

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// "Finding The Printer Margins": how to measure them; OK prints the margin page.
//
// objectNames: printerMargins, okButton, cancelButton.
class CKelPrnMargins : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelPrnMargins(QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
