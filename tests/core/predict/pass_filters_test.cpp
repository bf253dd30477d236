#include "core/predict/pass_filters.h"

#include <gtest/gtest.h>

#include "core/base/binomial.h"
#include "core/engine/test_order.h"
#include "predict_fixtures.h"
#include "support/real_data.h"

namespace sorvanta {
namespace {

using testing::PredictWorld;

TEST(PassFilters, ColdGroupsAreTheNewestDrawsOutsideWithLastDraw) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6);
    const PredictWorld w(lot, testing::predictDraws(lot, 30, 7));
    const GroupSelection cold = statusGroups(w.catalogue, w.history(), 0, PassKind::Cold);
    for (int c = 0; c < kGroupCategoryCount; ++c) {
        int selected = 0;
        for (int g = 0; g < kMaxGroups; ++g)
            if (cold[static_cast<size_t>(c)][static_cast<size_t>(g)]) {
                ++selected;
                EXPECT_EQ(g, w.groups[0][static_cast<size_t>(c)]) << c;
            }
        const bool expected = c != kWithLastDrawCategory && w.catalogue.hasDataFor(c) &&
                              w.groups[0][static_cast<size_t>(c)] >= 0 &&
                              w.catalogue.hasLabel(c, w.groups[0][static_cast<size_t>(c)]);
        EXPECT_EQ(selected, expected ? 1 : 0) << c;
    }
}

TEST(PassFilters, StatusKindsPartitionTheGroupsAndFollowTheStatistics) {
    const LotteryDefinition lot = testing::makeLottery("t649", "Test", 49, 6);
    const PredictWorld w(lot, testing::predictDraws(lot, 120, 3));
    for (int percent : {-50, 0, 100}) {
        std::array<GroupSelection, 4> kinds;
        int i = 0;
        for (PassKind k :
             {PassKind::Cold, PassKind::Neutral, PassKind::Overdue, PassKind::LongOverdue})
            kinds[static_cast<size_t>(i++)] = statusGroups(w.catalogue, w.history(), percent, k);
        for (int c = 0; c < kGroupCategoryCount; ++c)
            for (int g = 0; g < kMaxGroups; ++g) {
                int n = 0;
                for (const auto& s : kinds) n += s[static_cast<size_t>(c)][static_cast<size_t>(g)];
                EXPECT_EQ(n, statusSelectable(w.catalogue, c, g) ? 1 : 0) << c << "," << g;
            }
    }
    // A wider margin makes fewer groups overdue.
    const int tight =
        selectedGroupCount(statusGroups(w.catalogue, w.history(), -50, PassKind::Overdue)) +
        selectedGroupCount(statusGroups(w.catalogue, w.history(), -50, PassKind::LongOverdue));
    const int wide =
        selectedGroupCount(statusGroups(w.catalogue, w.history(), 100, PassKind::Overdue)) +
        selectedGroupCount(statusGroups(w.catalogue, w.history(), 100, PassKind::LongOverdue));
    EXPECT_GT(tight, wide);
}

// jackpotsWon recounted from its definition, group by group with a scan back.
PassCounts recount(const PredictWorld& w, PassKind kind, int range, int percent,
                   const FilterChoice* current) {
    PassCounts won{};
    const int total = static_cast<int>(w.draws.size());
    const int start = std::min(range, total - 1);
    auto selectedAt = [&](int x, int c, int g) -> bool {  // the selection as of draw x
        if (kind == PassKind::Current)
            return current->groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)] != 0;
        // Cold: the groups of the draw itself in all 24 categories.
        if (kind == PassKind::Cold)
            return w.groups[static_cast<size_t>(x)][static_cast<size_t>(c)] == g;
        if (!statusSelectable(w.catalogue, c, g)) return false;
        int n = total - x + 1;
        for (int y = x; y < total; ++y)
            if (w.groups[static_cast<size_t>(y)][static_cast<size_t>(c)] == g) {
                n = y - x + 1;
                break;
            }
        const double every = groupEvery(w.catalogue, c, g);
        const double e = every * (100 + percent) / 100.0;
        if (kind == PassKind::Neutral) return (every == 0 || n <= e) && n > 1;
        if (kind == PassKind::Overdue) return every > 0 && n > e;
        return every > 0 && n > 1.5 * e;
    };
    for (int d = start - 1; d >= 0; --d) {
        int k = 0;
        for (int c = 0; c < kGroupCategoryCount; ++c) {
            const int g = w.groups[static_cast<size_t>(d)][static_cast<size_t>(c)];
            if (g >= 0 && selectedAt(d + 1, c, g)) ++k;
        }
        ++won[static_cast<size_t>(k)];
    }
    return won;
}

TEST(PassFilters, JackpotsWonEqualsADirectRecount) {
    const LotteryDefinition lot = testing::makeLottery("t649", "Test", 49, 6);
    const PredictWorld w(lot, testing::predictDraws(lot, 140, 11));
    FilterChoice current;
    current.groupSelected[cat::kOddEven][3] = 1;
    current.groupSelected[cat::kOddEven][2] = 1;
    current.groupSelected[cat::kSum][4] = 1;
    for (PassKind kind : {PassKind::Cold, PassKind::Neutral, PassKind::Overdue,
                          PassKind::LongOverdue, PassKind::Current})
        for (int range : {100, 40, 500}) {
            const PassCounts won = jackpotsWon(w.catalogue, w.history(), 10, kind, range, &current);
            EXPECT_EQ(won, recount(w, kind, range, 10, &current)) << static_cast<int>(kind);
            int sum = 0;
            for (int v : won) sum += v;
            // With fewer draws than the range every draw but the oldest counts.
            EXPECT_EQ(sum, std::min(range, 139));
        }
}

