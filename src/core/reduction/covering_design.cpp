/*
 * Searches for small block designs by simulated annealing, and checks a given design by a plain
 * walk over the p-sets. The annealer ranks the t-sets and p-sets of the points once, then keeps
 * its counts in step: blocks per t-set, covered t-subsets per p-set, and the list of uncovered
 * p-sets, whose length is the cost. Adding, dropping or swapping passes each change down through
 * these counts. A run loads a start, then alternates between taking a block out of a complete
 * design and moving points until nothing is uncovered again; the smallest complete design is the
 * result.
 */
#include "core/reduction/covering_design.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/base/binomial.h"

namespace sorvanta::covering {

namespace {

using Clock = std::chrono::steady_clock;

// The next set of the same size in colexicographic order (Gosper's step):
// masks of one popcount in increasing order are the sets in colex order.
inline Mask nextSameSize(Mask m) {
    // The set must not be empty, since c divides below. For {1, 2}: m = 0110, c = 0010, r = 1000,
    // and the bit left over returns at the bottom, giving 1001 = {0, 3}.
    const Mask c = m & (~m + 1);
    const Mask r = m + c;
    return (((r ^ m) >> 2) / c) | r;
}

// Moves tried per step (the best is taken).
constexpr int kCandidates = 3;

// The state of one design: its blocks, how many blocks hold each t-set, how
// many covered t-subsets each p-set has, and the uncovered p-sets as a list
// with each one's place in it.
class Annealer {
public:
    Annealer(const DesignShape& s, const std::function<bool(Mask)>& needed, std::uint64_t seed);

    void load(const std::vector<Mask>& blocks);
    std::vector<Mask> greedy();
    DesignOutcome run(const std::vector<Mask>& start, const DesignBudget& budget);

private:
    // The t-subsets of a set of at most k points.
    template <class F>
    void forTSets(Mask b, F&& f) const {
        int nums[8];
        const int n = numbersOf(b, nums);
        // The places are looked up by the set's size because greedy also passes blocks that are
        // still growing.
        for (std::uint8_t pick : subsets_[static_cast<std::size_t>(n)])
            f(pointRank(pickNumbers(nums, pick)));
    }
    // The t-subsets of block b that hold point a (a bit of b).
    template <class F>
    void forTSetsWith(Mask b, Mask a, F&& f) const {
        int nums[8];
        // Needs a full block: without a it has k - 1 points, and every choice of t - 1 of them
        // together with a is one t-subset. For k = 6 and t = 3 these are C(5,2) = 10 of the
        // block's 20 triples.
        numbersOf(b & ~a, nums);
        for (std::uint8_t pick : withPoint_) f(pointRank(pickNumbers(nums, pick) | a));
    }
    void cover(std::uint32_t r);
    void uncover(std::uint32_t r);
    void addBlock(Mask b) {
        forTSets(b, [&](std::uint32_t r) { cover(r); });
    }
    void dropBlock(Mask b) {
        forTSets(b, [&](std::uint32_t r) { uncover(r); });
    }
    // Point u of block i replaced by v.
    void swapPoint(std::size_t i, Mask u, Mask v);
    void removeLeastLoss();
    void step(double temperature);

    std::size_t below(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }
    // The top 53 bits scaled by 2^-53: a value from 0 up to, but not including, 1.
    double unit() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }
    Mask randomBit(Mask m) {
        // m must have a bit, as below takes a remainder by the count. Clearing the lowest bit pos
        // times leaves the drawn one lowest.
        int pos = static_cast<int>(below(static_cast<std::size_t>(__builtin_popcountll(m))));
        while (pos-- > 0) m &= m - 1;
        return lowestBit(m);
    }

