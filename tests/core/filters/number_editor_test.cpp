#include "core/filters/number_editor.h"

#include <gtest/gtest.h>

#include "core/filters/hot_number_sets.h"
#include "core/history/draw_date.h"

namespace sorvanta {
namespace {

DrawRecord drawOf(std::initializer_list<int> numbers, int bonus = 0) {
    DrawRecord d = emptyDrawRecord();
    int i = 0;
    for (int n : numbers) d.numbers[i++] = static_cast<std::int16_t>(n);
    d.bonus[0] = static_cast<std::int16_t>(bonus);
    return d;
}

ChartBar bar(int a, int b = 0, int c = 0) {
    ChartBar x;
    x.numbers = {a, b, c};
    return x;
}

NumberEditorContext context(NumberEditorKind kind, int n = 49, int k = 6) {
    NumberEditorContext ctx;
    ctx.kind = kind;
    ctx.highestNumber = n;
    ctx.ballsDrawn = k;
    ctx.bonusBallsDrawn = 1;
    ctx.bonusSetSize = 10;
    return ctx;
}

TEST(NumberEditor, BankersStopBelowTheBallsDrawn) {
    FilterChoice c;
    const NumberEditorContext ctx = context(NumberEditorKind::Bankers);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(toggleBar(c, ctx, bar(n)));
    EXPECT_FALSE(toggleBar(c, ctx, bar(6)));  // the sixth banker is refused
    EXPECT_EQ(c.bankerCount(), 5);
    EXPECT_EQ(c.groupSelected[cat::kBankers][0], 5);
    EXPECT_TRUE(toggleBar(c, ctx, bar(3)));  // deselecting always works
    EXPECT_EQ(c.bankerCount(), 4);
    // A pair counts its distinct numbers: 1,2 and 4 are bankers, 7 would be the 5th.
    EXPECT_TRUE(toggleBar(c, ctx, bar(1, 7)));
    EXPECT_FALSE(toggleBar(c, ctx, bar(8, 9)));
    EXPECT_TRUE(barSelected(c, ctx, bar(1, 7)));
}

TEST(NumberEditor, NumberSetSummaryAndBallPosition) {
    FilterChoice c;
    NumberEditorContext ctx = context(NumberEditorKind::NumberSet, 10, 5);
    const DrawList draws{drawOf({1, 2, 3, 4, 5}), drawOf({1, 6, 7, 8, 9}),
                         drawOf({6, 7, 8, 9, 10})};
    EXPECT_EQ(editorSummary(c, ctx, draws, 3), editortext::kEditorHint);
    toggleBar(c, ctx, bar(1));
    toggleBar(c, ctx, bar(2));
    NumberSet& s = editedNumberSet(c, ctx);
    s.min = 1;
    s.max = 5;
    // Draws 1 and 2 hold one or two members; C(10,5) - C(8,5) = 252 - 56 = 196 lines.
    EXPECT_EQ(editorSummary(c, ctx, draws, 3),
              "This set (2 numbers) covers 2 jackpots (66.7%) in 3 past draws. Total lines "
              "covered = 196 (77.8%).");
    // Applied to ball 2 of a 5/10 lottery: only 2..7 can be there.
    applyToBall(c, ctx, 2);
    EXPECT_FALSE(c.numberSets[0].member[1]);
    EXPECT_FALSE(toggleBar(c, ctx, bar(8)));
    EXPECT_TRUE(toggleBar(c, ctx, bar(7)));
    EXPECT_EQ(drawsCovered(c, ctx, draws, 3), 2);  // 2 in draw 1, 7 in draw 3
    // OK is refused for a set with fewer members than its "at least".
    applyToBall(c, ctx, 0);
    c.numberSets[0].min = 3;
    EXPECT_EQ(editorCheck(c, ctx)->substr(0, 54),
              "Set 1 has fewer selections than the minimum you have s");
    c.numberSets[0].min = 1;
    EXPECT_FALSE(editorCheck(c, ctx));
}

TEST(NumberEditor, PairAndTriadInputAndChartMerge) {
    FilterChoice c;
    NumberEditorContext ctx = context(NumberEditorKind::PairSet);
    ctx.setIndex = 1;
    struct Case {
        std::vector<int> values;
        AddPairResult result;
    };
    for (const Case& k :
         {Case{{0, 5}, AddPairResult::InvalidValue}, Case{{50, 5}, AddPairResult::InvalidValue},
          Case{{7, 7}, AddPairResult::SameNumber}, Case{{9, 4}, AddPairResult::Added},
          Case{{4, 9}, AddPairResult::AlreadySelected}})
        EXPECT_EQ(addPairOrTriad(c, ctx, k.values), k.result);
    EXPECT_EQ(c.pairFilters[1].first[0], 4);
    EXPECT_EQ(c.pairFilters[1].second[0], 9);
    EXPECT_TRUE(c.pairFilterInUse(1));
    EXPECT_EQ(addPairMessage(AddPairResult::AlreadySelected, false),
              "This number pair has already been selected.");
    EXPECT_EQ(addPairMessage(AddPairResult::SameNumber, true),
              "The same number cannot be entered twice.");

    // 28 chart bars, the set's pair not among them: it follows, selected, and
    // the last unselected bar makes room.
    std::vector<ChartBar> bars;
    for (int i = 1; i <= 28; ++i) bars.push_back(bar(i, i + 20));
    bars[3] = bar(4, 24);
    c.pairFilters[1].first[1] = 1;
    c.pairFilters[1].second[1] = 21;
    markSelection(c, ctx, bars);
    ASSERT_EQ(bars.size(), 28u);
    EXPECT_TRUE(bars[0].selected);
    EXPECT_EQ(bars.back().numbers, (std::array<int, 3>{4, 9, 0}));
    EXPECT_TRUE(bars.back().selected);
    EXPECT_EQ(bars[26].numbers[0], 27);  // bar 28 (28,48) was dropped

    FilterChoice t;
    NumberEditorContext tctx = context(NumberEditorKind::TriadSet);
    EXPECT_EQ(addPairOrTriad(t, tctx, {30, 2, 17}), AddPairResult::Added);
    EXPECT_EQ(t.triadFilters[0].numbers[0][0], 2);
    EXPECT_EQ(t.triadFilters[0].numbers[2][0], 30);
    t.triadFilters[0].max = 1;
    t.triadFilters[0].min = 1;
    const DrawList draws{drawOf({2, 17, 30, 31, 32, 33}), drawOf({2, 17, 31, 32, 33, 34})};
    EXPECT_EQ(editorSummary(t, tctx, draws, 2),
              "This set (1 triads) covers 1 jackpots (50.0%) in 2 past draws.");
}

TEST(NumberEditor, LegendButtonsSelectAWholeClass) {
    FilterChoice c;
    const NumberEditorContext ctx = context(NumberEditorKind::NumberSet, 10, 5);
    std::vector<ChartBar> bars;
    for (int n = 1; n <= 10; ++n) {
        ChartBar b = bar(n);
        b.recent[0] = n <= 5 ? 1 : 0;
        b.recency = n <= 5 ? RecencyClass::LastDraw : RecencyClass::NotDrawn;
        bars.push_back(b);
    }
    EXPECT_TRUE(applyLegendButton(c, ctx, bars, 3, RecencyClass::LastDraw, true));
    markSelection(c, ctx, bars);
    auto pressed = legendPressed(bars, 3);
    EXPECT_TRUE(pressed[0]);
    EXPECT_FALSE(pressed[5]);
    EXPECT_FALSE(pressed[1]);  // a class without bars is never pressed
    EXPECT_FALSE(applyLegendButton(c, ctx, bars, 3, RecencyClass::Recent, true));
    EXPECT_TRUE(applyLegendButton(c, ctx, bars, 3, RecencyClass::LastDraw, false));
    EXPECT_EQ(c.numberSets[0].memberCount(), 0);
}

TEST(NumberEditor, WinningSetLoadAndBonusCheck) {
    FilterChoice c;
    const NumberEditorContext ctx = context(NumberEditorKind::NumberSet, 10, 5);
    NumberSetCandidate cand;
    for (int n = 1; n <= 9; ++n) cand.members[static_cast<size_t>(n)] = 1;
    EXPECT_FALSE(loadCandidate(c, ctx, cand, true));
    EXPECT_EQ(c.numberSets[0].memberCount(), 9);
    c.numberSets[0].member[9] = 0;
    c.numberSets[0].member[10] = 1;
    // Adding would select all ten numbers.
    EXPECT_EQ(loadCandidate(c, ctx, cand, false)->substr(0, 40),
              "You cannot select more than 10 numbers.\n");
    EXPECT_EQ(c.numberSets[0].memberCount(), 9);

    FilterChoice b;
    NumberEditorContext bctx = context(NumberEditorKind::Bonus);
    bctx.bonusBallsDrawn = 2;
    EXPECT_FALSE(editorCheck(b, bctx));  // none chosen: all ten are taken
    toggleBar(b, bctx, bar(4));
    EXPECT_EQ(*editorCheck(b, bctx), "You must select at least 2 bonus balls.");
    toggleBar(b, bctx, bar(2));
    EXPECT_EQ(b.bonusCombos[0], 2);
    EXPECT_EQ(b.bonusCombos[1], 4);
    EXPECT_FALSE(editorCheck(b, bctx));
}

TEST(NumberEditor, OkRefusesMoreNumberSetsThanAFilterSetHolds) {
    FilterChoice c;
    NumberEditorContext ctx;
    ctx.kind = NumberEditorKind::NumberSet;
    ctx.highestNumber = 49;
    ctx.ballsDrawn = 6;
    NumberSet one;
    one.member[7] = 1;
    one.max = 6;
    one.min = 1;
    c.numberSets.assign(static_cast<size_t>(kMaxNumberSets), one);
    EXPECT_FALSE(editorCheck(c, ctx));
    c.numberSets.push_back(one);
    EXPECT_EQ(editorCheck(c, ctx), numberSetLimitMessage());
}

TEST(NumberEditor, AddLinesMakesOneSetPerLine) {
    FilterChoice c;
    const NumberEditorContext ctx = context(NumberEditorKind::NumberSet, 49, 6);
    editedNumberSet(c, ctx).min = 2;
    LineList lines;
    lines.append(Line{{1, 2, 3, 4, 5, 6}, {0, 0}});
    lines.append(Line{{7, 8, 9, 10, 11, 12}, {0, 0}});
    EXPECT_EQ(addLinesAsSets(c, ctx, lines), 2);
    ASSERT_EQ(c.numberSets.size(), 2u);  // the empty set was replaced by the first line
    EXPECT_TRUE(c.numberSets[1].member[12]);
    EXPECT_EQ(c.numberSets[1].min, 2);
}

}  // namespace
}  // namespace sorvanta
