#include "core/reduction/covering_search.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/base/binomial.h"

namespace sorvanta::covering {

int SearchShared::percent() const {
    double p = 0;
    const auto elapsed = std::chrono::steady_clock::now() - started;
    if (s.timeBudget.count() > 0)
        p = std::max(p, std::chrono::duration<double>(elapsed).count() /
                            std::chrono::duration<double>(s.timeBudget).count());
    if (s.stepBudget > 0)
        p = std::max(p, static_cast<double>(steps.load()) /
                            static_cast<double>(s.stepBudget * std::max(1, threads)));
    return static_cast<int>(std::clamp(p * 100.0, 0.0, 100.0));
}

void SearchShared::report(bool force) {
    if (!progress.report) return;
    std::lock_guard lock(reportMutex);
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - lastReport < s.progressInterval) return;
    lastReport = now;
    progress(percent(), bestSize.load());
}

namespace {

// One search: a covering of fixed size with its shadow (how many lines hold each
// M-number subset), the links of the shadow and the exact list of uncovered lines.
class Search {
public:
    Search(const Targets& targets, SearchShared& shared, std::uint64_t seed)
        : t_(targets),
          sh_(shared),
          k_(targets.k),
          p_(targets.p),
          m_(shared.s.numbersCorrect),
          all_(targets.numbers),
          rng_(seed),
          withNumber_(placeSubsets(k_ - 1, m_ - 1)),
          wholeSubsets_(placeSubsets(k_, m_)),
          targetSubsets_(placeSubsets(p_, m_)),
          linkPicks_(placeSubsets(k_, m_ - 2)),
          linkBase_(placeSubsets(m_, m_ - 1)),
          fromList_(shared.s.linesFromList && !targets.full),
          candidates_(shared.s.candidatesPerStep > 0                   ? shared.s.candidatesPerStep
                      : targets.indexed || targets.count <= kSmallList ? kSparseCandidates
                                                                       : kDenseCandidates) {
        counts_.assign(static_cast<std::size_t>(binomial(targets.highest, m_)), 0);
        links_.assign(static_cast<std::size_t>(binomial(targets.highest, m_ - 1)), 0);
    }

