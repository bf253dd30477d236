#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/engine/walk_plan.h"
#include "core/history/draw_record.h"

namespace sorvanta {

// Number tests that the walker runs on single lines (WalkPlan::lineTests).

// Number pairs or triads: for each filter in use, the number of its pairs
// (triads) whose numbers are all in the line must lie in min..max.
class TupleCountTest : public LineTest {
public:
    struct Filter {
        std::vector<std::uint64_t> tuples;  // the numbers of each pair or triad as bits
        int min = 0, max = 0;
    };
    explicit TupleCountTest(std::vector<Filter> filters) : filters_(std::move(filters)) {}
    bool passes(const std::uint8_t* numbers, std::uint64_t mask) const override;

private:
    std::vector<Filter> filters_;
};

// The history filter: a line matches when some draw among the newest `range`
// draws shares j numbers with it, j >= 2 with matchCount[j] set. A matching line
// passes when `accept` is set; a line that matches no draw passes when it is not.
class HistoryTest : public LineTest {
public:
    HistoryTest(const DrawList& draws, int range, int balls, const std::array<bool, 7>& matchCount,
                bool accept);
    bool passes(const std::uint8_t*, std::uint64_t mask) const override {
        return matches(mask) == accept_;
    }
    bool matches(std::uint64_t lineMask) const;

private:
    std::vector<std::uint64_t> draws_;  // main numbers of each draw in range, as bits
    // For each number a, the numbers that were drawn with it in some draw in range.
    std::array<std::uint64_t, 64> partners_{};
    // For each pair a < b (index a * 64 + b), the draws in range holding both.
    std::vector<std::vector<std::uint32_t>> pairDraws_;
    std::uint32_t matchMask_ = 0;  // bit j: j shared numbers match
    bool anyFromTwo_ = false;      // every j >= 2 (up to the balls drawn) matches
    bool accept_ = false;
};

// The main numbers of a draw as bits (bit n for number n).
std::uint64_t drawMask(const DrawRecord& draw);

}  // namespace sorvanta
