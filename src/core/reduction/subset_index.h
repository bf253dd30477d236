#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/lines/line.h"

namespace sorvanta {

// For a set of lines R, how many lines of R contain each j-number subset, for the
// chosen sizes j (1..6). With it, questions about the numbers a line x shares with
// the lines of R cost a few table look-ups per subset of x instead of a walk over R:
//   some line of R shares at least j numbers with x  <=>  containsAnySubset(x, j);
//   sumOverSubsets(x, j) = sum over y in R of C(common(x, y), j).
// Whole six-number lines (j = 6) are kept in a hash table, smaller subsets in
// arrays of C(P, j) + 1 counters. Not thread-safe for writing; reads may be shared.
class SubsetIndex {
public:
    // `sizes`: bit j set for each subset size j to count. Throws std::bad_alloc.
    SubsetIndex(int highestNumber, int ballsDrawn, unsigned sizes);

    void add(const Line& line) { update(line, +1); }
    void remove(const Line& line) { update(line, -1); }
    // Removes every line of `lines` (all of them previously added).
    void removeAll(const std::vector<Line>& lines);

    bool containsAnySubset(const Line& x, int j) const;
    std::int64_t sumOverSubsets(const Line& x, int j) const;
    // cnt[c] for c = 2..ballsDrawn: the lines of R with exactly c numbers in common
    // with x (cnt[0], cnt[1] are left 0). Needs every size 2..ballsDrawn.
    void exactCounts(const Line& x, std::array<std::int64_t, 7>& cnt) const;

    int ballsDrawn() const { return balls_; }

private:
    void update(const Line& line, int delta);
    // Rank terms of a line's numbers: terms[t][p] = C(numbers[p] - 1, t).
    struct Terms {
        std::int32_t t[7][6];
    };
    Terms termsOf(const Line& x) const;
    std::int64_t sumWithTerms(const Line& x, const Terms& terms, int j) const;

    int balls_;
    unsigned sizes_;
    std::array<std::vector<std::uint32_t>, 6> tables_;  // index j for j = 1..5
    std::unordered_map<std::uint64_t, std::uint32_t> wholeLines_;
};

// The number of main numbers two lines share.
inline int commonNumbers(const Line& a, const Line& b) {
    return __builtin_popcountll(a.mask() & b.mask());
}

}  // namespace sorvanta
