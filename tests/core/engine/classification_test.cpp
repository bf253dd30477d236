#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/base/binomial.h"
#include "core/engine/category_tests.h"
#include "core/filters/catalogue.h"
#include "support/combinations.h"
#include "support/filter_fixtures.h"

namespace sorvanta {
namespace {

using testing::forEachCombination;
using testing::makeLottery;
using Bytes = std::array<std::uint8_t, 6>;

Bytes line(std::initializer_list<int> numbers) {
    Bytes b{};
    size_t i = 0;
    for (int n : numbers) b[i++] = static_cast<std::uint8_t>(n);
    return b;
}

UserFilterBlock userRanges(std::initializer_list<UserRange> widths,
                           std::initializer_list<UserRange> sums = {}) {
    UserFilterBlock b{};
    size_t i = 0;
    for (auto r : widths) b.widthRanges[i++] = r;
    i = 0;
    for (auto r : sums) b.sumRanges[i++] = r;
    return b;
}

// Runs through every line of a lottery and checks, for every group category:
// classifyLine and the category test agree on every line, and the number of
// lines in each group is the catalogue's size. The catalogue counts its sizes
// without enumerating, so this ties the two computations together.
void checkAgainstEnumeration(LotteryDefinition lottery, const UserFilterBlock& user) {
    const Catalogue c = buildCatalogue(lottery, user);
    ASSERT_TRUE(c.valid());
    FilterSet set;
    set.classifier = &c.classifier();
    // With Last Draw against the first draw 1..k.
    for (int i = 1; i <= lottery.ballsDrawn; ++i) set.lastDrawMarks[static_cast<size_t>(i)] = 1;
    std::array<std::array<std::int64_t, kMaxGroups + 1>, kGroupCategoryCount> counts{};
    std::int64_t lines = 0, mismatches = 0;
    forEachCombination(lottery.highestNumber, lottery.ballsDrawn, [&](const std::uint8_t* x) {
        ++lines;
        std::copy(x, x + 6, set.currentLine.begin());
        const LineGroups g = classifyLine(set);
        for (int category = 0; category < kGroupCategoryCount; ++category) {
            int group = g[static_cast<size_t>(category)];
            const int single = c.classifier().groupOf(category, x, set.lastDrawMarks.data());
            if (category == cat::kWithLastDraw) {
                if (group != -1) ++mismatches;
                group = single;
            } else if (single != group) {
                ++mismatches;
            }
            ++counts[static_cast<size_t>(category)]
                    [static_cast<size_t>(group < 0 ? kMaxGroups : group)];
        }
    });
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(lines, binomial(lottery.highestNumber, lottery.ballsDrawn));
    for (int category = 0; category < kGroupCategoryCount; ++category) {
        if (!c.categoryAvailable(category) ||
            (category == cat::kOuterInner && !c.outerInnerAvailable()))
            continue;
        for (int g = 0; g < kMaxGroups; ++g)
            EXPECT_EQ(counts[static_cast<size_t>(category)][static_cast<size_t>(g)],
                      c.groupSize(category, g))
                << "N=" << lottery.highestNumber << " k=" << lottery.ballsDrawn << " category "
                << category << " group " << g;
    }
}

TEST(Classification, MatchesTheCatalogueOverEveryLine) {
    const UserFilterBlock user = userRanges({{5, 10}, {20, 30}}, {{60, 90}, {91, 91}, {120, 150}});
    for (int n : {25, 26, 28, 30, 33, 37, 38, 39, 40, 49}) {
        LotteryDefinition l = makeLottery(n, 5);
        testing::setOuterMarks(l, [](int v) { return v % 7 < 3; });
        checkAgainstEnumeration(l, user);
    }
    for (int n : {25, 30, 33, 36}) checkAgainstEnumeration(makeLottery(n, 6), user);
}

TEST(Classification, MatchesTheCatalogueForSixOfFortyNine) {
    LotteryDefinition l = makeLottery(49, 6);
    testing::setOuterMarks(l, [](int v) { return v <= 7 || v >= 43 || v % 7 == 0 || v % 7 == 1; });
    checkAgainstEnumeration(l, userRanges({{5, 10}, {20, 30}}, {{100, 150}}));
}

TEST(Classification, LinesOfThePart) {
    const Catalogue c5 = buildCatalogue(makeLottery(25, 5), UserFilterBlock{});
    LineGroups g = classifyLine(c5.classifier(), line({1, 2, 3, 4, 5}).data());
    EXPECT_EQ(g[cat::kConsecutive], 9);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g[static_cast<size_t>(cat::kFirstSpacing + i)], 0);
    EXPECT_EQ(g[cat::kLastSpacing], -1);
    EXPECT_EQ(g[cat::kWidth], 0);
    EXPECT_EQ(g[cat::kOddEven], 3);
    EXPECT_EQ(g[cat::kOuterInner], -1);  // no outer/inner data
    EXPECT_EQ(g[cat::kWithLastDraw], -1);
    EXPECT_EQ(g[cat::kUserWidth], -1);
    // 3, 8, 9, 21, 24 in "5 Horizontal": counts 1, 2, 0, 0, 2 and the 0: 2-2-1-1, group 2.
    g = classifyLine(c5.classifier(), line({3, 8, 9, 21, 24}).data());
    EXPECT_EQ(g[cat::kFirstGrid], 2);
    EXPECT_EQ(c5.groupLabel(cat::kFirstGrid, 2), "2-2-1-0-0");

