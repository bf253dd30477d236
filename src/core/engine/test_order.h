#pragma once

#include <vector>

#include "core/filters/catalogue.h"
#include "core/filters/filter_set.h"

namespace sorvanta {

// The active group categories of a set in the order a build tests them: by
// weight (the lines of their selected groups), the smallest first, equal weights
// by index; with failTolerance > 0 every must-pass category comes before every
// tolerated one.
std::vector<int> groupTestOrder(const FilterChoice& choice, const Catalogue& catalogue);

// The active number filters in their test order: Bankers, Number Pairs, Number
// Triads, Number Sets, History Filter.
std::vector<int> numberTestOrder(const FilterChoice& choice);

// Fills set.testOrder: the group tests (counting variants when failTolerance > 0)
// then the number tests (the tolerant number-set test when setFailMax > 0),
// ending with a null entry.
void buildTestOrder(FilterSet& set, const Catalogue& catalogue);

// Runs set.testOrder on set.currentLine, stopping at the first test that fails,
// and applies the acceptance rule: failTolerance <= 0, or
// passCountAllowed[activeCount - failCount] is set.
bool lineAccepted(FilterSet& set, int activeCount);

// Makes a set ready to test lines, as a build or count does before it starts:
// the classifier of the catalogue, With Last Draw marks from the newest draw, the
// number sets prepared (prepareNumberSets) with setPassBudget = number of sets -
// setFailMin, the draws and statsRange for the History Filter, and the test order.
void prepareTests(FilterSet& set, const Catalogue& catalogue, const DrawList& draws,
                  int statsRange);

// True when some cell of groupSelected (categories 0..29) is set: a build has
// something to test.
bool anyFilterSelected(const FilterChoice& choice);

}  // namespace sorvanta
