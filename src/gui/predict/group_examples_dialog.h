#pragma once

#include <QWidget>

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// "Group Filter Examples" and "Number Filter Examples".
class CKelGpEx : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelGpEx(QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
