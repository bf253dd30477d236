#pragma once

#include <cstdint>

#include "core/filters/filter_set.h"
#include "core/filters/line_classifier.h"
#include "core/filters/line_groups.h"

namespace sorvanta {

// The category tests of the build: one function per group category 0..23, each
// computing only its own category's group for set.currentLine with the tables
// of set.classifier and reading set.groupSelected. They give the same group as
// classifyLine for every line.
//
// Strict variant (failTolerance = 0): pass when the group is selected.
// Counting variant (failTolerance > 0): a failed category with mustPass set
// fails the line; any other failure increases set.failCount and fails the line
// only when failCount now exceeds failTolerance (else the line goes on to the
// next test). The build resets failCount before each line.
//
// With Last Draw (8) counts the numbers marked in set.lastDrawMarks.
//
// REQUIRES: set.classifier is set; set.currentLine holds a line of its lottery.
// Chosen once per build; the per-line work is a few table lookups.
FilterTest groupCategoryTest(int category, bool counting);

// Whether the line passes category c alone (strict rule), for callers that do
// not build a test order.
bool linePassesCategory(const FilterSet& set, int category);

// The group of the set's currentLine in every category 0..23 (With Last Draw
// stays -1: it depends on which draw is the last one).
LineGroups classifyLine(const FilterSet& set);
LineGroups classifyLine(const LineClassifier& classifier, const std::uint8_t* line);

}  // namespace sorvanta
