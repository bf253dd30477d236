#pragma once

#include <vector>

#include "core/lines/check_summary.h"
#include "core/session/workspace.h"
#include "gui/ui/kel_dlg.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace sorvanta::gui {

// "Winning Entries": the winning entries of a check by "Display:" level, their
// number and value, the draws and entries checked, the table of expected
// against actual winners, "&View Draw" (or a double click) and "&Print".
//
// objectNames: winningEntries, displayCombo, entryList, winningEntriesLabel,
// valueLabel, drawsCheckedLabel, entriesCheckedLabel, expectedTable,
// viewDrawButton, printButton, closeButton.
class CKelWinners : public CKelDlg {
    Q_OBJECT
public:
    CKelWinners(const Workspace& ws, const CheckReport& report, QWidget* parent = nullptr);

    QComboBox* displayCombo() const { return display_; }
    QTreeWidget* entryList() const { return list_; }
    QTableWidget* expectedTable() const { return table_; }
    QLabel* winningEntriesLabel() const { return count_; }
    QLabel* valueLabel() const { return value_; }
    QPushButton* viewDrawButton() const { return viewDraw_; }
    QPushButton* printButton() const { return print_; }

    // "Display:" item `i` chosen.
    void showDisplay(int i);
    // "&View Draw": the draw of the selected entry in the draw dialog.
    void viewDraw();

private:
    void makeEntryList();
    void makeExpectedTable();
    void printEntries();

    const Workspace& ws_;
    const CheckReport& report_;
    std::vector<DisplayItem> items_;
    DisplaySelection shown_;
    QComboBox* display_;
    QTreeWidget* list_;
    QTableWidget* table_;
    QLabel* count_;
    QLabel* value_;
    QPushButton* viewDraw_;
    QPushButton* print_;
};

}  // namespace sorvanta::gui
