#pragma once

#include "core/lines/line_editor.h"
#include "core/session/workspace.h"
#include "gui/ui/kel_dlg.h"

class QLabel;
class QListView;
class QPushButton;

namespace sorvanta::gui {

class EditorLinesModel;

// "Line Editor": a copy of the current lines, always in order without a second
// copy of a line, with Add, Edit, Delete, Delete All, Copy, Paste, Check Lines
// and Load History. "&Done" writes the lines back (finishLineEditor); Cancel
// leaves the current lines as they were.
//
// objectNames: lineEditor, lineList, countLabel, addButton, editButton,
// deleteButton, deleteAllButton, copyButton, pasteButton, checkButton,
// loadHistoryButton, doneButton, cancelButton.
class CKelLineEdit : public CKelDlg {
    Q_OBJECT
public:
    // Opens on the current lines; false when the user declined to open an
    // editor too small for them (the dialog must then not be shown).
    CKelLineEdit(Workspace& ws, QWidget* parent = nullptr);
    bool opened() const { return opened_; }

    const LineEditorList& editor() const { return editor_; }
    QListView* list() const { return view_; }
    int currentRow() const;
    void selectRow(int row);

    void addLine();
    void editLine();
    void deleteLine();
    void deleteAll();
    void copyLines();
    void pasteLines();
    void checkLines();
    void loadHistory();
    void finishEditing();

private:
    void changed(int selectRow);
    void updateButtons();
    QPushButton* makeButton(const char* text, const char* name);

    Workspace& ws_;
    LineEditorList editor_;
    bool opened_ = false;
    EditorLinesModel* model_;
    QListView* view_;
    QLabel* count_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* deleteAll_;
    QPushButton* copy_;
    QPushButton* paste_;
    QPushButton* check_;
    QPushButton* loadHistory_;
};

}  // namespace sorvanta::gui
