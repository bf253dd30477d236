#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/lines/line.h"
#include "core/lines/line_list.h"
#include "core/reduction/reduction_types.h"

namespace sorvanta {

class PairRunner;
class SubsetIndex;

// Subset counters kept between statistics runs of one reduction, so that each run
// does not allocate and clear them anew.
class StatsScratch {
public:
    StatsScratch();
    ~StatsScratch();
    // The counters for sizes 2..ballsDrawn, empty. Throws std::bad_alloc.
    SubsetIndex& index(int highestNumber, int ballsDrawn);

private:
    std::unique_ptr<SubsetIndex> index_;
    int highest_ = 0;
    int balls_ = 0;
};

// True when `reduced` covers x: some line of it shares more than m numbers with x,
// or n of its lines share exactly m. An empty list covers nothing.
bool coveredBy(const std::vector<Line>& reduced, const Line& x, int m, int n);

// How the per-line counts are found: by comparing x with every reduced line, or
// through subset counters of the reduced list. Both give the same figures; Auto
// picks the cheaper one for the list sizes.
enum class StatsMethod { Auto, Compare, Subsets };

// The ReductionStats of `reduced` against `full` for a lottery drawing `ballsDrawn`
// numbers out of `highestNumber`. The figures do not depend on the order of either
// list. `runner` (optional) splits the work over two threads. `tick` (optional)
// is called on the calling thread every 65,536 lines of `full` it goes through
// (so that a long count can keep a progress display alive). With `running`
// the count ends within a few thousand lines once the flag is cleared; its
// figures are then incomplete (the caller, who sees the flag, drops them).
// Throws std::bad_alloc.
ReductionStats computeReductionStats(const std::vector<Line>& full,
                                     const std::vector<Line>& reduced, int ballsDrawn,
                                     int highestNumber, PairRunner* runner = nullptr,
                                     StatsMethod method = StatsMethod::Auto,
                                     StatsScratch* scratch = nullptr,
                                     const std::function<void()>* tick = nullptr,
                                     const std::atomic<bool>* running = nullptr);
// `threads` above 2: the count is split over that many threads of its own
// instead of the runner's two (the same figures).
ReductionStats computeReductionStats(const LineList& full, const LineList& reduced, int ballsDrawn,
                                     int highestNumber, PairRunner* runner = nullptr,
                                     int threads = 0);

// Folds the per-line counts cnt[0..6] of the lines x of L into the statistics.
// Public so that every way of counting shares the one definition of the figures.
class StatsAccumulator {
public:
    void add(const std::array<std::int64_t, 7>& cnt);
    void merge(const StatsAccumulator& other);
    ReductionStats result() const;

private:
    void consider(int best, const std::array<std::int64_t, 7>& cnt);
    ReductionStats stats_;
    int worstBest_ = 7;  // 7 = no line seen yet
    std::array<std::int64_t, 7> worstCnt_{};
};

}  // namespace sorvanta
