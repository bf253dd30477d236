#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/progress.h"
#include "core/engine/number_filters.h"
#include "core/reduction/covering_check.h"
#include "core/reduction/covering_optimiser.h"
#include "core/reduction/minimum_list.h"
#include "core/reduction/reduction_setup.h"
#include "core/reduction/reduction_texts.h"
#include "core/reduction/standard_reduction.h"

namespace sorvanta {

class Workspace;

// What the worker of a reduction reports, on the worker's thread (a front end
// turns them into queued calls). Each may be left empty.
struct WindowReductionCallbacks {
    // The standard reduction: a bar of the Building Reduced List dialog.
    std::function<void(ReductionBar bar, int percent)> progress;
    // The standard reduction: a new best list (its size and statistics).
    std::function<void(std::int64_t bestSize, const ReductionStats& stats)> bestChanged;
    // The minimum list: new lines built so far and the per cent of the full list
    // they cover.
    std::function<void(int percentCovered, std::int64_t linesFound)> minimumProgress;
    // The worker's last act, whether it ran to its end or was stopped. Then
    // finish() on the user-interface thread.
    std::function<void()> finished;
};

// How a reduction of the current lines ended, for the window that shows it.
struct WindowReductionEnd {
    ReductionOutcome outcome = ReductionOutcome::NothingFound;
    bool stopped = false;
    // The List Reduction Results dialog's input (outcome Reduced).
    ResultsInput results;
};

// "&Improve" of the results: how long the covering optimiser may work on the
// reduced list, and with which random numbers.
struct ImprovementRequest {
    std::chrono::milliseconds time{60000};  // 0: no time limit (steps must be given)
    std::int64_t steps = 0;                 // per core; 0: no step limit
    std::optional<std::uint32_t> seed;      // none: from the clock
    int threads = 1;                        // 0: the machine's cores
    bool linesFromList = false;             // the new lines only from the full list
};

// On the worker's thread. `progress`: the share of the budget spent (per cent)
// and the best size so far; `finished`: the worker's last act, then
// finishImprovement() on the user-interface thread.
using WindowImprovementCallbacks = TaskCallbacks;

// How an improvement ended.
struct WindowImprovementEnd {
    bool improved = false;  // the current lines are the smaller list
    bool stopped = false;
    // The current lines left lines of the full list without M correct (a
    // standard reduction stopped early): nothing to improve.
    bool notCovering = false;
    std::int64_t startSize = 0;
    std::int64_t size = 0;  // the lines now current
    std::int64_t steps = 0;
    double seconds = 0;
    std::uint32_t seed = 0;
    // No covering of the full list is smaller than `lowerBound`; `optimal`:
    // the lines now current reached it.
    std::int64_t lowerBound = 0;
    bool optimal = false;
    // The recount of the new list against the full list (linesChecked 0 when
    // nothing changed).
    CoveringCheck check;
};

// The reduction of the workspace's current lines as the Filters window's
// "Re&duce" runs it: the standard reduction or the minimum list on a worker
// task, the full list kept in the second set for "&Restore", and the minimum
// list's recorded guarantee levels. One at a time; the owner is the
// user-interface thread.
//
// While a run is in progress the current lines are the run's: the workspace's
// current list is empty and must be left alone (the Filters window is busy).
class WindowReduction {
public:
    explicit WindowReduction(Workspace& ws);
    ~WindowReduction();  // stops a run and waits for it; the workspace is not touched
    WindowReduction(const WindowReduction&) = delete;
    WindowReduction& operator=(const WindowReduction&) = delete;

    // The setup dialog as it opens for the current lottery.
    ReductionSetup setup() const;

    // Whether "Re&duce" may start: a lottery, at least two current lines, the
    // list not reduced, and no run in progress.
    bool canReduce() const;

    // Starts the reduction `request` asks for (the setup dialog's choice) on the
    // current lines, which the run takes; the second set is emptied and the
    // reduction state becomes the request's code. `seed` fixes the random
    // numbers of the standard reduction (none: from the clock); `threads` as
    // the reductions take it (0: the machine's). False when nothing started:
    // an invalid request, no lines, or "Out of memory." for the minimum list's
    // counters (shown; the workspace is unchanged).
    bool start(const ReductionRequest& request, WindowReductionCallbacks callbacks,
               std::optional<std::uint32_t> seed = std::nullopt, int threads = 0);
    // Stop: the run ends at its next checkpoint and reports `finished`. May also
    // be called from the run's own reports.
    void stop();
    bool running() const { return active_; }
    const ReductionRequest& request() const { return request_; }

