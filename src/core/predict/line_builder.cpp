#include "core/predict/line_builder.h"

#include <algorithm>
#include <atomic>

#include "core/engine/build_plan.h"
#include "core/engine/combination_walker.h"
#include "core/engine/parallel_walk.h"
#include "core/engine/test_order.h"

namespace sorvanta {

std::optional<LineList> buildPassingLines(const FilterChoice& choice, const Catalogue& catalogue,
                                          const DrawList& draws, int statsRange,
                                          const Progress& progress, int threads,
                                          bool* outOfMemory) {
    LineList out;
    if (!catalogue.valid()) return out;
    FilterSet set;
    set.copyChoiceFrom(choice);
    prepareTests(set, catalogue, draws, statsRange);
    const CombinationWalker walker(makeWalkPlan(set, catalogue));
    std::atomic<bool> walking{true};
    ParallelWalkOptions options;
    options.threads = threads;
    options.running = &walking;
    const std::int64_t total = std::max<std::int64_t>(walker.totalLines(), 1);
    std::int64_t done = 0;
    int lastPercent = -1;
    bool full = false;
    const bool complete = walkInOrder(walker, options, [&](size_t t, WalkTaskResult& r) {
        if (!full && !r.lines.empty() && !out.append(r.lines.data(), r.lines.size())) {
            full = true;
            walking = false;
        }
        if (progress.stopped()) walking = false;
        done += walker.tasks()[t].lines;
        const int percent = static_cast<int>(done * 100 / total);
        if (percent != lastPercent) {
            lastPercent = percent;
            progress(percent, out.count());
        }
    });
    if (outOfMemory) *outOfMemory = full;
    if (!complete || full || progress.stopped()) return std::nullopt;
    return out;
}

std::optional<LineList> filterLines(const LineList& lines, const FilterChoice& choice,
                                    const Catalogue& catalogue, const DrawList& draws,
                                    int statsRange, const Progress& progress) {
    LineList out;
    if (!catalogue.valid()) return out;
    FilterSet set;
    set.copyChoiceFrom(choice);
    prepareTests(set, catalogue, draws, statsRange);
    const WalkPlan plan = makeWalkPlan(set, catalogue);
    std::int64_t done = 0;
    const std::int64_t total = std::max<std::int64_t>(lines.count(), 1);
    for (const Line& line : lines) {
        if ((++done & 0xFFFF) == 0) {
            if (progress.stopped()) return std::nullopt;
            progress(static_cast<int>(done * 100 / total), out.count());
        }
        if (planAcceptsLine(plan, line.numbers) && !out.append(line)) return std::nullopt;
    }
    progress(100, out.count());
    return out;
}

}  // namespace sorvanta
