#pragma once

#include <QStringList>

#include "gui/ui/kel_dlg.h"

class QListWidget;

namespace sorvanta::gui {

// "Select File": one file of a pattern from the data folder's files, listed by
// title with the first selected; OK or a double-click chooses.
//
// objectNames: selectFileDialog, fileList, okButton, cancelButton.
class CKelGetfile : public CKelDlg {
    Q_OBJECT
public:
    CKelGetfile(const QStringList& titles, QWidget* parent = nullptr);
    // The selected title ("" when none).
    QString title() const;

private:
    QListWidget* list_;
};

}  // namespace sorvanta::gui
