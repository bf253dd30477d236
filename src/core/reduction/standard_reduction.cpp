#include "core/reduction/standard_reduction.h"

#include <algorithm>
#include <memory>
#include <new>

#include "core/reduction/line_shuffle.h"
#include "core/reduction/pair_runner.h"
#include "core/reduction/reduction_random.h"
#include "core/reduction/reduction_stats.h"
#include "core/reduction/subset_index.h"

namespace sorvanta {

namespace {

// How often the inner loops look at the stop flag: a few thousand lines, so
// that Stop is seen within milliseconds on any list.
constexpr std::int64_t kStopLines = 4096;

// When a report is due besides those of the shown passes.
class ProgressClock {
public:
    explicit ProgressClock(std::chrono::milliseconds interval) : interval_(interval) {}
    bool due() const {
        return interval_.count() > 0 && std::chrono::steady_clock::now() - last_ >= interval_;
    }
    void reported() {
        if (interval_.count() > 0) last_ = std::chrono::steady_clock::now();
    }

private:
    std::chrono::milliseconds interval_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// One pass's scans: the list being built and the subset counters that answer
// coveredBy for it. Each thread that runs passes has its own.
class Scanner {
public:
    Scanner(const StandardReductionSettings& s, bool severalLevels)
        : m_(s.numbersCorrect),
          severalLevels_(severalLevels),
          index_(s.highestNumber, s.ballsDrawn,
                 severalLevels ? (1u << (m_ - 1)) | (1u << m_) | (1u << (m_ + 1)) : (1u << m_)) {}

    // Appends each line of `lines` (walked backwards or forwards) to the list unless
    // the list already covers it at (m, n). False when stopped at a checkpoint.
    // The pass bar is reported at the checkpoints of a shown pass, and of any pass
    // when `clock` says a report is due.
    bool scan(const std::vector<Line>& lines, bool backward, int m, int n, bool show,
              const std::function<void(int)>* passBar, const ProgressClock* clock,
              const std::atomic<bool>& running) {
        const auto count = static_cast<std::int64_t>(lines.size());
        const std::int64_t step = count / 20 + 1;
        for (std::int64_t i = 0; i < count; ++i) {
            const Line& x = lines[static_cast<size_t>(backward ? count - 1 - i : i)];
            if (!covered(x, m, n)) {
                work_.push_back(x);
                index_.add(x);
            }
            if ((i + 1) % step == 0 && passBar && (show || (clock && clock->due())))
                (*passBar)(static_cast<int>((i + 1) * 100 / count));
            if ((i + 1) % kStopLines == 0 && !running.load(std::memory_order_relaxed)) return false;
        }
        if (!running.load(std::memory_order_relaxed)) return false;
        if (show && passBar) (*passBar)(100);
        return true;
    }

    // Hands over the list built so far and starts a new one.
    std::vector<Line> take() {
        index_.removeAll(work_);
        std::vector<Line> out = std::move(work_);
        work_.clear();
        return out;
    }

private:
    bool covered(const Line& x, int m, int n) const {
        if (!severalLevels_) return index_.containsAnySubset(x, m);
        if (index_.containsAnySubset(x, m + 1)) return true;
        // No line shares more than m numbers, so each one sharing m counts once.
        return index_.sumOverSubsets(x, m) >= n;
    }

    int m_;
    bool severalLevels_;
    SubsetIndex index_;
    std::vector<Line> work_;
};

struct PassOutput {
    std::vector<std::vector<Line>> candidates;  // in the order they were completed
    bool complete = false;
};

class Run {
public:
    Run(const StandardReductionSettings& s, const StandardReductionCallbacks& cb,
        const std::atomic<bool>& running)
        : s_(s),
          cb_(cb),
          running_(running),
          severalLevels_(s.winningEntries > 1 || s.optimiseFor == OptimiseFor::MaximumReturns),
          levels_(s.optimiseFor == OptimiseFor::MaximumReturns ? 2 * s.winningEntries
                                                               : s.winningEntries),
          runner_(s.threads),
          clock_(s.progressInterval) {
        if (cb_.progress) {
            passBar_ = [this](int p) {
                clock_.reported();
                cb_.progress(ReductionBar::Pass, p);
            };
            // While a candidate is judged against a long list: the pass bar again
            // (its scans are done), when a report is due.
            statsTick_ = [this] {
                if (clock_.due()) passBar_(100);
            };
        }
    }

