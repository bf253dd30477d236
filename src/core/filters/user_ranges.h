#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/filters/group_sizes.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The user categories "Width of Line" (22) and "Sum of Line" (23): up to eleven
// inclusive value ranges each, held in the lottery's UserFilterBlock, ascending
// by low and never overlapping; the list ends at the first range whose low is 0.
// Every range is a group, at its position 0..10.

inline constexpr int kMaxUserRanges = 11;
inline constexpr size_t kUserWidthTableSize = 100;
inline constexpr size_t kUserSumTableSize = 346;

// The ranges of category 22 or 23 in `block` (nullptr for any other category).
const UserRange* userRangesOf(const UserFilterBlock& block, int category);
UserRange* userRangesOf(UserFilterBlock& block, int category);
// Number of ranges before the first whose low is 0.
int userRangeCount(const UserRange* ranges);

// The values a category's ranges may cover: widths k-1 .. N-1, sums
// 1+..+k .. (N-k+1)+..+N.
struct UserDomain {
    int low = 0;
    int high = 0;
};
UserDomain userDomain(int category, int highest, int balls);

// The position table of one user category: for each value the 1-based
// position of the range holding it, 0 when none. The walk goes up the domain
// with the ranges in their stored order, so a block edited elsewhere never
// makes it read or write outside the table.
template <size_t Size>
std::array<std::uint8_t, Size> rebuildUserLookups(const UserRange* ranges, UserDomain domain) {
    std::array<std::uint8_t, Size> table{};
    const int count = userRangeCount(ranges);
    int position = 1;
    for (int v = std::max(domain.low, 0); v <= domain.high && v < static_cast<int>(Size);) {
        if (position > count) break;
        const UserRange& r = ranges[position - 1];
        if (v > r.high) {
            ++position;  // next range, same value
            continue;
        }
        if (v >= r.low) table[static_cast<size_t>(v)] = static_cast<std::uint8_t>(position);
        ++v;
    }
    return table;
}

// The labels of a user category, one per range: "%2d - %2d" with low and high.
std::vector<std::string> rebuildUserLabels(const UserRange* ranges);

// The group sizes of a user category: how many of the lottery's lines have a
// width (sum) in each range. `distribution[v]` is the number of lines with
// value v; the result is the same as classifying every line.
std::array<std::int64_t, kMaxGroups> countUserGroupSizes(
    const std::uint8_t* positions, size_t tableSize, const std::vector<std::int64_t>& distribution);

}  // namespace sorvanta
