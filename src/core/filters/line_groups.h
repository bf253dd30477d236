#pragma once

#include <array>

#include "core/filters/category.h"

namespace sorvanta {

// The group of a line (or of a draw's main numbers) in each group category
// 0..23; -1 = the line has no group in that category.
using LineGroups = std::array<int, kGroupCategoryCount>;

}  // namespace sorvanta
