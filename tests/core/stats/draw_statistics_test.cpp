#include "core/stats/draw_statistics.h"

#include <gtest/gtest.h>

#include "core/base/user_prompt.h"
#include "draw_fixtures.h"

namespace sorvanta {
namespace {

using fixtures::draw;
using fixtures::history;

// A small stand-in for the catalogue: category 0 counts odd numbers, category 1
// numbers up to 5; category 8 is labelled; other categories have no group.
GroupCatalogueTexts smallCatalogue() {
    GroupCatalogueTexts t;
    t.categoryNames[0] = "Odd - Even";
    t.categoryNames[1] = "Low - High";
    t.categoryNames[8] = "With Last Draw";
    for (int g = 0; g <= 5; ++g) {
        char label[8];
        std::snprintf(label, sizeof label, "%d - %d", g, 5 - g);
        t.groups[0][static_cast<size_t>(g)] = {label, "10", " 10.0%", "    4.0"};
        t.groups[1][static_cast<size_t>(g)] = t.groups[0][static_cast<size_t>(g)];
        t.groups[8][static_cast<size_t>(g)] = {std::string(1, static_cast<char>('A' + g)), "1",
                                               "  1.0%", "     -"};
    }
    return t;
}

void classifySmall(const DrawRecord& d, DrawGroups& g) {
    int odd = 0, low = 0;
    for (int i = 0; i < 5; ++i) odd += d.numbers[i] % 2, low += d.numbers[i] <= 5;
    g[0] = odd;
    g[1] = low;
}

StatsInputs inputs(const DrawList& draws, int range, const GroupCatalogueTexts* cat = nullptr) {
    StatsInputs in;
    in.draws = &draws;
    in.highestNumber = 12;
    in.ballsDrawn = 5;
    in.statsRange = range;
    in.catalogue = cat;
    if (cat) in.classify = classifySmall;
    return in;
}

TEST(DrawStatistics, CountsTheRangeAndPositionsOverTheWholeHistory) {
    // Number 1 in every draw (7 times), 2 at positions 2, 4 and 5, 12 only at 6.
    const DrawList draws = history(
        {draw({1, 3, 4, 6, 7}), draw({1, 2, 3, 4, 5}), draw({1, 3, 4, 6, 7}), draw({1, 2, 6, 7, 8}),
         draw({1, 2, 3, 9, 10}), draw({1, 3, 4, 5, 12}), draw({1, 3, 4, 5, 6})});
    DrawStatistics s;
    computeStatistics(s, inputs(draws, 3));
    EXPECT_EQ(s.statsRange, 3);
    EXPECT_EQ(s.totalDraws, 7);
    EXPECT_EQ(s.numbers[1].timesDrawn, 3);
    EXPECT_EQ(s.numbers[1].recentDraws, (RecentDraws{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.numbers[2].timesDrawn, 1);
    EXPECT_EQ(s.numbers[2].recentDraws, (RecentDraws{2, 4, 5, 0, 0}));
    EXPECT_EQ(s.numbers[12].timesDrawn, 0);
    EXPECT_EQ(s.numbers[12].recentDraws, (RecentDraws{6, 0, 0, 0, 0}));
    EXPECT_EQ(s.numbers[11].recentDraws, (RecentDraws{}));
    EXPECT_EQ(s.pairs.front().times, 3);  // (1,3), (1,4), (3,4) ...
    EXPECT_FALSE(s.triads.empty());
}

TEST(DrawStatistics, BonusBallsCountByTheirNumber) {
    const DrawList draws = history({draw({1, 2, 3, 4, 5}, {7, 9}), draw({1, 2, 3, 4, 5}, {9, 8})});
    DrawStatistics one, two;
    StatsInputs in = inputs(draws, 2);
    in.bonusBallsDrawn = 1;
    in.bonusSetSize = 10;
    computeStatistics(one, in);
    EXPECT_EQ(one.bonusNumbers[7].timesDrawn, 1);
    EXPECT_EQ(one.bonusNumbers[9].timesDrawn, 1);  // the second ball is not counted
    EXPECT_EQ(one.bonusNumbers[9].recentDraws, (RecentDraws{2, 0, 0, 0, 0}));
    EXPECT_EQ(one.bonusNumbers[8].timesDrawn, 0);
    in.bonusBallsDrawn = 2;
    computeStatistics(two, in);
    EXPECT_EQ(two.bonusNumbers[9].timesDrawn, 2);
    EXPECT_EQ(two.bonusNumbers[9].recentDraws, (RecentDraws{1, 2, 0, 0, 0}));
    EXPECT_EQ(two.bonusNumbers[8].timesDrawn, 1);
}

TEST(DrawStatistics, EmptyRangeLeavesEverythingEmpty) {
    const DrawList none;
    const GroupCatalogueTexts cat = smallCatalogue();
    DrawStatistics s;
    s.pairs.resize(3);
    computeStatistics(s, inputs(none, 0, &cat));
    EXPECT_EQ(s.statsRange, 0);
    EXPECT_TRUE(s.pairs.empty());
    EXPECT_TRUE(s.triads.empty());
    EXPECT_EQ(s.group(0, 2).times, 0);
    EXPECT_EQ(s.drawsSince(0, 2), 0);
    EXPECT_EQ(s.numbers[1].timesDrawn, 0);
}

TEST(DrawStatistics, GroupsWithLastDrawAndCurrentStatus) {
    // Odd counts newest first: 3, 5, 2, 1; numbers shared with the next older
    // draw: 3, 2, 3 and 0 for the oldest.
    const DrawList draws = history({draw({1, 3, 5, 8, 10}), draw({1, 3, 5, 7, 9}),
                                    draw({2, 4, 6, 7, 9}), draw({2, 4, 6, 8, 11})});
    const GroupCatalogueTexts cat = smallCatalogue();
    DrawStatistics s;
    computeStatistics(s, inputs(draws, 2, &cat));
    EXPECT_EQ(s.drawGroups[0][8], 3);
    EXPECT_EQ(s.drawGroups[1][8], 2);
    EXPECT_EQ(s.drawGroups[2][8], 3);
    EXPECT_EQ(s.drawGroups[3][8], 0);
    EXPECT_EQ(s.group(0, 3).times, 1);
    EXPECT_EQ(s.group(0, 3).recentDraws, (RecentDraws{1, 0, 0, 0, 0}));
    EXPECT_EQ(s.group(8, 3).recentDraws, (RecentDraws{1, 3, 0, 0, 0}));
    EXPECT_EQ(s.group(8, 3).times, 1);
    EXPECT_FLOAT_EQ(s.group(0, 3).actualPercent, 50.0f);
    EXPECT_EQ(s.group(0, 1).times, 0);
    EXPECT_EQ(s.drawsSince(0, 1), 4);
    EXPECT_EQ(s.drawsSince(0, 4), 4);  // never drawn: the number of draws
    EXPECT_EQ(s.groupStatus(0, 3), GroupStatus::Cold);
    EXPECT_EQ(s.groupStatus(0, 5), GroupStatus::Neutral);  // 2 <= 4.0
    EXPECT_EQ(s.groupStatus(8, 3), std::nullopt);
    EXPECT_EQ(s.groupStatus(2, 0), std::nullopt);  // no inner/outer data
    ASSERT_EQ(s.drawStatus.size(), 2u);
}

// In a history of one draw only the groups of that draw are Cold; a group that
// never occurred also stands at one draw but is judged by its interval.
TEST(DrawStatistics, OneDrawHistoryColdOnlyForItsOwnGroups) {
    const DrawList draws = history({draw({1, 3, 5, 8, 10})});  // 3 odd, 3 low
    GroupCatalogueTexts cat = smallCatalogue();
    cat.groups[0][1].expectedEvery = "    0.8";  // E 0.8 < 1 <= 1.5 E
    cat.groups[0][2].expectedEvery = "    0.6";  // 1 > 1.5 E
    DrawStatistics s;
    computeStatistics(s, inputs(draws, 1, &cat));
    EXPECT_EQ(s.drawsSince(0, 3), 1);
    EXPECT_EQ(s.groupStatus(0, 3), GroupStatus::Cold);
    EXPECT_EQ(s.drawsSince(0, 4), 1);  // never drawn: the number of draws
    EXPECT_EQ(s.groupStatus(0, 4), GroupStatus::Neutral);
    EXPECT_EQ(s.groupStatus(0, 1), GroupStatus::Overdue);
    EXPECT_EQ(s.groupStatus(0, 2), GroupStatus::LongOverdue);
    EXPECT_EQ(s.groupStatus(1, 3), GroupStatus::Cold);
}

TEST(GroupStatus, CurrentAndPastRules) {
    struct Case {
        double every;
        int n, overdue;
        GroupStatus current, past;
    };
    const Case cases[] = {
        {4.0, 1, 0, GroupStatus::Cold, GroupStatus::Cold},
        {4.0, 4, 0, GroupStatus::Neutral, GroupStatus::Neutral},
        {4.0, 5, 0, GroupStatus::Overdue, GroupStatus::Overdue},
        {4.0, 6, 0, GroupStatus::Overdue, GroupStatus::Overdue},
        {4.0, 7, 0, GroupStatus::LongOverdue, GroupStatus::LongOverdue},
        {4.0, 3, -50, GroupStatus::Overdue, GroupStatus::Overdue},  // E = 2
        {4.0, 4, -50, GroupStatus::LongOverdue, GroupStatus::LongOverdue},
        {4.0, 8, 100, GroupStatus::Neutral, GroupStatus::Neutral},  // E = 8
        {4.0, 12, 100, GroupStatus::Overdue, GroupStatus::Overdue},
        {0.0, 1, 0, GroupStatus::Cold, GroupStatus::Cold},
        {0.0, 2, 0, GroupStatus::Neutral, GroupStatus::LongOverdue},  // "     -" reads as 0
        {0.0, 500, 0, GroupStatus::Neutral, GroupStatus::LongOverdue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.every << " " << c.n << " " << c.overdue);
        EXPECT_EQ(currentGroupStatus(c.every, c.n, c.overdue), c.current);
        EXPECT_EQ(pastDrawStatus(c.every, c.n, c.overdue), c.past);
    }
    EXPECT_EQ(everyFromText("     -"), 0.0);
    EXPECT_EQ(everyFromText("   12.5"), 12.5);
}

TEST(DrawStatistics, DrawsBackToTheSameGroup) {
    std::vector<DrawGroups> groups(5);
    const int cat0[] = {1, 2, 1, 1, 3};
    for (size_t i = 0; i < 5; ++i) {
        groups[i].fill(-1);
        groups[i][0] = cat0[i];
    }
    const auto back = drawsBackToSameGroup(groups);
    std::vector<int> d;
    for (const auto& row : back) d.push_back(row[0]);
    // Previous occurrence, else the number of older draws, else the total.
    EXPECT_EQ(d, (std::vector<int>{2, 3, 1, 1, 5}));
}

TEST(DrawStatistics, DrawStatusCountsUseTheStatusAtTheTime) {
    // Category 0 (every 4.0) and With Last Draw (every "     -") are counted;
    // category 1 too (every 4.0).
    const DrawList draws = history({draw({1, 3, 5, 8, 10}), draw({1, 3, 5, 7, 9}),
                                    draw({2, 4, 6, 7, 9}), draw({2, 4, 6, 8, 11})});
    const GroupCatalogueTexts cat = smallCatalogue();
    DrawStatistics s;
    computeStatistics(s, inputs(draws, 4, &cat));
    // Newest draw: odd 3 last seen 2 back (Neutral), low 3 (1,3,5): the draw
    // before has low 3 too (Cold), With Last Draw 2 never before: 3 older draws
    // with expected 0, LongOverdue.
    EXPECT_EQ(s.drawGroups[0][0], 3);
    EXPECT_EQ(s.drawGroups[0][1], 3);
    EXPECT_EQ(s.drawStatus[0].cold, 1);
    EXPECT_EQ(s.drawStatus[0].neutral, 1);
    EXPECT_EQ(s.drawStatus[0].overdue, 0);
    EXPECT_EQ(s.drawStatus[0].longOverdue, 1);
    // The oldest draw: no older draw, D = 4 for each of its three categories;
    // 4 <= 4.0 is Neutral, With Last Draw (expected 0) LongOverdue.
    EXPECT_EQ(s.drawStatus[3].neutral, 2);
    EXPECT_EQ(s.drawStatus[3].longOverdue, 1);
}

}  // namespace
}  // namespace sorvanta
