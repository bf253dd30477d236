#include "core/lines/check_summary.h"

#include <gtest/gtest.h>

#include "core/base/binomial.h"
#include "core/base/user_prompt.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

LotteryDefinition shape(int balls, int highest, int bonus, bool separate, int bonusSet,
                        std::uint32_t flags) {
    LotteryDefinition l{};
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
const LotteryDefinition kUk = shape(6, 49, 1, false, 0, 0x20 | 0x80 | 0x200 | 0x400 | 0x2000);
const LotteryDefinition kEuro = shape(5, 50, 2, true, 12,
                                      0x8 | 0x10 | 0x10000 | 0x20 | 0x40 | 0x20000 | 0x80 | 0x100 |
                                          0x40000 | 0x200 | 0x400 | 0x400000 | 0x4 | 0x8000);

std::vector<std::string> texts(const std::vector<DisplayItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.text);
    return out;
}

TEST(CheckSummary, DisplayItemsFollowThePaidLevels) {
    EXPECT_EQ(texts(displayItems(kUk)),
              (std::vector<std::string>{"Show all", "3+ correct", "4+ correct", "5+ correct",
                                        "3 correct", "4 correct", "5 correct", "6 correct"}));
    // A 5-ball lottery whose only top prize is the jackpot: "5+ correct" goes,
    // "5 correct" stays.
    const LotteryDefinition take5 = shape(5, 39, 0, false, 0, 0x8 | 0x20 | 0x80 | 0x800);
    EXPECT_EQ(texts(displayItems(take5)),
              (std::vector<std::string>{"Show all", "2+ correct", "3+ correct", "4+ correct",
                                        "2 correct", "3 correct", "4 correct", "5 correct"}));
}

TEST(CheckSummary, SelectionTotalsAndTheTooManyLine) {
    CheckResults r;
    r.categoryCount[8] = 2;
    r.categoryValue[8] = 50;
    r.categoryCount[17] = 1;
    r.unvaluedJackpots = 1;
    r.entries = {{8, "a\t3  \t$25"}, {17, "b\t6  \tJackpot"}, {8, "c\t3  \t$25"}};
    const auto all = selectDisplay(kUk, r, {"Show all", 0, true});
    EXPECT_EQ(all.lines,
              (std::vector<std::string>{"a\t3  \t$25", "b\t6  \tJackpot", "c\t3  \t$25"}));
    EXPECT_EQ(all.winningEntries, 3);
    EXPECT_EQ(all.valueText, "$50 + 1 Jackpot!");
    const auto three = selectDisplay(kUk, r, {"3 correct", 3, false});
    EXPECT_EQ(three.lines.size(), 2u);
    EXPECT_EQ(three.valueText, "$50");
    r.unvaluedJackpots = 2;
    EXPECT_EQ(selectDisplay(kUk, r, {"6 correct", 6, false}).valueText, "$0 + 2 Jackpots!");

    r.categoryCount[11] = 5000;
    const auto many = selectDisplay(kUk, r, {"3+ correct", 3, true});
    EXPECT_TRUE(many.tooMany);
    EXPECT_EQ(many.winningEntries, 5003);
    EXPECT_EQ(many.lines,
              std::vector<std::string>{
                  "       - There are too many winning lines to display at this level -"});
}

TEST(CheckSummary, ExpectedTableWithABonusFromTheMainSet) {
    CheckResults r;
    r.categoryCount[14] = 1;
    r.categoryCount[15] = 2;
    r.winningDraws[5] = 2;
    const auto rows = expectedTable(kUk, 10, 2, r);
    const double all = static_cast<double>(binomial(49, 6));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].label, "6");
    EXPECT_DOUBLE_EQ(rows[0].expected, 20 / all);
    EXPECT_EQ(rows[1].label, "5 + 5 with bonus");
    EXPECT_DOUBLE_EQ(rows[1].r1, 20 * 6 / all);
    EXPECT_DOUBLE_EQ(rows[1].r0, 20 * 6 * 43 / all - 20 * 6 / all);
    EXPECT_DOUBLE_EQ(rows[1].expected, 20 * 6 * 43 / all);
    EXPECT_EQ(rows[1].actual, 3);
    EXPECT_EQ(rows[1].winningDraws, 2);
    EXPECT_EQ(rows[2].label, "4");
    EXPECT_DOUBLE_EQ(rows[2].expected, 20 * 15 * 903 / all);
    EXPECT_EQ(rows[3].label, "3");
    EXPECT_DOUBLE_EQ(rows[3].expected, 20 * 20 * 12341 / all);
    EXPECT_DOUBLE_EQ(expectedWinnersPerLine(rows, 10),
                     (20 + 20 * 6 * 43 + 20 * 15 * 903 + 20 * 20 * 12341) / all / 10);
    EXPECT_EQ(expectedWinnersPerLine(rows, 0), 0);
}

TEST(CheckSummary, ExpectedTableWithASeparateBonusSet) {
    LotteryDefinition l = kEuro;
    l.prizeFlags |= 0x1;  // 0 + 1 pays: a row for 0 correct
    const auto rows = expectedTable(l, 1, 1, CheckResults{});
    const double all = static_cast<double>(binomial(50, 5));
    ASSERT_EQ(rows.size(), 6u);
    const double e5 = 1 / all;
    const double r2 = 2 * e5 / (12 * 11);
    const double r1 = (e5 - r2) * 4 / 12 - r2;
    EXPECT_EQ(rows[0].label, "5 + 5 with bonus");
    EXPECT_DOUBLE_EQ(rows[0].r2, r2);
    EXPECT_DOUBLE_EQ(rows[0].r1, r1);
    EXPECT_DOUBLE_EQ(rows[0].r0, e5 - r1 - r2);
    EXPECT_EQ(rows[4].label, "1 with bonus");  // 1 + 1 and 1 + 2 pay, 1 does not
    EXPECT_EQ(rows[4].r0, 0);
    const double e0 = static_cast<double>(binomial(45, 5)) / all;
    EXPECT_EQ(rows[5].level, 0);
    EXPECT_EQ(rows[5].label, "0 with bonus");
    EXPECT_DOUBLE_EQ(rows[5].expected, e0 * 4 / 12);
    // With one bonus ball drawn: R1 = (E - R2) / n.
    LotteryDefinition one = shape(5, 49, 1, true, 10, 0x20 | 0x40 | 0x800);
    const auto oneRows = expectedTable(one, 1, 1, CheckResults{});
    const double e3 = static_cast<double>(binomial(5, 3) * binomial(44, 2)) / binomial(49, 5);
    EXPECT_EQ(oneRows[1].label, "3 + 3 with bonus");
    EXPECT_DOUBLE_EQ(oneRows[1].r1, e3 / 10);
}

TEST(CheckSummary, NoWinningLines) {
    ScriptedPrompt prompt;
    CheckResults r;
    EXPECT_TRUE(reportNoWinningLines(prompt, r));
    EXPECT_TRUE(prompt.saw("Sorry, no winning lines found!"));
    r.entries.push_back({8, "x"});
    EXPECT_FALSE(reportNoWinningLines(prompt, r));
}

}  // namespace
}  // namespace sorvanta
