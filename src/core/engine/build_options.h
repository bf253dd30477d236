#pragma once

#include <array>
#include <optional>

#include "core/base/user_prompt.h"
#include "core/engine/build_run.h"
#include "core/filters/filter_set.h"

namespace sorvanta {

// Choice id of the "Advanced Build Options" dialog (UserPrompt::choose). Its
// options are the mode buttons in this order: "&Normal Build", "&List Lines which
// Fail Filters", and, only when the current list holds lines, "&Apply Filters to
// Current List Only", "Add &Previous Lines to Built List", "&Exclude Common Lines
// from Build". -1 is "&Cancel".
inline constexpr const char* kAdvancedBuildChoice = "AdvancedBuildOptions";

// Asks for the mode of a build started with "&Build Lines" while the advanced
// build options are enabled. nullopt: cancelled (the current list stays as it is).
std::optional<BuildMode> chooseAdvancedBuildMode(UserPrompt& prompt, bool currentListHasLines);

// The values the "Build Options" dialog edits.
struct BuildOptions {
    int setFailMax = 0;
    int setFailMin = 0;
    int failTolerance = 0;
    std::array<int, kGroupCategoryCount + 1> passCountAllowed{};
};
BuildOptions buildOptionsOf(const FilterChoice& choice);

// The dialog's OK: stores the values; when failTolerance went from above 0 to 0
// every must-pass flag is cleared, when setFailMax did, the must-pass flag of every
// number set. Returns true when a value changed (the set is then marked modified
// when its filter list holds filters).
bool applyBuildOptions(FilterChoice& choice, const BuildOptions& options);

}  // namespace sorvanta
