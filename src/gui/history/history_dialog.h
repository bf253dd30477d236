#pragma once

#include <functional>

#include "core/session/history_edit.h"
#include "core/session/workspace.h"
#include "gui/ui/kel_dlg.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace sorvanta::gui {

// "History": the current lottery's draws, one line per draw (newest first) with
// the date, the numbers, the bonus numbers and the jackpot under the headers
// "Date", "Line", "Bonus" (only with bonus balls) and "Jackpot", and the buttons
// "&Add Line", "&Edit Line", "&Delete Line" and "A&nalyse". Adding, editing and
// deleting are off in Selected Draws mode. The dialog changes the draw list
// through `session`; the History command saves and refreshes afterwards.
//
// objectNames: historyDialog, historyList, addLineButton, editLineButton,
// deleteLineButton, analyseButton, closeButton.
class CKelHist : public CKelDlg {
    Q_OBJECT
public:
    // `analyse` opens the line analyser with a draw's numbers; without it
    // "A&nalyse" stays disabled.
    CKelHist(HistoryEditSession& session, std::function<void(const DrawRecord&)> analyse,
             QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    bool changed() const { return session_.changed(); }

    void addLine();
    void editLine();
    void deleteLine();
    void analyseLine();

private:
    void buildControls();
    void fillList();
    void updateButtons();
    // A draw was saved by the editor: its list line goes to `index` (the old
    // line at `oldIndex`, -1 for a new draw, is removed first) and is selected.
    void drawSaved(int index, int oldIndex);

    HistoryEditSession& session_;
    Workspace& ws_;
    std::function<void(const DrawRecord&)> analyse_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* analyseButton_;
};

}  // namespace sorvanta::gui
