#include "core/reduction/subset_rank.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/combinations.h"

namespace sorvanta {
namespace {

TEST(SubsetRank, RanksRunOverAllSubsetsAndDecodeBack) {
    for (int m = 1; m <= 5; ++m) {
        const int P = m == 5 ? 30 : 60;  // the full C(60, 5) range is checked below by samples
        const auto total = binomial(P, m);
        std::vector<char> seen(static_cast<size_t>(total) + 1, 0);
        testing::forEachCombination<int>(P, m, [&](const int* a) {
            if (HasFatalFailure()) return;  // an ASSERT below ends the walk
            const int r = subsetRank(a, m);
            ASSERT_GE(r, 1);
            ASSERT_LE(r, total);
            ASSERT_FALSE(seen[static_cast<size_t>(r)]);
            seen[static_cast<size_t>(r)] = 1;
            int back[6] = {};
            decodeSubsetRank(r, m, back);
            ASSERT_TRUE(std::equal(a, a + m, back)) << "m=" << m << " rank " << r;
        });
    }
}

TEST(SubsetRank, EndsOfTheRangeForSixtyNumbers) {
    const int first[5] = {1, 2, 3, 4, 5};
    const int last[5] = {56, 57, 58, 59, 60};
    EXPECT_EQ(subsetRank(first, 5), 1);
    EXPECT_EQ(subsetRank(last, 5), 5461512);
    int back[5];
    decodeSubsetRank(5461512, 5, back);
    EXPECT_TRUE(std::equal(last, last + 5, back));
    const int pair[2] = {1, 3};
    EXPECT_EQ(subsetRank(pair, 2), 2);
}

TEST(SubsetRank, PlaceCombinationsInColexOrder) {
    const auto& pairs = placeCombinations(6, 2);
    ASSERT_EQ(pairs.count, 15);
    const int expectPairs[][2] = {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pairs.places[i][0], expectPairs[i][0]);
        EXPECT_EQ(pairs.places[i][1], expectPairs[i][1]);
    }
    EXPECT_EQ(pairs.places[14][0], 4);
    EXPECT_EQ(pairs.places[14][1], 5);
    const auto& triples = placeCombinations(6, 3);
    ASSERT_EQ(triples.count, 20);
    const int expectTriples[][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}, {0, 1, 4}};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(triples.places[i][j], expectTriples[i][j]);
    EXPECT_EQ(placeCombinations(6, 4).count, 15);
    EXPECT_EQ(placeCombinations(6, 5).count, 6);
    // A five-number line uses the combinations without place 5.
    const auto& five = placeCombinations(5, 3);
    ASSERT_EQ(five.count, 10);
    for (int i = 0; i < five.count; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_LT(five.places[i][j], 5);
}

TEST(SubsetCounters, AllocatesTheLargestSizeAndHonoursALimit) {
    auto big = SubsetCounters::allocate(60, 5);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->length(), 5461513u);
    EXPECT_EQ((*big)[5461512], 0);
    EXPECT_EQ(SubsetCounters::allocate(60, 5, 1 << 20), nullptr);
    EXPECT_TRUE(quintMemoryAvailable(60));
    EXPECT_FALSE(quintMemoryAvailable(60, 1 << 20));
}

}  // namespace
}  // namespace sorvanta
