#include "core/lines/line_check.h"

#include <gtest/gtest.h>

#include <random>

#include "../stats/draw_fixtures.h"
#include "core/lines/check_summary.h"
#include "core/lines/line_text.h"

namespace sorvanta {
namespace {

using fixtures::draw;

Line line(std::initializer_list<int> numbers, int b0 = 0, int b1 = 0) {
    LineValues v{};
    int i = 0;
    for (int n : numbers) v[static_cast<size_t>(i++)] = n;
    v[6] = b0;
    v[7] = b1;
    return toLine(v);
}

LotteryDefinition lottery(int balls, int highest, int bonus, bool separate, int bonusSet,
                          std::uint32_t flags) {
    LotteryDefinition l{};
    setFieldText(l.name, "Test");
    setFieldText(l.historyFile, "test.hst");
    setFieldText(l.currencySign, "$");
    l.currencyBefore = 1;
    l.ballsDrawn = balls;
    l.highestNumber = highest;
    l.bonusBallsDrawn = bonus;
    l.separateBonusSet = separate;
    l.bonusSetSize = bonus == 0 ? 0 : separate ? bonusSet : highest;
    l.prizeFlags = flags;
    return l;
}

// 6/49 + 1 bonus from the main set paying 3, 4, 5, 5 + 1 and the jackpot 6.
LotteryDefinition uk() {
    return lottery(6, 49, 1, false, 0, 0x20 | 0x80 | 0x200 | 0x400 | 0x2000);
}
// 5/50 + 2 bonus of 12 paying everything from 2 up, jackpot 5 + 2.
LotteryDefinition euro() {
    return lottery(5, 50, 2, true, 12,
                   0x8 | 0x10 | 0x10000 | 0x20 | 0x40 | 0x20000 | 0x80 | 0x100 | 0x40000 | 0x200 |
                       0x400 | 0x400000 | 0x4 | 0x8000);
}

TEST(CheckOneLine, CategoriesForEveryBonusArrangement) {
    struct Case {
        LotteryDefinition lottery;
        DrawRecord draw;
        Line line;
        int category;
    };
    const DrawRecord ukDraw = draw({1, 2, 3, 4, 5, 6}, {7});
    const DrawRecord euroDraw = draw({1, 2, 3, 4, 5}, {3, 9});
    // Two bonus balls from the main set count one bonus at most.
    const LotteryDefinition twoMain = lottery(6, 45, 2, false, 0, 0x20 | 0x40 | 0x2000);
    const DrawRecord twoMainDraw = draw({1, 2, 3, 4, 5, 6}, {7, 8});
    const Case cases[] = {
        {uk(), ukDraw, line({1, 2, 3, 4, 5, 6}), 17},
        {uk(), ukDraw, line({1, 2, 3, 4, 5, 7}), 15},  // 5 + 1
        {uk(), ukDraw, line({1, 2, 3, 4, 5, 8}), 14},  // 5
        {uk(), ukDraw, line({1, 2, 3, 4, 7, 8}), 11},  // 4 + 1 does not pay: 4
        {uk(), ukDraw, line({1, 2, 3, 7, 8, 9}), 8},
        {uk(), ukDraw, line({1, 2, 7, 8, 9, 10}), -1},  // 2 + 1 does not pay, nor 2
        {twoMain, twoMainDraw, line({1, 2, 3, 7, 8, 9}), 9},
        {euro(), euroDraw, line({1, 2, 3, 4, 5}, 3, 9), 16},  // the jackpot
        {euro(), euroDraw, line({1, 2, 3, 4, 5}, 9, 3), 16},  // either order
        {euro(), euroDraw, line({1, 2, 3, 4, 5}, 9, 10), 15},
        {euro(), euroDraw, line({1, 2, 3, 4, 5}, 10, 11), 14},
        {euro(), euroDraw, line({1, 2, 6, 7, 8}, 3, 9), 7},
        {euro(), euroDraw, line({1, 6, 7, 8, 10}, 3, 9), 4},   // 1 + 2
        {euro(), euroDraw, line({1, 6, 7, 8, 10}, 3, 11), 3},  // 1 + 1
        {euro(), euroDraw, line({1, 6, 7, 8, 10}, 11, 12), -1},
        {euro(), euroDraw, line({6, 7, 8, 9, 10}, 3, 9), -1},  // 0 + 2 does not pay
        {euro(), euroDraw, line({1, 2, 3, 4, 5}), 14},         // no bonus numbers chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formatLine(c.line, c.lottery));
        EXPECT_EQ(checkCategoryOf(c.lottery, c.line, c.draw), c.category);
    }
    // A paying 3 + 2 with 3 + 2 not paying falls back to the plain 3.
    LotteryDefinition no32 = euro();
    no32.prizeFlags &= ~0x20000u;
    EXPECT_EQ(checkCategoryOf(no32, line({1, 2, 3, 7, 8}, 3, 9), euroDraw), 8);
}

TEST(CheckOneLine, ValuesEntriesAndJackpotsWithoutAmount) {
    const LotteryDefinition l = uk();
    DrawRecord d = draw({1, 2, 3, 4, 5, 6}, {7});
    d.prizes[8].winnings = 25;     // 3 correct
    d.prizes[19].winnings = 0;     // no jackpot amount
    d.prizes[14].winnings = 1500;  // 5 correct
    CheckResults r;
    std::string value;
    EXPECT_EQ(checkOneLine(l, line({1, 2, 3, 4, 5, 6}), d, r, &value), 17);
    EXPECT_EQ(value, "Jackpot");
    EXPECT_EQ(checkOneLine(l, line({1, 2, 3, 4, 5, 9}), d, r, &value), 14);
    EXPECT_EQ(value, "$1,500");
    EXPECT_EQ(checkOneLine(l, line({1, 2, 3, 10, 11, 12}), d, r, &value), 8);
    EXPECT_EQ(value, "$25");
    EXPECT_EQ(checkOneLine(l, line({1, 2, 3, 4, 10, 11}), d, r, &value), 11);
    EXPECT_EQ(value, "");
    EXPECT_EQ(checkOneLine(l, line({1, 10, 11, 12, 13, 14}), d, r, &value), -1);
    EXPECT_EQ(r.unvaluedJackpots, 1);
    EXPECT_EQ(r.categoryCount[17], 1);
    EXPECT_EQ(r.categoryValue[14], 1500);
    ASSERT_EQ(r.entries.size(), 4u);
    EXPECT_EQ(r.entries[0].text, "31/12/2019\t 1\t 2\t 3\t 4\t 5\t 6\t6  \tJackpot");
    EXPECT_EQ(r.entries[3].text, "31/12/2019\t 1\t 2\t 3\t 4\t10\t11\t4  \t");
    EXPECT_EQ(r.winningDraws, (std::array<int, 7>{0, 0, 0, 1, 1, 1, 1}));

    LotteryDefinition daily = euro();
    daily.multipleDailyDraws = 1;
    DrawRecord e = draw({1, 2, 3, 4, 5}, {3, 9});
    e.drawOfDay = 2;
    e.prizes[19].winnings = 1000000;
    CheckResults r2;
    checkOneLine(daily, line({1, 2, 3, 4, 5}, 3, 9), e, r2);
    EXPECT_EQ(r2.entries[0].text, "31/12/2019-2\t 1\t 2\t 3\t 4\t 5\t+ 3, 9\t5B2\t$1,000,000");
    EXPECT_EQ(r2.unvaluedJackpots, 0);
}

// 5001 wins of "3" after a "4": the category stops being listed, its totals go on.
TEST(CheckOneLine, ListingStopsAfter5000WithAHigherWin) {
    const LotteryDefinition l = uk();
    const DrawRecord d = draw({1, 2, 3, 4, 5, 6}, {49});
    CheckResults r;
    r.beginDraw();
    checkOneLine(l, line({1, 2, 3, 4, 40, 41}), d, r);
    int n = 0;
    for (int x = 7; x <= 49 && n < 5001; ++x)
        for (int y = x + 1; y <= 49 && n < 5001; ++y)
            for (int z = y + 1; z <= 49 && n < 5001; ++z, ++n)
                ASSERT_EQ(checkOneLine(l, line({1, 2, 3, x, y, z}), d, r), 8);
    EXPECT_EQ(r.categoryCount[8], 5001);
    EXPECT_EQ(r.listed[8], 0);
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].category, 11);
    checkOneLine(l, line({1, 2, 3, 20, 30, 45}), d, r);
    EXPECT_EQ(r.categoryCount[8], 5002);
    EXPECT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.winningDraws[3], 1);

    // Without a higher win the category stays listed.
    CheckResults alone;
    n = 0;
    for (int x = 7; x <= 49 && n < 5001; ++x)
        for (int y = x + 1; y <= 49 && n < 5001; ++y)
            for (int z = y + 1; z <= 49 && n < 5001; ++z, ++n)
                checkOneLine(l, line({1, 2, 3, x, y, z}), d, alone);
    EXPECT_EQ(alone.entries.size(), 5001u);
}

