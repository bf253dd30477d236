// The Filters window's lists, summary texts and edits, without a window.
#include <gtest/gtest.h>

#include "core/base/binomial.h"
#include "core/base/numbered_strings.h"
#include "core/engine/line_counter.h"
#include "core/filters/filter_list.h"
#include "core/filters/filter_messages.h"
#include "core/filters/filter_summary.h"
#include "core/filters/group_dialog_rows.h"
#include "core/session/filter_commands.h"
#include "core/session/filter_editing.h"
#include "core/session/recompute.h"
#include "core/session/workspace.h"
#include "support/filter_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

DrawRecord draw(std::initializer_list<int> numbers, int bonus = 0) {
    DrawRecord d = emptyDrawRecord();
    setFieldText(d.date, "01/01/2024");
    int i = 0;
    for (int n : numbers) d.numbers[i++] = static_cast<std::int16_t>(n);
    d.bonus[0] = static_cast<std::int16_t>(bonus);
    return d;
}

class FiltersWindowModelTest : public ::testing::Test {
protected:
    FiltersWindowModelTest() : ws_(fs_, prompt_) { open(49, 6, true, 10); }

    void open(int highest, int balls, bool separate = false, int bonusSet = 0) {
        testing::state(ws_).lottery = testing::makeLottery(highest, balls, separate, bonusSet);
        testing::state(ws_).lottery.bonusBallsDrawn = separate ? 1 : 0;
        openLotteryFilters(ws_);
    }
    // Newest first.
    void setDraws(std::vector<DrawRecord> draws) {
        testing::state(ws_).drawList = std::move(draws);
        testing::state(ws_).statsRange = ws_.drawCount();
        recomputeStatistics(ws_);
    }
    FilterEntryContext context() {
        FilterEntryContext c;
        c.catalogue = &ws_.catalogue();
        c.statistics = &ws_.statistics();
        c.draws = &ws_.drawList();
        c.statsRange = ws_.statsRange();
        c.bonusSetSize = ws_.lottery().bonusSetSize;
        c.bonusBallsDrawn = ws_.lottery().bonusBallsDrawn;
        return c;
    }
    void select(int c, int g) {
        testing::state(ws_)
            .filterSet.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)] = 1;
    }

    MemoryFileSystem fs_;
    ScriptedPrompt prompt_;
    Workspace ws_;
};

TEST_F(FiltersWindowModelTest, CategoryListShowsOneExpandedHeading) {
    auto texts = [](const std::vector<CategoryListItem>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.text);
        return out;
    };
    const auto number = categoryListItems(ws_.catalogue(), kNumberHeadingItem);
    EXPECT_EQ(texts(number),
              (std::vector<std::string>{"User filters", "Number filters", "Bankers", "Number Sets",
                                        "Number Pairs", "Number Triads", "History Filter",
                                        "Bonus Balls", "Spacing filters", "Group filters"}));
    EXPECT_EQ(number[1].itemData, kNumberHeadingItem);
    EXPECT_EQ(number[2].itemData, 0);
    EXPECT_EQ(number[2].category, cat::kBankers);

    // 6/49: categories 0..10 and six grid slots; the last is "Dozens".
    const auto group = categoryListItems(ws_.catalogue(), kGroupHeadingItem);
    ASSERT_EQ(group.size(), 4u + 17u);
    EXPECT_EQ(group[4].text, "Odd - Even");
    EXPECT_EQ(group.back().text, "Dozens");
    EXPECT_EQ(group.back().category, 16);

    // 5/39 without a separate bonus set: four spacing names, one grid slot, no Bonus Balls.
    open(39, 5);
    EXPECT_EQ(categoryListItems(ws_.catalogue(), kSpacingHeadingItem).size(), 4u + 4u);
    EXPECT_EQ(categoryListItems(ws_.catalogue(), kNumberHeadingItem).size(), 4u + 5u);
    EXPECT_EQ(categoryListItems(ws_.catalogue(), kGroupHeadingItem).size(), 4u + 12u);
    EXPECT_EQ(categoryListItems(ws_.catalogue(), kUserHeadingItem)[1].text, "Width of Line");
}

