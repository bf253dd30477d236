#pragma once

#include "gui/ui/kel_dlg.h"

class QPlainTextEdit;

namespace sorvanta::gui {

// "Vandor Support": the user's text for the support mail.
class CKelSupport : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelSupport(QWidget* parent = nullptr);
    QString text() const;

private:
    QPlainTextEdit* text_;
};

}  // namespace sorvanta::gui
