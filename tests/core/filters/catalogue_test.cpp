#include "core/filters/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "core/base/binomial.h"
#include "support/filter_fixtures.h"

namespace sorvanta {
namespace {

using testing::makeLottery;

Catalogue catalogueOf(int n, int k, const UserFilterBlock& user = UserFilterBlock{}) {
    return buildCatalogue(makeLottery(n, k), user);
}

std::vector<std::int64_t> sizesOf(const Catalogue& c, int category, int groups) {
    std::vector<std::int64_t> v;
    for (int g = 0; g < groups; ++g) v.push_back(c.groupSize(category, g));
    return v;
}

std::vector<std::string> labelsOf(const Catalogue& c, int category) {
    std::vector<std::string> v;
    for (int g = 0; g < kMaxGroups; ++g) v.push_back(c.groupLabel(category, g));
    while (!v.empty() && v.back().empty()) v.pop_back();
    return v;
}

TEST(Catalogue, FiguresOfTheReferenceLotteries) {
    EXPECT_EQ(sizesOf(catalogueOf(49, 6), cat::kConsecutive, 11),
              (std::vector<std::int64_t>{7059052, 5430040, 814506, 13244, 543004, 79464, 946, 39732,
                                         1892, 1892, 44}));
    const Catalogue c25 = catalogueOf(25, 5);
    EXPECT_EQ(sizesOf(c25, cat::kOddEven, 6),
              (std::vector<std::int64_t>{792, 6435, 17160, 18876, 8580, 1287}));
    EXPECT_EQ(labelsOf(c25, cat::kOddEven),
              (std::vector<std::string>{"0 - 5", "1 - 4", "2 - 3", "3 - 2", "4 - 1", "5 - 0"}));
    EXPECT_EQ(sizesOf(catalogueOf(37, 5), cat::kLowHigh, 6),
              (std::vector<std::int64_t>{8568, 58140, 139536, 148257, 69768, 11628}));
    // N = 55 has 27 low numbers: all six low = C(27, 6).
    EXPECT_EQ(catalogueOf(55, 6).groupSize(cat::kLowHigh, 6), binomial(27, 6));
}

// Every category's groups share out all C(N, k) lines, for all 32 N and both k.
TEST(Catalogue, SizesOfEveryCategoryAddUpToAllLines) {
    for (const auto& record : catalogueRecords()) {
        for (int k : {5, 6}) {
            const Catalogue c = catalogueOf(record.highest, k);
            ASSERT_TRUE(c.valid());
            for (int category = 0; category <= cat::kLastSpacing; ++category) {
                if (category == cat::kOuterInner || !c.categoryAvailable(category)) continue;
                std::int64_t sum = 0;
                for (int g = 0; g < kMaxGroups; ++g) sum += c.groupSize(category, g);
                EXPECT_EQ(sum, binomial(record.highest, k))
                    << "N=" << record.highest << " k=" << k << " category " << category;
            }
        }
    }
}

// Lines that fall into a group without a label fail whenever that category is
// active. These are the only such groups the tables give.
TEST(Catalogue, OnlyTheseGroupsHoldLinesWithoutALabel) {
    const std::set<std::tuple<int, int, int, int>> expected = {
        {26, 6, 11, 10}, {26, 6, 12, 10}, {28, 5, 7, 7},   {28, 6, 7, 7},   {28, 6, 7, 8},
        {31, 6, 11, 10}, {31, 6, 12, 10}, {33, 5, 4, 5},   {33, 5, 11, 9},  {33, 5, 12, 9},
        {33, 6, 4, 5},   {33, 6, 5, 6},   {33, 6, 11, 9},  {33, 6, 12, 9},  {35, 5, 5, 5},
        {36, 6, 5, 7},   {40, 6, 5, 8},   {41, 6, 5, 8},   {41, 6, 11, 10}, {41, 6, 12, 10},
        {43, 5, 5, 7},   {46, 6, 11, 10}, {46, 6, 12, 10}, {47, 5, 5, 8},   {53, 6, 5, 9},
        {60, 6, 14, 10},
    };
    std::set<std::tuple<int, int, int, int>> found;
    for (const auto& record : catalogueRecords()) {
        for (int k : {5, 6}) {
            const Catalogue c = catalogueOf(record.highest, k);
            for (int category = 0; category <= cat::kLastSpacing; ++category) {
                if (category == cat::kOuterInner || category == cat::kWithLastDraw) continue;
                for (int g = 0; g < kMaxGroups; ++g)
                    if (c.groupSize(category, g) > 0 && !c.hasLabel(category, g))
                        found.insert({record.highest, k, category, g});
            }
        }
    }
    EXPECT_EQ(found, expected);
}

// A partition label is the partition of its group written for k numbers over the
// category's classes: checks every label set against PartitionOrder.
TEST(Catalogue, PartitionLabelsSpellTheirGroupsPartition) {
    for (int id = 1; id <= 8; ++id) {
        for (int k : {5, 6}) {
            const int classes = id == 1 ? 3 : id == 2 ? 4 : id <= 4 ? 5 : k;
            const int offset = partitionOffsetForClasses(id <= 4 ? classes : 6);
            const auto& texts = labelSetTexts(id, k);
            for (int g = 0; g < kMaxGroups; ++g) {
                const std::string_view text = texts[static_cast<size_t>(g)];
                if (text.empty()) continue;
                ASSERT_LT(g + offset, 11);
                std::vector<int> parts;
                for (int p : partitionOrder()[static_cast<size_t>(g + offset)])
                    if (p) parts.push_back(p);
                if (k == 5) {  // the 0 of a 5-ball line was the class holding one position
                    ASSERT_EQ(parts.back(), 1) << "set " << id << " group " << g;
                    parts.pop_back();
                }
                std::string expected;
                for (int i = 0; i < classes; ++i) {
                    if (i) expected += '-';
                    expected += std::to_string(
                        i < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(i)] : 0);
                }
                EXPECT_EQ(text, expected) << "set " << id << " k=" << k << " group " << g;
            }
        }
    }
}

TEST(Catalogue, WidthAndSumLabels) {
    EXPECT_EQ(labelsOf(catalogueOf(49, 6), cat::kWidth),
              (std::vector<std::string>{" 5 - 15", "16 - 20", "21 - 25", "26 - 30", "31 - 35",
                                        "36 - 40", "41 - 48"}));
    EXPECT_EQ(labelsOf(catalogueOf(45, 5), cat::kWidth),
              (std::vector<std::string>{" 5 - 10", "11 - 15", "16 - 20", "21 - 25", "26 - 30",
                                        "31 - 35", "36 - 44"}));
    EXPECT_EQ(labelsOf(catalogueOf(25, 5), cat::kWidth),
              (std::vector<std::string>{" 5 - 10", "11 - 15", "16 - 20", "21 - 24"}));
    EXPECT_EQ(labelsOf(catalogueOf(33, 6), cat::kWidth),
              (std::vector<std::string>{" 5 - 10", "11 - 15", "16 - 20", "21 - 25", "26 - 32"}));
    EXPECT_EQ(labelsOf(catalogueOf(60, 5), cat::kWidth).back(), "56 - 59");

    EXPECT_EQ(
        labelsOf(catalogueOf(49, 6), cat::kSum),
        (std::vector<std::string>{" 21 - 80", " 81 - 100", "101 - 120", "121 - 140", "141 - 160",
                                  "161 - 180", "181 - 200", "201 - 220", "221 - 279"}));
    EXPECT_EQ(labelsOf(catalogueOf(25, 5), cat::kSum),
              (std::vector<std::string>{" 15 - 80", " 81 - 100", "101 - 115"}));
    EXPECT_EQ(labelsOf(catalogueOf(26, 6), cat::kSum).back(), "141");
    EXPECT_EQ(labelsOf(catalogueOf(60, 6), cat::kSum).back(), "301 - 346");
    EXPECT_EQ(labelsOf(catalogueOf(60, 5), cat::kSum).back(), "221 - 290");
    // Shared last label: the group of the greatest sum has none.
    const struct {
        int n, k, group;
        const char* label;
    } shared[] = {{33, 6, 5, "161 - 183"}, {35, 5, 4, "141 - 165"}, {36, 6, 6, "181 - 201"},
                  {40, 6, 7, "201 - 225"}, {41, 6, 7, "201 - 231"}, {43, 5, 6, "181 - 205"},
                  {47, 5, 7, "201 - 225"}, {53, 6, 8, "221 - 303"}};
    for (const auto& s : shared) {
        const Catalogue c = catalogueOf(s.n, s.k);
        EXPECT_EQ(c.groupLabel(cat::kSum, s.group), s.label) << s.n << "/" << s.k;
        EXPECT_EQ(c.groupLabel(cat::kSum, s.group + 1), "") << s.n << "/" << s.k;
        EXPECT_GT(c.groupSize(cat::kSum, s.group + 1), 0) << s.n << "/" << s.k;
    }
}

TEST(Catalogue, OtherLabelSets) {
    const Catalogue c5 = catalogueOf(40, 5);
    EXPECT_EQ(labelsOf(c5, cat::kWithLastDraw),
              (std::vector<std::string>{"None", "One", "Two", "Three", "Four"}));
    EXPECT_EQ(labelsOf(c5, cat::kFirstSpacing),
              (std::vector<std::string>{"0", "1", "2", "3 - 4", "5 - 6", "7 - 8", "9+"}));
    EXPECT_TRUE(labelsOf(c5, cat::kLastSpacing).empty());
    EXPECT_EQ(labelsOf(catalogueOf(40, 6), cat::kLastSpacing).size(), 7u);
    const Catalogue c49 = catalogueOf(49, 6);
    EXPECT_EQ(c49.labelSetOf(cat::kFirstGrid + 4), 3);  // Decades
    EXPECT_EQ(c49.groupLabel(cat::kConsecutive, 10), "6-0-0-0-0-0");
    EXPECT_EQ(catalogueOf(49, 5).groupLabel(cat::kConsecutive, 9), "5-0-0-0-0");
    EXPECT_EQ(labelsOf(catalogueOf(38, 6), cat::kFirstGrid),
              (std::vector<std::string>{"", "2-2-2", "", "3-2-1", "3-3-0", "4-1-1", "4-2-0",
                                        "5-1-0", "6-0-0"}));
}

TEST(Catalogue, NamesAndAvailability) {
    const Catalogue c = catalogueOf(49, 6);
    EXPECT_EQ(c.categoryName(cat::kFirstGrid + 2), "7 Diagonal A");
    EXPECT_EQ(c.categoryName(cat::kFirstGrid + 5), "Dozens");
    EXPECT_EQ(c.categoryName(cat::kUserWidth), "Width of Line");
    EXPECT_EQ(c.categoryName(cat::kLastSpacing), "5th to 6th");
    EXPECT_EQ(c.gridSlotCount(), 6);
    EXPECT_FALSE(c.categoryAvailable(cat::kBonusBalls));
    EXPECT_FALSE(c.outerInnerAvailable());

    const Catalogue c39 = buildCatalogue(makeLottery(39, 5, true, 10), UserFilterBlock{});
    EXPECT_EQ(c39.gridSlotCount(), 1);
    EXPECT_EQ(c39.categoryName(cat::kFirstGrid), "Decades");
    EXPECT_EQ(c39.categoryName(cat::kFirstGrid + 1), "");
    EXPECT_FALSE(c39.categoryAvailable(cat::kFirstGrid + 1));
    EXPECT_FALSE(c39.categoryAvailable(cat::kLastSpacing));
    EXPECT_TRUE(c39.categoryAvailable(cat::kBonusBalls));

    for (int n : {27, 29, 57, 58, 24, 61}) EXPECT_FALSE(catalogueOf(n, 6).valid()) << n;
    EXPECT_FALSE(catalogueOf(49, 7).valid());
}

TEST(Catalogue, FileNumbersBothWays) {
    const int expected[kCategoryCount] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  28,
                                          29, 9,  10, 11, 12, 13, 14, 23, 24, 25,
                                          26, 27, 15, 16, 17, 18, 19, 20, 21, 22};
    for (int c = 0; c < kCategoryCount; ++c) {
        EXPECT_EQ(fileNumberOf(c), expected[c]);
        EXPECT_EQ(indexOfFileNumber(expected[c]), c);
    }
    EXPECT_EQ(indexOfFileNumber(30), -1);
    EXPECT_EQ(indexOfFileNumber(-1), -1);
    EXPECT_EQ(fileNumberOf(30), -1);
    EXPECT_EQ(indexOfLegacyFileNumber(9), cat::kFirstGrid);
    EXPECT_EQ(indexOfLegacyFileNumber(15), cat::kBankers);
    EXPECT_EQ(indexOfLegacyFileNumber(18), cat::kNumberTriads);
    EXPECT_EQ(indexOfLegacyFileNumber(19), cat::kBonusBalls);
    EXPECT_EQ(indexOfLegacyFileNumber(20), cat::kBonusBalls);
    EXPECT_EQ(indexOfLegacyFileNumber(21), -1);
}