TEST_F(FiltersWindowModelTest, EntryTextsOfEveryKind) {
    setDraws({draw({1, 2, 3, 10, 20, 30}, 4), draw({7, 12, 13, 20, 30, 40}, 9),
              draw({2, 7, 12, 25, 33, 41}, 4)});
    FilterSet& s = testing::state(ws_).filterSet;
    select(cat::kConsecutive, 4);  // "3-1-1-1": the newest draw
    select(cat::kOddEven, 2);      // two odd numbers: the two newest draws
    s.mustPass[cat::kOddEven] = 1;
    select(cat::kFirstSpacing, 0);
    s.bankers[7] = s.bankers[12] = 1;
    NumberSet count;
    for (int n = 1; n <= 10; ++n) count.member[static_cast<size_t>(n)] = 1;
    count.min = 2;
    count.max = 3;
    NumberSet position;
    position.member[1] = position.member[2] = position.member[3] = 1;
    position.position = 1;
    position.min = position.max = 6;
    position.mustPass = 1;
    s.numberSets = {count, position};
    s.pairFilters[1].first[0] = 7;
    s.pairFilters[1].second[0] = 12;
    s.pairFilters[1].min = 1;
    s.pairFilters[1].max = 1;
    s.groupSelected[cat::kNumberPairs][1] = 1;
    s.groupSelected[cat::kHistory][0] = 1;
    s.historyMatch[3] = s.historyMatch[4] = 1;
    s.bonusCombos[0] = 4;
    s.bonusCombos[1] = 5;
    s.syncNumberFilterSwitches();

    const auto texts = filterEntryTexts(s, context());
    const std::string bankersEvery =
        strprintf("%6.1f", 13983816.0 / static_cast<double>(binomial(47, 4)));
    ASSERT_EQ(texts.size(), 9u);
    // Groups: " " for the group categories, "+" for spacing; the draw history of the group.
    EXPECT_EQ(texts[0],
              "* Odd - Even\t2 - 4\t" + ws_.catalogue().groupEveryText(0, 2) + "\t   1    1");
    EXPECT_EQ(texts[1],
              "  Consecutive\t3-1-1-1-0-0\t" + ws_.catalogue().groupEveryText(3, 4) + "\t   1");
    EXPECT_EQ(texts[2].substr(0, 14), " +1st to 2nd\t0");
    EXPECT_EQ(texts[3], "  Bankers\t7,12\t" + bankersEvery + "\t   2    1");
    // Only the oldest draw holds two or three of 1..10.
    EXPECT_EQ(texts[4],
              strprintf("  Number Sets\t001 10 (2-3)\t%6.1f\t   3", 13983816.0 / 4797975));
    EXPECT_EQ(texts[5],
              strprintf("* Number Sets\t002  3 (Ball 1)\t%6.1f\t   1    2", 13983816.0 / 4616997));
    EXPECT_EQ(texts[6], "  Number Pairs\t02   1 (1-1)\t\t   2    1");
    EXPECT_EQ(texts[7], "  History Filter\tR 3,4");
    EXPECT_EQ(texts[8], "  Bonus Balls\t02\t   5.0\t   1    2");
    EXPECT_EQ(filterListHeader(), "  Filter\tDescription\tExp Every\t Actual Intervals           ");
}

TEST_F(FiltersWindowModelTest, EntryShadeFromTheText) {
    struct Case {
        const char* text;
        int overdue;
        EntryShade shade;
    };
    const Case cases[] = {
        {"  X\ta\t   10.0\t   1    5", 0, EntryShade::Blue},
        {"  X\ta\t     -\t   4", 0, EntryShade::Green},
        {"  X\ta\t   10.0\t  10", 0, EntryShade::Green},
        {"  X\ta\t   10.0\t  11", 0, EntryShade::Pink},
        {"  X\ta\t   10.0\t  16", 0, EntryShade::Red},
        {"  X\ta\t   10.0\t  16", 100, EntryShade::Green},  // E' = 20
        {"  X\ta\t   10.0\t", 0, EntryShade::Red},          // never drawn: n = 40 draws
        {"  Number Pairs\t01   2 (1-2)\t\t   1", 0, EntryShade::Blue},
        {"  Number Pairs\t01   2 (1-2)\t\t   3", 0, EntryShade::Window},
        {"  History Filter\tA 2", 0, EntryShade::Window},
    };
    for (const Case& c : cases) EXPECT_EQ(entryShade(c.text, c.overdue, 40), c.shade) << c.text;
}

