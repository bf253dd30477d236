#pragma once

#include <QString>
#include <functional>

#include "gui/ui/kel_dlg.h"

class QPrinter;
class QPrintPreviewWidget;

namespace sorvanta::gui {

// The preview before a print job: the pages as they will print, fitted to the
// width, with "&Print" and Cancel.
//
// objectNames: printPreview, previewPages, previewCaption, okButton (Print),
// cancelButton.
class CKelPrintPreview : public CKelDlg {
    Q_OBJECT
public:
    CKelPrintPreview(QPrinter& printer, const QString& caption,
                     std::function<void(QPrinter*)> paint, QWidget* parent = nullptr);

private:
    QPrintPreviewWidget* pages_;
};

}  // namespace sorvanta::gui
