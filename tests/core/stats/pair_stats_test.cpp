/*
 * Checks the ranked lists of number pairs and triads that were drawn together, first on small
 * histories worked out by hand, then against a plain reference algorithm on random ones. Draws are
 * listed newest first, and position 1 is the newest. The range limits which draws count towards
 * times, while recentDraws looks through the whole history, so older draws can change the order
 * but not the counts. The ranking goes by times, then by recent positions, then by colex index.
 */
#include "core/stats/pair_stats.h"

#include <gtest/gtest.h>

#include "draw_fixtures.h"
#include "support/stats_reference.h"

namespace sorvanta {
namespace {

using fixtures::draw;
using fixtures::history;

// Reduces each entry to its numbers so that whole orderings can be compared at once. Pairs leave
// the third slot 0, hence expectations such as {1, 2, 0}.
std::vector<std::array<int, 3>> numbersOf(const std::vector<PairStat>& list) {
    std::vector<std::array<int, 3>> out;
    for (const PairStat& p : list) out.push_back({p.numbers[0], p.numbers[1], p.numbers[2]});
    return out;
}

TEST(PairStats, ColexIndexes) {
    EXPECT_EQ(pairIndex(1, 2), 1);
    EXPECT_EQ(pairIndex(1, 3), 2);
    EXPECT_EQ(pairIndex(2, 3), 3);
    EXPECT_EQ(pairIndex(1, 4), 4);
    // Indexes start at 1 and leave no gaps, so the highest pair's index equals the number of
    // pairs: 48 * 47 / 2 + 48 = 1176, which is binomial(49, 2). An array addressed by it needs one
    // element more than that.
    EXPECT_EQ(pairIndex(48, 49), binomial(49, 2));
    EXPECT_EQ(triadIndex(1, 2, 3), 1);
    EXPECT_EQ(triadIndex(1, 2, 4), 2);
    EXPECT_EQ(triadIndex(2, 3, 4), 4);
    EXPECT_EQ(triadIndex(58, 59, 60), binomial(60, 3));
}

// Equal times are ordered by recent occurrences, then by colex index ((2,3)
// comes before (1,4)).
TEST(PairStats, TieRules) {
    const DrawList draws =
        history({draw({1, 2, 3, 4, 5}), draw({1, 2, 6, 7, 8}), draw({3, 4, 6, 7, 9})});
    std::vector<PairStat> pairs;
    ASSERT_TRUE(computePairStats(draws, 10, 5, 3, pairs));
    ASSERT_EQ(pairs.size(), 27u);  // 30 pairs drawn, three of them twice
    auto head = numbersOf(pairs);
    // Keeps the three pairs drawn twice and the eight remaining pairs of the newest draw. Those
    // eight share times 1 and position 1, so the index alone orders them.
    head.resize(11);
    EXPECT_EQ(head, (std::vector<std::array<int, 3>>{{1, 2, 0},
                                                     {3, 4, 0},
                                                     {6, 7, 0},
                                                     {1, 3, 0},
                                                     {2, 3, 0},
                                                     {1, 4, 0},
                                                     {2, 4, 0},
                                                     {1, 5, 0},
                                                     {2, 5, 0},
                                                     {3, 5, 0},
                                                     {4, 5, 0}}));
    EXPECT_EQ(pairs[0].times, 2);
    EXPECT_EQ(pairs[0].timesCopy, 2);
    EXPECT_EQ(pairs[0].recentDraws, (RecentDraws{1, 2, 0, 0, 0}));
    EXPECT_EQ(pairs[3].times, 1);
}

// With a range of one draw both pairs are drawn once; the one that also occurs
// before the range wins, because a missing occurrence counts as the oldest.
TEST(PairStats, MissingOccurrenceCountsAsOldest) {
    const DrawList draws =
        history({draw({1, 2, 3, 4, 5}), draw({6, 7, 8, 9, 10}), draw({4, 5, 11, 12, 13})});
    std::vector<PairStat> pairs;
    ASSERT_TRUE(computePairStats(draws, 13, 5, 1, pairs));
    ASSERT_EQ(pairs.size(), 10u);
    // Pair (4,5) has index 6 + 4 = 10, the highest of the ten, and still comes first. Its
    // positions {1, 3} beat {1, none}; if the empty slot were compared as a plain 0, the pair
    // would fall to the end.
    EXPECT_EQ(numbersOf(pairs)[0], (std::array<int, 3>{4, 5, 0}));
    EXPECT_EQ(pairs[0].recentDraws, (RecentDraws{1, 3, 0, 0, 0}));
    EXPECT_EQ(pairs[0].times, 1);
}

// Only the four most recent occurrences order equal times: (3,4) has the more
// recent fifth occurrence, yet (1,2) keeps its place by the lower index.
TEST(PairStats, FifthOccurrenceDoesNotOrder) {
    const DrawList draws =
        history({draw({1, 2, 3, 4, 10}), draw({1, 2, 3, 4, 11}), draw({1, 2, 3, 4, 12}),
                 draw({1, 2, 3, 4, 13}), draw({3, 4, 5, 6, 7}), draw({1, 2, 8, 9, 14})});
    std::vector<PairStat> pairs;
    ASSERT_TRUE(computePairStats(draws, 14, 5, 6, pairs));
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_EQ(numbersOf(pairs)[0], (std::array<int, 3>{1, 2, 0}));
    // The fifth position is still stored, 6 here against 5 for (3,4). It is left out of the
    // comparison, so index 1 against index 6 decides.
    EXPECT_EQ(pairs[0].recentDraws, (RecentDraws{1, 2, 3, 4, 6}));
    EXPECT_EQ(numbersOf(pairs)[1], (std::array<int, 3>{3, 4, 0}));
    EXPECT_EQ(pairs[1].recentDraws, (RecentDraws{1, 2, 3, 4, 5}));
    EXPECT_EQ(pairs[1].times, 5);
}

// Full ties among triads follow the colex index, not the numbers' lexical
// order ((2,3,4) before (1,2,5)); an occurrence before the range puts (3,4,5)
// first among the triads drawn once.
TEST(PairStats, TriadTieRules) {
    const DrawList draws = history({draw({1, 2, 3, 4, 5}), draw({3, 4, 5, 20, 21})});
    std::vector<PairStat> triads;
    ASSERT_TRUE(computeTriadStats(draws, 21, 5, 1, triads));
    // By index, (2,3,4) is 4 and (1,2,5) is 5. The other triads of the older draw are absent
    // because a range of one draw gives them no count, although that draw still supplies position
    // 2 for (3,4,5).
    EXPECT_EQ(numbersOf(triads), (std::vector<std::array<int, 3>>{{3, 4, 5},
                                                                  {1, 2, 3},
                                                                  {1, 2, 4},
                                                                  {1, 3, 4},
                                                                  {2, 3, 4},
                                                                  {1, 2, 5},
                                                                  {1, 3, 5},
                                                                  {2, 3, 5},
                                                                  {1, 4, 5},
                                                                  {2, 4, 5}}));
    EXPECT_EQ(triads[0].recentDraws, (RecentDraws{1, 2, 0, 0, 0}));
    EXPECT_EQ(triads[0].times, 1);
}

TEST(PairStats, TriadsOfFiveAndSixBallDraws) {
    std::vector<PairStat> triads;
    ASSERT_TRUE(computeTriadStats(history({draw({1, 2, 3, 4, 5})}), 10, 5, 1, triads));
    EXPECT_EQ(triads.size(), 10u);
    // The vector still holds the ten triads from the call before. The expected size of 20, six
    // numbers taken three at a time, shows that a call replaces the old contents and does not
    // append.
    ASSERT_TRUE(computeTriadStats(history({draw({1, 2, 3, 4, 5, 6})}), 10, 6, 1, triads));
    EXPECT_EQ(triads.size(), 20u);
    EXPECT_EQ(numbersOf(triads)[1], (std::array<int, 3>{1, 2, 4}));
    std::vector<PairStat> pairs;
    ASSERT_TRUE(computePairStats(history({draw({1, 2, 3, 4, 5, 6})}), 10, 6, 1, pairs));
    EXPECT_EQ(pairs.size(), 15u);
}

// The fast lists equal the plain algorithm's, including the cut at the capacity.
TEST(PairStats, MatchesThePlainAlgorithm) {
    struct Case {
        unsigned seed;
        int draws, n, k, range;
        size_t capacity;
    };
    // The cases vary what could hide a difference: ranges shorter than the history, a range equal
    // to it, and a capacity of 50 in the third case, where the cut must keep the same entries as
    // the reference.
    for (const Case& c : {Case{1, 40, 39, 5, 30, 2000}, Case{2, 300, 49, 6, 120, 2000},
                          Case{3, 200, 59, 6, 200, 50}, Case{4, 25, 25, 5, 10, 2000}}) {
        SCOPED_TRACE(c.seed);
        const DrawList draws = fixtures::randomHistory(c.seed, c.draws, c.n, c.k);
        std::vector<PairStat> pairs, triads;
        ASSERT_TRUE(computePairStats(draws, c.n, c.k, c.range, pairs, c.capacity));
        ASSERT_TRUE(computeTriadStats(draws, c.n, c.k, c.range, triads, c.capacity));
        const auto refPairs = reference::tupleStats<2>(draws, c.n, c.k, c.range, c.capacity);
        const auto refTriads = reference::tupleStats<3>(draws, c.n, c.k, c.range, c.capacity);
        // Sizes have to match before the loops, which use one index for both lists.
        ASSERT_EQ(pairs.size(), refPairs.size());
        ASSERT_EQ(triads.size(), refTriads.size());
        for (size_t i = 0; i < pairs.size(); ++i)
            ASSERT_EQ(0, std::memcmp(&pairs[i], &refPairs[i], sizeof(PairStat))) << i;
        for (size_t i = 0; i < triads.size(); ++i)
            ASSERT_EQ(0, std::memcmp(&triads[i], &refTriads[i], sizeof(PairStat))) << i;
    }
}

TEST(PairStats, SortedByIntervalsCountsEmptySlotsAsZeroAndBreaksTiesByTimes) {
    auto rec = [](int a, int b, RecentDraws r, int times) {
        PairStat p{};
        p.numbers[0] = a, p.numbers[1] = b;
        p.recentDraws = r;
        p.times = p.timesCopy = times;
        return p;
    };
    const std::vector<PairStat> list = {
        rec(1, 2, {1, 4, 0, 0, 0}, 3), rec(1, 3, {1, 4, 9, 0, 0}, 3), rec(1, 4, {2, 3, 0, 0, 0}, 2),
        rec(1, 5, {1, 4, 0, 0, 0}, 2)};
    // Here an empty slot counts as the smallest value, the reverse of the ranking above: {1, 4, 0}
    // comes before {1, 4, 9}. Entries (1,5) and (1,2) have equal positions, and the one with fewer
    // times, 2 against 3, goes first.
    const auto sorted = sortedByIntervals(list);
    EXPECT_EQ(numbersOf(sorted),
              (std::vector<std::array<int, 3>>{{1, 5, 0}, {1, 2, 0}, {1, 3, 0}, {1, 4, 0}}));
}

}  // namespace
}  // namespace sorvanta
