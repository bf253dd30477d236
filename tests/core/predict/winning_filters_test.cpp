#include "core/predict/winning_filters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <random>

#include "predict_fixtures.h"
#include "support/real_data.h"

namespace sorvanta {
namespace {

using testing::GroupHistory;

// A draw in group `g` of every category.
DrawGroups uniform(int g) {
    DrawGroups d;
    d.fill(g);
    return d;
}
// `base` with categories [from, to) moved to group `g`.
DrawGroups with(DrawGroups base, int from, int to, int g) {
    for (int c = from; c < to; ++c) base[static_cast<size_t>(c)] = g;
    return base;
}

// The failures of a draw against a set, counted directly.
int failuresOf(const WinningFilterSet& s, const DrawGroups& d) {
    int f = 0;
    for (size_t c = 0; c < s.groups.size(); ++c)
        if (s.groups[c] >= 0 && d[c] != s.groups[c]) ++f;
    return f;
}

TEST(WinningFilters, PairSharingThirteenCategoriesIsFoundOnceWithItsCoverage) {
    // Draws 1 and 3 share categories 0..12 (group 2); draw 2 and 4 agree with
    // nothing. A third copy of the pair's agreement (draw 5) repeats the set.
    const GroupHistory h({with(uniform(5), 0, 13, 2), uniform(6), with(uniform(7), 0, 13, 2),
                          uniform(8), with(uniform(9), 0, 13, 2)});
    const auto sets = searchWinningFilters(h.history(), 5, WinningFilterTolerance{});
    ASSERT_EQ(sets.size(), 1u);  // the same set from three pairs is listed once
    EXPECT_EQ(sets[0].filterCount, 13);
    EXPECT_EQ(sets[0].jackpotsCovered, 3);
    EXPECT_EQ(sets[0].coveredDraws, (std::array<int, 5>{1, 3, 5, 0, 0}));
    EXPECT_EQ(winningFilterRow(sets[0]), "\t 13\t  3\t   1\t   3\t   5\t   -\t   -");
    for (int c = 0; c < 13; ++c) EXPECT_EQ(sets[0].groups[static_cast<size_t>(c)], 2);
    EXPECT_EQ(sets[0].groups[13], -1);
}

TEST(WinningFilters, EdgeCases) {
    // Two draws agreeing in 2 categories give no candidate.
    EXPECT_TRUE(
        searchWinningFilters(GroupHistory({with(uniform(1), 0, 2, 0), uniform(3)}).history(), 2,
                             WinningFilterTolerance{})
            .empty());
    // A basis below 2 gives nothing.
    EXPECT_TRUE(searchWinningFilters(GroupHistory({uniform(1), uniform(1)}).history(), 1,
                                     WinningFilterTolerance{})
                    .empty());
    // A category that does not apply (-1) is never a filter.
    const GroupHistory blank({with(uniform(-1), 0, 20, 4), with(uniform(-1), 0, 20, 4)});
    const auto sets = searchWinningFilters(blank.history(), 2, WinningFilterTolerance{});
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].filterCount, 20);
    // Large filter counts make the threshold zero or negative.
    EXPECT_LE(winningFilterThreshold(20, 2), 0);
    EXPECT_EQ(winningFilterThreshold(3, 300), 14 - 3 + 2 + 14);
}

TEST(WinningFilters, ToleranceDecidesCoverageAndFirstFilterCount) {
    // Draws 1, 2 share 16 categories; draw 3 fails two of them.
    const GroupHistory h({with(uniform(9), 0, 16, 1), with(uniform(8), 0, 16, 1),
                          with(with(uniform(7), 0, 16, 1), 0, 2, 3)});
    WinningFilterTolerance t;
    t.activeCategoryCount = 10;
    t.failTolerance = 2;
    t.passCountAllowed[8] = 1;  // exactly two failures pass
    auto sets = searchWinningFilters(h.history(), 3, t);
    // Draws 1 and 3 share 14 categories, 2 and 3 also: with tolerance 2 the
    // search starts at 5 filters, so 14 and 16 both count.
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets[0].filterCount, 16);
    EXPECT_EQ(sets[0].jackpotsCovered, 1);  // only draw 3 fails exactly two
    EXPECT_EQ(sets[0].coveredDraws[0], 3);
    // Accepting the active count itself too: the two source draws count again.
    t.passCountAllowed[10] = 1;
    sets = searchWinningFilters(h.history(), 3, t);
    EXPECT_EQ(sets[0].jackpotsCovered, 3);
    // A tolerance of 21 starts beyond the largest filter count.
    t.failTolerance = 21;
    EXPECT_TRUE(searchWinningFilters(h.history(), 3, t).empty());
}

