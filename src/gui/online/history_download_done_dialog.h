#pragma once

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// The count of draws added, under the lottery's name.
class CKelHistDownloadDone : public CKelDlg {
    Q_OBJECT
public:
    CKelHistDownloadDone(const QString& lotteryName, int added, QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