TEST_F(FiltersWindowModelTest, GroupSelectionLockAndFullCategoryQuestion) {
    std::array<bool, kMaxGroups> checked{};
    // A lock without a checked group is no lock.
    EXPECT_FALSE(applyGroupSelection(ws_, cat::kOddEven, checked, true));
    EXPECT_EQ(ws_.filterSet().mustPass[cat::kOddEven], 0);

    checked[3] = checked[1] = true;
    testing::state(ws_).secondSet.lines.append(Line{{1, 2, 3, 4, 5, 6}, {0, 0}});
    testing::state(ws_).reductionState = 1;
    EXPECT_TRUE(applyGroupSelection(ws_, cat::kOddEven, checked, true));
    EXPECT_EQ(ws_.filterSet().mustPass[cat::kOddEven], 1);
    EXPECT_EQ(filterEntries(ws_.filterSet()), (std::vector<int>{1, 3}));
    EXPECT_TRUE(ws_.filterSetModified());
    EXPECT_EQ(ws_.reductionState(), 0);
    EXPECT_TRUE(ws_.secondSet().lines.empty());
    EXPECT_FALSE(applyGroupSelection(ws_, cat::kOddEven, checked, true));  // nothing changed

    // Every labelled group of Prime Numbers: asked, No keeps them, Yes removes them.
    std::array<bool, kMaxGroups> all{};
    all.fill(true);
    prompt_.queue(Answer::No);
    EXPECT_TRUE(applyGroupSelection(ws_, cat::kPrime, all, false));
    EXPECT_EQ(prompt_.log.back().text,
              "All the filters have been selected in\ncategory \"Prime Numbers\".\n\nRemove these "
              "filters?");
    EXPECT_TRUE(ws_.filterSet().categoryActive(cat::kPrime));
    EXPECT_EQ(ws_.filterSet().groupSelected[cat::kPrime][7], 0);  // no label: never selected
    prompt_.queue(Answer::Yes);
    EXPECT_TRUE(offerFullCategoryRemoval(ws_));
    EXPECT_FALSE(ws_.filterSet().categoryActive(cat::kPrime));
    EXPECT_TRUE(ws_.filterSet().categoryActive(cat::kOddEven));
}

TEST_F(FiltersWindowModelTest, RemovingEntries) {
    FilterSet& s = testing::state(ws_).filterSet;
    select(cat::kSum, 2);
    select(cat::kSum, 4);
    for (int i = 1; i <= 3; ++i) {
        NumberSet ns;
        ns.member[static_cast<size_t>(i)] = 1;
        ns.min = 0;
        ns.max = i;
        s.numberSets.push_back(ns);
    }
    s.bonusCombos[0] = 3;
    s.failTolerance = 1;
    s.passCountAllowed[1] = 1;
    s.syncNumberFilterSwitches();
    testing::state(ws_).filterSetTitle = "Mine";
    testing::state(ws_).lineCount = 500;
    testing::state(ws_).reductionState = 1;

    // The second number set goes; the third becomes number 2.
    EXPECT_TRUE(removeFilterEntry(ws_, cat::kNumberSets * 65536 + 2));
    ASSERT_EQ(s.numberSets.size(), 2u);
    EXPECT_EQ(s.numberSets[1].max, 3);
    EXPECT_EQ(ws_.lineCount(), 0);
    EXPECT_EQ(ws_.reductionState(), 0);
    EXPECT_TRUE(ws_.filterSetModified());
    // Bonus Balls: the counter does not restart.
    EXPECT_FALSE(removeFilterEntry(ws_, cat::kBonusBalls * 65536));
    EXPECT_EQ(s.bonusCount(), 0);

    EXPECT_TRUE(removeFilterEntry(ws_, cat::kSum * 65536 + 2));
    EXPECT_TRUE(removeFilterEntry(ws_, cat::kNumberSets * 65536 + 1));
    EXPECT_TRUE(removeFilterEntry(ws_, cat::kNumberSets * 65536 + 1));
    EXPECT_EQ(ws_.filterSetTitle(), "Mine");
    s.lines.append(Line{{1, 2, 3, 4, 5, 6}, {0, 0}});
    // The last filter: the whole set is cleared, tolerance and lines included; the title is
    // emptied.
    EXPECT_TRUE(removeFilterEntry(ws_, cat::kSum * 65536 + 4));
    EXPECT_TRUE(filterEntries(s).empty());
    EXPECT_EQ(s.failTolerance, 0);
    EXPECT_EQ(s.passCountAllowed[1], 0);
    EXPECT_EQ(s.numberSets.size(), 0u);
    EXPECT_TRUE(s.lines.empty());
    EXPECT_EQ(ws_.filterSetTitle(), "");
    EXPECT_FALSE(ws_.filterSetModified());
}

