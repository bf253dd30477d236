#include "core/engine/build_options.h"

namespace sorvanta {

std::optional<BuildMode> chooseAdvancedBuildMode(UserPrompt& prompt, bool currentListHasLines) {
    static constexpr BuildMode kModes[] = {BuildMode::Normal, BuildMode::ListFailing,
                                           BuildMode::ApplyToCurrent, BuildMode::AddPrevious,
                                           BuildMode::ExcludeCommon};
    Choice c;
    c.id = kAdvancedBuildChoice;
    c.text = "Advanced Build Options";
    c.options = {"&Normal Build", "&List Lines which Fail Filters"};
    if (currentListHasLines)
        c.options.insert(c.options.end(),
                         {"&Apply Filters to Current List Only",
                          "Add &Previous Lines to Built List", "&Exclude Common Lines from Build"});
    const int pick = prompt.choose(c);
    if (pick < 0 || pick >= static_cast<int>(c.options.size())) return std::nullopt;
    return kModes[pick];
}

BuildOptions buildOptionsOf(const FilterChoice& c) {
    return BuildOptions{c.setFailMax, c.setFailMin, c.failTolerance, c.passCountAllowed};
}

bool applyBuildOptions(FilterChoice& c, const BuildOptions& o) {
    const BuildOptions before = buildOptionsOf(c);
    c.setFailMax = o.setFailMax;
    c.setFailMin = o.setFailMin;
    c.failTolerance = o.failTolerance;
    c.passCountAllowed = o.passCountAllowed;
    if (before.failTolerance > 0 && o.failTolerance == 0) c.mustPass.fill(0);
    if (before.setFailMax > 0 && o.setFailMax == 0)
        for (NumberSet& ns : c.numberSets) ns.mustPass = 0;
    return before.setFailMax != o.setFailMax || before.setFailMin != o.setFailMin ||
           before.failTolerance != o.failTolerance || before.passCountAllowed != o.passCountAllowed;
}

}  // namespace sorvanta
