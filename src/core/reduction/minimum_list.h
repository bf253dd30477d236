#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/task.h"
#include "core/lines/line_list.h"
#include "core/reduction/reduction_types.h"

namespace sorvanta {

class UserPrompt;

struct MinimumListSettings {
    int ballsDrawn = 6;
    int highestNumber = 49;
    int numbersCorrect = 3;  // M
    OptimiseFor optimiseFor = OptimiseFor::MinimumEntries;
    int threads = 0;                    // 0: the machine's cores (at most 2)
    std::size_t counterLimitBytes = 0;  // refuse larger counter arrays (0: no limit; tests)
    // While a line is being built, the progress is reported at most this often
    // (besides once after every line).
    std::chrono::milliseconds progressInterval{1000};
};

// What a run on a worker task reports, on its thread: `progress` gets the
// percentage of the full list covered and the lines built so far (the progress
// message), `finished` is the worker's last act.
struct MinimumListCallbacks : TaskCallbacks {
    // The search has ended and the statistics of the lines kept are about to be
    // counted over the full list.
    std::function<void()> countingStatistics;
};

struct MinimumListResult {
    LineList fullList;     // every line of the full list, sorted
    LineList reducedList;  // the minimum list in build order (sorted when the results close)
    std::vector<Line> minimumListCopy;   // the same, kept for choosing a guarantee level
    std::vector<GuaranteeLevel> levels;  // recorded coverage levels, in order
    int levelIndex = -1;                 // the level in force; -1 after Stop
    ReductionStats stats;                // of reducedList against fullList
    // False when Stop left the statistics out (see kStoppedStatsWork): `stats`
    // is then all zero.
    bool statsCounted = true;
    bool stopped = false;
};

// After Stop the statistics of the lines kept are counted only when that takes at
// most this many line comparisons (lines of the full list times lines kept), so
// that the worker ends promptly on any list; a larger count is left out. A run
// that is not stopped always counts them.
inline constexpr std::int64_t kStoppedStatsWork = std::int64_t{1} << 25;

// The minimum list: builds new lines number by number so that every line of the
// full list shares at least M numbers with one of them, recording how many lines
// cover 50 %, 65 % ... 100 % of the full list.
class MinimumListRun {
public:
    // Takes the lines of `full` and allocates the subset counters. When they cannot
    // be had, shows "Out of memory." (when `prompt` is given), gives the lines back
    // to `full` and returns null: nothing starts.
    static std::unique_ptr<MinimumListRun> prepare(LineList& full,
                                                   const MinimumListSettings& settings,
                                                   UserPrompt* prompt);
    ~MinimumListRun();

    // Builds until the full list is covered or `progress` is stopped (tested at
    // least every 2^14 lines of every scan and after each new line). `progress`
    // gets the percentage of the full list covered and the lines built so far;
    // `countingStatistics` is called when the search has ended and the
    // statistics of the lines kept are about to be counted.
    MinimumListResult execute(const Progress& progress = {},
                              const std::function<void()>& countingStatistics = {});

    const std::array<int, 6>& mostFrequentNumbers() const;

    struct State;

private:
    explicit MinimumListRun(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// The same on a worker task. The callbacks are called as execute() calls them,
// `progress` not after stop(); `finished` runs on the worker as its last act. The
// destructor stops the run and waits for it.
class MinimumListReduction {
public:
    // Waits for a previous run. False when the counters could not be allocated ("Out of memory."
    // shown, `full` unchanged, nothing started).
    bool start(LineList& full, const MinimumListSettings& settings, MinimumListCallbacks callbacks,
               UserPrompt* prompt);
    void stop() { task_.stop(); }
    bool running() const { return task_.running(); }
    void wait() { task_.join(); }
    MinimumListResult takeResult() { return std::move(result_); }

private:
    std::unique_ptr<MinimumListRun> run_;
    MinimumListResult result_;
    Task task_;  // last: joined before the members its body uses are destroyed
};

// The k numbers that occur most often in `lines` (ties: the smaller number).
std::array<int, 6> mostFrequentNumbers(const LineList& lines, int ballsDrawn, int highestNumber);

// Keeps the first lineCount lines of the chosen level: `reduced` becomes the first
// levels[index].lineCount lines of `minimumListCopy` and the statistics are
// recomputed against `full`. Returns the new statistics.
ReductionStats chooseGuaranteeLevel(const std::vector<Line>& minimumListCopy,
                                    const std::vector<GuaranteeLevel>& levels, int index,
                                    const LineList& full, LineList& reduced, int ballsDrawn,
                                    int highestNumber);

}  // namespace sorvanta
