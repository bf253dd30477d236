#include "core/session/number_filter_edits.h"

#include <gtest/gtest.h>

#include "core/base/binomial.h"
#include "core/base/numbered_strings.h"
#include "core/filters/filter_messages.h"
#include "core/session/filter_commands.h"
#include "core/session/workspace.h"
#include "support/filter_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

class NumberFilterEditsTest : public ::testing::Test {
protected:
    NumberFilterEditsTest() : ws_(fs_, prompt_) {
        auto& s = testing::state(ws_);
        s.lottery = testing::makeLottery(49, 6, true, 10);
        s.lottery.bonusBallsDrawn = 2;
        s.recencyThresholds = {2, 5, 10};
        DrawRecord d = emptyDrawRecord();
        for (int i = 0; i < 6; ++i) d.numbers[i] = static_cast<std::int16_t>(i + 1);
        s.drawList.assign(40, d);
        openLotteryFilters(ws_);
        commands_ = std::make_unique<FilterSetCommands>(ws_);
    }

    MemoryFileSystem fs_;
    ScriptedPrompt prompt_;
    Workspace ws_;
    std::unique_ptr<FilterSetCommands> commands_;
};

TEST_F(NumberFilterEditsTest, OkWritesTheEditedPartAndEmptiesTheLines) {
    auto& s = testing::state(ws_);
    s.filterSet.lines.append(Line{{1, 2, 3, 4, 5, 6}, {0, 0}});
    s.lineCount = 1;
    s.reductionState = 1;
    s.currentLineSetTitle = "My 148 lines";
    FilterChoice edited = ws_.filterSet().choice();
    const NumberEditorContext ctx = numberEditorContext(ws_, NumberEditorKind::NumberSet);
    toggleBar(edited, ctx, ChartBar{{7, 0, 0}});
    EXPECT_EQ(edited.numberSets[0].min, 6);  // a new set: both limits at the balls drawn
    edited.numberSets[0].min = 1;
    edited.bankers[3] = 1;  // not the editor's part: left alone
    EXPECT_TRUE(applyNumberFilterEdit(ws_, NumberEditorKind::NumberSet, edited));
    ASSERT_EQ(ws_.filterSet().numberSets.size(), 1u);
    EXPECT_EQ(ws_.filterSet().numberSets[0].passingLines,
              binomial(49, 6) - binomial(48, 6));  // "at least" 1 of {7}
    EXPECT_EQ(ws_.filterSet().bankerCount(), 0);
    EXPECT_TRUE(ws_.filterSetModified());
    EXPECT_EQ(ws_.lineCount(), 0);
    EXPECT_EQ(ws_.reductionState(), 0);
    EXPECT_TRUE(ws_.filterSet().lines.empty());
    EXPECT_EQ(ws_.currentLineSetTitle(), "");  // no "0 Lines: My 148 lines"

    // The bonus editor keeps the lines; no choice means every bonus number.
    s.lineCount = 1;
    s.filterSet.lines.append(Line{{1, 2, 3, 4, 5, 6}, {0, 0}});
    EXPECT_TRUE(applyNumberFilterEdit(ws_, NumberEditorKind::Bonus, FilterChoice{}));
    EXPECT_EQ(ws_.filterSet().bonusCount(), 10);
    EXPECT_EQ(ws_.lineCount(), 1);
}

// Hot sets beyond what a filter set holds are not loaded, and that is said.
TEST_F(NumberFilterEditsTest, HotSetsStopAtTheNumberSetLimitAndSaySo) {
    NumberSet one;
    one.member[9] = 1;
    one.max = 6;
    one.min = 1;
    testing::state(ws_).filterSet.numberSets.assign(static_cast<size_t>(kMaxNumberSets) - 2, one);
    EXPECT_EQ(loadHotNumberSets(ws_, *commands_,
                                std::string("HotNumSets:test;2,1,4;2,1,5;2,1,6;2,1,7;2,1,8")),
              HotSetsOutcome::Loaded);
    EXPECT_EQ(ws_.filterSet().numberSets.size(), static_cast<size_t>(kMaxNumberSets));
    EXPECT_TRUE(prompt_.saw(numberSetLimitMessage() + " 2 of the 5 hot number sets were loaded."));
}

TEST_F(NumberFilterEditsTest, HotSetsFromTheClipboardOrTheHistory) {
    // Clipboard sets are appended; the set becomes "Untitled" and changed.
    testing::state(ws_).filterSetTitle = "Mine";
    EXPECT_EQ(loadHotNumberSets(ws_, *commands_, std::string("HotNumSets:test;2,1,4,5,6")),
              HotSetsOutcome::Loaded);
    ASSERT_EQ(ws_.filterSet().numberSets.size(), 1u);
    EXPECT_EQ(ws_.filterSet().numberSets[0].max, 2);
    EXPECT_EQ(ws_.filterSetTitle(), "Untitled");
    EXPECT_TRUE(ws_.filterSetModified());

    // The set is changed now: "Loaded Filters" is asked; Add keeps the set.
    prompt_.queueChoice(1);
    EXPECT_EQ(loadHotNumberSets(ws_, *commands_, std::nullopt), HotSetsOutcome::Loaded);
    EXPECT_TRUE(prompt_.saw(filtermsg::kReplaceOrAdd));
    // From the history: 1..6 in every draw (class 0), the rest never drawn.
    ASSERT_EQ(ws_.filterSet().numberSets.size(), 3u);
    EXPECT_TRUE(ws_.filterSet().numberSets[1].member[6]);
    EXPECT_TRUE(ws_.filterSet().numberSets[2].member[49]);

    // Cancel changes nothing.
    prompt_.queueChoice(-1);
    EXPECT_EQ(loadHotNumberSets(ws_, *commands_, std::nullopt), HotSetsOutcome::Cancelled);
    EXPECT_EQ(ws_.filterSet().numberSets.size(), 3u);
    // Replace asks to save the changed set with Yes/No/Cancel; Cancel ends the
    // command with nothing changed.
    prompt_.queueChoice(0);
    prompt_.queue(Answer::Cancel);
    EXPECT_EQ(loadHotNumberSets(ws_, *commands_, std::nullopt), HotSetsOutcome::Cancelled);
    EXPECT_EQ(prompt_.log.back().kind, "yesnocancel");
    EXPECT_EQ(ws_.filterSet().numberSets.size(), 3u);
    EXPECT_TRUE(ws_.filterSetModified());

    // Another lottery's text: the "Wrong Lottery" dialog, nothing changes.
    EXPECT_EQ(loadHotNumberSets(ws_, *commands_, std::string("HotNumSets:uk59;2,1,4")),
              HotSetsOutcome::WrongLottery);
    EXPECT_TRUE(prompt_.saw(hottext::kWrongLottery));
    EXPECT_EQ(ws_.filterSet().numberSets.size(), 3u);

    // Unreadable hot-set text: the reason, then the sets of the history.
    std::vector<NumberSet> sets;
    EXPECT_EQ(proposeHotNumberSets(ws_, std::string("HotNumSets:test;2,1,77"), sets),
              HotSetsOutcome::Loaded);
    EXPECT_TRUE(
        prompt_.saw(strprintf(hottext::kUnreadable, "set 1 holds a number outside 1 to 49")));
    EXPECT_EQ(sets.size(), 2u);
}

}  // namespace
}  // namespace sorvanta
