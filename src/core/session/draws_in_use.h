#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

class Workspace;

// The draws in use: the newest statsRange draws of the draw list, chosen in the
// draws tool bar's "Use:" list, and Selected Draws mode, which narrows the draw
// list itself to the draws between two dates. These are the tool bar's
// operations on the workspace; the bar only shows their results.

// The "Use:" entries for a history of `drawCount` draws: "Last Draw" (string
// 185), "Last %3d Draws" (144), "All %d Draws" (143, the last entry).
std::vector<std::string> useListEntries(int drawCount);
// The selected "Use:" entry: statsRange - 1; -1 with no draws (list disabled).
int useListSelection(const Workspace& ws);

// The counts the "Use:" list offers, ascending, so that it stays short at any
// history length: every count up to 30 draws; beyond, 1 to 10, 15, 20, 25, 30,
// 40, 50, 75, then 100, 200, 300, 500 and so on for each power of ten, the
// count in use (`statsRange`, when above 0) and the total. Each is shown with
// the text of useListEntries for it.
std::vector<int> useListCounts(int drawCount, int statsRange);

// The count of draws a typed "Use:" (or chart range) entry names: the first
// number in it, 1 for "Last Draw"; 0 when it names none.
int typedDrawCount(std::string_view text);

// The entry of a date list (the dateKeys of DrawDateLists) for a day
// chosen by date (a dayNumber): for "Draws from" (`first`) the oldest draw on
// or after that day, for "to" the newest on or before it; the nearest draw when
// there is none on that side. -1 for an empty list.
int dateListIndexForDay(const std::vector<int>& keys, int day, bool first);

// "Use:" selection: statsRange (and the lottery record's) = index + 1, then the
// analyses are refreshed. The background counter is paused around it when the
// filter set uses the History Filter.
void chooseDrawsInUse(Workspace& ws, int index);

// After the history changed (History dialog, import, download): when "Use:"
// stood on its last entry (statsRange was `drawCountBefore`) every draw stays in
// use; otherwise a statsRange of 0 or above the new total becomes the total.
// Then the analyses are refreshed and the date range reset.
void afterHistoryChange(Workspace& ws, int drawCountBefore);

// The draws in use for a command: `range` newest draws (0 or above the total:
// all). The analyses are not recomputed (recomputeStatistics does that).
void setStatsRange(Workspace& ws, int range);

// "Draws from" = the oldest draw, "to" = the newest, one entry each.
void resetDateRange(Workspace& ws);

// The "Select Dates" button: enters Selected Draws mode (remembering statsRange,
// keeping the chosen dates and loading only the draws between them) or leaves
// it (loading every draw and restoring statsRange).
void toggleSelectedDrawMode(Workspace& ws);

// Selected Draws mode only: a new entry chosen in "Draws from" or "to" (indexes
// into the current lists). Reloads the draws between the two dates, puts all of
// them in use and refills both lists.
void chooseSelectedDates(Workspace& ws, int fromIndex, int toIndex);

// The caption of the "Select Dates" button: "Select Draws" (string 77) while
// the mode is off, "All Draws" (string 22) while it is on; code page 1252.
std::string selectDatesCaption(const Workspace& ws);

// Commands that need the whole history call this first: in Selected Draws mode
// it asks string 108 and leaves the mode on Yes. False when the user declined.
bool leaveSelectedDrawModeFor(Workspace& ws);

// The statsRange to store in the lottery record: in Selected Draws mode the
// value saved on entering it.
int statsRangeToSave(const Workspace& ws);

// Recomputes the statistics for the draws in use, lets the observers repaint and
// lowers winningFilterDraws to the number of draws when above it.
void refreshAnalyses(Workspace& ws);

}  // namespace sorvanta
