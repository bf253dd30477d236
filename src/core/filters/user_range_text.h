#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/filters/user_ranges.h"

namespace sorvanta {

// User ranges typed as text ("100-200,201-240"): each range "LOW-HIGH" (a single
// value stands for LOW-LOW), ranges separated by commas, blanks ignored. The
// rules are those of the User defined dialog: at most 11 ranges, low <= high,
// every value within the category's domain, no value in two ranges; the ranges
// are stored ascending by low. Empty text means no ranges.
struct UserRangeParse {
    std::optional<std::array<UserRange, kMaxUserRanges>> ranges;  // unused slots zero
    std::string error;                                            // why the text was refused
};
UserRangeParse parseUserRangeText(std::string_view text, UserDomain domain);

// The ranges as that text: "100-200,201-240" ("" for none).
std::string userRangeText(const UserRange* ranges);

}  // namespace sorvanta