    const DesignShape s_;
    std::mt19937_64 rng_;
    std::vector<std::vector<std::uint8_t>> subsets_;  // t-subsets of 0..n places, by n
    const std::vector<std::uint8_t> withPoint_;
    std::size_t perT_ = 0;               // p-sets holding one t-set
    // The row of t-set q starts at q * perT_, and all rows have the same length: with 27 points, p
    // = 4 and t = 3 each triple lies in 24 p-sets, so 2925 * 24 = 70200 entries.
    std::vector<std::uint32_t> supers_;  // perT_ p-set ranks per t-set
    std::vector<Mask> pmask_;            // the p-sets by rank
    std::vector<std::int32_t> tcount_;   // blocks holding each t-set
    std::vector<std::uint8_t> pcov_;     // covered t-subsets of each p-set
    // Added into pcov_ as a count that no block takes back, so such a p-set never enters
    // uncovered_.
    std::vector<std::uint8_t> base_;     // 1 for a p-set that needs no cover
    std::vector<std::int32_t> place_;    // each p-set's place in uncovered_, -1 none
    std::vector<std::uint32_t> uncovered_;
    std::vector<Mask> blocks_;
    std::vector<std::size_t> near_;
};

Annealer::Annealer(const DesignShape& s, const std::function<bool(Mask)>& needed,
                   std::uint64_t seed)
    : s_(s), rng_(seed), withPoint_(placeSubsets(s.block - 1, s.correct - 1)) {
    for (int n = 0; n <= s.block; ++n) subsets_.push_back(placeSubsets(n, s.correct));
    const auto tsets = static_cast<std::size_t>(binomial(s.points, s.correct));
    const auto psets = static_cast<std::size_t>(binomial(s.points, s.drawn));
    perT_ = static_cast<std::size_t>(binomial(s.points - s.correct, s.drawn - s.correct));
    supers_.assign(tsets * perT_, 0);
    pmask_.resize(psets);
    std::vector<std::size_t> fill(tsets, 0);
    const auto tsubsets = placeSubsets(s.drawn, s.correct);
    Mask m = (Mask{1} << s.drawn) - 1;
    // The place in this walk is the p-set's rank, the index shared by pmask_, pcov_, base_ and
    // place_ and the value stored in supers_.
    for (std::size_t r = 0; r < psets; ++r, m = nextSameSize(m)) {
        pmask_[r] = m;
        int nums[8];
        numbersOf(m, nums);
        for (std::uint8_t pick : tsubsets) {
            const std::uint32_t q = pointRank(pickNumbers(nums, pick));
            supers_[q * perT_ + fill[q]++] = static_cast<std::uint32_t>(r);
        }
    }
    tcount_.assign(tsets, 0);
    base_.assign(psets, 0);
    if (needed)
        for (std::size_t r = 0; r < psets; ++r) base_[r] = needed(pmask_[r]) ? 0 : 1;
    pcov_.assign(psets, 0);
    place_.assign(psets, -1);
}

void Annealer::cover(std::uint32_t r) {
    // Only the first block on a t-set changes what is covered; for further ones the count is
    // enough.
    if (tcount_[r]++ != 0) return;
    const std::uint32_t* p = &supers_[r * perT_];
    for (std::size_t j = 0; j < perT_; ++j) {
        const std::uint32_t x = p[j];
        if (pcov_[x]++ != 0) continue;
        // x leaves the uncovered list: the last one takes its place.
        const std::int32_t at = place_[x];
        const std::uint32_t last = uncovered_.back();
        uncovered_[static_cast<std::size_t>(at)] = last;
        place_[last] = at;
        uncovered_.pop_back();
        // Must come last: when x is itself the final entry, the lines above have just written its
        // old place back.
        place_[x] = -1;
    }
}

void Annealer::uncover(std::uint32_t r) {
    // Only when the last block on the t-set goes do its p-sets lose a covered t-subset; those that
    // fall to 0 go back on the list.
    if (--tcount_[r] != 0) return;
    const std::uint32_t* p = &supers_[r * perT_];
    for (std::size_t j = 0; j < perT_; ++j) {
        const std::uint32_t x = p[j];
        if (--pcov_[x] != 0) continue;
        place_[x] = static_cast<std::int32_t>(uncovered_.size());
        uncovered_.push_back(x);
    }
}

void Annealer::load(const std::vector<Mask>& blocks) {
    std::fill(tcount_.begin(), tcount_.end(), 0);
    // The list is filled as if there were no blocks, and only then are the blocks added, because
    // cover takes p-sets out of it through place_.
    pcov_ = base_;
    uncovered_.clear();
    for (std::size_t r = 0; r < pmask_.size(); ++r) {
        place_[r] = base_[r] ? -1 : static_cast<std::int32_t>(uncovered_.size());
        if (!base_[r]) uncovered_.push_back(static_cast<std::uint32_t>(r));
    }
    blocks_ = blocks;
    for (Mask b : blocks_) addBlock(b);
}

void Annealer::swapPoint(std::size_t i, Mask u, Mask v) {
    const Mask b = blocks_[i];
    const Mask nb = b ^ u ^ v;
    // u must be in the block and v outside it. The t-subsets with neither point are common to both
    // blocks and keep their counts. Covering comes first so that a p-set met by both blocks does
    // not leave the list and return.
    forTSetsWith(nb, v, [&](std::uint32_t r) { cover(r); });
    forTSetsWith(b, u, [&](std::uint32_t r) { uncover(r); });
    blocks_[i] = nb;
}

// Each p-set left uncovered (the lowest first) grows into a block: its points,
// then point by point the one that covers the most p-sets.
std::vector<Mask> Annealer::greedy() {
    load({});
    const Mask all = (Mask{1} << s_.points) - 1;
    while (!uncovered_.empty()) {
        // The list has no lasting order, as cover fills gaps from its end, so the lowest rank is
        // searched for.
        const Mask x = pmask_[*std::min_element(uncovered_.begin(), uncovered_.end())];
        Mask b = 0;
        // A p-set larger than a block gives only its lowest k points.
        for (Mask r = x; r && __builtin_popcountll(b) < s_.block; r &= r - 1) b |= lowestBit(r);
        while (__builtin_popcountll(b) < s_.block) {
            Mask pick = 0;
            std::size_t fewest = 0;
            for (Mask r = all & ~b; r; r &= r - 1) {
                const Mask a = lowestBit(r);
                // A trial on the real counts, undone at once. The points gathered so far are not
                // in the counts yet, but they are part of every trial, so the comparison between
                // points is fair. On a tie the lowest point stays.
                addBlock(b | a);
                const std::size_t after = uncovered_.size();
                dropBlock(b | a);
                if (pick == 0 || after < fewest) {
                    pick = a;
                    fewest = after;
                }
            }
            b |= pick;
        }
        blocks_.push_back(b);
        addBlock(b);
    }
    return blocks_;
}

// Takes out the block whose loss uncovers the fewest p-sets (ties at random).
void Annealer::removeLeastLoss() {
    std::size_t pick = 0;
    std::size_t fewest = 0;
    std::size_t ties = 0;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        dropBlock(blocks_[i]);
        // Nothing is uncovered when this method is called, so the length of the list after the
        // drop is exactly this block's loss.
        const std::size_t loss = uncovered_.size();
        addBlock(blocks_[i]);
        // The n-th block of a tie replaces the pick with chance 1/n, which leaves all tied blocks
        // equally likely.
        if (i == 0 || loss < fewest) {
            pick = i;
            fewest = loss;
            ties = 1;
        } else if (loss == fewest && below(++ties) == 0) {
            pick = i;
        }
    }
    dropBlock(blocks_[pick]);
    blocks_[pick] = blocks_.back();
    blocks_.pop_back();
}