// Histories where many draws agree: few groups per category.
std::vector<DrawGroups> clusteredHistory(unsigned seed, int draws, int groups) {
    std::mt19937 rng(seed);
    std::vector<DrawGroups> out(static_cast<size_t>(draws));
    for (auto& d : out)
        for (auto& g : d)
            g = static_cast<int>(rng() % static_cast<unsigned>(groups)) - (rng() % 23 == 0);
    return out;
}

TEST(WinningFilters, FastSearchEqualsThePlainOne) {
    struct Case {
        unsigned seed;
        int draws, groups, tolerance;
    };
    for (const Case& c : {Case{1, 40, 2, 0}, Case{2, 60, 3, 0}, Case{3, 45, 2, 1},
                          Case{4, 70, 2, 2}, Case{5, 90, 3, 0}}) {
        const GroupHistory h(clusteredHistory(c.seed, c.draws, c.groups));
        WinningFilterTolerance t;
        t.failTolerance = c.tolerance;
        t.activeCategoryCount = 12;
        for (int k = 12 - c.tolerance; k <= 12; ++k) t.passCountAllowed[static_cast<size_t>(k)] = 1;
        const auto fast = searchWinningFilters(h.history(), c.draws, t);
        EXPECT_EQ(fast, searchWinningFiltersPlain(h.history(), c.draws, t)) << c.seed;
        EXPECT_FALSE(fast.empty()) << c.seed;
        // At most 10 sets per filter count and coverage below T + 100.
        std::map<std::pair<int, int>, int> perValue;
        for (const auto& s : fast) ++perValue[{s.filterCount, s.jackpotsCovered}];
        for (const auto& [key, n] : perValue) EXPECT_LE(n, 10);
    }
}

TEST(WinningFilters, StopEndsWithAnEmptyList) {
    const GroupHistory h(clusteredHistory(9, 60, 2));
    std::atomic<bool> running{false};
    Progress progress{&running, {}, {}};
    EXPECT_TRUE(searchWinningFilters(h.history(), 60, WinningFilterTolerance{}, progress).empty());
}

TEST(WinningFilters, RealHistoryEverySetLetsThroughTheDrawsItClaims) {
    const auto uk = testing::realLottery("uk659");
    if (!uk) GTEST_SKIP() << "real data missing";
    const testing::PredictWorld w(uk->lottery, uk->draws);
    const int basis = 60;
    const auto sets = searchWinningFilters(w.history(), basis, WinningFilterTolerance{});
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets, searchWinningFiltersPlain(w.history(), basis, WinningFilterTolerance{}));
    for (const auto& s : sets) {
        int covered = 0;
        std::vector<int> positions;
        for (int d = 0; d < basis; ++d)
            if (failuresOf(s, w.groups[static_cast<size_t>(d)]) == 0) {
                ++covered;
                positions.push_back(d + 1);
            }
        EXPECT_EQ(covered, s.jackpotsCovered);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(s.coveredDraws[i], i < positions.size() ? positions[i] : 0);
        EXPECT_GE(s.filterCount, 3);
    }
    // Ordered by filter count, then coverage, descending.
    for (size_t i = 1; i < sets.size(); ++i)
        EXPECT_TRUE(sets[i - 1].filterCount > sets[i].filterCount ||
                    (sets[i - 1].filterCount == sets[i].filterCount &&
                     sets[i - 1].jackpotsCovered >= sets[i].jackpotsCovered));
}

TEST(WinningFilters, Texts) {
    EXPECT_EQ(winningFiltersCaption(50), "Winning Filter Sets (Last 50 Draws)");
    const auto choices = winningFilterBasisChoices(400);
    ASSERT_EQ(choices.size(), 299u);
    EXPECT_EQ(choices.front(), "Last   2 Draws");
    EXPECT_EQ(choices.back(), "Last 300 Draws");
    EXPECT_EQ(winningFilterBasisChoices(1).size(), 0u);
}

}  // namespace
}  // namespace sorvanta
