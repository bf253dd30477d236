#pragma once

#include <array>
#include <string>

#include "core/engine/build_options.h"
#include "core/filters/category.h"
#include "core/filters/filter_set.h"

namespace sorvanta {

class Workspace;

// The edits the Filters window makes to the workspace's current filter set.
// Messages and questions go through the workspace's UserPrompt. After an edit
// that returns true the window repaints and restarts its line counter.

namespace filtertext {
inline constexpr const char* kOuterInnerMissing =
    "Inner/Outer data is not available for this lottery.\nThis filter can only be used when data "
    "on the\ncoupon layout has been entered.";
inline constexpr const char* kNoDrawData = "Data on previous draws is not available.";
inline constexpr const char* kAllGroupsChosen =
    "All the filters have been selected in\ncategory \"%s\".\n\nRemove these filters?";
inline constexpr const char* kDeleteUserRange = "Are you sure that you want to delete this filter?";
}  // namespace filtertext

// The editor that choosing a category opens.
enum class CategoryEditor {
    None,           // a message was shown instead
    GroupDialog,    // categories 0..23: the group selection dialog
    NumberView,     // Bankers, Number Sets, Pairs, Triads, Bonus Balls: the number views
    HistoryDialog,  // the "History Filter" dialog
};

// Choosing category `c` ("&Add", Enter or a double-click): with an empty filter
// list the title becomes "Untitled"; Outer - Inner without outer/inner data and
// With Last Draw without any draw show their message and open nothing.
CategoryEditor beginCategoryEdit(Workspace& ws, int c);

// The group selection dialog's OK for category `c` (0..23): must-pass = lock
// and at least one group checked; the category's groups are replaced by the
// checked ones. When the selection or the lock changed: the modified flag
// follows the filter list, every fully selected category is offered for
// removal, the reduction state is reset and the second set's lines are freed.
// Returns true when something changed.
bool applyGroupSelection(Workspace& ws, int c, const std::array<bool, kMaxGroups>& checked,
                         bool lock);

// Categories 0..23 whose group 0 has a label and all of whose labelled groups
// are selected, each asked about ("All the filters have been selected in ...",
// Yes/No); Yes removes the category's groups. Returns true when any was removed.
bool offerFullCategoryRemoval(Workspace& ws);

// "R&emove" on the entry with item data `itemData`: clears what it stood for
// (a group; the bankers; a number set, renumbering the others; a pair or triad
// filter; the History Filter; the bonus numbers). Removing the last filter
// clears the whole set (lines of both sets included) and empties the title. The
// modified flag follows the filter list; the line count and the reduction
// state are reset. Returns true when the line counter must restart (not for
// Bonus Balls).
bool removeFilterEntry(Workspace& ws, int itemData);

// The "History Filter" dialog's OK: `accept` ("only accept") and the checked
// match counts 2..6. The filter is in use when a count is checked. Returns true
// when the filter set changed.
bool applyHistoryFilter(Workspace& ws, bool accept, const std::array<bool, 7>& match);

// The Build Options dialog's OK: the options go into the current set, which
// counts as modified when they changed it and it has filters. Returns true when
// they changed it.
bool applyBuildOptionsToCurrentSet(Workspace& ws, const BuildOptions& options);

// A filter set composed elsewhere (a suggestion, a sample) replaces the current
// set's choice, keeping its lines; the set gets `title` and the `modified` flag,
// and counts as held by a section of the filter file unless `isNew`.
void replaceFilterChoice(Workspace& ws, const FilterChoice& choice, const std::string& title,
                         bool modified, bool isNew = true);

}  // namespace sorvanta
