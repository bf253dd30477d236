#include "core/engine/line_counter.h"

#include <algorithm>

#include "core/engine/build_plan.h"
#include "core/engine/combination_walker.h"
#include "core/engine/parallel_walk.h"
#include "core/engine/test_order.h"

namespace sorvanta {

LineCounter::~LineCounter() {
    stop();
}

void LineCounter::start(const FilterChoice& choice, const Catalogue& catalogue,
                        const DrawList& draws, int statsRange, LineCounterCallbacks callbacks,
                        int threads) {
    stop();
    if (!catalogue.valid()) return;
    FilterSet copy;
    copy.copyChoiceFrom(choice);
    prepareTests(copy, catalogue, draws, statsRange);
    auto walker = std::make_shared<const CombinationWalker>(makeWalkPlan(copy, catalogue));
    TaskCallbacks reports = std::move(static_cast<TaskCallbacks&>(callbacks));
    task_ = std::make_unique<Task>();
    task_->start(
        [walker, counted = std::move(callbacks.counted), threads](Task::Control& control) {
            const std::int64_t step = walker->totalLines() / 20;
            std::int64_t count = 0, sinceStep = 0;
            int percent = 0;
            ParallelWalkOptions options;
            options.collect = false;
            options.threads = threads;
            options.running = &control.flag();
            const bool complete = walkInOrder(*walker, options, [&](size_t t, WalkTaskResult& r) {
                count += r.count;
                if (step <= 0) return;
                sinceStep += walker->tasks()[t].lines;
                while (sinceStep >= step) {
                    sinceStep -= step;
                    percent += 5;
                    control.progress(std::min(percent, 100), count);
                }
            });
            if (complete)
                control.report([&] {
                    if (counted) counted(count);
                });
        },
        std::move(reports));
}

void LineCounter::stop() {
    stopped_.retire(std::move(task_));
}

bool LineCounter::counting() const {
    return task_ && !task_->ended();
}

int countMatchingDraws(const FilterChoice& choice, const Catalogue& catalogue,
                       const DrawList& draws, int statsRange, std::array<int, 5>& positions) {
    positions.fill(0);
    if (!catalogue.valid()) return 0;
    FilterSet set;
    set.copyChoiceFrom(choice);
    prepareTests(set, catalogue, draws, statsRange);
    const int active = set.activeCategoryCount();
    const int n = catalogue.highest(), k = catalogue.balls();
    int count = 0, noted = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        const bool inRange = static_cast<int>(i) < statsRange;
        if (!inRange && noted == 5) break;
        // A record whose numbers are not a line of this lottery matches nothing.
        bool valid = true;
        for (int j = 0; j < 6; ++j) {
            const int x = draws[i].numbers[j];
            const bool ok =
                j < k ? x >= 1 && x <= n && (j == 0 || x > draws[i].numbers[j - 1]) : x == 0;
            valid = valid && ok;
            set.currentLine[static_cast<size_t>(j)] = static_cast<std::uint8_t>(ok ? x : 0);
        }
        if (!valid || !lineAccepted(set, active)) continue;
        if (inRange) ++count;
        if (noted < 5) positions[static_cast<size_t>(noted++)] = static_cast<int>(i) + 1;
    }
    return count;
}

}  // namespace sorvanta
