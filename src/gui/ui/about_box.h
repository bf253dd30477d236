#pragma once

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// "About Sorvanta": the program's picture, name, version and maker; closes with OK.
class AboutBox : public CKelDlg {
    Q_OBJECT
public:
    explicit AboutBox(const QString& dataFolder, QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
