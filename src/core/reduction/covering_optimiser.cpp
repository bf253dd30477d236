#include "core/reduction/covering_optimiser.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>
#include <random>
#include <thread>

#include "core/base/cpu_count.h"
#include "core/reduction/reduction_random.h"

namespace sorvanta {

namespace {

using Mask = std::uint64_t;

// C(n, t) for n = 0..63, t = 0..7.
struct Binomials {
    std::uint32_t c[64][8] = {};
    Binomials() {
        for (int n = 0; n < 64; ++n) {
            c[n][0] = 1;
            for (int t = 1; t < 8; ++t)
                c[n][t] = n == 0 ? 0
                                 : static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                       std::uint64_t{c[n - 1][t - 1]} + c[n - 1][t], 0xffffffffu));
        }
    }
};
const Binomials& binomials() {
    static const Binomials kB;
    return kB;
}

// The colexicographic rank of the set of numbers in `mask` (bit a for number a),
// from 0 to C(P, size) - 1.
inline std::uint32_t rankOf(Mask mask) {
    const Binomials& b = binomials();
    std::uint32_t r = 0;
    int i = 1;
    while (mask) {
        const int a = __builtin_ctzll(mask);
        mask &= mask - 1;
        r += b.c[a - 1][i++];
    }
    return r;
}

// The subsets of a given size of a set's places, as masks of places.
std::vector<std::uint8_t> placeSubsets(int places, int size) {
    std::vector<std::uint8_t> out;
    for (unsigned m = 0; m < (1u << places); ++m)
        if (__builtin_popcount(m) == size) out.push_back(static_cast<std::uint8_t>(m));
    return out;
}

// The subset of `numbers` (a set's numbers, ascending) chosen by the places in `pick`.
inline Mask pickNumbers(const int* numbers, unsigned pick) {
    Mask m = 0;
    while (pick) {
        m |= Mask{1} << numbers[__builtin_ctz(pick)];
        pick &= pick - 1;
    }
    return m;
}

inline int numbersOf(Mask mask, int* out) {
    int n = 0;
    while (mask) {
        out[n++] = __builtin_ctzll(mask);
        mask &= mask - 1;
    }
    return n;
}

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

// At most this many (subset, line) entries in the index of a sparse list.
constexpr std::int64_t kIndexLimit = std::int64_t{1} << 24;

// The set of `size` numbers whose colexicographic rank is `rank`.
Mask lineOfRank(std::uint32_t rank, int size) {
    const Binomials& b = binomials();
    Mask m = 0;
    for (int i = size; i >= 1; --i) {
        int a = i - 1;
        while (b.c[a + 1][i] <= rank) ++a;
        rank -= b.c[a][i];
        m |= Mask{1} << (a + 1);
    }
    return m;
}

bool validSettings(const CoveringSettings& s) {
    return (s.ballsDrawn == 5 || s.ballsDrawn == 6) && s.highestNumber > s.ballsDrawn &&
           s.highestNumber <= 60 && s.numbersCorrect >= 2 && s.numbersCorrect <= s.ballsDrawn &&
           s.numbersCorrect <= 5 && s.candidatesPerStep >= 0;
}

bool validLine(Mask m, const CoveringSettings& s) {
    const Mask all = ((Mask{1} << (s.highestNumber + 1)) - 1) & ~Mask{1};
    return (m & ~all) == 0 && __builtin_popcountll(m) == s.ballsDrawn;
}

// Shared between the workers: the best size for the progress reports.
struct Shared {
    Shared(const CoveringSettings& settings, const CoveringCallbacks& cb,
           const std::atomic<bool>& flag, std::chrono::steady_clock::time_point start)
        : s(settings), callbacks(cb), running(flag), started(start) {}
    const CoveringSettings& s;
    const CoveringCallbacks& callbacks;
    const std::atomic<bool>& running;
    std::chrono::steady_clock::time_point started;
    std::int64_t startSize = 0;
    std::atomic<std::int64_t> bestSize{0};
    std::atomic<std::int64_t> steps{0};
    std::atomic<bool> stopped{false};  // the caller's flag was found cleared
    std::mutex reportMutex;
    std::chrono::steady_clock::time_point lastReport;

