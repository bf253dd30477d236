#pragma once

#include <memory>
#include <vector>

#include "core/filters/line_set_chart.h"
#include "core/stats/winning_sets.h"

class QWidget;

namespace sorvanta::gui {

// Counts the lines for the line set analysis; a long list is counted on a task
// behind "Analysing Lines" with its "&Stop". Nothing when stopped or when the
// counters cannot be allocated.
std::shared_ptr<const LineSetCounts> countLinesForChart(const LineList& lines, int highestNumber,
                                                        int ballsDrawn, QWidget* parent);

// "Loading Winning Sets": runs the search on a task with "Checking draw" and
// "&Stop"; returns when the search has ended. A stopped search keeps the sets
// found so far.
std::vector<NumberSetCandidate> runWinningSetsSearch(const DrawList& draws,
                                                     const WinningSetsRequest& request,
                                                     QWidget* parent);

}  // namespace sorvanta::gui
