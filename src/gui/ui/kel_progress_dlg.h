#pragma once

#include "gui/ui/kel_dlg.h"

class QPushButton;

namespace sorvanta::gui {

// A dialog that shows long work with a Stop button: until the work has ended,
// Esc and the close box press Stop instead of closing it.
class CKelProgressDlg : public CKelDlg {
    Q_OBJECT
public:
    using CKelDlg::CKelDlg;
    QPushButton* stopButton() const { return stop_; }
    void reject() override;

protected:
    // The work has ended: the dialog closes like any other.
    void markFinished() { finished_ = true; }

    QPushButton* stop_ = nullptr;  // set by the derived dialog's constructor

private:
    bool finished_ = false;
};

}  // namespace sorvanta::gui
