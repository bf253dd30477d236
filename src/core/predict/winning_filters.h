#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/filters/filter_set.h"
#include "core/predict/predict_history.h"

namespace sorvanta {

inline constexpr int kMinWinningFilterDraws = 2;
inline constexpr int kMaxWinningFilterDraws = 300;

// A filter set of single-group filters found by the winning-filters search.
struct WinningFilterSet {
    LineGroups groups{};                // by category 0..23: the required group, -1 = no filter
    int filterCount = 0;                // categories with a group
    int jackpotsCovered = 0;            // basis draws the set lets through
    std::array<int, 5> coveredDraws{};  // positions (1 = newest) of the first five, 0 = none
    friend bool operator==(const WinningFilterSet&, const WinningFilterSet&) = default;
};

// What the search reads of the current filter set: the tolerance under which a
// draw counts as let through.
struct WinningFilterTolerance {
    int failTolerance = 0;
    std::array<int, kGroupCategoryCount + 1> passCountAllowed{};
    int activeCategoryCount = 0;

    static WinningFilterTolerance of(const FilterChoice& choice);
    // Whether a draw failing `failures` of a set's filters is let through.
    bool covers(int failures) const;
};

// The winning-filters search over the newest `basis` draws of `history`: for
// every pair of those draws, the categories in which both fell into the same
// group make a candidate set; candidates of 3 to 23 filters are scored by the
// basis draws they let through and the best are kept (at most 10 per filter
// count and coverage below a threshold that grows with the basis). The result is
// ordered by filter count, then coverage (both descending), then the covered
// positions, newest first. Stopped through `progress`: empty.
//
// The coverage of a candidate is counted on bit masks of the basis draws, all
// draws at once, and each distinct candidate is scored once.
std::vector<WinningFilterSet> searchWinningFilters(const PredictHistory& history, int basis,
                                                   const WinningFilterTolerance& tolerance,
                                                   const Progress& progress = {});

// The same search done step by step, draw by draw and category by category: the
// reference the fast search is measured and tested against.
std::vector<WinningFilterSet> searchWinningFiltersPlain(const PredictHistory& history, int basis,
                                                        const WinningFilterTolerance& tolerance);

// The least coverage a set of `filterCount` filters needs to be kept.
int winningFilterThreshold(int filterCount, int basis);

// Texts of the "Winning Filter Sets" dialog.
std::string winningFiltersCaption(int basis);  // "Winning Filter Sets (Last %d Draws)"
// "\t%3d\t%3d\t%4d..." with "   -" from the first empty position on.
std::string winningFilterRow(const WinningFilterSet& set);
// "Last %3d Draws" for the set-up's list, basis 2 .. min(draws, 300).
std::vector<std::string> winningFilterBasisChoices(int drawCount);

}  // namespace sorvanta