    const Catalogue c6 = buildCatalogue(makeLottery(60, 6), UserFilterBlock{});
    g = classifyLine(c6.classifier(), line({1, 2, 3, 4, 5, 6}).data());
    EXPECT_EQ(g[cat::kConsecutive], 10);
    EXPECT_EQ(g[cat::kLastSpacing], 0);
    g = classifyLine(c6.classifier(), line({1, 11, 21, 31, 41, 51}).data());
    for (int c = cat::kFirstSpacing; c <= cat::kLastSpacing; ++c)
        EXPECT_EQ(g[static_cast<size_t>(c)], 6);
    EXPECT_EQ(g[cat::kLastDigit], 10);  // all in class 1
    EXPECT_EQ(g[cat::kSum], 4);         // 156
}

TEST(Classification, NumberRulesByLottery) {
    // N = 37: 19 is high, 20 is low.
    const Catalogue c37 = buildCatalogue(makeLottery(37, 5), UserFilterBlock{});
    EXPECT_EQ(c37.classifier().lowCount(line({19, 21, 22, 23, 24}).data()), 0);
    EXPECT_EQ(c37.classifier().lowCount(line({20, 21, 22, 23, 24}).data()), 1);
    EXPECT_EQ(c37.classifier().lowCount(line({1, 2, 3, 18, 19}).data()), 4);
    // N = 55: 27 low numbers.
    const Catalogue c55 = buildCatalogue(makeLottery(55, 6), UserFilterBlock{});
    EXPECT_EQ(c55.classifier().lowCount(line({23, 24, 25, 26, 27, 28}).data()), 5);
    // N = 30: "10 Horizontal" by (n-1) div 10, "10 Vertical" by (n-1) mod 3.
    const Catalogue c30 = buildCatalogue(makeLottery(30, 6), UserFilterBlock{});
    const auto& horizontal = c30.classifier().partition(cat::kFirstGrid + 4);
    const auto& vertical = c30.classifier().partition(cat::kFirstGrid + 5);
    EXPECT_EQ(c30.categoryName(cat::kFirstGrid + 4), "10 Horizontal");
    for (int n = 1; n <= 30; ++n) {
        EXPECT_EQ(horizontal.classOf[static_cast<size_t>(n)], (n - 1) / 10) << n;
        EXPECT_EQ(vertical.classOf[static_cast<size_t>(n)], (n - 1) % 3) << n;
    }
    // N = 39: one slot, "Decades": 1-9, 10-19, 20-29, 30-39.
    const Catalogue c39 = buildCatalogue(makeLottery(39, 6), UserFilterBlock{});
    const auto& decades = c39.classifier().partition(cat::kFirstGrid);
    for (int n : {1, 9}) EXPECT_EQ(decades.classOf[static_cast<size_t>(n)], 0);
    for (int n : {10, 19}) EXPECT_EQ(decades.classOf[static_cast<size_t>(n)], 1);
    for (int n : {30, 39}) EXPECT_EQ(decades.classOf[static_cast<size_t>(n)], 3);
    EXPECT_FALSE(c39.classifier().gridSlotInUse(cat::kFirstGrid + 1));
    // N = 49: "Dozens" keeps 49 in the last of its four classes; the diagonals follow their tables.
    const Catalogue c49 = buildCatalogue(makeLottery(49, 6), UserFilterBlock{});
    EXPECT_EQ(c49.classifier().partition(cat::kFirstGrid + 5).classOf[49], 3);
    EXPECT_EQ(c49.classifier().partition(cat::kFirstGrid + 5).classOf[37], 3);
    EXPECT_EQ(c49.classifier().partition(cat::kFirstGrid + 2).classOf[8], 4);
    EXPECT_EQ(c49.classifier().partition(cat::kFirstGrid + 3).classOf[43], 0);
}

TEST(Classification, UserRanges) {
    // Ranges 5-10 and 20-30: width 15 has no group, width 25 is group 1.
    const Catalogue c = buildCatalogue(makeLottery(49, 6), userRanges({{5, 10}, {20, 30}}));
    EXPECT_EQ(c.classifier().userWidthGroup(line({1, 2, 3, 4, 5, 16}).data()), -1);
    EXPECT_EQ(c.classifier().userWidthGroup(line({1, 2, 3, 4, 5, 26}).data()), 1);
    EXPECT_EQ(c.classifier().userWidthGroup(line({1, 2, 3, 4, 5, 6}).data()), 0);
    EXPECT_EQ(c.groupLabel(cat::kUserWidth, 0), " 5 - 10");
    EXPECT_EQ(c.groupLabel(cat::kUserWidth, 1), "20 - 30");
    EXPECT_EQ(c.groupLabel(cat::kUserWidth, 2), "");
    EXPECT_EQ(c.labelledGroupCount(cat::kUserSum), 0);

    FilterSet set;
    set.classifier = &c.classifier();
    set.groupSelected[cat::kUserWidth][0] = 1;
    set.groupSelected[cat::kUserWidth][1] = 1;
    set.currentLine = line({1, 2, 3, 4, 5, 16});
    EXPECT_EQ(groupCategoryTest(cat::kUserWidth, false)(set), 0);
    set.currentLine = line({1, 2, 3, 4, 5, 26});
    EXPECT_EQ(groupCategoryTest(cat::kUserWidth, false)(set), 1);
}

TEST(Classification, PartitionRuleOnItsOwn) {
    EXPECT_EQ(partitionGroup({1, 1, 1, 1, 1, 1}, 10), 0);
    EXPECT_EQ(partitionGroup({6, 0, 0, 0, 0}, 5), 10);
    EXPECT_EQ(partitionGroup({2, 2, 2, 0}, 4), 2);  // offset 1
    EXPECT_EQ(partitionGroup({3, 2, 0, 1}, 3), 3);  // k = 5: 3-2-0 and the 0, offset 2
    EXPECT_EQ(partitionGroup({3, 2, 0}, 3), -1);    // not six positions
    EXPECT_EQ(partitionGroup({1, 2, 0, 0, 2, 1}, 5), 2);
}

TEST(CategoryTests, StrictAndCountingVariants) {
    const Catalogue c = buildCatalogue(makeLottery(49, 6), UserFilterBlock{});
    FilterSet set;
    set.classifier = &c.classifier();
    set.currentLine = line({1, 2, 3, 4, 5, 6});  // 3 odd, 6 low, group 10 consecutive
    set.groupSelected[cat::kOddEven][3] = 1;
    set.groupSelected[cat::kLowHigh][0] = 1;
    set.groupSelected[cat::kConsecutive][0] = 1;
    set.groupSelected[cat::kPrime][0] = 1;
    EXPECT_EQ(groupCategoryTest(cat::kOddEven, false)(set), 1);
    EXPECT_EQ(groupCategoryTest(cat::kLowHigh, false)(set), 0);

    // Tolerance 2: the first two failures are tolerated, the third rejects.
    set.failTolerance = 2;
    set.failCount = 0;
    EXPECT_EQ(groupCategoryTest(cat::kOddEven, true)(set), 1);
    EXPECT_EQ(set.failCount, 0);
    EXPECT_EQ(groupCategoryTest(cat::kLowHigh, true)(set), 1);
    EXPECT_EQ(groupCategoryTest(cat::kConsecutive, true)(set), 1);
    EXPECT_EQ(set.failCount, 2);
    EXPECT_EQ(groupCategoryTest(cat::kPrime, true)(set), 0);
    EXPECT_EQ(set.failCount, 3);
    // A must-pass category rejects on its first failure, without counting it.
    set.failCount = 0;
    set.mustPass[cat::kLowHigh] = 1;
    EXPECT_EQ(groupCategoryTest(cat::kLowHigh, true)(set), 0);
    EXPECT_EQ(set.failCount, 0);
}

TEST(CategoryTests, WithLastDrawCountsTheMarks) {
    const Catalogue c = buildCatalogue(makeLottery(49, 6), UserFilterBlock{});
    FilterSet set;
    set.classifier = &c.classifier();
    for (int n : {3, 10, 17, 24, 31, 45}) set.lastDrawMarks[static_cast<size_t>(n)] = 1;
    set.groupSelected[cat::kWithLastDraw][2] = 1;
    set.currentLine = line({3, 9, 10, 20, 30, 40});
    EXPECT_EQ(groupCategoryTest(cat::kWithLastDraw, false)(set), 1);
    EXPECT_TRUE(linePassesCategory(set, cat::kWithLastDraw));
    set.currentLine = line({3, 9, 11, 20, 30, 40});
    EXPECT_EQ(groupCategoryTest(cat::kWithLastDraw, false)(set), 0);
    // k = 5: the sixth byte 0 is never marked.
    const Catalogue c5 = buildCatalogue(makeLottery(49, 5), UserFilterBlock{});
    set.classifier = &c5.classifier();
    set.groupSelected[cat::kWithLastDraw][1] = 1;
    set.currentLine = line({3, 9, 11, 20, 30});
    EXPECT_EQ(groupCategoryTest(cat::kWithLastDraw, false)(set), 1);
}

}  // namespace
}  // namespace sorvanta
