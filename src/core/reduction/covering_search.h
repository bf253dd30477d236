#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

#include "core/reduction/covering_masks.h"
#include "core/reduction/covering_optimiser.h"

namespace sorvanta::covering {

// The lines to cover, as a bitmap over the ranks of all combinations (none kept
// when the list is the lottery's whole space).
struct Targets {
    int k = 6;  // numbers of a line of the covering
    int p = 6;  // numbers of a line to cover (fewer for the parts of a construction)
    int highest = 49;
    bool full = false;
    std::int64_t count = 0;
    Mask numbers = 0;  // the numbers some line of the list holds: no other joins a line
    std::vector<Mask> bits;
    // For a sparse list: the lines holding each M-subset (by its rank), so that
    // the lines a subset leaves uncovered are found without a walk over the space.
    bool indexed = false;
    std::vector<std::uint32_t> first;  // C(P, M) + 1 offsets into holders
    std::vector<Mask> holders;

    bool contains(Mask line) const {
        if (full) return true;
        const std::uint32_t r = rankOf(line);
        return (bits[r >> 6] >> (r & 63)) & 1;
    }
};

// Candidate moves per step when the settings leave it to the list: a move on
// the whole space or a dense list costs a walk over combinations, on an indexed
// sparse list a few look-ups.
constexpr int kDenseCandidates = 6;
constexpr int kSparseCandidates = 120;
constexpr std::int64_t kSmallList = std::int64_t{1} << 20;  // cheap walks: many candidates

// Shared between the workers: the best size for the progress reports.
struct SearchShared {
    SearchShared(const CoveringSettings& settings, const Progress& reports,
                 std::chrono::steady_clock::time_point start)
        : s(settings),
          progress(reports),
          running(reports.running ? *reports.running : kKeepRunning),
          started(start) {}
    // The flag of a run that nothing stops.
    static inline const std::atomic<bool> kKeepRunning{true};
    const CoveringSettings& s;
    const Progress& progress;
    const std::atomic<bool>& running;
    std::chrono::steady_clock::time_point started;
    std::int64_t startSize = 0;
    std::atomic<std::int64_t> bestSize{0};
    std::atomic<std::int64_t> steps{0};
    std::atomic<bool> stopped{false};  // the caller's flag was found cleared
    std::mutex reportMutex;
    std::chrono::steady_clock::time_point lastReport;

    int threads = 1;
    // A proved minimum of the covering's size (0: none known): reaching it ends
    // every worker.
    std::int64_t optimum = 0;

    // Of the budget, time or steps (all workers), whichever is further.
    int percent() const;
    // To the caller's callback, at most every progress interval unless forced.
    void report(bool force);
};

struct SearchRun {
    std::vector<Mask> best;  // the smallest valid covering found (the start when none)
    std::int64_t steps = 0;
};

// The local search over the lines of a covering of `targets` (see the
// optimiser's header): from `start` (valid), one line out at a time, each size
// repaired by annealing, until the budget in the shared settings is spent or
// the caller stops it. The same seed and step budget give the same lines.
SearchRun searchCovering(const Targets& targets, SearchShared& shared, std::uint64_t seed,
                         const std::vector<Mask>& start);

// The lines of the list that `blocks` leave uncovered.
std::int64_t uncoveredLines(const Targets& targets, SearchShared& shared,
                            const std::vector<Mask>& blocks);

// `blocks` without the lines that are not in the list, and with every line of
// the list they leave uncovered (in rank order) added while it is.
std::vector<Mask> completeFromList(const Targets& targets, SearchShared& shared,
                                   const std::vector<Mask>& blocks);

}  // namespace sorvanta::covering