TEST_F(FiltersWindowModelTest, HistoryFilterAndCategoryChecks) {
    std::array<bool, 7> match{};
    EXPECT_FALSE(applyHistoryFilter(ws_, true, match));  // nothing checked: not in use
    match[3] = true;
    EXPECT_TRUE(applyHistoryFilter(ws_, true, match));
    EXPECT_TRUE(ws_.filterSet().historyInUse());
    EXPECT_EQ(ws_.filterSet().historyAccept, 1);
    EXPECT_FALSE(applyHistoryFilter(ws_, true, match));
    match[3] = false;
    EXPECT_TRUE(applyHistoryFilter(ws_, true, match));  // taken out of use: the count changes
    EXPECT_FALSE(ws_.filterSet().historyInUse());

    // An empty list makes the title "Untitled"; the two messages open nothing.
    testing::state(ws_).filterSetTitle.clear();
    EXPECT_EQ(beginCategoryEdit(ws_, cat::kOuterInner), CategoryEditor::None);
    EXPECT_EQ(prompt_.log.back().text, filtertext::kOuterInnerMissing);
    EXPECT_EQ(ws_.filterSetTitle(), "Untitled");
    EXPECT_EQ(beginCategoryEdit(ws_, cat::kWithLastDraw), CategoryEditor::None);
    EXPECT_EQ(prompt_.log.back().text, "Data on previous draws is not available.");
    EXPECT_EQ(beginCategoryEdit(ws_, cat::kSum), CategoryEditor::GroupDialog);
    EXPECT_EQ(beginCategoryEdit(ws_, cat::kUserSum), CategoryEditor::GroupDialog);
    EXPECT_EQ(beginCategoryEdit(ws_, cat::kHistory), CategoryEditor::HistoryDialog);
    EXPECT_EQ(beginCategoryEdit(ws_, cat::kBankers), CategoryEditor::NumberView);
}

TEST_F(FiltersWindowModelTest, SummaryTexts) {
    EXPECT_EQ(filterCountText(1234, "Mine"), "1,234 Filters: Mine");
    EXPECT_EQ(matchingDrawsText(1, {7, 0, 0, 0, 0}, false), "- 1 jackpot (7)");
    EXPECT_EQ(matchingDrawsText(1200, {1, 3, 4, 9, 12}, true), "- 1,200 draws (1, 3, 4, 9, 12)");
    EXPECT_EQ(matchingDrawsText(0, {}, false), "- 0 jackpots");
    EXPECT_EQ(shareText(3, 2000), "0.150%");
    EXPECT_EQ(shareText(1, 13983816), "< 0.001%");
    EXPECT_EQ(shareText(1, 0), "");
    EXPECT_EQ(lineCountText(1234567, "Untitled"), "1,234,567 Lines: Untitled");
    EXPECT_EQ(counterRunningText(45000), "(45,000");
    EXPECT_EQ(counterDoneText(139838, 13983816), "(139,838) 1.000%");
    EXPECT_EQ(counterDoneText(13983816, 13983816), "(13,983,816)");
    EXPECT_EQ(counterDoneText(0, 13983816), "(0)");
    const auto fitsIn = [](size_t n) {
        return [n](const std::string& t) { return t.size() <= n; };
    };
    EXPECT_EQ(shortenAtWords("12 Filters: a long title", fitsIn(40)), "12 Filters: a long title");
    EXPECT_EQ(shortenAtWords("12 Filters: a long title", fitsIn(20)), "12 Filters: a ...");
}

