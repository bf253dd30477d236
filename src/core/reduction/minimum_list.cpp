#include "core/reduction/minimum_list.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <thread>

#include "core/base/cpu_count.h"
#include "core/base/numbered_strings.h"
#include "core/base/user_prompt.h"
#include "core/reduction/pair_runner.h"
#include "core/reduction/reduction_stats.h"
#include "core/reduction/subset_rank.h"

namespace sorvanta {

namespace {

// How often the scans look at the stop flag: Stop is seen within milliseconds.
constexpr std::size_t kStopCheckLines = std::size_t{1} << 14;

// Rank terms C(a - 1, t) for t = 0..6, a = 0..63.
struct Terms {
    std::int32_t v[7][64];
    Terms() {
        for (int t = 0; t < 7; ++t)
            for (int a = 0; a < 64; ++a) v[t][a] = static_cast<std::int32_t>(binomial(a - 1, t));
    }
};
const Terms& terms() {
    static const Terms kTerms;
    return kTerms;
}

// Adds `delta` to the counter of every M-subset of each line in masks[0..n).
// False when `running` was found cleared (the counters are then part-counted).
bool countSubsets(const std::uint64_t* masks, std::size_t n, int ballsDrawn, int m,
                  std::int32_t* counters, int delta, const std::atomic<bool>& running) {
    const PlaceCombinations& pc = placeCombinations(ballsDrawn, m);
    const Terms& tt = terms();
    constexpr std::size_t kStopLines = 4096;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % kStopLines == 0 && !running.load(std::memory_order_relaxed)) return false;
        std::uint64_t bits = masks[i];
        std::int32_t t[7][6];
        for (int p = 0; p < ballsDrawn; ++p) {
            const int a = __builtin_ctzll(bits);
            bits &= bits - 1;
            for (int s = 1; s <= m; ++s) t[s][p] = tt.v[s][a];
        }
        for (int c = 0; c < pc.count; ++c) {
            const auto& pl = pc.places[static_cast<size_t>(c)];
            std::int32_t rank = 1;
            for (int s = 0; s < m; ++s) rank += t[s + 1][pl[static_cast<size_t>(s)]];
            counters[rank] += delta;
        }
    }
    return true;
}

// Insertion sort of at most six numbers.
void sortSmall(int* a, int n) {
    for (int i = 1; i < n && i < 6; ++i)
        for (int j = i; j > 0 && a[j - 1] > a[j]; --j) std::swap(a[j - 1], a[j]);
}

struct CoverResult {
    std::size_t kept = 0;
    std::uint64_t present = 0;
    bool stopped = false;
};

// Removes from masks[0..n) (keeping the order of the rest) every line that shares at
// least m numbers with `candidate`, appending it to `covered`. When `scores` is
// given, each kept line sharing m - 1 numbers adds 1 to the score of every number
// of it outside the candidate. `present` collects the numbers of the kept lines.
__attribute__((target_clones("popcnt", "default"))) CoverResult coverLines(
    std::uint64_t* masks, std::size_t n, std::uint64_t candidate, int m, std::int64_t* scores,
    std::vector<std::uint64_t>& covered, const std::atomic<bool>& running) {
    CoverResult r;
    std::size_t w = 0;
    std::uint64_t present = 0;
    for (std::size_t from = 0; from < n; from += kStopCheckLines) {
        if (!running.load(std::memory_order_relaxed)) {
            r.stopped = true;
            return r;
        }
        const std::size_t to = std::min(n, from + kStopCheckLines);
        for (std::size_t i = from; i < to; ++i) {
            const std::uint64_t y = masks[i];
            const int c = __builtin_popcountll(y & candidate);
            if (c >= m) {
                covered.push_back(y);
                continue;
            }
            masks[w++] = y;
            present |= y;
            if (scores && c == m - 1) {
                std::uint64_t rest = y & ~candidate;
                while (rest) {
                    ++scores[__builtin_ctzll(rest)];
                    rest &= rest - 1;
                }
            }
        }
    }
    r.kept = w;
    r.present = present;
    return r;
}

}  // namespace

