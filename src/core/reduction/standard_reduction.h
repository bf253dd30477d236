#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/task.h"
#include "core/lines/line_list.h"
#include "core/reduction/reduction_types.h"

namespace sorvanta {

// Which bar of a progress dialog a progress report is for.
enum class ReductionBar { Pass, Overall };

struct StandardReductionSettings {
    int ballsDrawn = 6;
    int highestNumber = 49;
    int winningEntries = 1;  // K
    int numbersCorrect = 3;  // M
    OptimiseFor optimiseFor = OptimiseFor::MinimumEntries;
    int passes = 100;
    std::optional<std::uint32_t> seed;  // none: seeded from the clock
    int threads = 0;                    // 0: the machine's cores (at most 2)
    // Besides the passes the rule of the passes shows, the bars are reported at a
    // checkpoint of any pass once this long has gone by since the last report
    // (0: the rule of the passes alone). A window sets it so that its bars move
    // on long lists whatever the number of passes.
    std::chrono::milliseconds progressInterval{0};
};

// Called on the worker thread. `progress` is the progress message (a bar and its
// percentage); `bestChanged` reports a new best list (its size and statistics).
struct StandardReductionCallbacks {
    std::function<void(ReductionBar bar, int percent)> progress;
    std::function<void(std::int64_t bestSize, const ReductionStats& stats)> bestChanged;
};

struct StandardReductionResult {
    LineList fullList;     // every line of the full list, sorted
    LineList reducedList;  // the best list found, sorted; empty when no candidate was evaluated
    ReductionStats stats;  // of reducedList against fullList
    int passesCompleted = 0;
    bool stopped = false;  // by Stop or by running out of memory
};

// The standard reduction: randomised greedy passes over the shuffled full list,
// keeping the best reduced list. A single level (K = 1, minimum entries) scans the
// list backwards and forwards, each scan giving a candidate; several levels
// (K > 1 or maximum returns) build one candidate per pass over 2K or 4K scans.
// Runs on the calling thread until the passes are done or `running` is cleared
// (tested every few thousand lines of every shuffle, scan and count, so a run
// ends within milliseconds of Stop; a candidate whose count was cut short is
// dropped). Takes the lines of `full`, leaving it empty (a sorted `full` is
// kept meanwhile and becomes the result's full list). With a fixed seed the
// result does not depend on the number of threads.
StandardReductionResult runStandardReduction(LineList& full,
                                             const StandardReductionSettings& settings,
                                             const StandardReductionCallbacks& callbacks,
                                             const std::atomic<bool>& running);

// The same on a worker task. The callbacks are called as runStandardReduction
// calls them, after stop() too (the last best list is reported). The destructor
// stops the run and waits for it.
class StandardReduction {
public:
    // Waits for a previous run, then starts the run on `full` (taken). `finished`
    // runs on the worker as its last act.
    void start(LineList& full, const StandardReductionSettings& settings,
               StandardReductionCallbacks callbacks, std::function<void()> finished = {});
    void stop() { task_.stop(); }
    bool running() const { return task_.running(); }
    void wait() { task_.join(); }
    // REQUIRES: the run has ended (wait()).
    StandardReductionResult takeResult() { return std::move(result_); }

private:
    LineList input_;
    StandardReductionResult result_;
    Task task_;  // last: joined before the members its body uses are destroyed
};

// How a reduction ended for the user.
enum class ReductionOutcome {
    NothingFound,  // no candidate completed: the lines stay in the full list for Restore
    CannotReduce,  // "This list cannot be reduced."
    Reduced,       // the results dialog opens
};
ReductionOutcome reductionOutcome(std::int64_t fullCount, std::int64_t reducedCount);

}  // namespace sorvanta