    int percent() const {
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
    void report(bool force) {
        if (!callbacks.progress) return;
        std::lock_guard lock(reportMutex);
        const auto now = std::chrono::steady_clock::now();
        if (!force && now - lastReport < s.progressInterval) return;
        lastReport = now;
        CoveringProgress p;
        p.startSize = startSize;
        p.bestSize = bestSize.load();
        p.steps = steps.load();
        p.percent = percent();
        callbacks.progress(p);
    }
    int threads = 1;
};

// One search: a covering of fixed size with its shadow (how many lines hold each
// M-number subset), the links of the shadow and the exact list of uncovered lines.
class Search {
public:
    Search(const Targets& targets, Shared& shared, std::uint64_t seed)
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
        const Binomials& b = binomials();
        counts_.assign(b.c[targets.highest][m_], 0);
        links_.assign(b.c[targets.highest][m_ - 1], 0);
    }

    // The best covering found from `start` (valid), `steps` moves made. With
    // `patience`, the search also ends after that many sizes in a row resisted.
    std::vector<Mask> run(const std::vector<Mask>& start, std::int64_t patience = 0);
    // A covering of every line of the (whole) space: each line left uncovered,
    // in rank order, becomes a line filled up with the numbers used least.
    std::vector<Mask> firstFit() {
        blocks_.clear();
        rebuildShadow();
        std::vector<Mask> open;
        extend(0, 0, 0, 1, &open);
        int uses[64] = {};
        for (Mask x : open) {
            bool covered = false;
            forSubsetsOf(x, targetSubsets_,
                         [&](Mask s) { covered = covered || counts_[rankOf(s)] > 0; });
            if (covered) continue;
            Mask b = x;
            while (__builtin_popcountll(b) < k_) {
                Mask pick = 0;
                for (Mask r = all_ & ~b; r; r &= r - 1) {
                    const Mask a = r & (~r + 1);
                    if (pick == 0 || uses[__builtin_ctzll(a)] < uses[__builtin_ctzll(pick)])
                        pick = a;
                }
                b |= pick;
            }
            for (Mask r = b; r; r &= r - 1) ++uses[__builtin_ctzll(r)];
            blocks_.push_back(b);
            forSubsets(b, [&](Mask s) { addSubset(s); });
        }
        return blocks_;
    }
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
                    lineOfRank(static_cast<std::uint32_t>(w * 64 + __builtin_ctzll(word)), p_);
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
    Shared& sh_;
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

std::vector<Mask> Search::run(const std::vector<Mask>& start, std::int64_t patience) {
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
    std::int64_t resisted = 0;
    while (true) {
        if (uncovered_.empty()) {
            if (blocks_.size() < best.size()) {
                best = blocks_;
                spread = 1;
                resisted = 0;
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
            ++resisted;
            if (patience > 0 && resisted >= patience) break;
        }
    }
    return best;
}

// A covering of the t-subsets of the points 1..n by blocks of k points (n > k,
// at most 24 points): the Schönheim bound first, then one size more at a time,
// each size tried by annealing over single-point moves (cost: the t-subsets no
// block holds); a greedy covering when no smaller one turns up. The same
// blocks on every run.
std::vector<Mask> smallCovering(int n, int k, int t, const std::atomic<bool>& running) {
    const Binomials& bin = binomials();
    const Mask points = ((Mask{1} << (n + 1)) - 1) & ~Mask{1};
    const auto tsets = static_cast<std::size_t>(bin.c[n][t]);
    const std::vector<std::uint8_t> picks = placeSubsets(k, t);
    std::vector<std::int32_t> count(tsets, 0);
    auto forTSets = [&](Mask block, auto&& f) {
        int nums[6];
        numbersOf(block, nums);
        for (std::uint8_t pick : picks) f(rankOf(pickNumbers(nums, pick)));
    };
    // The greedy covering: each t-subset left uncovered, in rank order, grows
    // into a block point by point, taking the point that covers most.
    std::vector<Mask> greedy;
    for (std::uint32_t r = 0; r < tsets; ++r) {
        if (count[r] > 0) continue;
        Mask block = lineOfRank(r, t);
        for (int size = t; size < k; ++size) {
            Mask bestPoint = 0;
            int bestGain = -1;
            for (Mask rest = points & ~block; rest; rest &= rest - 1) {
                const Mask a = rest & (~rest + 1);
                int gain = 0;
                int nums[6];
                numbersOf(block, nums);
                for (std::uint8_t pick : placeSubsets(size, t - 1))
                    if (count[rankOf(pickNumbers(nums, pick) | a)] == 0) ++gain;
                if (gain > bestGain) {
                    bestGain = gain;
                    bestPoint = a;
                }
            }
            block |= bestPoint;
        }
        greedy.push_back(block);
        forTSets(block, [&](std::uint32_t q) { ++count[q]; });
    }
    // The Schönheim bound: ceil(n/k ceil((n-1)/(k-1) ... ceil((n-t+1)/(k-t+1)))).
    std::int64_t bound = 1;
    for (int i = t - 1; i >= 0; --i) bound = ((n - i) * bound + (k - i) - 1) / (k - i);
    std::mt19937_64 rng(0x5eed0000u + static_cast<unsigned>(n * 100 + k * 10 + t));
    auto below = [&](std::size_t m) { return static_cast<std::size_t>(rng() % m); };
    auto randomBit = [&](Mask m) {
        int pos = static_cast<int>(below(static_cast<std::size_t>(__builtin_popcountll(m))));
        while (pos-- > 0) m &= m - 1;
        return m & (~m + 1);
    };
    constexpr std::int64_t kMovesPerSize = 60000;
    for (auto size = static_cast<std::size_t>(bound); size < greedy.size(); ++size) {
        if (!running.load(std::memory_order_relaxed)) break;
        std::vector<Mask> blocks(size);
        std::fill(count.begin(), count.end(), 0);
        for (Mask& b : blocks) {
            b = 0;
            while (__builtin_popcountll(b) < k) b |= randomBit(points & ~b);
            forTSets(b, [&](std::uint32_t q) { ++count[q]; });
        }
        std::int64_t cost = 0;
        for (std::int32_t c : count) cost += c == 0;
        double temperature = 0.6;
        for (std::int64_t move = 0; move < kMovesPerSize && cost > 0; ++move) {
            // An uncovered t-subset, from a random place on.
            std::size_t r = below(tsets);
            while (count[r] != 0) r = r + 1 == tsets ? 0 : r + 1;
            const Mask x = lineOfRank(static_cast<std::uint32_t>(r), t);
            const std::size_t i = below(size);
            const Mask b = blocks[i];
            if ((x & ~b) == 0) continue;
            const Mask nb = b ^ randomBit(b & ~x) ^ randomBit(x & ~b);
            std::int64_t delta = 0;
            forTSets(b, [&](std::uint32_t q) { delta += --count[q] == 0; });
            forTSets(nb, [&](std::uint32_t q) { delta -= count[q]++ == 0; });
            if (delta <= 0 || static_cast<double>(rng() >> 11) * 0x1.0p-53 <
                                  std::exp(-static_cast<double>(delta) / temperature)) {
                blocks[i] = nb;
                cost += delta;
            } else {
                forTSets(nb, [&](std::uint32_t q) { --count[q]; });
                forTSets(b, [&](std::uint32_t q) { ++count[q]; });
            }
            temperature = std::max(0.05, temperature * 0.9999);
        }
        if (cost == 0) return blocks;
    }
    return greedy;
}

// The group construction (see the header): the numbers of `numbers` split into
// G = (k - 1) / (t - 1) runs of consecutive numbers with sizes chosen so that
// the small coverings of the runs add up to the fewest lines; lines of a run
// shorter than k are filled with the lowest numbers outside them. Empty when
// no split with small enough groups exists.
std::vector<Mask> groupConstruction(Mask numbers, int k, int t, const std::atomic<bool>& running) {
    const int groups = (k - 1) / (t - 1);
    const int total = __builtin_popcountll(numbers);
    if (groups < 2 || total <= k) return {};
    constexpr int kLargestGroup = 24;
    constexpr std::uint32_t kMostSubsets = 1200;
    const int largest = std::min({kLargestGroup, total, (total + groups - 1) / groups + 2});
    constexpr std::int64_t kNone = std::int64_t{1} << 40;
    std::vector<std::vector<Mask>> small(static_cast<std::size_t>(largest) + 1);
    std::vector<std::int64_t> f(static_cast<std::size_t>(largest) + 1, kNone);
    for (int n = 0; n <= largest; ++n) {
        if (n < t) {
            f[static_cast<std::size_t>(n)] = 0;
        } else if (n <= k) {
            small[static_cast<std::size_t>(n)] = {((Mask{1} << (n + 1)) - 1) & ~Mask{1}};
            f[static_cast<std::size_t>(n)] = 1;
        } else if (binomials().c[n][t] <= kMostSubsets) {
            small[static_cast<std::size_t>(n)] = smallCovering(n, k, t, running);
            f[static_cast<std::size_t>(n)] =
                static_cast<std::int64_t>(small[static_cast<std::size_t>(n)].size());
        }
    }
    // cost[j][s]: the fewest lines for j groups of s numbers; size[j][s] the last group's.
    const auto width = static_cast<std::size_t>(total) + 1;
    std::vector<std::vector<std::int64_t>> cost(static_cast<std::size_t>(groups) + 1,
                                                std::vector<std::int64_t>(width, kNone));
    std::vector<std::vector<int>> last(static_cast<std::size_t>(groups) + 1,
                                       std::vector<int>(width, 0));
    cost[0][0] = 0;
    for (std::size_t j = 1; j <= static_cast<std::size_t>(groups); ++j)
        for (std::size_t s = 0; s < width; ++s)
            for (int n = 0; n <= largest && static_cast<std::size_t>(n) <= s; ++n) {
                const std::int64_t c =
                    cost[j - 1][s - static_cast<std::size_t>(n)] + f[static_cast<std::size_t>(n)];
                if (c < cost[j][s]) {
                    cost[j][s] = c;
                    last[j][s] = n;
                }
            }
    if (cost[static_cast<std::size_t>(groups)][width - 1] >= kNone) return {};
    int nums[64];
    numbersOf(numbers, nums);
    std::vector<Mask> out;
    std::size_t s = width - 1;
    int next = 0;  // the first number of the next group
    for (std::size_t j = static_cast<std::size_t>(groups); j >= 1; --j) {
        const int n = last[j][s];
        for (Mask block : small[static_cast<std::size_t>(n)]) {
            Mask line = 0;
            for (Mask r = block; r; r &= r - 1)
                line |= Mask{1} << nums[next + __builtin_ctzll(r) - 1];
            for (int i = 0; __builtin_popcountll(line) < k; ++i) line |= Mask{1} << nums[i];
            out.push_back(line);
        }
        next += n;
        s -= static_cast<std::size_t>(n);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::uint64_t workerSeed(std::uint32_t seed, int worker);

// A part of the two-part construction: lines of k of `numbers` such that
// every p-subset of them shares at least M numbers with a line, by the same
// search from a first-fit start on a budget of its own, reported as progress
// of the whole run.
std::vector<Mask> partDesign(const CoveringSettings& base, Mask numbers, int p, std::int64_t steps,
                             std::chrono::milliseconds time, std::uint64_t seed, Shared& whole) {
    // With no budget, the part ends once this many sizes in a row resisted.
    constexpr std::int64_t kPatience = 60;
    CoveringSettings s = base;
    s.stepBudget = steps;
    s.timeBudget = time;
    s.candidatesPerStep = 0;
    s.linesFromList = false;
    CoveringCallbacks cb;
    cb.progress = [&whole](const CoveringProgress&) { whole.report(false); };
    Targets targets;
    targets.k = base.ballsDrawn;
    targets.p = p;
    targets.highest = base.highestNumber;
    targets.full = true;
    targets.numbers = numbers;
    Shared shared(s, cb, whole.running, std::chrono::steady_clock::now());
    Search search(targets, shared, seed);
    const std::vector<Mask> start = search.firstFit();
    shared.startSize = static_cast<std::int64_t>(start.size());
    shared.bestSize = shared.startSize;
    std::vector<Mask> best = search.run(start, steps > 0 || time.count() > 0 ? 0 : kPatience);
    if (shared.stopped) whole.stopped = true;
    return best;
}

constexpr int kSteinerPoints = 22;
constexpr std::int64_t kSteinerBlocks = 77;
// Below 40 numbers the upper part is too small for the 77 lines to pay.
constexpr int kSteinerFrom = 40;

// The Steiner system S(3,6,22): 77 blocks of six of the points 0..21 holding
// every triple exactly once. The octads (weight-8 words) of the extended binary
// Golay code form S(5,8,24); those holding points 22 and 23, without them, are
// the blocks.
std::vector<Mask> steinerBlocks22() {
    // The [23,12] Golay code: the multiples of g(x) = 1 + x^2 + x^4 + x^5 + x^6 +
    // x^10 + x^11, spanned by its first twelve shifts.
    constexpr std::uint32_t kGenerator = 0b110001110101u;
    std::vector<Mask> blocks;
    for (std::uint32_t message = 0; message < (1u << 12); ++message) {
        std::uint32_t word = 0;
        for (int i = 0; i < 12; ++i)
            if ((message >> i) & 1) word ^= kGenerator << i;
        if (__builtin_popcount(word) & 1) word |= 1u << 23;  // the parity point
        const std::uint32_t pair = (1u << 22) | (1u << 23);
        if (__builtin_popcount(word) == 8 && (word & pair) == pair) blocks.push_back(word & ~pair);
    }
    return blocks;
}

// The two-part construction for M >= 3 (2M at most balls drawn + 1): the
// numbers split into a lower part A and an upper part B; the lines cover every
// M-subset of A (M correct for every line with M numbers in A) and every
// (k + 1 - M)-subset of B with M numbers (every other line has that many in B).
// For 6 balls and 3 correct, A is 22 numbers covered by the Steiner system
// S(3,6,22) (77 lines, as in the best known 6/49 design, 22 + 27); otherwise A
// holds 45 % of the numbers (half when both parts cover subsets of the same
// size). The searched parts share 60 % of a time budget (B twice A's share
// when both are searched) and take 40 moves per step of a step budget.
std::vector<Mask> twoPartConstruction(const CoveringSettings& s, Mask numbers, std::uint64_t seed,
                                      Shared& whole) {
    const int k = s.ballsDrawn;
    const int m = s.numbersCorrect;
    const int pa = m;
    const int pb = k + 1 - m;
    const int total = __builtin_popcountll(numbers);
    const bool steiner = k == 6 && m == 3 && total >= kSteinerFrom;
    const int a = steiner ? kSteinerPoints : pa == pb ? total / 2 : (total * 45 + 50) / 100;
    if (m < 3 || pb < m || a <= k || total - a <= k) return {};
    int nums[64];
    numbersOf(numbers, nums);
    Mask lower = 0;
    for (int i = 0; i < a; ++i) lower |= Mask{1} << nums[i];
    constexpr std::int64_t kPartStepsPerStep = 40;
    const std::int64_t steps = s.stepBudget * kPartStepsPerStep;
    const auto share = s.timeBudget * 6 / 10;
    std::vector<Mask> out;
    if (steiner) {
        for (Mask block : steinerBlocks22()) {
            Mask line = 0;
            for (Mask r = block; r; r &= r - 1) line |= Mask{1} << nums[__builtin_ctzll(r)];
            out.push_back(line);
        }
    } else {
        out = partDesign(s, lower, pa, steps, share / 3, workerSeed(seed, 1000), whole);
    }
    if (!whole.running.load()) return {};
    const std::vector<Mask> upper =
        partDesign(s, numbers & ~lower, pb, steps, steiner ? share : share - share / 3,
                   workerSeed(seed, 1001), whole);
    if (!whole.running.load()) return {};
    out.insert(out.end(), upper.begin(), upper.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// A hopeful size of the two-part construction over `used` numbers (no bound):
// for 6 balls and 3 correct the Steiner system's 77 lines and about three
// lines per number of the upper part (it reaches 107 for 27 numbers); none
// (no limit) otherwise, where the construction is tried on dense lists only.
std::int64_t likelyConstructionSize(const CoveringSettings& s, int used) {
    constexpr std::int64_t kNoEstimate = std::int64_t{1} << 40;
    if (s.ballsDrawn != 6 || s.numbersCorrect != 3 || used < kSteinerFrom) return kNoEstimate;
    return kSteinerBlocks + 3 * static_cast<std::int64_t>(used - kSteinerPoints);
}

std::uint64_t workerSeed(std::uint32_t seed, int worker) {
    std::uint64_t z =
        (std::uint64_t{seed} << 16) + static_cast<std::uint64_t>(worker) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

CoveringResult improveCovering(const LineList& list, const std::vector<Line>& start,
                               const CoveringSettings& settings, const CoveringCallbacks& callbacks,
                               const std::atomic<bool>& running) {
    CoveringResult result;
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
    targets.k = settings.ballsDrawn;
    targets.p = settings.ballsDrawn;
    targets.highest = settings.highestNumber;
    std::vector<Mask> startMasks;
    try {
        const std::uint32_t space = binomials().c[settings.highestNumber][settings.ballsDrawn];
        targets.bits.assign((space + 63) / 64, 0);
        for (const Line& l : list) {
            const Mask m = l.mask();
            if (!validLine(m, settings)) {
                result.error = CoveringError::InvalidSettings;
                return result;
            }
            targets.numbers |= m;
            const std::uint32_t r = rankOf(m);
            Mask& word = targets.bits[r >> 6];
            if (!((word >> (r & 63)) & 1)) ++targets.count;
            word |= Mask{1} << (r & 63);
        }
        targets.full = targets.count == static_cast<std::int64_t>(space);
        if (targets.full) targets.bits = {};
        const std::uint32_t subsets =
            binomials().c[settings.highestNumber][settings.numbersCorrect];
        const std::int64_t entries =
            targets.count * binomials().c[settings.ballsDrawn][settings.numbersCorrect];
        if (!targets.full && entries <= kIndexLimit && targets.count * 8 < space) {
            const auto placesOf = placeSubsets(settings.ballsDrawn, settings.numbersCorrect);
            targets.first.assign(std::size_t{subsets} + 1, 0);
            auto forLines = [&](auto&& f) {
                int nums[6];
                for (std::size_t w = 0; w < targets.bits.size(); ++w)
                    for (Mask word = targets.bits[w]; word; word &= word - 1) {
                        const auto r = static_cast<std::uint32_t>(w * 64 + __builtin_ctzll(word));
                        const Mask line = lineOfRank(r, settings.ballsDrawn);
                        numbersOf(line, nums);
                        for (std::uint8_t pick : placesOf) f(rankOf(pickNumbers(nums, pick)), line);
                    }
            };
            forLines([&](std::uint32_t r, Mask) { ++targets.first[r + 1]; });
            for (std::size_t i = 1; i < targets.first.size(); ++i)
                targets.first[i] += targets.first[i - 1];
            targets.holders.resize(static_cast<std::size_t>(entries));
            std::vector<std::uint32_t> fill(targets.first.begin(), targets.first.end() - 1);
            forLines([&](std::uint32_t r, Mask line) { targets.holders[fill[r]++] = line; });
            targets.indexed = true;
        }
        // The search starts from the lines in sorted order, so that the same lines
        // in any order give the same result.
        for (const Line& l : result.lines) {
            if (!validLine(l.mask(), settings)) {
                result.error = CoveringError::InvalidSettings;
                return result;
            }
            startMasks.push_back(l.mask());
        }
    } catch (const std::bad_alloc&) {
        result.error = CoveringError::OutOfMemory;
        return result;
    }

    Shared shared(settings, callbacks, running, started);
    shared.startSize = result.startSize;
    shared.bestSize = result.startSize;
    int threads = settings.threads;
    threads = resolveThreadCount(threads);
    threads = std::min(threads, 64);
    shared.threads = threads;

    const std::uint32_t seed = settings.seed ? *settings.seed : ReductionRandom::clockSeed();
    std::vector<Mask> searchStart;
    std::vector<std::vector<Mask>> bests(static_cast<size_t>(threads));
    std::vector<std::int64_t> steps(static_cast<size_t>(threads), 0);
    bool outOfMemory = false;
    std::mutex failMutex;
    auto worker = [&](int w) {
        try {
            Search search(targets, shared, workerSeed(seed, w));
            bests[static_cast<size_t>(w)] = search.run(searchStart);
            steps[static_cast<size_t>(w)] = search.steps();
        } catch (const std::bad_alloc&) {
            std::lock_guard lock(failMutex);
            outOfMemory = true;
        }
    };
    try {
        // The start must cover the list: counted once before the searches.
        Search check(targets, shared, 0);
        if (check.uncoveredCount(startMasks) != 0) {
            result.error = CoveringError::StartNotCovering;
            return result;
        }
        searchStart = settings.linesFromList && !targets.full ? check.completeFromList(startMasks)
                                                              : startMasks;
        // The two-part construction costs a share of the budget: tried for lists
        // holding at least a quarter of the combinations of their numbers, or
        // when the start is longer than the construction is likely to get.
        const int used = __builtin_popcountll(targets.numbers);
        const bool dense = targets.count * 4 >= binomials().c[used][settings.ballsDrawn];
        const bool worth =
            settings.numbersCorrect == 2 || dense ||
            static_cast<std::int64_t>(searchStart.size()) > likelyConstructionSize(settings, used);
        if (settings.groupStart && (!settings.linesFromList || targets.full) && worth) {
            std::vector<Mask> groups =
                settings.numbersCorrect == 2
                    ? groupConstruction(targets.numbers, settings.ballsDrawn, 2, running)
                    : twoPartConstruction(settings, targets.numbers, workerSeed(seed, 999), shared);
            if (!groups.empty() && groups.size() < searchStart.size() &&
                check.uncoveredCount(groups) == 0) {
                searchStart = std::move(groups);
                result.groupConstruction = true;
            }
        }
    } catch (const std::bad_alloc&) {
        result.error = CoveringError::OutOfMemory;
        return result;
    }
    result.searchStartSize = static_cast<std::int64_t>(searchStart.size());
    shared.bestSize = result.searchStartSize;
    shared.report(true);
    std::vector<std::thread> pool;
    for (int w = 1; w < threads; ++w) pool.emplace_back(worker, w);
    worker(0);
    for (auto& th : pool) th.join();
    if (outOfMemory) {
        result.error = CoveringError::OutOfMemory;
        return result;
    }
    std::size_t winner = 0;
    for (std::size_t w = 1; w < bests.size(); ++w)
        if (bests[w].size() < bests[winner].size()) winner = w;
    for (std::int64_t s : steps) result.steps += s;
    result.lines.clear();
    for (Mask m : bests[winner]) {
        Line l{};
        int nums[6];
        const int n = numbersOf(m, nums);
        for (int i = 0; i < n; ++i) l.numbers[i] = static_cast<std::uint8_t>(nums[i]);
        result.lines.push_back(l);
    }
    std::sort(result.lines.begin(), result.lines.end());
    result.stopped = shared.stopped.load();
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

std::vector<Line> steinerSystem22() {
    std::vector<Line> out;
    for (Mask block : steinerBlocks22()) {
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
                                const CoveringSettings& settings, CoveringCallbacks callbacks,
                                std::function<void()> finished) {
    wait();
    list_.copyFrom(list);
    start_ = std::move(startLines);
    TaskCallbacks reports;
    reports.finished = std::move(finished);
    task_.start(
        [this, settings, callbacks = std::move(callbacks)](Task::Control& control) {
            result_ = improveCovering(list_, start_, settings, callbacks, control.flag());
            list_.clear();
        },
        std::move(reports));
}

}  // namespace sorvanta
