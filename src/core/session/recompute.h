#pragma once

#include "core/stats/draw_statistics.h"
#include "core/stats/stats_report.h"

namespace sorvanta {

class Catalogue;
class Workspace;

// The labels, expected texts and category names the group statistics copy from
// the catalogue, and the classification of a draw's main numbers by its tables.
GroupCatalogueTexts groupCatalogueTexts(const Catalogue& catalogue);
// The catalogue must outlive the classifier. A draw with a number outside
// 1..highest has no group.
DrawClassifier drawClassifier(const Catalogue& catalogue);

// The number of draws in use for a history of `drawCount` draws: a value of 0 or
// above the total becomes the total (0 for an empty history).
int clampedStatsRange(int statsRange, int drawCount);

// Recomputes the statistics of the draws in use (ws.statsRange(), clamped) from
// scratch and rebuilds the five reports, keeping the chosen report order; then
// tells the observers (WorkspaceObserver::analysesChanged).
void recomputeStatistics(Workspace& ws);

// One report of the draws in use (ws.statsRange(), clamped), computed from
// scratch with only the statistics it is built from (into `stats`): what
// recomputeStatistics and the order `sortByIntervals` give that report. The
// workspace is left as it is.
StatsReport statsReportOfDrawsInUse(const Workspace& ws, StatsView view, bool sortByIntervals,
                                    DrawStatistics& stats, UserPrompt* prompt = nullptr);

// The order of the number, pair and triad reports (the sort button): nothing
// when it is already in force, else the three reports are rebuilt in the new
// order and the observers told.
void setReportOrder(Workspace& ws, bool sortByIntervals);

}  // namespace sorvanta
