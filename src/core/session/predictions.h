#pragma once

#include <vector>

#include "core/predict/one_click.h"
#include "core/predict/pass_filters.h"
#include "core/predict/predict_history.h"
#include "core/predict/winning_filters.h"

namespace sorvanta {

class Workspace;
class FilterSetCommands;

// The draws in use of a workspace as the predictions read them: the groups of
// every draw, kept beside the view of the draws. Valid until the draws change.
class WorkspaceHistory {
public:
    explicit WorkspaceHistory(const Workspace& ws);
    const PredictHistory& history() const { return history_; }

private:
    std::vector<DrawGroups> groups_;
    PredictHistory history_;
};

// The winning-filters search of the Winning Filter Sets dialog: over the
// newest winningFilterDraws draws in use, under the current set's tolerance.
std::vector<WinningFilterSet> findWinningFilters(const Workspace& ws,
                                                 const Progress& progress = {});

// The set-up's "&Apply": the basis (kept between 2 and min(draws, 300)) for this
// lottery, saved with it. True when it changed.
bool setWinningFilterDraws(Workspace& ws, int basis);

// The "Define overdue filters" margin (-50..100) of the lottery, saved with it;
// the statistics are recomputed when it changed. True when it changed.
bool setOverduePercent(Workspace& ws, int percent);

// "Hot and Cold Filters" after its dialog: the replace-or-add question, where
// Replace first asks to save a changed set (Yes/No/Cancel); false on either
// Cancel, with nothing changed. Then every group now in `kind`'s status is
// selected in the current set, whose title becomes "Untitled" and which counts
// as changed. Returns the number of groups selected in `selected`.
bool loadStatusFilters(Workspace& ws, FilterSetCommands& commands, PassKind kind,
                       int* selected = nullptr);

// The pass-filters dialog's OK: its tolerance goes into the current set.
void applyPassChoice(Workspace& ws, const PassChoice& choice);

// The start of One Click: with a changed set that has filters, the
// save-changes question (Yes/No/Cancel); false on Cancel or a failed save.
bool beginOneClick(Workspace& ws, FilterSetCommands& commands);

// The end of One Click: the current filters are removed, the reduced list
// becomes the current lines (sorted) and the full list is kept for
// "&Restore"; the list counts as reduced for `correct` numbers correct.
void finishOneClick(Workspace& ws, FilterSetCommands& commands, LineList full, LineList reduced,
                    int correct);

}  // namespace sorvanta