struct MinimumListRun::State {
    MinimumListSettings s;
    LineList full;
    std::int64_t initialCount = 0;
    bool sorted = true;  // the full list came sorted
    std::array<int, 6> mostFrequent{};
    int parts = 1;
    std::vector<std::uint64_t> remaining[2];
    std::vector<std::uint64_t> covered[2];  // covered since the counters were last updated
    std::unique_ptr<SubsetCounters> counters[2];
    std::unique_ptr<PairRunner> runner;

    std::int64_t remainingCount() const {
        return static_cast<std::int64_t>(remaining[0].size() + remaining[1].size());
    }
};

std::array<int, 6> mostFrequentNumbers(const LineList& lines, int ballsDrawn, int highestNumber) {
    std::array<std::int64_t, 64> count{};
    for (const Line& l : lines)
        for (int p = 0; p < ballsDrawn; ++p) ++count[l.numbers[p]];
    std::array<int, 6> out{};
    for (int i = 0; i < ballsDrawn; ++i) {
        int best = 1;
        for (int a = 1; a <= highestNumber; ++a)
            if (count[static_cast<size_t>(a)] > count[static_cast<size_t>(best)]) best = a;
        out[static_cast<size_t>(i)] = best;
        count[static_cast<size_t>(best)] = -1;  // taken
    }
    return out;
}

MinimumListRun::MinimumListRun(std::unique_ptr<State> state) : state_(std::move(state)) {}
MinimumListRun::~MinimumListRun() = default;

const std::array<int, 6>& MinimumListRun::mostFrequentNumbers() const {
    return state_->mostFrequent;
}

std::unique_ptr<MinimumListRun> MinimumListRun::prepare(LineList& full,
                                                        const MinimumListSettings& settings,
                                                        UserPrompt* prompt) {
    auto st = std::make_unique<State>();
    st->s = settings;
    st->counters[0] = SubsetCounters::allocate(settings.highestNumber, settings.numbersCorrect,
                                               settings.counterLimitBytes);
    if (!st->counters[0]) {
        if (prompt) prompt->inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
        return nullptr;
    }
    st->mostFrequent =
        sorvanta::mostFrequentNumbers(full, settings.ballsDrawn, settings.highestNumber);
    // A second core works on its own share of the lines with its own counters; the
    // decisions depend only on the sums, so the share does not change the result.
    if (resolveThreads(settings.threads) >= 2 && full.count() >= 4096) {
        st->counters[1] = SubsetCounters::allocate(settings.highestNumber, settings.numbersCorrect,
                                                   settings.counterLimitBytes);
        if (st->counters[1]) st->parts = 2;
    }
    try {
        for (int p = 0; p < st->parts; ++p)
            st->remaining[p].reserve(static_cast<size_t>(full.count() / st->parts + 1));
        std::size_t i = 0;
        const Line* previous = nullptr;
        for (const Line& l : full) {
            st->remaining[st->parts == 2 ? (i++ & 1) : 0].push_back(l.mask());
            if (previous && l < *previous) st->sorted = false;
            previous = &l;
        }
        st->runner = std::make_unique<PairRunner>(st->parts);
    } catch (const std::bad_alloc&) {
        if (prompt) prompt->inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
        return nullptr;
    }
    st->initialCount = full.count();
    st->full.moveFrom(full);
    return std::unique_ptr<MinimumListRun>(new MinimumListRun(std::move(st)));
}

namespace {

// One run of the minimum list over a prepared state: new lines are built one at
// a time until every line of the list is covered or the run is stopped.
class MinimumListExecution {
public:
    MinimumListExecution(MinimumListRun::State& st, const Progress& progress,
                         const std::function<void()>& countingStatistics)
        : st_(st),
          progress_(progress),
          countingStatistics_(countingStatistics),
          running_(progress.running ? *progress.running : kKeepRunning),
          k_(st.s.ballsDrawn),
          m_(st.s.numbersCorrect),
          highest_(st.s.highestNumber),
          returns_(st.s.optimiseFor == OptimiseFor::MaximumReturns) {}

