#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/base/progress.h"
#include "core/filters/catalogue.h"
#include "core/history/draw_record.h"
#include "core/stats/draw_statistics.h"

namespace sorvanta {

// The history a prediction reads: the draws newest first and the group of each
// draw in every category 0..23 (With Last Draw against the draw before it).
// Views into lists the caller keeps.
struct PredictHistory {
    std::span<const DrawRecord> draws;
    std::span<const DrawGroups> groups;  // as many as draws

    int size() const { return static_cast<int>(draws.size()); }
    // The history as it stood before its `newest` newest draws were drawn.
    PredictHistory without(int newest) const {
        const auto n = static_cast<size_t>(newest);
        return {draws.subspan(n), groups.subspan(n)};
    }
};

// The groups of every draw of `draws` (newest first): the catalogue's
// classification, and in category 8 the number of main numbers shared with the
// next older draw (0 for the oldest). A draw whose numbers are not a line of the
// lottery has no group anywhere (-1).
std::vector<DrawGroups> classifyHistory(const Catalogue& catalogue, const DrawList& draws);

// Whether the group takes part in the status-based selections: it has a label,
// its category is not With Last Draw, and Outer - Inner only with its data.
bool statusSelectable(const Catalogue& catalogue, int category, int group);

// The expected interval of a group, read back from its text as the statistics do.
double groupEvery(const Catalogue& catalogue, int category, int group);

// The current status of a group in `history`, as the statistics give it for the
// same draws (DrawStatistics::groupStatus).
GroupStatus historyGroupStatus(const Catalogue& catalogue, const PredictHistory& history,
                               int category, int group, int overduePercent);

}  // namespace sorvanta
