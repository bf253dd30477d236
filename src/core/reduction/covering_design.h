#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/reduction/covering_masks.h"

namespace sorvanta::covering {

// A lottery design L(n, k, p, t) on the points 0..n-1: blocks of k points such
// that every p points share at least t with some block (p = t: a covering
// design C(n, k, t)). These are the parts of the constructions; n is small
// (at most 60, with C(n, p) p-sets counted one by one).
struct DesignShape {
    int points = 0;   // n
    int block = 6;    // k
    int drawn = 4;    // p, at least t
    int correct = 3;  // t
};

// The Schönheim bound for C(n, k, t): no covering design has fewer blocks.
// For p > t a design of L(n, k, p, t) is bounded below by nothing this cheap;
// the bound of C(n, k, t) does not hold there and is not used for it.
std::int64_t schonheimBound(int n, int k, int t);

struct DesignBudget {
    std::int64_t steps = 0;  // annealing moves, 0: no limit
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* running = nullptr;  // cleared: stop
    std::int64_t target = 0;                     // a design this small ends the search
    // In p-sets left uncovered: a move that uncovers one more p-set than it
    // covers is taken with probability e^(-1/T). Kept constant: a cooling
    // schedule froze the search early (down to 0.05 it left a 76-block
    // C(17,5,3) stuck 31 triples short; 68 blocks exist), 0.45 wanders. On
    // C(25,5,3) 0.2 did best (276 blocks in a minute, 0.3: 290); on the
    // Turán-type family of 27 points 0.3 (101, 0.2: 105).
    double temperature = 0.2;
    // Called every few thousand moves with the smallest size so far.
    std::function<void(std::int64_t)> tick;
};

struct DesignOutcome {
    std::vector<Mask> blocks;  // the smallest valid design found
    std::int64_t steps = 0;
    bool stopped = false;  // the running flag ended it
};

// Simulated annealing over blocks (Nurmela and Östergård): a fixed number of
// blocks, cost = the p-sets no block meets in t points, kept exactly with
// incremental counts. A move picks an uncovered p-set and a block nearest to
// it and swaps one of the block's points for one of the p-set's, taken when it
// does not raise the cost or with probability e^(-rise/T). Once the cost is 0
// the design is kept and the block whose loss uncovers the fewest p-sets goes.
// It starts from `start` (a valid design) or, when empty, from a greedy one.
// The same seed and step budget give the same design.
// With `needed`, only the p-sets it holds true for need a block.
DesignOutcome searchDesign(const DesignShape& shape, const std::vector<Mask>& start,
                           const DesignBudget& budget, std::uint64_t seed,
                           const std::function<bool(Mask)>& needed = {});

// True when every p-set of the points meets a block in t points (a walk over
// all p-sets, sharing no state with the search).
bool designHolds(const DesignShape& shape, const std::vector<Mask>& blocks);

}  // namespace sorvanta::covering
