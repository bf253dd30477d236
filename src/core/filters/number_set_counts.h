#pragma once

#include <cstdint>

#include "core/filters/filter_set.h"

namespace sorvanta {

// Whether one number set lets the line through.
bool numberSetPasses(const NumberSet& numberSet, const std::uint8_t* line, int balls);

// Lines of the lottery (highest, balls) that pass the number set alone.
std::int64_t setLineCount(const NumberSet& numberSet, int highest, int balls);
// C(highest - b, balls - b): lines holding all of b bankers.
std::int64_t bankerLineCount(int highest, int balls, int bankers);

}  // namespace sorvanta
