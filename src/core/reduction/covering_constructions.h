#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "core/reduction/covering_masks.h"
#include "core/reduction/covering_optimiser.h"

namespace sorvanta::covering {

struct SearchShared;

// The Steiner system S(3,6,22): 77 blocks of six of the points 0..21 holding
// every triple exactly once.
std::vector<Mask> steinerBlocks22();

// For 2 correct: the numbers of `numbers` split into G = (k - 1) / (t - 1)
// groups so that every line has t numbers in one of them, each group's t-sets
// covered by a small design; the group sizes give the fewest lines. Empty when
// no split with small enough groups exists.
std::vector<Mask> groupConstruction(Mask numbers, int k, int t, const std::atomic<bool>& running);

// For 3 correct and more (2M at most balls drawn + 1): the numbers split into
// a lower part A and an upper part B; the lines cover every M-subset of A and
// every (k + 1 - M)-subset of B at M correct (any line with fewer than M
// numbers in A has that many in B). The split is searched: each candidate's
// parts get a short trial, the best goes on for the rest of the budget
// (`sharePercent` of a time budget, 40 moves per step of a step budget). For 6 balls and 3
// correct, A of 22 numbers is covered by S(3,6,22) when that pays, and B by a
// Turán-type design: B in three groups, every triple inside a group and every
// pair of a group with a number of the next group held by a line, which meets
// every four numbers of B in three. Empty when stopped or no split fits.
std::vector<Mask> twoPartConstruction(const CoveringSettings& s, Mask numbers, std::uint64_t seed,
                                      int sharePercent, SearchShared& whole);

// A hopeful size of the two-part construction over `used` numbers (no bound),
// to decide whether it is worth a try on a sparse list.
std::int64_t likelyConstructionSize(const CoveringSettings& s, int used);

// A proved minimum for the whole space of a lottery (0: none known): for 2
// correct, 6/49 and 6/59.
std::int64_t knownMinimum(int ballsDrawn, int highestNumber, int numbersCorrect);

// A lower bound for covering `lines` lines of the lottery (every line of the
// list shares M numbers with a line of the covering): the known minimum for
// the whole space, else no line covers more than the lines at M or more from
// it (the sphere-covering bound).
std::int64_t coveringLowerBound(int ballsDrawn, int highestNumber, int numbersCorrect,
                                std::int64_t lines, bool wholeSpace);

}  // namespace sorvanta::covering
