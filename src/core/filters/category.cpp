#include "core/filters/category.h"

namespace sorvanta {
namespace {

constexpr std::array<std::string_view, kCategoryCount> kNames = {
    "Odd - Even",
    "Low - High",
    "Outer - Inner",
    "Consecutive",
    "Width of Line",
    "Sum of Line",
    "Last Digit",
    "Sum of Digits",
    "With Last Draw",
    "Prime Numbers",
    "Lucky Numbers",
    "",
    "",
    "",
    "",
    "",
    "",
    "1st to 2nd",
    "2nd to 3rd",
    "3rd to 4th",
    "4th to 5th",
    "5th to 6th",
    "Width of Line",
    "Sum of Line",
    "Bankers",
    "Number Sets",
    "Number Pairs",
    "Number Triads",
    "History Filter",
    "Bonus Balls",
};

constexpr std::array<int, kCategoryCount> kFileNumbers = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  28,  // 0..9
    29, 9,  10, 11, 12, 13, 14, 23, 24, 25,  // 10..19
    26, 27, 15, 16, 17, 18, 19, 20, 21, 22,  // 20..29
};

}  // namespace

CategoryHeading headingOf(int category) {
    if (isSpacingCategory(category)) return CategoryHeading::Spacing;
    if (isUserCategory(category)) return CategoryHeading::User;
    if (isNumberFilter(category)) return CategoryHeading::Number;
    return CategoryHeading::Group;
}

std::string_view headingText(CategoryHeading heading) {
    switch (heading) {
        case CategoryHeading::Group:
            return "Group filters";
        case CategoryHeading::Number:
            return "Number filters";
        case CategoryHeading::Spacing:
            return "Spacing filters";
        case CategoryHeading::User:
            return "User filters";
    }
    return {};
}

std::string_view fixedCategoryName(int category) {
    if (category < 0 || category >= kCategoryCount) return {};
    return kNames[static_cast<size_t>(category)];
}

int fileNumberOf(int category) {
    if (category < 0 || category >= kCategoryCount) return -1;
    return kFileNumbers[static_cast<size_t>(category)];
}

int indexOfFileNumber(int fileNumber) {
    for (int c = 0; c < kCategoryCount; ++c)
        if (kFileNumbers[static_cast<size_t>(c)] == fileNumber) return c;
    return -1;
}

int indexOfLegacyFileNumber(int fileNumber) {
    if (fileNumber >= 0 && fileNumber <= 14) return indexOfFileNumber(fileNumber);
    switch (fileNumber) {
        case 15:
            return cat::kBankers;
        case 16:
            return cat::kNumberSets;
        case 17:
            return cat::kNumberPairs;
        case 18:
            return cat::kNumberTriads;
        case 19:
        case 20:
            return cat::kBonusBalls;
        default:
            return -1;
    }
}

}  // namespace sorvanta
