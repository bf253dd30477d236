/*
 * Declares a dialog whose constructor fills in fixed number filter examples.
 */
#pragma once

#include <QWidget>

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

class CKelNumEx : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelNumEx(QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
