#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/filters/category.h"

namespace sorvanta {

struct LotteryCatalogueRecord;

// Number of lines of the lottery in each group of each group category.
using GroupSizeTable = std::array<std::array<std::int64_t, kMaxGroups>, kGroupCategoryCount>;

// The sizes of every group of categories 0, 1 and 3..21 for lottery N (its
// catalogue record) and k balls, computed by counting rather than by running
// through all C(N, k) lines: a few microseconds for any lottery. Category 8 is
// the number of lines sharing g numbers with one fixed draw. Categories 2, 22
// and 23 are left 0 (they depend on the lottery's outer marks and user ranges).
GroupSizeTable computeStaticGroupSizes(const LotteryCatalogueRecord& record, int balls);

// Number of lines with each width (last minus first number), index 0..N-1.
std::vector<std::int64_t> widthDistribution(int highest, int balls);
// Number of lines with each sum, index 0..greatest sum.
std::vector<std::int64_t> sumDistribution(int highest, int balls);

}  // namespace sorvanta