void Annealer::step(double temperature) {
    // Taken as a mask, not as a place in the list, since the trial swaps below reorder the list.
    const Mask x = pmask_[uncovered_[below(uncovered_.size())]];
    near_.clear();
    int most = -1;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const int c = __builtin_popcountll(blocks_[i] & x);
        if (c > most) {
            most = c;
            near_.clear();
        }
        if (c == most) near_.push_back(i);
    }
    const auto before = static_cast<std::int64_t>(uncovered_.size());
    std::size_t bi = 0;
    Mask bu = 0;
    Mask bv = 0;
    std::int64_t bestRise = 0;
    for (int c = 0; c < kCandidates; ++c) {
        const std::size_t i = near_[below(near_.size())];
        const Mask b = blocks_[i];
        // x is uncovered, so b holds fewer than t of its points: b has a point outside x and x has
        // one outside b, and both draws have a bit to pick.
        const Mask u = randomBit(b & ~x);
        const Mask v = randomBit(x & ~b);
        swapPoint(i, u, v);
        const std::int64_t rise = static_cast<std::int64_t>(uncovered_.size()) - before;
        // The reverse swap restores the counts, so each candidate is measured against the same
        // cost.
        swapPoint(i, v, u);
        if (bu == 0 || rise < bestRise) {
            bi = i;
            bu = u;
            bv = v;
            bestRise = rise;
        }
    }
    // At temperature 0.2 a rise of 1 passes with e^-5, about 0.7 %, and a rise of 2 with e^-10,
    // about 0.005 %.
    if (bestRise <= 0 || unit() < std::exp(-static_cast<double>(bestRise) / temperature))
        swapPoint(bi, bu, bv);
}

