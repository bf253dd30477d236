/*
 * Turns a line list, a valid start and the settings into the smallest covering the searches find.
 * The list first becomes a bitmap over combination ranks, with an index from M-subsets to lines
 * when it is sparse. The start is then checked against it, completed or replaced by a smaller
 * construction where that applies, and handed to independent searches that read the same targets
 * and share one SearchShared. Until a search or a proved optimum supplies new lines, the result
 * holds the sorted start, so every error return carries it.
 */
#include "core/reduction/covering_optimiser.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <thread>

#include "core/base/binomial.h"
#include "core/base/cpu_count.h"
#include "core/reduction/covering_constructions.h"
#include "core/reduction/covering_list_cover.h"
#include "core/reduction/covering_search.h"
#include "core/reduction/reduction_random.h"

namespace sorvanta {

namespace {

using covering::Mask;
using covering::SearchShared;
using covering::Targets;

// At most this many (subset, line) entries in the index of a sparse list.
constexpr std::int64_t kIndexLimit = std::int64_t{1} << 24;

// Runs before any mask or rank is built: at most 6 balls keeps the nums[6] buffers large enough,
// and at most 60 numbers keeps the shifts inside 64 bits. The limit of 5 correct only matters with
// 6 balls, where it rules out M = 6.
bool validSettings(const CoveringSettings& s) {
    return (s.ballsDrawn == 5 || s.ballsDrawn == 6) && s.highestNumber > s.ballsDrawn &&
           s.highestNumber <= 60 && s.numbersCorrect >= 2 && s.numbersCorrect <= s.ballsDrawn &&
           s.numbersCorrect <= 5 && s.candidatesPerStep >= 0;
}

bool validLine(Mask m, const CoveringSettings& s) {
    // Bits 1 to highestNumber, with bit 0 cleared because no number is 0: for 49 it is (1 << 50) -
    // 1 less bit 0. A repeated number in a line would set one bit only, so the popcount below
    // rejects it.
    const Mask all = ((Mask{1} << (s.highestNumber + 1)) - 1) & ~Mask{1};
    return (m & ~all) == 0 && __builtin_popcountll(m) == s.ballsDrawn;
}

// For a sparse list: the lines holding each M-subset, by its rank.
void indexTargets(Targets& targets, const CoveringSettings& settings) {
    const auto subsets =
        static_cast<std::size_t>(binomial(settings.highestNumber, settings.numbersCorrect));
    const std::int64_t entries =
        targets.count * binomial(settings.ballsDrawn, settings.numbersCorrect);
    const auto placesOf = covering::placeSubsets(settings.ballsDrawn, settings.numbersCorrect);
    // One slot more than there are subsets, so that first[r] to first[r + 1] is a valid range for
    // the last rank too.
    targets.first.assign(subsets + 1, 0);
    // Walks the list's lines in rank order and calls f for each M-subset of each line. It is run
    // twice, to count and to fill, and both passes must visit the same pairs or the ranges would
    // not fit the holders.
    auto forLines = [&](auto&& f) {
        int nums[6];
        for (std::size_t w = 0; w < targets.bits.size(); ++w)
            for (Mask word = targets.bits[w]; word; word &= word - 1) {
                const auto r = static_cast<std::uint32_t>(w * 64 + __builtin_ctzll(word));
                const Mask line = covering::maskOfRank(r, settings.ballsDrawn);
                covering::numbersOf(line, nums);
                for (std::uint8_t pick : placesOf)
                    f(covering::rankOf(covering::pickNumbers(nums, pick)), line);
            }
    };
    // Counts go one slot up, so the running sum turns first[r] into the start of r's range: counts
    // 2, 0, 3 become 0, 2, 2, 5, and the subset with no lines gets an empty range.
    forLines([&](std::uint32_t r, Mask) { ++targets.first[r + 1]; });
    for (std::size_t i = 1; i < targets.first.size(); ++i) targets.first[i] += targets.first[i - 1];
    targets.holders.resize(static_cast<std::size_t>(entries));
    // Write positions are a copy, because advancing first itself would lose the range starts that
    // uncoveredBy reads.
    std::vector<std::uint32_t> fill(targets.first.begin(), targets.first.end() - 1);
    forLines([&](std::uint32_t r, Mask line) { targets.holders[fill[r]++] = line; });
    targets.indexed = true;
}

// The lines of the list as targets, and the start's lines as masks (sorted,
// so that the same lines in any order give the same result). Throws
// std::bad_alloc; false for a line that does not fit the settings.
bool prepareTargets(const LineList& list, const std::vector<Line>& start,
                    const CoveringSettings& settings, Targets& targets,
                    std::vector<Mask>& startMasks) {
    targets.k = settings.ballsDrawn;
    targets.p = settings.ballsDrawn;
    targets.highest = settings.highestNumber;
    const auto space = binomial(settings.highestNumber, settings.ballsDrawn);
    // One bit per combination, rounded up to whole words: 13983816 combinations for 6 of 49 need
    // 218498 words.
    targets.bits.assign(static_cast<std::size_t>((space + 63) / 64), 0);
    for (const Line& l : list) {
        const Mask m = l.mask();
        if (!validLine(m, settings)) return false;
        targets.numbers |= m;
        const std::uint32_t r = covering::rankOf(m);
        Mask& word = targets.bits[r >> 6];
        // A line that occurs twice in the list counts once, which the comparison with the whole
        // space below depends on.
        if (!((word >> (r & 63)) & 1)) ++targets.count;
        word |= Mask{1} << (r & 63);
    }
    targets.full = targets.count == space;
    // With every combination present the bits tell nothing more. The walk over them in
    // completeFromList is only reached here for a list that is not full.
    if (targets.full) targets.bits = {};
    const std::int64_t entries =
        targets.count * binomial(settings.ballsDrawn, settings.numbersCorrect);
    // The index needs both limits: with 6 balls and 3 correct each line has 20 entries, so it
    // stops at 838860 lines, and the list must also stay under an eighth of the space.
    if (!targets.full && entries <= kIndexLimit && targets.count * 8 < space)
        indexTargets(targets, settings);
    for (const Line& l : start) {
        // Start lines need only fit the settings; they may lie outside the list.
        if (!validLine(l.mask(), settings)) return false;
        startMasks.push_back(l.mask());
    }
    return true;
}

// Spreads neighbouring seeds and workers over 64 bits. The shift by 16 keeps the (seed, worker)
// pairs apart for worker values below 65536, and each mixing step is reversible, so different
// pairs never give the same result. Overflow wraps, as unsigned arithmetic does.
std::uint64_t workerSeed(std::uint32_t seed, int worker) {
    std::uint64_t z =
        (std::uint64_t{seed} << 16) + static_cast<std::uint64_t>(worker) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The construction's share of a time budget: on the whole space the search
// after it has not been seen to take out a line at 3 correct, so the parts get
// nearly all of it; on a list the search has more to do.
constexpr int kWholeSpaceShare = 90;
constexpr int kListShare = 60;

// The construction for the list, when one is worth its share of the budget
// (the whole space, lists holding at least a quarter of the combinations of
// their numbers, or a start longer than the construction is likely to get),
// fits the settings and covers the list; empty otherwise.
std::vector<Mask> constructionStart(const Targets& targets, const CoveringSettings& settings,
                                    std::size_t startSize, std::uint32_t seed,
                                    SearchShared& shared) {
    // Density is measured over the numbers that occur in the list, not over the whole lottery, so
    // a full wheel on a few numbers counts as dense.
    const int used = __builtin_popcountll(targets.numbers);
    const bool dense = targets.count * 4 >= binomial(used, settings.ballsDrawn);
    const bool worth =
        settings.numbersCorrect == 2 || dense ||
        static_cast<std::int64_t>(startSize) > covering::likelyConstructionSize(settings, used);
    // A construction may use lines outside the list, so it is skipped when lines must come from a
    // list that is not the whole space.
    if (!settings.groupStart || (settings.linesFromList && !targets.full) || !worth) return {};
    // The value 999 lies above every worker index (at most 63), so the construction's random
    // numbers differ from those of the searches.
    std::vector<Mask> groups =
        settings.numbersCorrect == 2
            ? covering::groupConstruction(targets.numbers, settings.ballsDrawn, 2, shared.running)
            : covering::twoPartConstruction(settings, targets.numbers, workerSeed(seed, 999),
                                            targets.full ? kWholeSpaceShare : kListShare, shared);
    // A construction of equal size is dropped in favour of the start. The coverage count comes
    // last because it is the costly test.
    if (groups.empty() || groups.size() >= startSize ||
        covering::uncoveredLines(targets, shared, groups) != 0)
        return {};
    return groups;
}

// The zeroed Line leaves places beyond the mask's numbers at 0. Sorting removes the order in which
// the search happened to hold its lines.
std::vector<Line> linesOf(const std::vector<Mask>& masks) {
    std::vector<Line> out;
    for (Mask m : masks) {
        Line l{};
        int nums[6];
        const int n = covering::numbersOf(m, nums);
        for (int i = 0; i < n; ++i) l.numbers[i] = static_cast<std::uint8_t>(nums[i]);
        out.push_back(l);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The independent searches from `searchStart`, one per worker; the smallest
// result wins, ties to the lowest worker. False when memory ran out.
bool runWorkers(const Targets& targets, SearchShared& shared, std::uint32_t seed,
                const std::vector<Mask>& searchStart, CoveringResult& result) {
    const auto threads = static_cast<std::size_t>(shared.threads);
    // Lines only from a sparse (indexed) list: the set-cover search.
    const bool listCover = shared.s.linesFromList && targets.indexed;
    std::vector<covering::SearchRun> runs(threads);
    bool outOfMemory = false;
    std::mutex failMutex;
    auto worker = [&](std::size_t w) {
        // An exception leaving a thread's function would end the program, so running out of memory
        // is caught here and passed on as a flag. Each worker writes only its own slot in runs;
        // the flag is shared and needs the mutex.
        try {
            const std::uint64_t wseed = workerSeed(seed, static_cast<int>(w));
            runs[w] = listCover ? covering::searchListCover(targets, shared, wseed, searchStart)
                                : covering::searchCovering(targets, shared, wseed, searchStart);
        } catch (const std::bad_alloc&) {
            std::lock_guard lock(failMutex);
            outOfMemory = true;
        }
    };
    std::vector<std::thread> pool;
    // The calling thread is worker 0, so a run with one thread starts no other.
    for (std::size_t w = 1; w < threads; ++w) pool.emplace_back(worker, w);
    worker(0);
    for (auto& th : pool) th.join();
    // One failed worker discards the results of all, and result.lines keeps the start.
    if (outOfMemory) return false;
    std::size_t winner = 0;
    // The strict comparison settles ties: for sizes 163, 161, 161 worker 1 wins.
    for (std::size_t w = 1; w < runs.size(); ++w)
        if (runs[w].best.size() < runs[winner].best.size()) winner = w;
    for (const auto& r : runs) result.steps += r.steps;
    result.lines = linesOf(runs[winner].best);
    return true;
}

}  // namespace

CoveringResult improveCovering(const LineList& list, const std::vector<Line>& start,
                               const CoveringSettings& settings, const Progress& progress) {
    CoveringResult result;
    // Taken before the preparation, so indexing, checking and construction all use up the time
    // budget.
    const auto started = std::chrono::steady_clock::now();
    result.startSize = static_cast<std::int64_t>(start.size());
    result.lines = start;
    std::sort(result.lines.begin(), result.lines.end());
    if (!validSettings(settings)) {
        result.error = CoveringError::InvalidSettings;
        return result;
    }
    if (list.empty()) {
        result.error = CoveringError::EmptyList;
        return result;
    }
    Targets targets;
    std::vector<Mask> startMasks;
    try {
        // The sorted copy is passed, not start, so the caller's line order cannot influence the
        // search.
        if (!prepareTargets(list, result.lines, settings, targets, startMasks)) {
            result.error = CoveringError::InvalidSettings;
            return result;
        }
    } catch (const std::bad_alloc&) {
        result.error = CoveringError::OutOfMemory;
        return result;
    }

    SearchShared shared(settings, progress, started);
    shared.startSize = result.startSize;
    shared.bestSize = result.startSize;
    int threads = settings.threads;
    threads = resolveThreadCount(threads);
    shared.threads = std::min(threads, 64);
    shared.optimum =
        covering::coveringLowerBound(settings.ballsDrawn, settings.highestNumber,
                                     settings.numbersCorrect, targets.count, targets.full);
    result.lowerBound = shared.optimum;

    const std::uint32_t seed = settings.seed ? *settings.seed : ReductionRandom::clockSeed();
    std::vector<Mask> searchStart;
    try {
        // The start must cover the list: counted once before the searches.
        if (covering::uncoveredLines(targets, shared, startMasks) != 0) {
            result.error = CoveringError::StartNotCovering;
            return result;
        }
        searchStart = settings.linesFromList && !targets.full
                          ? covering::completeFromList(targets, shared, startMasks)
                          : startMasks;
        std::vector<Mask> built =
            constructionStart(targets, settings, searchStart.size(), seed, shared);
        if (!built.empty()) {
            searchStart = std::move(built);
            result.groupConstruction = true;
        }
    } catch (const std::bad_alloc&) {
        result.error = CoveringError::OutOfMemory;
        return result;
    }
    result.searchStartSize = static_cast<std::int64_t>(searchStart.size());
    // Set again because completing from the list can make the covering longer than the start and a
    // construction can make it shorter; the workers only lower this value.
    shared.bestSize = result.searchStartSize;
    shared.report(true);
    // A bound of 0 proves nothing. When the search start already meets the bound, no worker is
    // run.
    result.optimal = shared.optimum > 0 && result.searchStartSize <= shared.optimum;
    if (result.optimal) {
        result.lines = linesOf(searchStart);
    } else if (!runWorkers(targets, shared, seed, searchStart, result)) {
        result.error = CoveringError::OutOfMemory;
        return result;
    }
    // Tested again because a worker may have reached the bound during the search.
    result.optimal =
        shared.optimum > 0 && static_cast<std::int64_t>(result.lines.size()) <= shared.optimum;
    result.stopped = shared.stopped.load();
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

// The blocks hold points counted from 0, so each point moves up by one: point 0 becomes number 1
// and point 21 becomes 22.
std::vector<Line> steinerSystem22() {
    std::vector<Line> out;
    for (Mask block : covering::steinerBlocks22()) {
        Line l{};
        int i = 0;
        for (Mask r = block; r; r &= r - 1)
            l.numbers[i++] = static_cast<std::uint8_t>(__builtin_ctzll(r) + 1);
        out.push_back(l);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void CoveringImprovement::start(const LineList& list, std::vector<Line> startLines,
                                const CoveringSettings& settings, TaskCallbacks callbacks) {
    // The previous task reads list_ and start_ and writes result_, so it must have ended before
    // they are replaced.
    wait();
    list_.copyFrom(list);
    start_ = std::move(startLines);
    // The settings are captured by value, so the caller's may go; the members are reached through
    // this, so the object must stay in place while the task runs.
    task_.start(
        [this, settings](Task::Control& control) {
            // Written on the worker without a lock: call wait() before takeResult().
            result_ = improveCovering(list_, start_, settings, control.reporter());
            list_.clear();
        },
        std::move(callbacks));
}

}  // namespace sorvanta
