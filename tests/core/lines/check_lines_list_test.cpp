#include "core/lines/check_lines_list.h"

#include <gtest/gtest.h>

#include "core/base/user_prompt.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

LotteryDefinition sixFortyNine() {
    LotteryDefinition l{};
    l.ballsDrawn = 6;
    l.highestNumber = 49;
    return l;
}

TEST(CheckLinesList, ShownTextsAndReadingThemBack) {
    const LotteryDefinition l = sixFortyNine();
    const Line a = toLine({1, 2, 3, 4, 5, 6, 0, 0});
    const Line b = toLine({7, 18, 29, 30, 41, 49, 0, 0});
    EXPECT_EQ(shownLineText(l, a), " 1\t 2\t 3\t 4\t 5\t 6");
    EXPECT_EQ(shownLineText(l, LineWins{b, 12}), " 7\t18\t29\t30\t41\t49\t\t 12");
    // Texts with their win counts read back as the lines; selected ones only.
    const std::vector<std::string> texts = {shownLineText(l, LineWins{a, 3}),
                                            shownLineText(l, LineWins{b, 0})};
    ScriptedPrompt prompt;
    LineList out;
    ASSERT_TRUE(linesOfTexts(texts, {}, l, out, prompt));
    EXPECT_EQ(out.toVector(), (std::vector<Line>{a, b}));
    ASSERT_TRUE(linesOfTexts(texts, {1}, l, out, prompt));
    EXPECT_EQ(out.toVector(), (std::vector<Line>{b}));
}

TEST(CheckLinesList, SortByWinsKeepsListOrderForEqualCounts) {
    const auto l = [](int n, int wins) { return LineWins{toLine({n, 0, 0, 0, 0, 0, 0, 0}), wins}; };
    std::vector<LineWins> lines = {l(1, 2), l(2, 5), l(3, 2), l(4, 0)};
    sortByWins(lines, true);
    std::vector<int> order;
    for (const auto& x : lines) order.push_back(x.line.numbers[0]);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4}));
    EXPECT_STREQ(sortWinsCaption(true), "Sort Asc.");
    sortByWins(lines, false);
    order.clear();
    for (const auto& x : lines) order.push_back(x.line.numbers[0]);
    EXPECT_EQ(order, (std::vector<int>{4, 1, 3, 2}));
    EXPECT_EQ(entriesSelectedText(0), "");
    EXPECT_EQ(entriesSelectedText(3), "3 entries selected.");
    EXPECT_EQ(entriesSelectedText(1), "1 entry selected.");
}

}  // namespace
}  // namespace sorvanta
