#include "core/filters/user_ranges.h"

#include <gtest/gtest.h>

#include "core/base/binomial.h"
#include "core/filters/catalogue.h"
#include "support/filter_fixtures.h"

namespace sorvanta {
namespace {

TEST(UserRanges, LookupWalksTheDomainWithTheRanges) {
    UserRange ranges[11] = {{5, 10}, {20, 30}};
    const auto t = rebuildUserLookups<kUserWidthTableSize>(ranges, {4, 39});
    for (int v = 0; v < 100; ++v) {
        const int expected = v >= 5 && v <= 10 ? 1 : v >= 20 && v <= 30 ? 2 : 0;
        EXPECT_EQ(t[static_cast<size_t>(v)], expected) << v;
    }
    // Ranges reaching outside the domain only cover the domain.
    UserRange wide[11] = {{1, 3}, {38, 99}};
    const auto w = rebuildUserLookups<kUserWidthTableSize>(wide, {4, 39});
    EXPECT_EQ(w[3], 0);
    EXPECT_EQ(w[39], 2);
    EXPECT_EQ(w[40], 0);
    // A block edited elsewhere (unsorted, overlapping) stays inside the table.
    UserRange odd[11] = {{300, 340}, {20, 999}, {1, 2},   {5, 6},   {7, 8},  {9, 10},
                         {11, 12},   {13, 14},  {15, 16}, {17, 18}, {19, 19}};
    const auto s = rebuildUserLookups<kUserSumTableSize>(odd, {21, 345});
    EXPECT_EQ(s[300], 1);
    EXPECT_EQ(s[341], 2);
    EXPECT_EQ(s[100], 0);
}

TEST(UserRanges, DomainsLabelsAndSizes) {
    EXPECT_EQ(userDomain(cat::kUserWidth, 40, 5).low, 4);
    EXPECT_EQ(userDomain(cat::kUserWidth, 40, 5).high, 39);
    EXPECT_EQ(userDomain(cat::kUserSum, 40, 5).low, 15);
    EXPECT_EQ(userDomain(cat::kUserSum, 40, 5).high, 190);

    UserFilterBlock block{};
    block.sumRanges[0] = {15, 100};
    block.sumRanges[1] = {101, 150};
    block.sumRanges[2] = {151, 190};
    const LotteryDefinition lottery = testing::makeLottery(40, 5);
    Catalogue c = buildCatalogue(lottery, block);
    EXPECT_EQ(c.groupLabel(cat::kUserSum, 0), "15 - 100");
    EXPECT_EQ(c.groupSize(cat::kUserSum, 0) + c.groupSize(cat::kUserSum, 1) +
                  c.groupSize(cat::kUserSum, 2),
              binomial(40, 5));
    const std::int64_t second = c.groupSize(cat::kUserSum, 1);
    EXPECT_EQ(c.groupEveryText(cat::kUserSum, 1), groupEveryText(second, binomial(40, 5)));

    // Deleting the first of three ranges: the former second range is group 0.
    block.sumRanges[0] = block.sumRanges[1];
    block.sumRanges[1] = block.sumRanges[2];
    block.sumRanges[2] = {0, 0};
    c.applyUserRanges(block);
    EXPECT_EQ(c.groupLabel(cat::kUserSum, 0), "101 - 150");
    EXPECT_EQ(c.groupSize(cat::kUserSum, 0), second);
    EXPECT_EQ(c.groupLabel(cat::kUserSum, 2), "");
    EXPECT_EQ(c.groupSize(cat::kUserSum, 2), 0);
    const std::uint8_t line[6] = {1, 2, 3, 4, 5, 0};  // sum 15
    EXPECT_EQ(c.classifier().userSumGroup(line), -1);
}

}  // namespace
}  // namespace sorvanta
