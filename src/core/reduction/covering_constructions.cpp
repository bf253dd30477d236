#include "core/reduction/covering_constructions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "core/base/binomial.h"
#include "core/reduction/covering_design.h"
#include "core/reduction/covering_search.h"

namespace sorvanta::covering {

namespace {

// The greedy covering of the t-subsets of 1..n: each t-subset left uncovered,
// in rank order, grows into a block point by point, taking the point that
// covers most.
std::vector<Mask> greedyCovering(int n, int k, int t) {
    const Mask points = ((Mask{1} << (n + 1)) - 1) & ~Mask{1};
    const auto tsets = static_cast<std::size_t>(binomial(n, t));
    const std::vector<std::uint8_t> picks = placeSubsets(k, t);
    std::vector<std::int32_t> count(tsets, 0);
    std::vector<Mask> greedy;
    for (std::uint32_t r = 0; r < tsets; ++r) {
        if (count[r] > 0) continue;
        Mask block = maskOfRank(r, t);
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
        int nums[6];
        numbersOf(block, nums);
        for (std::uint8_t pick : picks) ++count[rankOf(pickNumbers(nums, pick))];
    }
    return greedy;
}

// A covering of the t-subsets of the points 1..n by blocks of k points (n > k,
// at most 24 points): the Schönheim bound first, then one size more at a time,
// each size tried by annealing over single-point moves (cost: the t-subsets no
// block holds); a greedy covering when no smaller one turns up. The same
// blocks on every run.
std::vector<Mask> smallCovering(int n, int k, int t, const std::atomic<bool>& running) {
    const Mask points = ((Mask{1} << (n + 1)) - 1) & ~Mask{1};
    const auto tsets = static_cast<std::size_t>(binomial(n, t));
    const std::vector<std::uint8_t> picks = placeSubsets(k, t);
    std::vector<std::int32_t> count(tsets, 0);
    auto forTSets = [&](Mask block, auto&& f) {
        int nums[6];
        numbersOf(block, nums);
        for (std::uint8_t pick : picks) f(rankOf(pickNumbers(nums, pick)));
    };
    std::vector<Mask> greedy = greedyCovering(n, k, t);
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
            const Mask x = maskOfRank(static_cast<std::uint32_t>(r), t);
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

}  // namespace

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
        } else if (binomial(n, t) <= kMostSubsets) {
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

namespace {

using Clock = std::chrono::steady_clock;

// One part of a split: `numbers` mapped onto the points 0..n-1.
struct Part {
    int nums[64] = {};
    int n = 0;
    DesignShape shape;
    bool turan = false;  // the upper part at 3 correct: the Turán-type family
    std::vector<Mask> design;

    std::vector<Mask> lines() const {
        std::vector<Mask> out;
        for (Mask block : design) {
            Mask line = 0;
            for (Mask r = block; r; r &= r - 1) line |= Mask{1} << nums[__builtin_ctzll(r)];
            out.push_back(line);
        }
        return out;
    }
};

Part makePart(Mask numbers, int k, int p, int m) {
    Part part;
    part.n = numbersOf(numbers, part.nums);
    part.shape = DesignShape{part.n, k, p, m};
    part.turan = p == 4 && m == 3;
    return part;
}

// Three groups of the points 0..n-1 (sizes as even as they come): a set of
// three is needed when it lies in one group or has two in a group and one in
// the next (cyclically). Every four points hold such a triple.
bool turanTriple(Mask x, int n) {
    const int g1 = (n + 2) / 3;
    const int g2 = (n + 1) / 3;
    const Mask a = (Mask{1} << g1) - 1;
    const Mask b = ((Mask{1} << (g1 + g2)) - 1) & ~a;
    const Mask c = ((Mask{1} << n) - 1) & ~a & ~b;
    const int in[3] = {__builtin_popcountll(x & a), __builtin_popcountll(x & b),
                       __builtin_popcountll(x & c)};
    for (int i = 0; i < 3; ++i)
        if (in[i] == 3 || (in[i] == 2 && in[(i + 1) % 3] == 1)) return true;
    return false;
}

// The annealing temperature of the Turán-type family (see DesignBudget).
constexpr double kTuranTemperature = 0.3;

// Searches a part on from its design so far (a greedy one when none).
void searchPart(Part& part, std::int64_t steps, Clock::time_point deadline, std::uint64_t seed,
                SearchShared& whole) {
    DesignBudget budget;
    budget.steps = steps;
    budget.deadline = deadline;
    budget.running = &whole.running;
    budget.tick = [&whole](std::int64_t) { whole.report(false); };
    std::function<bool(Mask)> needed;
    DesignShape shape = part.shape;
    if (part.turan) {
        const int n = part.n;
        needed = [n](Mask x) { return turanTriple(x, n); };
        shape.drawn = 3;
        budget.temperature = kTuranTemperature;
    }
    if (shape.drawn == shape.correct && !needed)
        budget.target = schonheimBound(shape.points, shape.block, shape.correct);
    DesignOutcome out = searchDesign(shape, part.design, budget, seed, needed);
    if (out.stopped) whole.stopped = true;
    if (!out.blocks.empty()) part.design = std::move(out.blocks);
}

struct Split {
    int lower = 0;  // numbers in A
    bool steiner = false;
    Part a, b;
    std::size_t size() const { return a.design.size() + b.design.size(); }
};

constexpr int kSteinerPoints = 22;

std::vector<int> splitCandidates(int k, int m, int total) {
    std::vector<int> out;
    if (k == 6 && m == 3 && total - kSteinerPoints > k) out.push_back(kSteinerPoints);
    for (int percent : {40, 45, 50}) {
        const int a = (total * percent + 50) / 100;
        if (a > k && total - a > k && std::find(out.begin(), out.end(), a) == out.end())
            out.push_back(a);
    }
    return out;
}

Split makeSplit(const CoveringSettings& s, Mask numbers, int a) {
    const int k = s.ballsDrawn;
    const int m = s.numbersCorrect;
    int nums[64];
    numbersOf(numbers, nums);
    Mask lower = 0;
    for (int i = 0; i < a; ++i) lower |= Mask{1} << nums[i];
    Split split;
    split.lower = a;
    split.a = makePart(lower, k, m, m);
    split.b = makePart(numbers & ~lower, k, k + 1 - m, m);
    split.steiner = k == 6 && m == 3 && a == kSteinerPoints;
    if (split.steiner) split.a.design = steinerBlocks22();
    return split;
}

}  // namespace

std::vector<Mask> twoPartConstruction(const CoveringSettings& s, Mask numbers, std::uint64_t seed,
                                      int sharePercent, SearchShared& whole) {
    const int k = s.ballsDrawn;
    const int m = s.numbersCorrect;
    const int total = __builtin_popcountll(numbers);
    if (m < 3 || k + 1 - m < m) return {};
    const std::vector<int> candidates = splitCandidates(k, m, total);
    if (candidates.empty()) return {};
    // Step budget: 40 moves per step, an eighth of it per candidate's trial.
    // Time budget: `sharePercent` of it, the trials a tenth of that each.
    // Neither: a fixed number of moves.
    constexpr std::int64_t kPartStepsPerStep = 40;
    constexpr std::int64_t kStepsWithoutBudget = 4000000;
    const std::int64_t steps = s.stepBudget > 0           ? s.stepBudget * kPartStepsPerStep
                               : s.timeBudget.count() > 0 ? 0
                                                          : kStepsWithoutBudget;
    const auto share = s.timeBudget * sharePercent / 100;
    const auto started = Clock::now();
    auto deadlineAfter = [&](std::chrono::milliseconds t) {
        return t.count() > 0 ? Clock::now() + t : Clock::time_point::max();
    };
    std::vector<Split> splits;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        Split split = makeSplit(s, numbers, candidates[c]);
        const auto trial = share / 10;
        if (!split.steiner)
            searchPart(split.a, steps / 16, deadlineAfter(trial / 2), seed + 2 * c, whole);
        searchPart(split.b, steps / 16, deadlineAfter(split.steiner ? trial : trial / 2),
                   seed + 2 * c + 1, whole);
        if (!whole.running.load()) return {};
        splits.push_back(std::move(split));
    }
    auto best = std::min_element(splits.begin(), splits.end(), [](const Split& x, const Split& y) {
        return x.size() < y.size();
    });
    // The rest of the share, split by the parts' sizes (A searched only when
    // it is not the Steiner system).
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(share - (Clock::now() - started));
    const double bShare = best->steiner ? 1.0
                                        : static_cast<double>(best->b.design.size()) /
                                              static_cast<double>(best->size());
    if (share.count() == 0 || left.count() > 0) {
        const auto bTime = std::chrono::milliseconds(
            static_cast<std::int64_t>(static_cast<double>(left.count()) * bShare));
        if (!best->steiner)
            searchPart(best->a, steps / 2, deadlineAfter(left - bTime), seed + 101, whole);
        searchPart(best->b, steps / 2, deadlineAfter(bTime), seed + 102, whole);
    }
    if (!whole.running.load()) return {};
    std::vector<Mask> out = best->a.lines();
    const std::vector<Mask> upper = best->b.lines();
    out.insert(out.end(), upper.begin(), upper.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::int64_t likelyConstructionSize(const CoveringSettings& s, int used) {
    constexpr std::int64_t kNoEstimate = std::int64_t{1} << 40;
    constexpr std::int64_t kSteinerBlocks = 77;
    // Below 40 numbers the upper part is too small for the estimate to hold.
    constexpr int kEstimateFrom = 40;
    if (s.ballsDrawn != 6 || s.numbersCorrect != 3 || used < kEstimateFrom) return kNoEstimate;
    return kSteinerBlocks + 3 * static_cast<std::int64_t>(used - kSteinerPoints);
}

std::int64_t knownMinimum(int ballsDrawn, int highestNumber, int numbersCorrect) {
    struct Known {
        int k, p, m;
        std::int64_t lines;
    };
    // Proved minima of the lottery problem (every combination covered).
    constexpr Known kKnown[] = {{6, 49, 2, 19}, {6, 59, 2, 27}};
    for (const Known& x : kKnown)
        if (x.k == ballsDrawn && x.p == highestNumber && x.m == numbersCorrect) return x.lines;
    return 0;
}

std::int64_t coveringLowerBound(int ballsDrawn, int highestNumber, int numbersCorrect,
                                std::int64_t lines, bool wholeSpace) {
    if (wholeSpace) {
        const std::int64_t known = knownMinimum(ballsDrawn, highestNumber, numbersCorrect);
        if (known > 0) return known;
    }
    std::int64_t ball = 0;
    for (int j = numbersCorrect; j <= ballsDrawn; ++j)
        ball += binomial(ballsDrawn, j) * binomial(highestNumber - ballsDrawn, ballsDrawn - j);
    return ball > 0 ? (lines + ball - 1) / ball : 0;
}

}  // namespace sorvanta::covering
