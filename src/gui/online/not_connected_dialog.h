#pragma once

#include "core/base/user_prompt.h"
#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// "Internet connection not found": the reason and the choice of Retry or
// Cancel (the "not-connected" question of the online service).
class CKelNotConnected : public CKelDlg {
    Q_OBJECT
public:
    CKelNotConnected(const Choice& choice, QWidget* parent = nullptr);
};

int askNotConnected(const Choice& choice, QWidget* parent);

}  // namespace sorvanta::gui
