#pragma once

#include <optional>
#include <vector>

#include "core/lines/check_summary.h"
#include "core/lines/line_list.h"
#include "core/session/workspace.h"
#include "gui/ui/kel_dlg.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace sorvanta::gui {

// "Winning Lines": the progress of a check, "Checking draw %d for winning
// lines...." and "&Stop" (the results so far are shown).
//
// objectNames: winningLinesProgress, checkingLabel, checkingBar, stopButton.
class CKelWinCount : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelWinCount(int draws, QWidget* parent = nullptr);
    // The 1-based number of the draw being checked.
    void setDraw(int drawNumber);
    QPushButton* stopButton() const { return stop_; }

private:
    QLabel* text_;
    QProgressBar* bar_;
    QPushButton* stop_;
    int draws_;
};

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

// A check of `lines` against the newest draws in use, as the lines windows run
// it: on a worker behind "Winning Lines", then Winning Entries, or "Sorry, no
// winning lines found!". `lineWins`, when given, receives one record per line.
// The report, or nullopt when nothing was checked (no lines or no draws).
std::optional<CheckReport> runLineCheck(QWidget* parent, Workspace& ws, const LineList& lines,
                                        std::vector<LineWins>* lineWins = nullptr);

// The end of a check whose report is made: Winning Entries when it has
// winning entries (the "Sorry" message was given by finishCheck otherwise).
void showCheckReport(QWidget* parent, const Workspace& ws, const CheckReport& report);

}  // namespace sorvanta::gui
