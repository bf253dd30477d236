#pragma once

#include <array>
#include <string_view>

namespace sorvanta {

// The one numbering of filter categories (CategoryIndex 0..29) used by the
// filter set, the build, the evaluation and the statistics. 0..23 are group
// categories (a line falls into one group of each, or none); 24..29 are the
// number filters.
namespace cat {
inline constexpr int kOddEven = 0;
inline constexpr int kLowHigh = 1;
inline constexpr int kOuterInner = 2;
inline constexpr int kConsecutive = 3;
inline constexpr int kWidth = 4;
inline constexpr int kSum = 5;
inline constexpr int kLastDigit = 6;
inline constexpr int kSumOfDigits = 7;
inline constexpr int kWithLastDraw = 8;
inline constexpr int kPrime = 9;
inline constexpr int kLucky = 10;
inline constexpr int kFirstGrid = 11;  // grid slots 1..6 are 11..16
inline constexpr int kLastGrid = 16;
inline constexpr int kFirstSpacing = 17;  // "1st to 2nd" .. "5th to 6th" are 17..21
inline constexpr int kLastSpacing = 21;
inline constexpr int kUserWidth = 22;
inline constexpr int kUserSum = 23;
inline constexpr int kBankers = 24;
inline constexpr int kNumberSets = 25;
inline constexpr int kNumberPairs = 26;
inline constexpr int kNumberTriads = 27;
inline constexpr int kHistory = 28;
inline constexpr int kBonusBalls = 29;
}  // namespace cat

inline constexpr int kCategoryCount = 30;
inline constexpr int kGroupCategoryCount = 24;
inline constexpr int kMaxGroups = 11;
inline constexpr int kGridSlotCount = 6;

constexpr bool isGroupCategory(int c) {
    return c >= 0 && c < kGroupCategoryCount;
}
constexpr bool isGridCategory(int c) {
    return c >= cat::kFirstGrid && c <= cat::kLastGrid;
}
constexpr bool isSpacingCategory(int c) {
    return c >= cat::kFirstSpacing && c <= cat::kLastSpacing;
}
constexpr bool isUserCategory(int c) {
    return c == cat::kUserWidth || c == cat::kUserSum;
}
constexpr bool isNumberFilter(int c) {
    return c >= cat::kBankers && c < kCategoryCount;
}

// The headings the Filters window lists categories under.
enum class CategoryHeading { Group, Number, Spacing, User };
CategoryHeading headingOf(int category);
// "Group filters", "Number filters", "Spacing filters", "User filters".
std::string_view headingText(CategoryHeading heading);

// The fixed name of a category; empty for the grid slots 11..16, whose names
// depend on the lottery (see Catalogue::categoryName).
std::string_view fixedCategoryName(int category);

// CategoryFileNumber, the numbering that filter-set text uses, and back.
// fileNumberOf returns -1 for an index outside 0..29; indexOfFileNumber returns -1
// for a number outside 0..29.
int fileNumberOf(int category);
int indexOfFileNumber(int fileNumber);
// The numbering of sections whose header has no version: 0..14 as now,
// 15 Bankers, 16 Number Sets, 17 Number Pairs, 18 Number Triads, 19 and 20 Bonus
// Balls; -1 for anything else.
int indexOfLegacyFileNumber(int fileNumber);

}  // namespace sorvanta