    MinimumListResult run();

private:
    void forParts(const std::function<void(int)>& job) {
        if (st_.parts == 2)
            st_.runner->runHalves(job);
        else
            job(0);
    }
    std::int64_t counterAt(std::size_t rank) const {
        std::int64_t v = (*st_.counters[0])[rank];
        if (st_.parts == 2) v += (*st_.counters[1])[rank];
        return v;
    }
    void progress(bool timed);
    // Covers with `candidate`; fills the scores of the next place when asked.
    // False when stopped.
    bool cover(std::uint64_t candidate, bool score);
    // Takes the covered lines off the counts, or counts the remaining lines
    // afresh when there are fewer of them. False when stopped.
    bool updateCounters();
    // The rank of the subset of M numbers that most remaining lines hold.
    std::size_t seedRank() const;
    // The number for place b of the line being built (cand[0..b-1] chosen).
    int bestNextNumber(const int* cand, std::uint64_t candMask, int b) const;
    // Builds the next line from the seed; false when the run was stopped.
    bool buildLine();
    MinimumListResult finish(MinimumListResult result, bool finished, int recorded);

    // The flag of a run that nothing stops.
    static inline const std::atomic<bool> kKeepRunning{true};
    MinimumListRun::State& st_;
    const Progress& progress_;
    const std::function<void()>& countingStatistics_;
    const std::atomic<bool>& running_;
    const int k_;
    const int m_;
    const int highest_;
    const bool returns_;
    std::vector<Line> minimumList_;
    std::int64_t scores_[2][64] = {};
    std::uint64_t present_[2] = {0, 0};
    std::chrono::steady_clock::time_point lastProgress_ = std::chrono::steady_clock::now();
};

void MinimumListExecution::progress(bool timed) {
    if (!progress_.report) return;
    const auto now = std::chrono::steady_clock::now();
    if (timed && now - lastProgress_ < st_.s.progressInterval) return;
    lastProgress_ = now;
    const std::int64_t rem = st_.remainingCount();
    const std::int64_t cov = st_.initialCount - rem;
    progress_(static_cast<int>(cov * 100 / (cov + rem)),
              static_cast<std::int64_t>(minimumList_.size()));
}

bool MinimumListExecution::cover(std::uint64_t candidate, bool score) {
    bool stopped[2] = {false, false};
    forParts([&](int p) {
        std::fill(std::begin(scores_[p]), std::end(scores_[p]), 0);
        CoverResult r = coverLines(st_.remaining[p].data(), st_.remaining[p].size(), candidate, m_,
                                   score ? scores_[p] : nullptr, st_.covered[p], running_);
        stopped[p] = r.stopped;
        if (!r.stopped) st_.remaining[p].resize(r.kept);
        present_[p] = r.present;
    });
    return !stopped[0] && !stopped[1];
}

bool MinimumListExecution::updateCounters() {
    bool counted[2] = {true, true};
    forParts([&](int p) {
        if (st_.covered[p].size() > st_.remaining[p].size()) {
            st_.counters[p]->zero();
            counted[p] = countSubsets(st_.remaining[p].data(), st_.remaining[p].size(), k_, m_,
                                      st_.counters[p]->data(), +1, running_);
        } else {
            counted[p] = countSubsets(st_.covered[p].data(), st_.covered[p].size(), k_, m_,
                                      st_.counters[p]->data(), -1, running_);
        }
        st_.covered[p].clear();
    });
    return counted[0] && counted[1];
}

std::size_t MinimumListExecution::seedRank() const {
    const std::size_t length = st_.counters[0]->length();
    std::size_t seed = 1;
    std::int64_t seedCount = -1;
    for (std::size_t r = 1; r < length; ++r) {
        const std::int64_t v = counterAt(r);
        if (v > seedCount) {
            seedCount = v;
            seed = r;
        }
    }
    return seed;
}

int MinimumListExecution::bestNextNumber(const int* cand, std::uint64_t candMask, int b) const {
    int best = 0;
    if (st_.remainingCount() > 0) {
        const std::uint64_t pres = (present_[0] | present_[1]) & ~candMask;
        std::int64_t bestScore = -1;
        for (int a = 1; a <= highest_; ++a) {
            if (!(pres & (std::uint64_t{1} << a))) continue;
            std::int64_t score = 0;
            if (returns_) {
                // The subsets that do not hold a add the same to every score;
                // sum those that do: choose M - 1 of the places 0..b-1 (colex
                // over places) and add a.
                int sub[6];
                const int need = m_ - 1;
                const PlaceCombinations& pcs = placeCombinations(6, need);
                for (int q = 0; q < pcs.count; ++q) {
                    const auto& pl = pcs.places[static_cast<size_t>(q)];
                    if (pl[static_cast<size_t>(need - 1)] >= b) continue;
                    int n = 0;
                    for (int i = 0; i < need; ++i) sub[n++] = cand[pl[static_cast<size_t>(i)]];
                    sub[n++] = a;
                    sortSmall(sub, n);
                    score += counterAt(static_cast<std::size_t>(subsetRank(sub, n)));
                }
            } else {
                score = scores_[0][a] + (st_.parts == 2 ? scores_[1][a] : 0);
            }
            if (score >= bestScore) {
                bestScore = score;
                best = a;
            }
        }
    }
    if (best == 0) {
        // Nothing left to cover: the most frequent numbers not yet in the line.
        for (int i = 0; i < k_; ++i) {
            const int f = st_.mostFrequent[static_cast<size_t>(i)];
            if (!(candMask & (std::uint64_t{1} << f))) return f;
        }
    }
    return best;
}

bool MinimumListExecution::buildLine() {
    if (!updateCounters()) return false;
    int cand[6] = {0, 0, 0, 0, 0, 0};
    decodeSubsetRank(static_cast<int>(seedRank()), m_, cand);
    std::uint64_t candMask = 0;
    for (int i = 0; i < m_; ++i) candMask |= std::uint64_t{1} << cand[i];
    bool complete = cover(candMask, !returns_ && m_ < k_);
    for (int b = m_; complete && b < k_; ++b) {
        const int best = bestNextNumber(cand, candMask, b);
        cand[b] = best;
        candMask |= std::uint64_t{1} << best;
        if (st_.remainingCount() > 0) complete = cover(candMask, !returns_ && b + 1 < k_);
        if (complete) progress(true);
    }
    if (!complete) return false;
    sortSmall(cand, k_);
    Line line{};
    for (int i = 0; i < k_; ++i) line.numbers[i] = static_cast<std::uint8_t>(cand[i]);
    minimumList_.push_back(line);
    return true;
}

MinimumListResult MinimumListExecution::run() {
    MinimumListResult result;
    int recorded = 0;
    bool finished = st_.initialCount == 0;
    try {
        // The counters hold the subset counts of the remaining lines as of the
        // start of the current new line.
        forParts([&](int p) {
            countSubsets(st_.remaining[p].data(), st_.remaining[p].size(), k_, m_,
                         st_.counters[p]->data(), +1, running_);
        });
        while (!finished && running_.load()) {
            const std::int64_t c = st_.remainingCount();
            if (c == 1) {
                const std::uint64_t last =
                    st_.remaining[0].empty() ? st_.remaining[1][0] : st_.remaining[0][0];
                for (const Line& l : st_.full)
                    if (l.mask() == last) {
                        minimumList_.push_back(l);
                        break;
                    }
                st_.remaining[0].clear();
                st_.remaining[1].clear();
            } else if (c >= 2 && !buildLine()) {
                break;
            }
            const std::int64_t rem = st_.remainingCount();
            const double x = static_cast<double>(st_.initialCount - rem) * 100.0 /
                             static_cast<double>(st_.initialCount);
            if (recorded < static_cast<int>(kCoverageThresholds.size()) &&
                x >= kCoverageThresholds[static_cast<size_t>(recorded)]) {
                result.levels.push_back({x, static_cast<std::int64_t>(minimumList_.size())});
                ++recorded;
            }
            if (rem == 0) {
                finished = true;
                break;
            }
            progress(false);
        }
    } catch (const std::bad_alloc&) {
        // An allocation failure ends the run like Stop, keeping the lines built.
    }
    return finish(std::move(result), finished, recorded);
}

MinimumListResult MinimumListExecution::finish(MinimumListResult result, bool finished,
                                               int recorded) {
    result.stopped = !finished;
    result.levelIndex = finished ? recorded - 1 : -1;
    st_.remaining[0] = {};
    st_.remaining[1] = {};
    st_.covered[0] = {};
    st_.covered[1] = {};
    st_.counters[0].reset();
    st_.counters[1].reset();
    if (!st_.sorted) st_.full.sort();
    result.fullList.moveFrom(st_.full);
    result.minimumListCopy = minimumList_;
    result.reducedList.assign(minimumList_);
    if (minimumList_.empty()) return result;
    if (countingStatistics_) countingStatistics_();
    // Stop means now, also while the figures are being counted: a count over
    // the whole list would keep the window waiting for seconds on the largest
    // lists. After Stop only a small count is made; a count that Stop cuts
    // short is dropped.
    const bool stoppedBefore = !running_.load();
    const std::int64_t work = result.fullList.count() * result.reducedList.count();
    if (stoppedBefore && work > kStoppedStatsWork) {
        result.statsCounted = false;
        return result;
    }
    // The count uses the machine's cores, up to eight, not only the two of the
    // search.
    const int threads = st_.s.threads == 0 ? std::min(8, allowedCpuCount()) : st_.s.threads;
    result.stats =
        computeReductionStats(result.fullList, result.reducedList, k_, highest_, st_.runner.get(),
                              threads, stoppedBefore ? nullptr : &running_);
    if (!stoppedBefore && !running_.load()) {
        result.stats = ReductionStats{};
        result.statsCounted = false;
    }
    return result;
}

}  // namespace

