#pragma once

#include "core/filters/filter_set.h"
#include "core/filters/filter_text.h"
#include "core/filters/line_groups.h"

namespace sorvanta {

class Catalogue;
class UserPrompt;
struct UserFilterBlock;

// What addCategoryLine could not add, for the messages of applyLoadedLines.
struct AddReport {
    int outerInnerSkipped = 0;
    int pairsNotAdded = 0;
    int triadsNotAdded = 0;
    bool bankersExisted = false;
    bool bonusExisted = false;
};

// Applies one validated category line to `set`:
// - a group: selected, unless it is Outer - Inner without outer/inner data
//   (counted) or a group without a label (the "user filter cannot be loaded"
//   message with the category name; skipped);
// - Bankers and Bonus Balls: only when the set has none yet (else noted);
// - a number set: appended (its number in the line is ignored);
// - a pair or triad filter: into the first free slot of three (else counted);
// - the History Filter: its accept flag and match counts (counts outside 2..6
//   are ignored).
void addCategoryLine(FilterChoice& set, const CategoryLine& line, const Catalogue& catalogue,
                     AddReport& report, UserPrompt& prompt);

// Applies a parsed section to `set`: its option line (when it has one) replaces
// the set's tolerance options, every category line is added, and the messages
// of what could not be added are shown in this order: Inner/Outer, pairs,
// triads, Bankers, Bonus Balls. Then the pass counts: with a legacy tolerance
// (failTolerance or minFailures nonzero) passCountAllowed[a - failTolerance ..
// a - minFailures] is set; otherwise failTolerance and minFailures are derived
// from the allowed pass counts below a (a = active categories).
void applyLoadedLines(FilterChoice& set, const FilterSection& section, const Catalogue& catalogue,
                      UserPrompt& prompt);

// Selects the given group of each category 0..23 (-1 = none). Groups without a
// label, and Outer - Inner without outer/inner data, are not selected (they
// could not be shown or loaded back). Returns the number selected.
int selectGroups(FilterChoice& set, const LineGroups& groups, const Catalogue& catalogue);

// A user-range filter of a kept choice that the new ranges do not define.
struct DroppedUserFilter {
    int category = 0;
    int low = 0;
    int high = 0;
};

// A choice kept while the user ranges change under it (another lottery of the
// same shape became current): each selected user group moves to the range of
// `to` with the same bounds, and one whose bounds `to` lacks is dropped. The
// dropped filters come back in category and group order.
std::vector<DroppedUserFilter> carryUserRangeChoices(FilterChoice& choice,
                                                     const UserFilterBlock& from,
                                                     const UserFilterBlock& to);

}  // namespace sorvanta
