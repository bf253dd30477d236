#include "gui/ui/kel_progress_dlg.h"

#include <QPushButton>

namespace sorvanta::gui {

void CKelProgressDlg::reject() {
    if (finished_) {
        CKelDlg::reject();
        return;
    }
    if (stop_ && stop_->isEnabled()) stop_->click();
}

}  // namespace sorvanta::gui
