#pragma once

#include "gui/ui/kel_dlg.h"

class QLabel;

namespace sorvanta::gui {

// "Downloading Lottery Data" (modeless): the lottery being read.
class CKelDownload : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelDownload(QWidget* parent = nullptr);
    void showLottery(const QString& name);

private:
    QLabel* name_;
};

}  // namespace sorvanta::gui
