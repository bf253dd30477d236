#include "core/filters/user_ranges.h"

#include <algorithm>

#include "core/base/numbered_strings.h"
#include "core/filters/catalogue_data.h"

namespace sorvanta {

const UserRange* userRangesOf(const UserFilterBlock& block, int category) {
    if (category == cat::kUserWidth) return block.widthRanges;
    if (category == cat::kUserSum) return block.sumRanges;
    return nullptr;
}

UserRange* userRangesOf(UserFilterBlock& block, int category) {
    if (category == cat::kUserWidth) return block.widthRanges;
    if (category == cat::kUserSum) return block.sumRanges;
    return nullptr;
}

int userRangeCount(const UserRange* ranges) {
    if (!ranges) return 0;
    int n = 0;
    while (n < kMaxUserRanges && ranges[n].low != 0) ++n;
    return n;
}

UserDomain userDomain(int category, int highest, int balls) {
    if (category == cat::kUserWidth) return {balls - 1, highest - 1};
    return {minimumSum(balls), maximumSum(highest, balls)};
}

std::vector<std::string> rebuildUserLabels(const UserRange* ranges) {
    std::vector<std::string> labels;
    const int count = userRangeCount(ranges);
    labels.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        labels.push_back(strprintf("%2d - %2d", ranges[i].low, ranges[i].high));
    return labels;
}

std::array<std::int64_t, kMaxGroups> countUserGroupSizes(
    const std::uint8_t* positions, size_t tableSize,
    const std::vector<std::int64_t>& distribution) {
    std::array<std::int64_t, kMaxGroups> sizes{};
    for (size_t v = 0; v < distribution.size() && v < tableSize; ++v) {
        const int p = positions[v];
        if (p > 0 && p <= kMaxGroups) sizes[static_cast<size_t>(p - 1)] += distribution[v];
    }
    return sizes;
}

}  // namespace sorvanta
