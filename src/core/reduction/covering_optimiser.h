#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/task.h"
#include "core/lines/line_list.h"

namespace sorvanta {

// Improving a covering: given a line list L and a guarantee M (every line of L
// shares at least M main numbers with some line of the covering), a local search
// looks for a smaller covering that keeps the guarantee. It starts from a valid
// covering (normally the minimum list) and works in rounds: it takes one line out
// (the one whose loss leaves the fewest lines of L uncovered), then moves single
// numbers of single lines by simulated annealing until every line of L is covered
// again, and so on. The lines of the result are drawn from all combinations of
// the lottery, or only from the lines of L (`linesFromList`). Whatever happens,
// the result is the best valid covering found: never worse than the start, also
// after Stop.
//
// Constructions can beat the minimum list at once (covering_constructions.h):
// for M = 2 the numbers split into groups whose pairs are covered, for M = 3
// two parts covered by small designs that are searched on their own
// (covering_design.h). When that covering is smaller than the start, the
// search starts from it. The files: covering_search (the local search over the
// list), covering_constructions and covering_design (the constructions and the
// annealing of their parts), this one the driver.
struct CoveringSettings {
    int ballsDrawn = 6;
    int highestNumber = 49;
    int numbersCorrect = 3;  // M
    // The random numbers; none: from the clock. With a step budget and a fixed
    // seed the result is the same on every run and every machine.
    std::optional<std::uint32_t> seed;
    // Search moves per worker (0: no limit) and wall-clock time (0: no limit);
    // the search ends at the first that runs out. One of them must be given
    // unless the caller stops the run itself.
    std::int64_t stepBudget = 0;
    std::chrono::milliseconds timeBudget{0};
    // Independent searches on their own cores, each with its own random
    // numbers (seed + worker); the smallest result wins, ties to the lowest
    // worker. 0: the machine's cores.
    int threads = 1;
    // Candidate moves tried per step at most (the best is taken); 0: chosen by
    // the list (few for the whole space or a dense list, where a move's cost is
    // a walk over the combinations, many for a sparse list).
    int candidatesPerStep = 0;
    // The result's lines only from the list itself. Lines of the start that are
    // not in the list are then dropped and the lines of the list left uncovered
    // join the start in their order (so the result can be longer than the start
    // when the start came from elsewhere, as the minimum list does).
    bool linesFromList = false;
    // Try the group construction as a start (whole space or lines from anywhere).
    bool groupStart = true;
    // Steps without progress at one size before the search goes back to the best
    // covering and takes out another line.
    std::int64_t stagnationSteps = 5000;
    // Progress is reported at most this often (and at every new best size).
    std::chrono::milliseconds progressInterval{250};
};

enum class CoveringError {
    None,
    InvalidSettings,   // balls 5/6, highest number up to 60, M from 2 to balls drawn
    EmptyList,         // no lines to cover
    StartNotCovering,  // the start leaves lines of the list uncovered
    OutOfMemory,
};

struct CoveringResult {
    CoveringError error = CoveringError::None;
    std::vector<Line> lines;  // the best covering, sorted (the start when nothing better)
    std::int64_t startSize = 0;
    // The covering the search started from: the start, the start completed from
    // the list (`linesFromList`) or the group construction when it was smaller.
    std::int64_t searchStartSize = 0;
    bool groupConstruction = false;  // the search started from the group construction
    std::int64_t steps = 0;          // all workers
    double seconds = 0;
    bool stopped = false;  // the caller's flag ended the run before its budget
    // A lower bound on any covering of the list (a proved minimum for the
    // whole space of a few lotteries, else the sphere-covering bound) and
    // whether the result reached it: the search then ends at once, whatever
    // budget is left.
    std::int64_t lowerBound = 0;
    bool optimal = false;
};

// Runs the search until the budget is spent or `progress` is stopped. `start`
// must cover `list` (lines of the list in any order, bonus numbers ignored).
// `progress` gets the per cent of the budget spent (time or steps, whichever is
// further) and the smallest valid covering so far, on a worker thread, never
// two at once.
CoveringResult improveCovering(const LineList& list, const std::vector<Line>& start,
                               const CoveringSettings& settings, const Progress& progress = {});

// The Steiner system S(3,6,22) on the numbers 1..22, sorted: 77 lines holding
// every three of the numbers exactly once (the lower part of the construction
// for 6 balls and 3 correct).
std::vector<Line> steinerSystem22();

// The same on a worker task, reporting through `callbacks` (`finished` is the
// worker's last act); the destructor stops the run and waits for it.
class CoveringImprovement {
public:
    // Waits for a previous run first. The list and start are copied.
    void start(const LineList& list, std::vector<Line> startLines, const CoveringSettings& settings,
               TaskCallbacks callbacks = {});
    void stop() { task_.stop(); }
    bool running() const { return task_.running(); }
    void wait() { task_.join(); }
    CoveringResult takeResult() { return std::move(result_); }

private:
    LineList list_;
    std::vector<Line> start_;
    CoveringResult result_;
    Task task_;  // last: joined before the members its body uses are destroyed
};

}  // namespace sorvanta