    // The best covering found from `start` (valid), `steps` moves made.
    std::vector<Mask> run(const std::vector<Mask>& start);
    std::int64_t steps() const { return steps_; }
    // The lines of the list that `blocks` leave uncovered.
    std::int64_t uncoveredCount(const std::vector<Mask>& blocks) {
        blocks_ = blocks;
        rebuildShadow();
        return extend(0, 0, 0, 1, nullptr);
    }
    // `blocks` without the lines that are not in the list, and with every line
    // of the list they leave uncovered (in rank order) added while it is.
    std::vector<Mask> completeFromList(const std::vector<Mask>& blocks) {
        blocks_.clear();
        for (Mask b : blocks)
            if (t_.contains(b)) blocks_.push_back(b);
        rebuildShadow();
        for (std::size_t w = 0; w < t_.bits.size(); ++w)
            for (Mask word = t_.bits[w]; word; word &= word - 1) {
                const Mask line =
                    maskOfRank(static_cast<std::uint32_t>(w * 64 + __builtin_ctzll(word)), p_);
                bool covered = false;
                forSubsets(line, [&](Mask s) { covered = covered || counts_[rankOf(s)] > 0; });
                if (covered) continue;
                blocks_.push_back(line);
                forSubsets(line, [&](Mask s) { addSubset(s); });
            }
        return blocks_;
    }

private:
    void addSubset(Mask s) {
        if (counts_[rankOf(s)]++ != 0) return;
        for (Mask r = s; r; r &= r - 1) {
            const Mask a = r & (~r + 1);
            links_[rankOf(s ^ a)] |= a;
        }
    }
    // True when the subset left the shadow.
    bool removeSubset(Mask s) {
        if (--counts_[rankOf(s)] != 0) return false;
        for (Mask r = s; r; r &= r - 1) {
            const Mask a = r & (~r + 1);
            links_[rankOf(s ^ a)] &= ~a;
        }
        return true;
    }
    void rebuildShadow() {
        std::fill(counts_.begin(), counts_.end(), 0);
        std::fill(links_.begin(), links_.end(), 0);
        for (Mask b : blocks_) forSubsets(b, [&](Mask s) { addSubset(s); });
    }
    template <class F>
    static void forSubsetsOf(Mask set, const std::vector<std::uint8_t>& picks, F&& f) {
        int nums[6];
        numbersOf(set, nums);
        for (std::uint8_t pick : picks) f(pickNumbers(nums, pick));
    }
    template <class F>
    void forSubsets(Mask block, F&& f) const {
        int nums[6];
        numbersOf(block, nums);
        for (std::uint8_t pick : wholeSubsets_) f(pickNumbers(nums, pick));
    }
    // The M-subsets of `block` that hold number `a` (a bit of block).
    template <class F>
    void forSubsetsWith(Mask block, Mask a, F&& f) const {
        int nums[6];
        numbersOf(block & ~a, nums);
        for (std::uint8_t pick : withNumber_) f(pickNumbers(nums, pick) | a);
    }
    // The numbers that may not join `set` once `a` is in it: those completing an
    // M-subset of the shadow with a and M - 2 numbers of set.
    Mask linkUnion(Mask set, Mask a) const {
        if (m_ == 2) return links_[rankOf(a)];
        int nums[6];
        const int n = numbersOf(set, nums);
        Mask f = 0;
        for (std::uint8_t pick : linkPicks_)
            if (pick < (1u << n)) f |= links_[rankOf(pickNumbers(nums, pick) | a)];
        return f;
    }
    // The numbers that may not join `set` (all its (M-1)-subsets' links).
    Mask forbiddenFor(Mask set) const {
        int nums[6];
        const int n = numbersOf(set, nums);
        Mask f = 0;
        for (std::uint8_t pick : linkBase_)
            if (pick < (1u << n)) f |= links_[rankOf(pickNumbers(nums, pick))];
        return f;
    }
    // The lines of the list that hold `set` and hold no M-subset of the shadow:
    // counted, and collected into `out` when given. Numbers join in ascending order
    // from `from` on.
    std::int64_t extend(Mask set, int have, Mask forbid, int from, std::vector<Mask>* out) const {
        if (have == p_) {
            if (!t_.contains(set)) return 0;
            if (out) out->push_back(set);
            return 1;
        }
        const Mask allowed = all_ & ~set & ~forbid & (~Mask{0} << from);
        if (have == p_ - 1) {
            if (t_.full && !out) return __builtin_popcountll(allowed);
            std::int64_t n = 0;
            for (Mask r = allowed; r; r &= r - 1) {
                const Mask line = set | (r & (~r + 1));
                if (!t_.contains(line)) continue;
                if (out) out->push_back(line);
                ++n;
            }
            return n;
        }
        std::int64_t n = 0;
        for (Mask r = allowed; r; r &= r - 1) {
            const Mask a = r & (~r + 1);
            n += extend(set | a, have + 1, forbid | linkUnion(set, a), __builtin_ctzll(a) + 1, out);
        }
        return n;
    }
    // The lines uncovered once `s` left the shadow.
    std::int64_t uncoveredBy(Mask s, std::vector<Mask>* out) const {
        if (!t_.indexed) return extend(s, m_, forbiddenFor(s), 1, out);
        const std::uint32_t r = rankOf(s);
        std::int64_t n = 0;
        int nums[6];
        for (std::uint32_t i = t_.first[r]; i < t_.first[r + 1]; ++i) {
            const Mask x = t_.holders[i];
            numbersOf(x, nums);
            bool covered = false;
            for (std::uint8_t pick : targetSubsets_)
                if (counts_[rankOf(pickNumbers(nums, pick))] > 0) {
                    covered = true;
                    break;
                }
            if (covered) continue;
            if (out) out->push_back(x);
            ++n;
        }
        return n;
    }

