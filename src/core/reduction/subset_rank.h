#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/binomial.h"
#include "core/lines/line.h"

namespace sorvanta {

// The rank of an ascending subset a1 < a2 < ... < aM of 1..P (1-based numbers):
// a1 + C(a2 - 1, 2) + ... + C(aM - 1, M). Ranks run from 1 to C(P, M) and order
// the subsets colexicographically.
int subsetRank(const int* numbers, int size);

// The subset whose rank is `rank`, ascending, into numbers[0..size-1].
// REQUIRES: 1 <= rank <= C(60, size), 1 <= size <= 6.
void decodeSubsetRank(int rank, int size, int* numbers);

// C(a - 1, t) for t = 0..6 and a = 0..64: the terms of a rank. Term 1 of a is a - 1,
// so a rank is 1 + the sum of rankTerm(t, a_t) over the places t = 1..M.
inline std::int32_t rankTerm(int t, int a) {
    return static_cast<std::int32_t>(binomial(a - 1, t));
}

// The place combinations of the subsets of a line, in colex order: for a 6-number
// line the 15 pairs (0,1) (0,2) (1,2) (0,3) ..., the 20 triples, 15 quadruples,
// 6 quintuples and the whole line; a 5-number line uses the ones without place 5.
struct PlaceCombinations {
    int count = 0;
    std::array<std::array<std::uint8_t, 6>, 20> places{};
};
// REQUIRES: 1 <= size <= ballsDrawn, ballsDrawn 5 or 6.
const PlaceCombinations& placeCombinations(int ballsDrawn, int size);

// One counter per M-number subset of 1..P, indexed by subsetRank (index 0 unused).
class SubsetCounters {
public:
    // Allocates C(P, M) + 1 zeroed counters; null when the memory cannot be had
    // or when the size exceeds `limitBytes` (0 = no limit; tests use it).
    static std::unique_ptr<SubsetCounters> allocate(int highestNumber, int size,
                                                    std::size_t limitBytes = 0);

    int highestNumber() const { return highestNumber_; }
    int size() const { return size_; }
    // Number of counters, index 0 included.
    std::size_t length() const { return length_; }
    std::int32_t* data() { return data_.get(); }
    const std::int32_t* data() const { return data_.get(); }
    std::int32_t& operator[](std::size_t rank) { return data_[rank]; }
    std::int32_t operator[](std::size_t rank) const { return data_[rank]; }
    void zero();

private:
    SubsetCounters() = default;
    int highestNumber_ = 0;
    int size_ = 0;
    std::size_t length_ = 0;
    std::unique_ptr<std::int32_t[]> data_;
};

// True when C(P, 5) + 1 counters can be allocated now (the setup dialog asks once
// and offers five numbers correct for the minimum list only then).
bool quintMemoryAvailable(int highestNumber, std::size_t limitBytes = 0);

}  // namespace sorvanta