TEST_F(FiltersWindowModelTest, GroupDialogRowsMarksAndShades) {
    EXPECT_EQ(groupDialogCaption(ws_.catalogue(), cat::kLowHigh), "Low - High");
    EXPECT_EQ(groupDialogCaption(ws_.catalogue(), 18), "Space filter - 2nd to 3rd");
    EXPECT_EQ(groupDialogCaption(ws_.catalogue(), cat::kUserSum), "User defined - Sum of Line");
    EXPECT_EQ(actualColumnHead(40), "Actual (40 draws)");

    DrawStatistics stats;
    stats.hasGroups = true;
    stats.totalDraws = 40;
    // Odd - Even of 6/49 expects 103.9, 13.2, 4.4, 3.0, 4.0, 11.0 and 79.0 draws.
    stats.groups[0][3] = {10, {1, 2, 6, 7, 20}, 25.0f};  // intervals 1, 1, 4, 1, 13
    stats.groups[0][0] = {0, {}, 0.0f};                  // never: 40 draws since
    stats.groups[0][5] = {2, {15, 30, 0, 0, 0}, 5.0f};   // 11.0 < 15 <= 16.5
    select(0, 5);
    const auto rows = groupDialogRows(ws_.catalogue(), stats, ws_.filterSet(), 0, 40, 0);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[3].label, "3 - 3");
    EXPECT_EQ(rows[3].mark, GroupMark::LastDraw);
    EXPECT_EQ(rows[3].times, "10");
    EXPECT_EQ(rows[3].actualEvery, "4.0");
    EXPECT_EQ(rows[3].actualPercent, "25.0%");
    ASSERT_EQ(rows[3].intervals.size(), 5u);
    EXPECT_EQ(rows[3].intervals[0].text, " 1");
    EXPECT_EQ(rows[3].intervals[0].shade, IntervalShade::Blue);
    EXPECT_EQ(rows[3].intervals[2].text, " 4");
    EXPECT_EQ(rows[3].intervals[2].shade, IntervalShade::Red);  // 3.0 < 4 <= 4.5
    EXPECT_EQ(rows[3].intervals[4].text, "13");
    EXPECT_EQ(rows[3].intervals[4].shade, IntervalShade::DarkRed);
    EXPECT_EQ(rows[0].mark, GroupMark::None);  // 40 < 103.9
    EXPECT_EQ(rows[0].actualEvery, "-  ");
    EXPECT_TRUE(rows[0].intervals.empty());
    EXPECT_EQ(rows[5].mark, GroupMark::Overdue);
    EXPECT_TRUE(rows[5].selected);
    EXPECT_EQ(rows[5].intervals[1].shade, IntervalShade::Red);  // gap 15
    EXPECT_EQ(groupDialogRows(ws_.catalogue(), stats, ws_.filterSet(), 0, 40, 100)[5].mark,
              GroupMark::None);

    DrawRecord d = draw({3, 7, 12, 25, 33, 41});
    d.drawOfDay = 2;
    EXPECT_EQ(lastDrawNumbersText(d, 6), "03 07 12 25 33 41");
    EXPECT_EQ(lastDrawNumbersText(d, 5), "03 07 12 25 33");
    EXPECT_EQ(lastDrawDateText(d, true), "01/01/2024-2");
    EXPECT_EQ(lastDrawDateText(d, false), "01/01/2024");
}

TEST_F(FiltersWindowModelTest, MatchingDrawsOfTheSummary) {
    setDraws(
        {draw({1, 2, 3, 10, 20, 30}), draw({7, 12, 13, 20, 30, 40}), draw({2, 7, 12, 25, 33, 41})});
    select(cat::kOddEven, 4);  // four odd numbers: only the oldest draw
    select(cat::kOddEven, 2);  // or two: the two newest
    std::array<int, 5> positions{};
    EXPECT_EQ(countMatchingDraws(ws_.filterSet(), ws_.catalogue(), ws_.drawList(), 2, positions),
              2);
    EXPECT_EQ(matchingDrawsText(2, positions, false), "- 2 jackpots (1, 2, 3)");
}

}  // namespace
}  // namespace sorvanta
