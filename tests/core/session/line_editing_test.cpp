#include "core/session/line_editing.h"

#include <gtest/gtest.h>

#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

class LineEditing : public ::testing::Test {
protected:
    LineEditing() {
        auto& s = testing::state(ws);
        s.lottery = testing::makeLottery("uk649", "UK", 49, 6, 0);
        s.filterSet.lines.append(toLine({1, 2, 3, 4, 5, 6, 0, 0}));
        s.filterSet.lines.append(toLine({7, 8, 9, 10, 11, 12, 0, 0}));
        s.lineCount = 2;
        s.currentLineSetTitle = "Mine";
        s.reductionState = 1;
        s.secondSet.lines.append(toLine({1, 2, 3, 4, 5, 7, 0, 0}));
    }
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    Workspace ws{fs, prompt};
};

TEST_F(LineEditing, DoneWritesTheLinesBackAndGivesUpAReductionOnlyAfterAChange) {
    LineEditorList e;
    ASSERT_TRUE(e.open(ws.filterSet().lines, prompt));
    e.paste("13 14 15 16 17 18\n", ws.lottery(), nullptr);  // a paste is no change
    ASSERT_TRUE(finishLineEditor(ws, e));
    EXPECT_EQ(ws.lineCount(), 3);
    EXPECT_EQ(ws.currentLineSetTitle(), "Mine");
    EXPECT_EQ(ws.reductionState(), 1);

    e.remove(0);
    ASSERT_TRUE(finishLineEditor(ws, e));
    EXPECT_EQ(ws.lineCount(), 2);
    EXPECT_EQ(ws.reductionState(), 0);
    EXPECT_TRUE(ws.secondSet().lines.empty());

    // Delete All and Done: no lines, no title, the reduction state as it was.
    testing::state(ws).reductionState = 1;
    LineEditorList cleared;
    cleared.open(ws.filterSet().lines, prompt);
    cleared.clear();
    ASSERT_TRUE(finishLineEditor(ws, cleared));
    EXPECT_EQ(ws.lineCount(), 0);
    EXPECT_EQ(ws.currentLineSetTitle(), "");
    EXPECT_EQ(ws.reductionState(), 1);
}

TEST_F(LineEditing, LoadedHistoryIsUntitledAndATooLargeListLeftAloneStays) {
    LineEditorList e;
    e.open(LineList(), prompt);
    e.loadHistory(testing::makeDraws(ws.lottery(), 3), 3, ws.lottery(), prompt);
    ASSERT_TRUE(finishLineEditor(ws, e));
    EXPECT_EQ(ws.lineCount(), 3);
    EXPECT_EQ(ws.currentLineSetTitle(), "Untitled");

    LineList big;
    for (int i = 0; i <= kLineEditorCapacity; ++i)
        big.append(toLine({1 + i % 40, 42, 43, 44, 45, 46 + i / 40 % 4, 0, 0}));
    testing::state(ws).filterSet.lines.moveFrom(big);
    testing::state(ws).lineCount = ws.filterSet().lines.count();
    LineEditorList tooLarge;
    prompt.queue(Answer::Yes);
    ASSERT_TRUE(tooLarge.open(ws.filterSet().lines, prompt));
    ASSERT_TRUE(finishLineEditor(ws, tooLarge));
    EXPECT_EQ(ws.lineCount(), kLineEditorCapacity + 1);
}

}  // namespace
}  // namespace sorvanta