// Cold filters are the draw's own groups in all 24 categories, "With Last Draw"
// among them: three draws of the same groups win with every category correct.
TEST(PassFilters, ColdCountsEveryCategoryWithLastDrawToo) {
    const LotteryDefinition lot = testing::makeLottery("t649", "Test", 49, 6);
    const Catalogue catalogue = buildCatalogue(lot, UserFilterBlock{});
    DrawGroups same{};
    same.fill(1);
    const testing::GroupHistory h({same, same, same});
    const PassCounts won = jackpotsWon(catalogue, h.history(), 0, PassKind::Cold, 100);
    EXPECT_EQ(won[static_cast<size_t>(kGroupCategoryCount)], 2);
    EXPECT_EQ(won[static_cast<size_t>(kGroupCategoryCount) - 1], 0);
}

// One test per real lottery, each skipped on its own when its source file is missing.
class PassFiltersReal : public ::testing::TestWithParam<const char*> {};

TEST_P(PassFiltersReal, JackpotsWonEqualsARecount) {
    const std::string stem = GetParam();
    const auto real = testing::realLottery(stem);
    if (!real) GTEST_SKIP() << "real data missing: " << testing::missingRealSource(stem);
    DrawList recent(real->draws.begin(),
                    real->draws.begin() + std::min<size_t>(300, real->draws.size()));
    const PredictWorld w(real->lottery, recent);
    for (PassKind kind : {PassKind::Cold, PassKind::Overdue})
        EXPECT_EQ(jackpotsWon(w.catalogue, w.history(), 0, kind, 100),
                  recount(w, kind, 100, 0, nullptr));
}

INSTANTIATE_TEST_SUITE_P(Lotteries, PassFiltersReal, ::testing::Values("uk659", "ca649"));

TEST(PassFilters, RowsAndAcceptanceRules) {
    std::array<bool, kPassRows> rows{};
    PassChoice none = passChoiceFromRows(rows, 6);
    EXPECT_EQ(none.failTolerance, 0);
    EXPECT_EQ(none.passCountAllowed, (std::array<int, kGroupCategoryCount + 1>{}));
    rows[3] = rows[5] = true;
    rows[9] = true;  // beyond the active categories: ignored
    const PassChoice some = passChoiceFromRows(rows, 6);
    EXPECT_EQ(some.failTolerance, 3);
    EXPECT_EQ(some.passCountAllowed[3], 1);
    EXPECT_EQ(some.passCountAllowed[5], 1);
    EXPECT_EQ(some.passCountAllowed[9], 0);

    // The three largest values 9, 9, 5: rows 3, 4 and 2 are accepted, the first
    // (row 2) sets the tolerance from the selected groups.
    PassCounts won{};
    won[1] = 1;
    won[2] = 5;
    won[3] = 9;
    won[4] = 9;
    won[5] = 2;
    const PassChoice a = acceptMostSuccessful(won, 3, 20);
    EXPECT_EQ(a.failTolerance, 18);
    for (int k = 0; k < kPassRows; ++k)
        EXPECT_EQ(a.passCountAllowed[static_cast<size_t>(k)], k >= 2 && k <= 4 ? 1 : 0) << k;
    // Ties among the smallest taken value: only as many rows as were taken.
    won[6] = 5;
    const PassChoice b = acceptMostSuccessful(won, 3, 20);
    EXPECT_EQ(b.passCountAllowed[6], 0);

    EXPECT_EQ(passFiltersCaption(PassKind::Overdue), "Statistics for overdue filtercategories");
    EXPECT_EQ(passFiltersLine(PassKind::Cold, 80, 20),
              "The jackpots won when applying cold filters to each of the past 80 draws");
    EXPECT_EQ(passFiltersLine(PassKind::Current, 80, 20),
              "The jackpots won when applying the current filters to each of the past 20 draws");
}

TEST(PassFilters, LinesBuiltSplitEveryLineByItsCorrectCategories) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6);
    const PredictWorld w(lot, testing::predictDraws(lot, 30, 5));
    FilterChoice choice;
    selectStatusGroups(choice, statusGroups(w.catalogue, w.history(), 0, PassKind::Cold));
    const int active = choice.activeCategoryCount();
    ASSERT_GT(active, 5);
    std::vector<int> seen;
    const auto lines = linesBuiltByPassCount(
        choice, w.catalogue, w.draws, 30, {}, [&](int k, std::int64_t) { seen.push_back(k); }, 2);
    ASSERT_EQ(lines.size(), static_cast<size_t>(active) + 1);
    // Direct recount: each line's number of categories in its selected group.
    std::vector<std::int64_t> direct(static_cast<size_t>(active) + 1, 0);
    testing::forEachCombination(25, 6, [&](const std::uint8_t* x) {
        const LineGroups g = w.catalogue.classifier().classify(x);
        int k = 0;
        for (int c = 0; c < kGroupCategoryCount; ++c)
            if (g[static_cast<size_t>(c)] >= 0 &&
                choice.groupSelected[static_cast<size_t>(c)]
                                    [static_cast<size_t>(g[static_cast<size_t>(c)])])
                ++k;
        ++direct[static_cast<size_t>(k)];
    });
    EXPECT_EQ(lines, direct);
    EXPECT_EQ(seen.size(), lines.size());
}

}  // namespace
}  // namespace sorvanta
