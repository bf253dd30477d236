#pragma once

#include <string>

#include "core/history/draw_record.h"
#include "core/session/workspace.h"

namespace sorvanta {

// The History dialog's list and its changes to the draw list.

// The list line of a draw: the date (with "-d" for lotteries with multiple daily
// draws) padded to 12 characters, a tab, the numbers as "%02d" separated by tabs,
// the bonus numbers that are present (the lottery draws them and they are above
// 0: one, or two as "%02d,%02d"), and the jackpot: "Rollover" for a rollover
// draw, else its winnings as a money amount, empty when 0. Also the text of a
// draw in the checking windows.
std::string historyLineText(const DrawRecord& draw, const LotteryDefinition& lottery);

// The date of a draw as the user sees it: its date text, with "-d" for
// lotteries with multiple daily draws.
std::string drawDateLabel(const DrawRecord& draw, const LotteryDefinition& lottery);

// Tab stops of the list, in dialog units: 64 for the first number and 16 more
// for each further one; after the last number 170 with bonus balls, else 210;
// the rest 210 (8 stops in all).
std::vector<int> historyListTabStops(const LotteryDefinition& lottery);

// The changes of one History dialog to the workspace's draw list. The list of
// the dialog shows `ws.drawList()` row for row (newest first), so the row of a
// draw is its index. The first change stops the background line counter when
// the current filter set depends on the draws (the History Filter or a With
// Last Draw group); `finish` saves the history and refreshes the draws in use
// and the analyses, then restarts the counter.
class HistoryEditSession {
public:
    explicit HistoryEditSession(Workspace& ws);
    ~HistoryEditSession();
    HistoryEditSession(const HistoryEditSession&) = delete;
    HistoryEditSession& operator=(const HistoryEditSession&) = delete;

    Workspace& workspace() { return ws_; }
    // True once a draw was added, replaced or deleted (the changed flag).
    bool changed() const { return changed_; }

    // Adds a new draw at its place; its index, or -1 when refused (invalid key,
    // the same date and draw of day already there, or out of memory: string 225).
    int addDraw(const DrawRecord& draw);
    // Puts `draw` in place of the draw at `index`; the new index, or -1 when
    // refused (the draw at `index` then stays).
    int replaceDraw(int index, const DrawRecord& draw);
    // Asks string 32 ("Delete the entry for %s ?") with the draw's date; on OK
    // deletes the draw and returns true.
    bool deleteDraw(int index);

    // The History command's end: with a change, the history is saved and the
    // range refresh runs (all draws stay in use when they all were; otherwise a
    // statsRange of 0 or beyond the new total becomes the total); then the
    // counter is restarted when it was stopped. Runs once; the destructor runs it
    // (and drops its problem). The problem when the history could not be saved.
    Expected<void> finish();

private:
    void noteChange();

    Workspace& ws_;
    int drawCountBefore_;
    bool changed_ = false;
    bool counterStopped_ = false;
    bool finished_ = false;
};

}  // namespace sorvanta
