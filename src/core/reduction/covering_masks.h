#pragma once

#include <cstdint>
#include <vector>

#include "core/reduction/subset_rank.h"

namespace sorvanta::covering {

// A set of numbers as a bit mask: bit a for number a (the lottery's numbers
// 1..60; a design's points 0..63).
using Mask = std::uint64_t;

inline Mask lowestBit(Mask m) {
    return m & (~m + 1);
}

// The numbers of `mask`, ascending, into out; returns how many.
inline int numbersOf(Mask mask, int* out) {
    int n = 0;
    while (mask) {
        out[n++] = __builtin_ctzll(mask);
        mask &= mask - 1;
    }
    return n;
}

// The colexicographic rank of the set of numbers in `mask` (numbers 1..60),
// from 0 to C(P, size) - 1: the subset rank less one.
inline std::uint32_t rankOf(Mask mask) {
    std::int32_t r = 0;
    int place = 1;
    while (mask) {
        r += rankTerm(place++, __builtin_ctzll(mask));
        mask &= mask - 1;
    }
    return static_cast<std::uint32_t>(r);
}

// The same for a set of points 0..63 (point a counts as number a + 1).
inline std::uint32_t pointRank(Mask mask) {
    return rankOf(mask << 1);
}

// The set of `size` numbers whose rank (as rankOf gives it) is `rank`.
inline Mask maskOfRank(std::uint32_t rank, int size) {
    int nums[6];
    decodeSubsetRank(static_cast<int>(rank) + 1, size, nums);
    Mask m = 0;
    for (int i = 0; i < size; ++i) m |= Mask{1} << nums[i];
    return m;
}

// The subsets of a given size of a set's places 0..places-1, as masks of places.
inline std::vector<std::uint8_t> placeSubsets(int places, int size) {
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

}  // namespace sorvanta::covering