    // Replacing number u of block i by v: the lines it leaves uncovered (and
    // collects into `out`); the shadow is left changed only when `out` is given.
    std::int64_t swapLoss(std::size_t i, Mask u, Mask v, std::vector<Mask>* out) {
        const Mask b = blocks_[i];
        const Mask nb = b ^ u ^ v;
        forSubsetsWith(nb, v, [&](Mask s) { addSubset(s); });
        std::int64_t loss = 0;
        forSubsetsWith(b, u, [&](Mask s) {
            if (removeSubset(s)) loss += uncoveredBy(s, out);
        });
        if (!out) {
            forSubsetsWith(b, u, [&](Mask s) { addSubset(s); });
            forSubsetsWith(nb, v, [&](Mask s) { removeSubset(s); });
        }
        return loss;
    }
    // The same for a line replaced whole.
    std::int64_t replaceLoss(std::size_t i, Mask nb, std::vector<Mask>* out) {
        const Mask b = blocks_[i];
        forSubsets(nb, [&](Mask s) { addSubset(s); });
        std::int64_t loss = 0;
        forSubsets(b, [&](Mask s) {
            if (removeSubset(s)) loss += uncoveredBy(s, out);
        });
        if (!out) {
            forSubsets(b, [&](Mask s) { addSubset(s); });
            forSubsets(nb, [&](Mask s) { removeSubset(s); });
        }
        return loss;
    }
    std::int64_t moveLoss(std::size_t i, Mask nb, std::vector<Mask>* out) {
        const Mask b = blocks_[i];
        if (__builtin_popcountll(b ^ nb) == 2) return swapLoss(i, b & ~nb, nb & ~b, out);
        return replaceLoss(i, nb, out);
    }
    std::int64_t swapGain(Mask nb) const {
        std::int64_t g = 0;
        for (Mask x : uncovered_)
            if (__builtin_popcountll(x & nb) >= m_) ++g;
        return g;
    }
    void applyMove(std::size_t i, Mask nb) {
        std::erase_if(uncovered_, [&](Mask x) { return __builtin_popcountll(x & nb) >= m_; });
        moveLoss(i, nb, &uncovered_);
        blocks_[i] = nb;
    }
    std::int64_t removalLoss(std::size_t i, std::vector<Mask>* out) {
        const Mask b = blocks_[i];
        std::int64_t loss = 0;
        forSubsets(b, [&](Mask s) {
            if (removeSubset(s)) loss += uncoveredBy(s, out);
        });
        if (!out) forSubsets(b, [&](Mask s) { addSubset(s); });
        return loss;
    }
    void removeBlock(std::size_t i) {
        removalLoss(i, &uncovered_);
        blocks_[i] = blocks_.back();
        blocks_.pop_back();
    }
    // Takes out one of the `spread` lines whose loss uncovers the fewest lines
    // (of a sample when there are many), chosen at random.
    void takeOneOut(std::size_t spread) {
        const std::size_t n = blocks_.size();
        const std::size_t tries = std::min<std::size_t>(n, 256);
        std::vector<std::pair<std::int64_t, std::size_t>> losses;
        for (std::size_t t = 0; t < tries; ++t) {
            const std::size_t i = tries == n ? t : below(n);
            losses.emplace_back(removalLoss(i, nullptr), i);
        }
        std::sort(losses.begin(), losses.end());
        removeBlock(losses[below(std::min(spread, losses.size()))].second);
    }

    std::size_t below(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }
    double unit() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }
    Mask randomBit(Mask m) {
        int pos = static_cast<int>(below(static_cast<std::size_t>(__builtin_popcountll(m))));
        while (pos-- > 0) m &= m - 1;
        return m & (~m + 1);
    }
    // One move of the annealing at the current size.
    void step(double temperature);
    bool budgetLeft();

    const Targets& t_;
    SearchShared& sh_;
    const int k_;
    const int p_;
    const int m_;
    const Mask all_;
    std::mt19937_64 rng_;
    const std::vector<std::uint8_t> withNumber_;
    const std::vector<std::uint8_t> wholeSubsets_;
    const std::vector<std::uint8_t> targetSubsets_;
    const std::vector<std::uint8_t> linkPicks_;
    const std::vector<std::uint8_t> linkBase_;
    const bool fromList_;  // new lines only from the list
    const int candidates_;
    std::vector<std::int32_t> counts_;
    std::vector<Mask> links_;
    std::vector<Mask> blocks_;
    std::vector<Mask> uncovered_;
    std::vector<std::size_t> near_;
    std::int64_t steps_ = 0;
};

bool Search::budgetLeft() {
    const CoveringSettings& s = sh_.s;
    if (s.stepBudget > 0 && steps_ >= s.stepBudget) return false;
    if ((steps_ & 15) != 0) return true;
    if (sh_.optimum > 0 && sh_.bestSize.load(std::memory_order_relaxed) <= sh_.optimum)
        return false;
    if (!sh_.running.load(std::memory_order_relaxed)) {
        sh_.stopped = true;
        return false;
    }
    if (s.timeBudget.count() > 0 && std::chrono::steady_clock::now() - sh_.started >= s.timeBudget)
        return false;
    return true;
}

