#pragma once

#include <QStringList>

#include "gui/ui/kel_dlg.h"

class QListWidget;
class QRadioButton;

namespace sorvanta::gui {

// "File to Copy": the kind of working file to export, four radio buttons with
// "&Filter file" preselected.
//
// objectNames: fileTypeDialog, filterFile, historyFile, lotteryFile, lineFile,
// okButton, cancelButton.
class CKelFiletype : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelFiletype(QWidget* parent = nullptr);
    // 0 filter, 1 history, 2 lottery, 3 line (WorkingFileKind).
    int kind() const;

private:
    QRadioButton* kinds_[4]{};
};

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