    void execute(std::vector<Line>& lines, StandardReductionResult& result) {
        lines_ = &lines;
        if (lines.empty()) return;
        ReductionRandom random(s_.seed);
        const int total = s_.passes;
        int remaining = total;
        const int every = total / 101 + 1;
        int highestOverall = 0;
        scanners_[0] = std::make_unique<Scanner>(s_, severalLevels_);
        if (runner_.parallel() && total >= 2)
            scanners_[1] = std::make_unique<Scanner>(s_, severalLevels_);
        try {
            while (running_.load() && remaining >= 1) {
                // Two passes side by side when there is a second core: the first on a
                // copy of the list after its shuffle, the second on the list shuffled
                // once more. Their candidates are judged in pass order.
                const bool pair = scanners_[1] && remaining >= 2;
                const bool show[2] = {remaining % every == 0, (remaining - 1) % every == 0};
                PassOutput out[2];
                if (!shuffleLines(lines, random, &running_)) break;
                if (pair) {
                    if (!copyLines(lines, first_) || !shuffleLines(lines, random, &running_)) break;
                    runner_.run([&] { pass(lines, *scanners_[1], show[1], false, out[1]); },
                                [&] { pass(first_, *scanners_[0], show[0], true, out[0]); });
                } else {
                    pass(lines, *scanners_[0], show[0], true, out[0]);
                }
                bool stop = false;
                for (int p = 0; p < (pair ? 2 : 1) && !stop; ++p) {
                    for (auto& candidate : out[p].candidates) evaluate(candidate);
                    if (!out[p].complete) {
                        stop = true;
                        break;
                    }
                    --remaining;
                    ++result.passesCompleted;
                    const int overall = (total - remaining) * 100 / total;
                    if (overall > highestOverall) {
                        highestOverall = overall;
                        if ((show[p] || clock_.due()) && cb_.progress) {
                            clock_.reported();
                            cb_.progress(ReductionBar::Overall, overall);
                        }
                    }
                }
                if (stop) break;
            }
        } catch (const std::bad_alloc&) {
            result.stopped = true;  // the best list so far is kept
        }
        if (remaining >= 1) result.stopped = true;
        result.stats = bestStats_;
        std::sort(best_.begin(), best_.end());
        if (!result.reducedList.assign(best_)) result.reducedList.clear();
    }

private:
    // `to` becomes a copy of `from` (its memory kept from pass to pass); false
    // when stopped on the way.
    bool copyLines(const std::vector<Line>& from, std::vector<Line>& to) const {
        constexpr std::size_t kChunk = std::size_t{1} << 16;
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); i += kChunk) {
            if (!running_.load(std::memory_order_relaxed)) return false;
            const std::size_t end = std::min(from.size(), i + kChunk);
            std::copy(from.begin() + static_cast<std::ptrdiff_t>(i),
                      from.begin() + static_cast<std::ptrdiff_t>(end),
                      to.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return true;
    }

    void pass(const std::vector<Line>& lines, Scanner& sc, bool show, bool report,
              PassOutput& out) {
        const std::function<void(int)>* bar = report && passBar_ ? &passBar_ : nullptr;
        const ProgressClock* clock = report ? &clock_ : nullptr;
        if (show && bar) (*bar)(0);
        const int m = s_.numbersCorrect;
        if (!severalLevels_) {
            if (!sc.scan(lines, true, m, 1, show, bar, clock, running_)) return;
            out.candidates.push_back(sc.take());
            if (show && bar) (*bar)(0);
            if (!sc.scan(lines, false, m, 1, show, bar, clock, running_)) return;
            out.candidates.push_back(sc.take());
            out.complete = true;
            return;
        }
        for (int n = 1; n <= levels_; ++n) {
            if (n > 1 && show && bar) (*bar)(0);
            if (!sc.scan(lines, true, m - 1, n, show, bar, clock, running_)) {
                sc.take();
                return;
            }
            if (show && bar) (*bar)(0);
            if (!sc.scan(lines, false, m, n, show, bar, clock, running_)) {
                sc.take();
                return;
            }
        }
        out.candidates.push_back(sc.take());
        out.complete = true;
    }

    // Keeps `candidate` as the best list when it is better.
    void evaluate(std::vector<Line>& candidate) {
        const int m = s_.numbersCorrect;
        const bool returns = s_.optimiseFor == OptimiseFor::MaximumReturns;
        const auto size = static_cast<std::int64_t>(candidate.size());
        const auto bestSize = static_cast<std::int64_t>(best_.size());
        ReductionStats s;
        bool better = false;
        // A candidate whose count Stop cut short is not judged.
        if (best_.empty()) {
            s = stats(candidate);
            if (!running_.load()) {
                candidate.clear();
                return;
            }
            better = true;
        } else {
            int decided = 0;  // 1 better, -1 not better
            if (returns || size <= bestSize) {
                s = stats(candidate);
                if (!running_.load()) {
                    candidate.clear();
                    return;
                }
                if (returns) {
                    const std::int64_t a = s.guaranteed[static_cast<size_t>(m - 2)] * bestSize;
                    const std::int64_t b = bestStats_.guaranteed[static_cast<size_t>(m - 2)] * size;
                    decided = a > b ? 1 : a < b ? -1 : 0;
                }
            }
            if (decided == 0) {
                if (size > bestSize) {
                    decided = -1;
                } else if (size < bestSize) {
                    decided = 1;
                } else {
                    for (int j = 5; j >= 2 && decided == 0; --j) {
                        const auto a = s.guaranteed[static_cast<size_t>(j - 2)];
                        const auto b = bestStats_.guaranteed[static_cast<size_t>(j - 2)];
                        decided = a > b ? 1 : a < b ? -1 : 0;
                    }
                    if (decided == 0)
                        decided = s.bestMatch[static_cast<size_t>(m - 1)] >
                                          bestStats_.bestMatch[static_cast<size_t>(m - 1)]
                                      ? 1
                                      : -1;
                }
            }
            better = decided > 0;
        }
        if (better) {
            best_ = std::move(candidate);
            bestStats_ = s;
            if (cb_.bestChanged) cb_.bestChanged(static_cast<std::int64_t>(best_.size()), s);
        }
        candidate.clear();
    }

    ReductionStats stats(const std::vector<Line>& candidate) {
        return computeReductionStats(*lines_, candidate, s_.ballsDrawn, s_.highestNumber, &runner_,
                                     StatsMethod::Auto, &scratch_, &statsTick_, &running_);
    }

    const StandardReductionSettings& s_;
    const StandardReductionCallbacks& cb_;
    const std::atomic<bool>& running_;
    bool severalLevels_;
    int levels_;
    PairRunner runner_;
    ProgressClock clock_;
    StatsScratch scratch_;
    std::function<void(int)> passBar_;
    std::function<void()> statsTick_;
    std::unique_ptr<Scanner> scanners_[2];
    std::vector<Line> first_;  // the first of two passes side by side works on this copy
    const std::vector<Line>* lines_ = nullptr;
    std::vector<Line> best_;
    ReductionStats bestStats_;
};

}  // namespace

StandardReductionResult runStandardReduction(LineList& full,
                                             const StandardReductionSettings& settings,
                                             const StandardReductionCallbacks& callbacks,
                                             const std::atomic<bool>& running) {
    StandardReductionResult result;
    std::vector<Line> lines = full.toVector();
    // A sorted list (a build's, a saved set's) is given back as it came, so that
    // the end of a run, stopped or not, does not sort the whole list again.
    const bool sorted = std::is_sorted(lines.begin(), lines.end());
    if (!sorted) full.clear();
    {
        Run run(settings, callbacks, running);
        run.execute(lines, result);
    }
    if (sorted) {
        result.fullList.moveFrom(full);
        return result;
    }
    std::sort(lines.begin(), lines.end());
    result.fullList.assign(lines);
    return result;
}

void StandardReduction::start(LineList& full, const StandardReductionSettings& settings,
                              StandardReductionCallbacks callbacks,
                              std::function<void()> finished) {
    wait();
    input_.moveFrom(full);
    TaskCallbacks reports;
    reports.finished = std::move(finished);
    task_.start(
        [this, settings, callbacks = std::move(callbacks)](Task::Control& control) {
            result_ = runStandardReduction(input_, settings, callbacks, control.flag());
        },
        std::move(reports));
}

ReductionOutcome reductionOutcome(std::int64_t fullCount, std::int64_t reducedCount) {
    if (reducedCount == 0) return ReductionOutcome::NothingFound;
    if (reducedCount == fullCount) return ReductionOutcome::CannotReduce;
    return ReductionOutcome::Reduced;
}

}  // namespace sorvanta
