#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/filters/category.h"

namespace sorvanta {

// The static vocabulary behind the catalogue: the supported highest numbers, the
// coupon grid slots, the label sets and the range bounds. Everything here
// depends only on N (highest number) and k (balls drawn, 5 or 6).

// How a grid slot puts a number into one of its classes.
enum class GridRule { Horizontal, Vertical, Decades, Dozens, DiagonalA, DiagonalB };

struct GridSlot {
    std::string_view name;  // empty: slot not in use
    int classes = 0;
};

// One record per supported N.
struct LotteryCatalogueRecord {
    int highest = 0;
    std::array<GridSlot, kGridSlotCount> grid{};
    // Label set ids of categories 3, 6, 7 and the grid slots 11..16 (-1: not in use).
    int consecutiveSet = 8;
    int lastDigitSet = 0;
    int sumOfDigitsSet = 0;
    std::array<int, kGridSlotCount> gridSets{};
};

// The record of N, or nullptr when N has no catalogue (the lottery cannot be filtered).
const LotteryCatalogueRecord* catalogueRecordOf(int highest);
// The 32 records in order of N.
const std::vector<LotteryCatalogueRecord>& catalogueRecords();

// The rule of a grid slot, read from its name ("5 Horizontal", "Decades", ...),
// and K, the number before "Horizontal"/"Vertical" (0 for the others).
GridRule gridRuleOf(std::string_view slotName, int* k = nullptr);
// Class 0..classes-1 of number n (1..N) in a grid slot of lottery N.
int gridClassOf(int highest, const GridSlot& slot, int n);

// Label set ids.
inline constexpr int kCountLabels = 0;
inline constexpr int kLastDrawLabels = 63;
// The texts of label set `id` for k balls, by group (empty = group not offered).
const std::array<std::string_view, kMaxGroups>& labelSetTexts(int id, int balls);
// Number of classes a partition label set is written for, and its offset into
// PartitionOrder (0 for 5 or more classes, 1 for 4, 2 for 3).
int partitionOffsetForClasses(int classes);

// PartitionOrder: the eleven partitions of six in group order, "1-1-1-1-1-1" .. "6".
const std::array<std::array<int, 6>, 11>& partitionOrder();
// Index 0..10 in PartitionOrder of the partition whose parts (sorted descending,
// zero-terminated) are `parts`; -1 if they are not a partition of six.
int partitionIndex(const std::array<int, 6>& parts);

// Per-number properties.
bool isLowNumber(int highest, int n);
bool isPrimeNumber(int n);
bool isLuckyNumber(int n);

// Width of Line (category 4): the upper bound of each group (the last is N - 1),
// and the labels (an empty label: the group is not offered).
std::vector<int> widthBounds(int highest);
std::vector<std::string> widthLabels(int highest);

// Sum of Line (category 5): the group upper bounds 80, 100, .., 345, and the
// labels for (N, k).
const std::array<int, 10>& sumBounds();
std::vector<std::string> sumLabels(int highest, int balls);
// The smallest and greatest sum of a line.
int minimumSum(int balls);
int maximumSum(int highest, int balls);

// The seven spacing labels "0" .. "9+".
const std::array<std::string_view, 7>& spacingLabels();
// Group of a spacing of s skipped numbers (s >= 0).
constexpr int spacingGroup(int s) {
    return s <= 2 ? s : s <= 4 ? 3 : s <= 6 ? 4 : s <= 8 ? 5 : 6;
}

}  // namespace sorvanta