MinimumListResult MinimumListRun::execute(const Progress& progress,
                                          const std::function<void()>& countingStatistics) {
    return MinimumListExecution(*state_, progress, countingStatistics).run();
}

bool MinimumListReduction::start(LineList& full, const MinimumListSettings& settings,
                                 MinimumListCallbacks callbacks, UserPrompt* prompt) {
    wait();
    run_ = MinimumListRun::prepare(full, settings, prompt);
    if (!run_) return false;
    task_.start(
        [this, counting = std::move(callbacks.countingStatistics)](Task::Control& control) {
            result_ = run_->execute(control.reporter(), counting);
            run_.reset();
        },
        std::move(static_cast<TaskCallbacks&>(callbacks)));
    return true;
}

ReductionStats chooseGuaranteeLevel(const std::vector<Line>& minimumListCopy,
                                    const std::vector<GuaranteeLevel>& levels, int index,
                                    const LineList& full, LineList& reduced, int ballsDrawn,
                                    int highestNumber) {
    const auto n = std::min<std::int64_t>(levels.at(static_cast<size_t>(index)).lineCount,
                                          static_cast<std::int64_t>(minimumListCopy.size()));
    reduced.clear();
    for (std::int64_t i = 0; i < n; ++i)
        if (!reduced.append(minimumListCopy[static_cast<size_t>(i)])) break;
    PairRunner runner;
    return computeReductionStats(full, reduced, ballsDrawn, highestNumber, &runner);
}

}  // namespace sorvanta
