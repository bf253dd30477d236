#pragma once

#include <QString>

#include "gui/ui/kel_dlg.h"

class QLabel;

namespace sorvanta::gui {

// The cancel dialog of a running job (modeless): "Sending", the document title,
// "to '%s' on '%s'." with the printer and its port, the page being sent, Cancel.
//
// objectNames: printingCancel, documentTitle, printerText, pageText, cancelButton.
class CKelAbort : public CKelDlg {
    Q_OBJECT
public:
    CKelAbort(const QString& title, const QString& printer, const QString& port,
              QWidget* parent = nullptr);
    void setPageText(const QString& text);
    bool cancelled() const { return cancelled_; }

private:
    QLabel* page_;
    bool cancelled_ = false;
};

}  // namespace sorvanta::gui
