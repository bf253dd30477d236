#include "core/session/window_build.h"

#include <gtest/gtest.h>

#include <future>

#include "../engine/engine_fixtures.h"
#include "core/session/filter_commands.h"
#include "core/session/workspace.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

class WindowBuildTest : public ::testing::Test {
protected:
    WindowBuildTest() : ws_(fs_, prompt_) {
        testing::state(ws_).lottery = testing::engineLottery(25, 5);
        openLotteryFilters(ws_);
    }
    BuildResult build(BuildMode mode) {
        std::promise<void> done;
        BuildCallbacks cb;
        cb.finished = [&] { done.set_value(); };
        EXPECT_EQ(startWindowBuild(ws_, run_, mode, cb, 2), BuildStart::Started);
        done.get_future().wait();
        return finishWindowBuild(ws_, run_);
    }
    MemoryFileSystem fs_;
    ScriptedPrompt prompt_;
    Workspace ws_;
    BuildRun run_;
};

TEST_F(WindowBuildTest, ABuildReplacesTheListAndTitlesIt) {
    testing::state(ws_).filterSet.groupSelected[cat::kOddEven][5] =
        1;  // five odd numbers: C(13, 5) lines
    testing::state(ws_).secondSet.lines.append(Line{{1, 2, 3, 4, 5, 0}, {0, 0}});
    testing::state(ws_).currentLineSetTitle = "Saved set";
    testing::state(ws_).reductionState = 1;
    const BuildResult r = build(BuildMode::Normal);
    EXPECT_EQ(r.lineCount, 1287);
    EXPECT_EQ(ws_.lineCount(), 1287);
    EXPECT_EQ(ws_.currentLineSetTitle(), "Untitled");
    EXPECT_EQ(ws_.reductionState(), 0);
    EXPECT_TRUE(ws_.secondSet().lines.empty());

    // The failing lines of the same set (NOT): every other line.
    build(BuildMode::ListFailing);
    EXPECT_EQ(ws_.lineCount(), 53130 - 1287);

    // Nothing found: the count is 0 and the title stays empty.
    testing::state(ws_).filterSet.groupSelected[cat::kOddEven][5] = 0;
    testing::state(ws_).filterSet.groupSelected[cat::kOddEven][0] = 1;
    testing::state(ws_).filterSet.groupSelected[cat::kPrime][5] =
        1;  // no odd number, five primes: none
    testing::state(ws_).currentLineSetTitle.clear();
    build(BuildMode::Normal);
    EXPECT_EQ(ws_.lineCount(), 0);
    EXPECT_EQ(ws_.currentLineSetTitle(), "");
}

TEST_F(WindowBuildTest, NothingSelectedKeepsEverything) {
    testing::state(ws_).filterSet.lines.append(Line{{1, 2, 3, 4, 5, 0}, {0, 0}});
    testing::state(ws_).lineCount = 1;
    testing::state(ws_).currentLineSetTitle = "Kept";
    EXPECT_EQ(startWindowBuild(ws_, run_, BuildMode::AddPrevious, {}), BuildStart::NothingSelected);
    EXPECT_EQ(ws_.lineCount(), 1);
    EXPECT_EQ(ws_.currentLineSetTitle(), "Kept");
    EXPECT_EQ(ws_.filterSet().lines.count(), 1);
}

}  // namespace
}  // namespace sorvanta