TEST(Catalogue, DisplayTexts) {
    const Catalogue c = catalogueOf(49, 6);
    EXPECT_EQ(c.groupSizeText(cat::kConsecutive, 0), "7,059,052");
    EXPECT_EQ(c.groupPercentText(cat::kConsecutive, 0), " 50.5%");
    EXPECT_EQ(c.groupEveryText(cat::kConsecutive, 0), "    2.0");
    EXPECT_EQ(c.groupSizeText(cat::kConsecutive, 10), "44");
    EXPECT_EQ(c.groupPercentText(cat::kConsecutive, 10), "  0.0%");
    EXPECT_EQ(c.groupEveryText(cat::kConsecutive, 10), "     -");  // 317,814.8
    EXPECT_EQ(c.groupEveryText(cat::kConsecutive, 9), " 7391.0");
    EXPECT_EQ(c.groupEveryText(cat::kLastSpacing - 0, 10), "    0.0");  // empty group
}

TEST(Catalogue, OuterInnerSizesComeFromTheRecord) {
    LotteryDefinition l = makeLottery(25, 5);
    UserFilterBlock none{};
    EXPECT_FALSE(buildCatalogue(l, none).outerInnerAvailable());
    testing::setOuterMarks(l, [](int n) { return n <= 5 || n % 5 == 0; });
    const Catalogue c = buildCatalogue(l, none);
    EXPECT_TRUE(c.outerInnerAvailable());
    std::int64_t sum = 0;
    for (int g = 0; g <= 5; ++g) {
        EXPECT_EQ(c.groupSize(cat::kOuterInner, g), l.coupon.outerCounts[g]);
        sum += c.groupSize(cat::kOuterInner, g);
    }
    EXPECT_EQ(sum, binomial(25, 5));
}

}  // namespace
}  // namespace sorvanta