// The fast check gives exactly what checkOneLine gives line by line, draw by draw.
TEST(LineCheck, MatchesCheckOneLine) {
    struct Shape {
        LotteryDefinition lottery;
        int bonusSet;
    };
    const Shape shapes[] = {
        {uk(), 0}, {euro(), 12}, {lottery(5, 39, 0, false, 0, 0x8 | 0x20 | 0x80 | 0x800), 0}};
    for (const Shape& s : shapes) {
        const LotteryDefinition& l = s.lottery;
        SCOPED_TRACE(l.ballsDrawn * 100 + l.highestNumber);
        const DrawList draws = fixtures::randomHistory(11, 6, l.highestNumber, l.ballsDrawn,
                                                       l.bonusBallsDrawn, s.bonusSet);
        std::mt19937 rng(3);
        LineList lines;
        for (int i = 0; i < 70000; ++i) {
            const DrawList one = fixtures::randomHistory(rng(), 1, l.highestNumber, l.ballsDrawn,
                                                         l.separateBonusSet ? 2 : 0, s.bonusSet);
            LineValues v{};
            for (int j = 0; j < l.ballsDrawn; ++j) v[static_cast<size_t>(j)] = one[0].numbers[j];
            v[6] = one[0].bonus[0];
            v[7] = one[0].bonus[1];
            lines.append(toLine(v));
        }
        CheckResults expected;
        std::vector<int> expectedWins(static_cast<size_t>(lines.count()), 0);
        for (int di = 0; di < 5; ++di) {
            expected.beginDraw();
            size_t i = 0;
            for (const Line& ln : lines) {
                if (checkOneLine(l, ln, draws[static_cast<size_t>(di)], expected) >= 0)
                    ++expectedWins[i];
                ++i;
            }
        }
        for (unsigned threads : {1u, 2u, 3u}) {
            std::vector<LineWins> wins;
            LineCheck check(l, draws, 5, lines, &wins, threads);
            EXPECT_EQ(check.drawsToCheck(), 5);
            EXPECT_EQ(check.progressText(), "Checking draw 1 for winning lines....");
            check.run();
            const CheckResults& r = check.results();
            EXPECT_EQ(r.drawsChecked, 5);
            EXPECT_EQ(r.linesChecked, 70000);
            EXPECT_EQ(r.categoryCount, expected.categoryCount);
            EXPECT_EQ(r.categoryValue, expected.categoryValue);
            EXPECT_EQ(r.winningDraws, expected.winningDraws);
            EXPECT_EQ(r.listed, expected.listed);
            ASSERT_EQ(r.entries.size(), expected.entries.size());
            for (size_t i = 0; i < r.entries.size(); ++i)
                ASSERT_EQ(r.entries[i].text, expected.entries[i].text);
            ASSERT_EQ(wins.size(), expectedWins.size());
            for (size_t i = 0; i < wins.size(); ++i) ASSERT_EQ(wins[i].wins, expectedWins[i]) << i;
        }
    }
}

TEST(LineCheck, StopsAfterAnyDrawKeepingWhatItFound) {
    const LotteryDefinition l = uk();
    const DrawList draws = fixtures::history(
        {draw({1, 2, 3, 4, 5, 6}), draw({1, 2, 3, 7, 8, 9}), draw({1, 2, 3, 10, 11, 12})});
    LineList lines;
    lines.append(line({1, 2, 3, 20, 21, 22}));
    LineCheck check(l, draws, 10, lines);  // clamped to the three draws
    EXPECT_EQ(check.drawsToCheck(), 3);
    ASSERT_TRUE(check.step());
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.progressText(), "Checking draw 3 for winning lines....");
    EXPECT_EQ(check.results().drawsChecked, 2);
    EXPECT_EQ(check.results().categoryCount[8], 2);
    EXPECT_EQ(check.results().winningDraws[3], 2);
    EXPECT_EQ(check.results().entries.size(), 2u);
    EXPECT_TRUE(check.step());
    EXPECT_FALSE(check.step());
    EXPECT_TRUE(check.finished());
}

}  // namespace
}  // namespace sorvanta