void Search::step(double temperature) {
    const Mask x = uncovered_[below(uncovered_.size())];
    // The lines closest to covering x.
    near_.clear();
    int bestOverlap = -1;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const int c = __builtin_popcountll(blocks_[i] & x);
        if (c > bestOverlap) {
            bestOverlap = c;
            near_.clear();
        }
        if (c == bestOverlap) near_.push_back(i);
    }
    // Every move that brings a number of x into one of these lines, or a sample
    // of them when there are more than the candidates per step; the best is
    // taken (ties at random). With lines only from the list, a moved line must
    // be a line of the list, and x itself may replace one of the near lines.
    std::size_t bi = 0;
    Mask bnb = 0;
    std::int64_t bestDelta = 0;
    std::size_t ties = 0;
    auto consider = [&](std::size_t i, Mask nb) {
        if (fromList_ && !t_.contains(nb)) return;
        const std::int64_t delta = moveLoss(i, nb, nullptr) - swapGain(nb);
        if (bnb == 0 || delta < bestDelta) {
            bestDelta = delta;
            bi = i;
            bnb = nb;
            ties = 1;
        } else if (delta == bestDelta && below(++ties) == 0) {
            bi = i;
            bnb = nb;
        }
    };
    const int outside = k_ - bestOverlap;  // numbers of a near line outside x, and of x outside it
    const auto pool = static_cast<std::int64_t>(near_.size()) * outside * outside;
    if (pool <= candidates_) {
        for (std::size_t i : near_)
            for (Mask ru = blocks_[i] & ~x; ru; ru &= ru - 1)
                for (Mask rv = x & ~blocks_[i]; rv; rv &= rv - 1)
                    consider(i, blocks_[i] ^ (ru & (~ru + 1)) ^ (rv & (~rv + 1)));
    } else {
        for (int c = 0; c < candidates_; ++c) {
            const std::size_t i = near_[below(near_.size())];
            const Mask b = blocks_[i];
            consider(i, b ^ randomBit(b & ~x) ^ randomBit(x & ~b));
        }
    }
    if (fromList_) {
        const int tries = std::min<int>(static_cast<int>(near_.size()), 4);
        for (int c = 0; c < tries; ++c) consider(near_[below(near_.size())], x);
    }
    if (bnb == 0) return;
    if (bestDelta <= 0 || unit() < std::exp(-static_cast<double>(bestDelta) / temperature))
        applyMove(bi, bnb);
}

std::vector<Mask> Search::run(const std::vector<Mask>& start) {
    // The temperature is in lines left uncovered: a move that uncovers one more
    // line than it covers is taken with probability e^(-1/T).
    constexpr double kStartTemperature = 1.0;
    constexpr double kCooling = 0.9998;
    constexpr double kLowestTemperature = 0.05;
    std::vector<Mask> best = start;
    blocks_ = start;
    rebuildShadow();
    uncovered_.clear();
    std::size_t spread = 1;  // grows while a size resists
    while (true) {
        if (uncovered_.empty()) {
            if (blocks_.size() < best.size()) {
                best = blocks_;
                spread = 1;
                std::int64_t shared = sh_.bestSize.load();
                while (static_cast<std::int64_t>(best.size()) < shared &&
                       !sh_.bestSize.compare_exchange_weak(
                           shared, static_cast<std::int64_t>(best.size()))) {
                }
                sh_.report(true);
            }
            if (blocks_.size() <= 1) break;
            takeOneOut(spread);
        }
        double temperature = kStartTemperature;
        std::size_t fewest = uncovered_.size();
        std::int64_t since = 0;
        bool out = false;
        while (!uncovered_.empty()) {
            if (!budgetLeft()) {
                out = true;
                break;
            }
            step(temperature);
            ++steps_;
            sh_.steps.fetch_add(1, std::memory_order_relaxed);
            if ((steps_ & 255) == 0) sh_.report(false);
            temperature = std::max(kLowestTemperature, temperature * kCooling);
            if (uncovered_.size() < fewest) {
                fewest = uncovered_.size();
                since = 0;
            } else if (++since >= sh_.s.stagnationSteps) {
                break;
            }
        }
        if (out) break;
        if (!uncovered_.empty()) {
            // Stuck at this size: back to the best covering, another line out.
            blocks_ = best;
            rebuildShadow();
            uncovered_.clear();
            spread = std::min(spread * 2, best.size());
        }
    }
    return best;
}

}  // namespace

SearchRun searchCovering(const Targets& targets, SearchShared& shared, std::uint64_t seed,
                         const std::vector<Mask>& start) {
    Search search(targets, shared, seed);
    SearchRun run;
    run.best = search.run(start);
    run.steps = search.steps();
    return run;
}

std::int64_t uncoveredLines(const Targets& targets, SearchShared& shared,
                            const std::vector<Mask>& blocks) {
    Search check(targets, shared, 0);
    return check.uncoveredCount(blocks);
}

std::vector<Mask> completeFromList(const Targets& targets, SearchShared& shared,
                                   const std::vector<Mask>& blocks) {
    Search check(targets, shared, 0);
    return check.completeFromList(blocks);
}

}  // namespace sorvanta::covering
