#include "core/filters/catalogue_data.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace sorvanta {
namespace {

constexpr GridSlot H(std::string_view name, int classes) {
    return {name, classes};
}
constexpr int X = -1;  // slot not in use

struct RecordRow {
    int highest;
    std::array<GridSlot, kGridSlotCount> grid;
    std::array<int, 9> sets;  // categories 3, 6, 7, 11..16
};

// Grid slots and label sets of every supported N.
const RecordRow kRows[] = {
    {25,
     {H("5 Horizontal", 5), H("5 Vertical", 5), H("5 Diagonal A", 5), H("5 Diagonal B", 5)},
     {8, 5, 5, 4, 4, 4, 4, X, X}},
    {26, {H("5 Horizontal", 5), H("5 Vertical", 5)}, {8, 5, 5, 4, 4, X, X, X, X}},
    {28,
     {H("4 Horizontal", 7), H("4 Vertical", 7), H("7 Horizontal", 4), H("7 Vertical", 4)},
     {8, 5, 5, 6, 6, 2, 2, X, X}},
    {30,
     {H("5 Horizontal", 6), H("5 Vertical", 6), H("6 Horizontal", 5), H("6 Vertical", 5),
      H("10 Horizontal", 3), H("10 Vertical", 3)},
     {8, 5, 6, 7, 7, 3, 3, 1, 1}},
    {31,
     {H("5 Horizontal", 6), H("5 Vertical", 6), H("6 Horizontal", 5), H("6 Vertical", 5)},
     {8, 6, 6, 7, 7, 3, 3, X, X}},
    {32,
     {H("4 Horizontal", 8), H("4 Vertical", 8), H("8 Horizontal", 4), H("8 Vertical", 4)},
     {8, 6, 6, 6, 6, 2, 2, X, X}},
    {33,
     {H("4 Horizontal", 8), H("4 Vertical", 8), H("8 Horizontal", 4), H("8 Vertical", 4)},
     {8, 6, 6, 6, 6, 2, 2, X, X}},
    {34, {H("5 Horizontal", 7), H("5 Vertical", 7)}, {8, 6, 6, 7, 7, X, X, X, X}},
    {35,
     {H("5 Horizontal", 7), H("5 Vertical", 7), H("7 Horizontal", 5), H("7 Vertical", 5)},
     {8, 6, 6, 7, 7, 3, 3, X, X}},
    {36,
     {H("6 Horizontal", 6), H("6 Vertical", 6), H("9 Horizontal", 4), H("9 Vertical", 4)},
     {8, 6, 6, 8, 8, 2, 2, X, X}},
    {37, {H("6 Horizontal", 6), H("6 Vertical", 6)}, {8, 6, 7, 8, 8, X, X, X, X}},
    {38, {H("13 Horizontal", 3), H("13 Vertical", 3)}, {8, 6, 7, 1, 1, X, X, X, X}},
    {39, {H("Decades", 4)}, {8, 6, 7, 2, X, X, X, X, X}},
    {40,
     {H("5 Horizontal", 8), H("5 Vertical", 8), H("8 Horizontal", 5), H("8 Vertical", 5),
      H("10 Vertical", 4)},
     {8, 6, 7, 7, 7, 3, 3, 2, X}},
    {41,
     {H("5 Horizontal", 8), H("5 Vertical", 8), H("8 Horizontal", 5), H("8 Vertical", 5),
      H("10 Vertical", 4)},
     {8, 7, 7, 7, 7, 3, 3, 2, X}},
    {42,
     {H("6 Horizontal", 7), H("6 Vertical", 7), H("7 Horizontal", 6), H("7 Vertical", 6)},
     {8, 7, 7, 8, 8, 8, 8, X, X}},
    {43,
     {H("6 Horizontal", 7), H("6 Vertical", 7), H("7 Horizontal", 6), H("7 Vertical", 6)},
     {8, 7, 7, 8, 8, 8, 8, X, X}},
    {44, {H("11 Horizontal", 4), H("11 Vertical", 4)}, {8, 7, 7, 2, 2, X, X, X, X}},
    {45,
     {H("5 Horizontal", 9), H("5 Vertical", 9), H("9 Horizontal", 5), H("9 Vertical", 5)},
     {8, 7, 7, 7, 7, 3, 3, X, X}},
    {46,
     {H("5 Horizontal", 9), H("5 Vertical", 9), H("9 Horizontal", 5), H("9 Vertical", 5)},
     {8, 7, 8, 7, 7, 3, 3, X, X}},
    {47,
     {H("6 Horizontal", 8), H("6 Vertical", 8), H("8 Horizontal", 6), H("8 Vertical", 6)},
     {8, 7, 8, 8, 8, 8, 8, X, X}},
    {48,
     {H("6 Horizontal", 8), H("6 Vertical", 8), H("8 Horizontal", 6), H("8 Vertical", 6),
      H("12 Horizontal", 4), H("12 Vertical", 4)},
     {8, 7, 8, 8, 8, 8, 8, 2, 2}},
    {49,
     {H("7 Horizontal", 7), H("7 Vertical", 7), H("7 Diagonal A", 7), H("7 Diagonal B", 7),
      H("Decades", 5), H("Dozens", 4)},
     {8, 7, 8, 8, 8, 8, 8, 3, 2}},
    {50,
     {H("5 Horizontal", 10), H("10 Horizontal", 5), H("10 Vertical", 5)},
     {8, 7, 8, 7, 3, 3, X, X, X}},
    {51, {H("17 Horizontal", 3), H("17 Vertical", 3)}, {8, 8, 8, 1, 1, X, X, X, X}},
    {52, {H("13 Horizontal", 4), H("13 Vertical", 4)}, {8, 8, 8, 2, 2, X, X, X, X}},
    {53,
     {H("6 Horizontal", 9), H("6 Vertical", 9), H("9 Horizontal", 6), H("9 Vertical", 6),
      H("13 Horizontal", 4), H("13 Vertical", 4)},
     {8, 8, 8, 8, 8, 8, 8, 2, 2}},
    {54,
     {H("6 Horizontal", 9), H("6 Vertical", 9), H("9 Horizontal", 6), H("9 Vertical", 6)},
     {8, 8, 8, 8, 8, 8, 8, X, X}},
    {55,
     {H("7 Horizontal", 8), H("7 Vertical", 8), H("14 Horizontal", 4), H("14 Vertical", 4)},
     {8, 8, 8, 8, 8, 2, 2, X, X}},
    {56,
     {H("7 Horizontal", 8), H("7 Vertical", 8), H("14 Horizontal", 4), H("14 Vertical", 4)},
     {8, 8, 8, 8, 8, 2, 2, X, X}},
    {59, {H("Decades", 6), H("Dozens", 5)}, {8, 8, 8, 8, 3, X, X, X, X}},
    {60,
     {H("6 Horizontal", 10), H("6 Vertical", 10), H("10 Horizontal", 6), H("Dozens", 5)},
     {8, 8, 8, 8, 8, 8, 7, X, X}},
};

std::vector<LotteryCatalogueRecord> makeRecords() {
    std::vector<LotteryCatalogueRecord> out;
    for (const RecordRow& row : kRows) {
        LotteryCatalogueRecord r;
        r.highest = row.highest;
        r.grid = row.grid;
        r.consecutiveSet = row.sets[0];
        r.lastDigitSet = row.sets[1];
        r.sumOfDigitsSet = row.sets[2];
        for (int s = 0; s < kGridSlotCount; ++s) r.gridSets[s] = row.sets[3 + s];
        out.push_back(r);
    }
    return out;
}

// Diagonal classes, rows of 5 (N = 25) or 7 (N = 49), numbers 1..N left to right.
constexpr std::array<int, 25> kDiagonal25A = {0, 1, 2, 2, 1, 3, 0, 1, 2, 2, 4, 3, 0,
                                              1, 2, 4, 4, 3, 0, 1, 3, 4, 4, 3, 0};
constexpr std::array<int, 25> kDiagonal25B = {1, 2, 2, 1, 0, 2, 2, 1, 0, 3, 2, 1, 0,
                                              3, 4, 1, 0, 3, 4, 4, 0, 3, 4, 4, 3};
constexpr std::array<int, 49> kDiagonal49A = {0, 1, 2, 3, 3, 2, 1, 4, 0, 1, 2, 3, 3, 2, 5, 4, 0,
                                              1, 2, 3, 3, 6, 5, 4, 0, 1, 2, 3, 6, 6, 5, 4, 0, 1,
                                              2, 5, 6, 6, 5, 4, 0, 1, 4, 5, 6, 6, 5, 4, 0};
constexpr std::array<int, 49> kDiagonal49B = {4, 5, 6, 6, 5, 4, 0, 5, 6, 6, 5, 4, 0, 1, 6, 6, 5,
                                              4, 0, 1, 2, 6, 5, 4, 0, 1, 2, 3, 5, 4, 0, 1, 2, 3,
                                              3, 4, 0, 1, 2, 3, 3, 2, 0, 1, 2, 3, 3, 2, 1};

using Labels = std::array<std::string_view, kMaxGroups>;

// Label sets by id, k = 5 and k = 6.
const Labels kCount5 = {"0 - 5", "1 - 4", "2 - 3", "3 - 2", "4 - 1", "5 - 0"};
const Labels kCount6 = {"0 - 6", "1 - 5", "2 - 4", "3 - 3", "4 - 2", "5 - 1", "6 - 0"};
const Labels kThree5 = {"2-2-1", "", "3-1-1", "3-2-0", "", "4-1-0", "", "5-0-0"};
const Labels kThree6 = {"", "2-2-2", "", "3-2-1", "3-3-0", "4-1-1", "4-2-0", "5-1-0", "6-0-0"};
const Labels kFour5 = {"2-1-1-1", "2-2-1-0", "", "3-1-1-0", "3-2-0-0",
                       "",        "4-1-0-0", "", "5-0-0-0"};
const Labels kFour6 = {"",        "2-2-1-1", "2-2-2-0", "3-1-1-1", "3-2-1-0",
                       "3-3-0-0", "4-1-1-0", "4-2-0-0", "5-1-0-0", "6-0-0-0"};
const Labels kFive5 = {"1-1-1-1-1", "2-1-1-1-0", "2-2-1-0-0", "", "3-1-1-0-0",
                       "3-2-0-0-0", "",          "4-1-0-0-0", "", "5-0-0-0-0"};
const Labels kFive6 = {"",          "2-1-1-1-1", "2-2-1-1-0", "2-2-2-0-0", "3-1-1-1-0", "3-2-1-0-0",
                       "3-3-0-0-0", "4-1-1-0-0", "4-2-0-0-0", "5-1-0-0-0", "6-0-0-0-0"};
const Labels kFiveNoSix6 = {"",          "2-1-1-1-1", "2-2-1-1-0", "2-2-2-0-0",
                            "3-1-1-1-0", "3-2-1-0-0", "3-3-0-0-0", "4-1-1-0-0",
                            "4-2-0-0-0", "5-1-0-0-0", ""};
const Labels kMany5 = {"1-1-1-1-1", "2-1-1-1-0", "2-2-1-0-0", "", "3-1-1-0-0", "3-2-0-0-0"};
const Labels kMany6 = {"1-1-1-1-1-1", "2-1-1-1-1-0", "2-2-1-1-0-0", "2-2-2-0-0-0",
                       "3-1-1-1-0-0", "3-2-1-0-0-0", "3-3-0-0-0-0"};
const Labels kUpTo4_5 = {"1-1-1-1-1", "2-1-1-1-0", "2-2-1-0-0", "",
                         "3-1-1-0-0", "3-2-0-0-0", "",          "4-1-0-0-0"};
const Labels kUpTo4_6 = {"1-1-1-1-1-1", "2-1-1-1-1-0", "2-2-1-1-0-0", "2-2-2-0-0-0", "3-1-1-1-0-0",
                         "3-2-1-0-0-0", "3-3-0-0-0-0", "4-1-1-0-0-0", "4-2-0-0-0-0"};
const Labels kUpTo5_5 = {"1-1-1-1-1", "2-1-1-1-0", "2-2-1-0-0", "", "3-1-1-0-0",
                         "3-2-0-0-0", "",          "4-1-0-0-0", "", "5-0-0-0-0"};
const Labels kUpTo5_6 = {"1-1-1-1-1-1", "2-1-1-1-1-0", "2-2-1-1-0-0", "2-2-2-0-0-0", "3-1-1-1-0-0",
                         "3-2-1-0-0-0", "3-3-0-0-0-0", "4-1-1-0-0-0", "4-2-0-0-0-0", "5-1-0-0-0-0"};
const Labels kAll6 = {"1-1-1-1-1-1", "2-1-1-1-1-0", "2-2-1-1-0-0", "2-2-2-0-0-0",
                      "3-1-1-1-0-0", "3-2-1-0-0-0", "3-3-0-0-0-0", "4-1-1-0-0-0",
                      "4-2-0-0-0-0", "5-1-0-0-0-0", "6-0-0-0-0-0"};
const Labels kLastDraw5 = {"None", "One", "Two", "Three", "Four"};
const Labels kLastDraw6 = {"None", "One", "Two", "Three", "Four", "Five"};
const Labels kNoLabels = {};

const std::array<std::string_view, 7> kSpacingLabels = {"0",     "1",     "2", "3 - 4",
                                                        "5 - 6", "7 - 8", "9+"};

const std::array<std::array<int, 6>, 11> kPartitionOrder = {{
    {1, 1, 1, 1, 1, 1},
    {2, 1, 1, 1, 1, 0},
    {2, 2, 1, 1, 0, 0},
    {2, 2, 2, 0, 0, 0},
    {3, 1, 1, 1, 0, 0},
    {3, 2, 1, 0, 0, 0},
    {3, 3, 0, 0, 0, 0},
    {4, 1, 1, 0, 0, 0},
    {4, 2, 0, 0, 0, 0},
    {5, 1, 0, 0, 0, 0},
    {6, 0, 0, 0, 0, 0},
}};

constexpr std::array<int, 10> kSumBounds = {80, 100, 120, 140, 160, 180, 200, 220, 300, 345};

struct SumException {
    int highest;
    int balls;
    std::string_view label;  // label of the group before the group of the greatest sum
};
// (N, k) whose last two sum groups share one label running to the greatest sum;
// the last group then has no label.
constexpr SumException kSharedSumLabels[] = {
    {33, 6, "161 - 183"}, {35, 5, "141 - 165"}, {36, 6, "181 - 201"}, {40, 6, "201 - 225"},
    {41, 6, "201 - 231"}, {43, 5, "181 - 205"}, {47, 5, "201 - 225"}, {53, 6, "221 - 303"},
};

std::string format(const char* fmt, int a, int b) {
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

}  // namespace

const std::vector<LotteryCatalogueRecord>& catalogueRecords() {
    static const std::vector<LotteryCatalogueRecord> kRecords = makeRecords();
    return kRecords;
}

const LotteryCatalogueRecord* catalogueRecordOf(int highest) {
    for (const auto& r : catalogueRecords())
        if (r.highest == highest) return &r;
    return nullptr;
}

GridRule gridRuleOf(std::string_view name, int* k) {
    if (k) *k = 0;
    if (name == "Decades") return GridRule::Decades;
    if (name == "Dozens") return GridRule::Dozens;
    int value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (k && ec == std::errc()) *k = value;
    std::string_view rest(end, static_cast<size_t>(name.data() + name.size() - end));
    if (rest == " Horizontal") return GridRule::Horizontal;
    if (rest == " Vertical") return GridRule::Vertical;
    if (rest == " Diagonal A") return GridRule::DiagonalA;
    return GridRule::DiagonalB;
}

int gridClassOf(int highest, const GridSlot& slot, int n) {
    int k = 0;
    const int last = slot.classes - 1;
    switch (gridRuleOf(slot.name, &k)) {
        case GridRule::Horizontal:
            return std::min((n - 1) / k, last);
        case GridRule::Vertical:
            return (n - 1) % slot.classes;
        case GridRule::Decades:
            return std::min(n / 10, last);
        case GridRule::Dozens:
            return std::min((n - 1) / 12, last);
        case GridRule::DiagonalA:
            return highest == 25 ? kDiagonal25A[static_cast<size_t>(n - 1)]
                                 : kDiagonal49A[static_cast<size_t>(n - 1)];
        case GridRule::DiagonalB:
            return highest == 25 ? kDiagonal25B[static_cast<size_t>(n - 1)]
                                 : kDiagonal49B[static_cast<size_t>(n - 1)];
    }
    return 0;
}

const std::array<std::string_view, kMaxGroups>& labelSetTexts(int id, int balls) {
    const bool five = balls == 5;
    switch (id) {
        case 0:
            return five ? kCount5 : kCount6;
        case 1:
            return five ? kThree5 : kThree6;
        case 2:
            return five ? kFour5 : kFour6;
        case 3:
            return five ? kFive5 : kFive6;
        case 4:
            return five ? kFive5 : kFiveNoSix6;
        case 5:
            return five ? kMany5 : kMany6;
        case 6:
            return five ? kUpTo4_5 : kUpTo4_6;
        case 7:
            return five ? kUpTo5_5 : kUpTo5_6;
        case 8:
            return five ? kUpTo5_5 : kAll6;
        case kLastDrawLabels:
            return five ? kLastDraw5 : kLastDraw6;
        default:
            return kNoLabels;
    }
}

int partitionOffsetForClasses(int classes) {
    return classes >= 5 ? 0 : classes == 4 ? 1 : 2;
}

const std::array<std::array<int, 6>, 11>& partitionOrder() {
    return kPartitionOrder;
}

int partitionIndex(const std::array<int, 6>& parts) {
    for (int i = 0; i < 11; ++i)
        if (kPartitionOrder[static_cast<size_t>(i)] == parts) return i;
    return -1;
}

bool isLowNumber(int highest, int n) {
    if (highest == 37) return n <= 18 || n == 20;
    return n >= 1 && n <= highest / 2;
}

bool isPrimeNumber(int n) {
    switch (n) {
        case 2:
        case 3:
        case 5:
        case 7:
        case 11:
        case 13:
        case 17:
        case 19:
        case 23:
        case 29:
        case 31:
        case 37:
        case 41:
        case 43:
        case 47:
        case 53:
        case 59:
            return true;
        default:
            return false;
    }
}

bool isLuckyNumber(int n) {
    switch (n) {
        case 1:
        case 3:
        case 7:
        case 9:
        case 13:
        case 15:
        case 21:
        case 25:
        case 31:
        case 33:
        case 37:
        case 43:
        case 49:
        case 51:
            return true;
        default:
            return false;
    }
}

std::vector<int> widthBounds(int n) {
    std::vector<int> b;
    if (n == 25) return {10, 15, 20, 24};
    if (n == 26) return {10, 15, 20, 25};
    if (n == 28) return {10, 15, 20, 25, 27};
    if (n == 33) return {10, 15, 20, 25, 30, 32};
    if (n <= 45)
        b = {10, 15, 20, 25};
    else
        b = {15, 20, 25};
    const int last = n <= 32   ? 25
                     : n <= 37 ? 30
                     : n <= 47 ? 35
                     : n <= 50 ? 40
                     : n <= 52 ? 45
                     : n <= 56 ? 50
                               : 55;
    for (int v = b.back() + 5; v <= last; v += 5) b.push_back(v);
    b.push_back(n - 1);
    return b;
}

std::vector<std::string> widthLabels(int n) {
    const std::vector<int> bounds = widthBounds(n);
    std::vector<std::string> labels;
    int low = 5;
    for (int b : bounds) {
        labels.push_back(format("%2d - %2d", low, b));
        low = b + 1;
    }
    if (n == 33) {  // the last two groups share one label; group 5 is not offered
        labels[4] = "26 - 32";
        labels[5].clear();
    }
    return labels;
}

const std::array<int, 10>& sumBounds() {
    return kSumBounds;
}

int minimumSum(int balls) {
    return balls * (balls + 1) / 2;
}

int maximumSum(int highest, int balls) {
    int m = 0;
    for (int i = 0; i < balls; ++i) m += highest - i;
    return m;
}

std::vector<std::string> sumLabels(int highest, int balls) {
    const int greatest = maximumSum(highest, balls);
    std::vector<std::string> labels;
    int low = minimumSum(balls);
    for (int bound : kSumBounds) {
        if (greatest <= bound) {
            labels.push_back(format("%3d - %d", low, greatest));
            break;
        }
        labels.push_back(format("%3d - %d", low, bound));
        low = bound + 1;
    }
    if (highest == 26 && balls == 6) labels.back() = "141";
    if (highest == 60 && balls == 6) labels.back() = "301 - 346";
    for (const SumException& e : kSharedSumLabels) {
        if (e.highest == highest && e.balls == balls) {
            labels[labels.size() - 2] = std::string(e.label);
            labels.back().clear();
        }
    }
    return labels;
}

const std::array<std::string_view, 7>& spacingLabels() {
    return kSpacingLabels;
}

}  // namespace sorvanta
