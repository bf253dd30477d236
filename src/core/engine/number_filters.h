#pragma once

#include <cstdint>

#include "core/filters/filter_set.h"
#include "core/filters/number_set_counts.h"
#include "core/lines/line_list.h"

namespace sorvanta {

// The number filters of a filter set (categories 24..28): tests on
// set.currentLine that the build runs after the group tests. Each returns
// nonzero when the line passes. The 0 of a 5-number line is never a member of
// anything.

// The line holds as many bankers as the banker count (groupSelected[24][0]).
int testBankers(FilterSet& set);
// Every number set passes, in the prepared order (setFailMax = 0).
int testNumberSets(FilterSet& set);
// Tolerant sets (setFailMax > 0): between setFailMin and setFailMax sets fail and
// no must-pass set fails, counted with the budgets of the prepared order.
int testNumberSetsTolerant(FilterSet& set);
// Every pair (triad) filter in use: the count of its pairs (triads) held by the
// line lies in min..max.
int testPairs(FilterSet& set);
int testTriads(FilterSet& set);
// The newest set.statsRange draws of set.draws: the first that shares j >= 2
// numbers with historyMatch[j] set decides (historyAccept); no such draw gives
// the opposite.
int testHistory(FilterSet& set);

// Before a build or count: removes for good every number set without a member in
// 1..highest, computes the missing passingLines, and fixes the order the sets are
// tested in (set.numberSetOrder: ascending passingLines, equal counts in list
// order; must-pass sets first when setFailMax > 0). The user's list keeps its order.
void prepareNumberSets(FilterSet& set, int highest, int balls);
// After the build: forgets the prepared order.
void restoreNumberSets(FilterSet& set);

enum class BonusAssignment {
    Assigned,
    // No bonus numbers are chosen (or, for two bonus balls, fewer than two): the
    // Bonus Balls choice is to be opened instead.
    NeedChoice,
};
// Writes the chosen bonus numbers into the lines, from the first line on: one
// ball cycles through the chosen numbers; two balls cycle through their pairs
// (b0,b1), (b0,b2), ..., (b1,b2), ...
BonusAssignment assignBonusNumbers(LineList& lines, const FilterChoice& choice,
                                   int bonusBallsDrawn);

}  // namespace sorvanta