    // On the user-interface thread after `finished`: the lists go back into the
    // workspace. The full list, sorted, is kept in the second set; the reduced
    // list, sorted, becomes the current lines and sets the line count.
    //   NothingFound (stopped before any list was complete): no current lines;
    //     the list is reduced, so "&Restore" brings the full list back.
    //   CannotReduce: "This list cannot be reduced." is shown; the current
    //     lines are the full list again and the list is not reduced.
    //   Reduced: the list is reduced; the results are returned.
    // REQUIRES: a run was started and has reported `finished`.
    WindowReductionEnd finish();

    // The results of the reduction in force: valid while the list it made is the
    // current list (no restore, build, load or new reduction since).
    bool resultsInForce() const;
    const ResultsInput& results() const { return results_; }
    // "Line S&tats" on a reduced list: the reduction statistics of the current
    // lines against the full list in the second set, those of the reduction in
    // force when there is one (counted now when Stop left them out), else
    // counted now (a list reduced by One Click).
    // Nullopt when the list is not reduced or no full list is kept.
    std::optional<ResultsInput> reducedListResults() const;

    // The minimum list's recorded levels and the level in force (-1: none, after
    // Stop or a standard reduction).
    const std::vector<GuaranteeLevel>& levels() const { return levels_; }
    int levelIndex() const { return levelIndex_; }
    // "&Reduced Guarantee" is offered: the results in force offer it.
    bool guaranteeChoiceAvailable() const;
    // Keeps the first lines of the minimum list up to level `index`: they
    // become the current lines (sorted), the statistics are recomputed against
    // the full list and the level is in force. False (nothing changed) when no
    // choice is available or the index is out of range.
    bool chooseLevel(int index);

    // "&Improve" is offered: the results in force come from a finished minimum
    // list (a 100 % level in force), a standard reduction with K = 1 or an
    // improvement, so the current lines cover the full list with M numbers, and
    // nothing runs.
    bool improvementAvailable() const;
    // Starts the covering optimiser on the current lines against the full list
    // (which the run holds until finishImprovement()). False when not available
    // or the request has no budget.
    bool startImprovement(const ImprovementRequest& request, WindowImprovementCallbacks callbacks);
    bool improving() const { return improving_; }
    // On the user-interface thread after `finished`: the full list goes back to
    // the second set; a smaller covering that passed the recount becomes the
    // current lines (sorted) with its statistics, and the minimum list's levels
    // are forgotten (they described the list it replaced). "&Restore" still
    // brings the full list back.
    WindowImprovementEnd finishImprovement();

    // "&Restore": the full list back into the current lines, the reduction state
    // reset, the bonus numbers assigned again (separate bonus sets), the
    // recorded levels forgotten. False when the list is not reduced or the
    // second set is empty.
    bool restore();

private:
    Workspace& ws_;
    ReductionRequest request_;
    int code_ = 0;
    bool active_ = false;
    StandardReduction standard_;
    MinimumListReduction minimum_;

    // The reduction in force.
    ResultsInput results_;
    std::vector<Line> minimumListCopy_;
    std::vector<GuaranteeLevel> levels_;
    int levelIndex_ = -1;
    bool inForce_ = false;
    bool coversFull_ = false;  // the current lines give every full line M correct
    std::int64_t reducedCount_ = 0;

    // The improvement in progress.
    bool improving_ = false;
    std::uint32_t improveSeed_ = 0;
    LineList improveFull_;
    std::vector<Line> improveStart_;
    CoveringResult improveResult_;
    CoveringCheck improveCheck_;
    ReductionStats improveStats_;
    bool improveStatsReady_ = false;
    Task improveTask_;  // last: joined before the members its body uses go
};

// "&Restore" on the workspace alone (see WindowReduction::restore).
bool restoreFullList(Workspace& ws, BonusAssignment* bonus = nullptr);

}  // namespace sorvanta