DesignOutcome Annealer::run(const std::vector<Mask>& start, const DesignBudget& budget) {
    DesignOutcome out;
    load(start.empty() ? greedy() : start);
    if (uncovered_.empty()) out.blocks = blocks_;
    std::int64_t& steps = out.steps;
    while (true) {
        if (uncovered_.empty()) {
            if (out.blocks.empty() || blocks_.size() < out.blocks.size()) out.blocks = blocks_;
            // The last block is never taken out, so step has a block to move.
            if (static_cast<std::int64_t>(out.blocks.size()) <= budget.target ||
                blocks_.size() <= 1)
                break;
            // Costs no step. If the design is still complete without the block, the next pass
            // records it and takes out another.
            removeLeastLoss();
            continue;
        }
        if (budget.steps > 0 && steps >= budget.steps) break;
        // The flag and the clock are read once in 1024 moves, the first included, while the step
        // limit above is tested before every move and so ends the run at an exact count.
        if ((steps & 1023) == 0) {
            if (budget.running && !budget.running->load(std::memory_order_relaxed)) {
                out.stopped = true;
                break;
            }
            if (Clock::now() >= budget.deadline) break;
            if ((steps & 65535) == 0 && budget.tick)
                budget.tick(static_cast<std::int64_t>(out.blocks.size()));
        }
        step(budget.temperature);
        ++steps;
    }
    // Moves since the last complete design are dropped with the annealer; the result is empty if
    // no complete one was reached.
    return out;
}

}  // namespace

std::int64_t schonheimBound(int n, int k, int t) {
    std::int64_t bound = 1;
    // Nested ceilings worked from the inside out. For C(22,6,3): 20 * 1 / 4 = 5, then 21 * 5 / 5 =
    // 21, then 22 * 21 / 6 = 77, the size of S(3,6,22).
    for (int i = t - 1; i >= 0; --i) bound = ((n - i) * bound + (k - i) - 1) / (k - i);
    return bound;
}

DesignOutcome searchDesign(const DesignShape& shape, const std::vector<Mask>& start,
                           const DesignBudget& budget, std::uint64_t seed,
                           const std::function<bool(Mask)>& needed) {
    Annealer annealer(shape, needed, seed);
    return annealer.run(start, budget);
}

bool designHolds(const DesignShape& shape, const std::vector<Mask>& blocks) {
    const auto psets = binomial(shape.points, shape.drawn);
    Mask m = (Mask{1} << shape.drawn) - 1;
    // The number of p-sets ends the walk, not the mask, which would run on into points beyond the
    // last one.
    for (std::int64_t r = 0; r < psets; ++r, m = nextSameSize(m)) {
        bool met = false;
        for (Mask b : blocks)
            if (__builtin_popcountll(b & m) >= shape.correct) {
                met = true;
                break;
            }
        if (!met) return false;
    }
    return true;
}

}  // namespace sorvanta::covering
