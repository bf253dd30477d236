#include "core/session/draws_in_use.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../stats/draw_fixtures.h"
#include "core/history/history_file.h"
#include "core/session/current_lottery.h"
#include "core/session/workspace.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

using fixtures::draw;

// A 6/49 lottery whose history file holds `count` draws, one a day back from
// 31/12/2019, loaded into the workspace with every draw in use.
class DrawsInUse : public ::testing::Test {
protected:
    void SetUp() override {
        setFieldText(testing::state(ws).lottery.name, "Test 6/49");
        setFieldText(testing::state(ws).lottery.historyFile, "test.hst");
        testing::state(ws).lottery.highestNumber = 49;
        testing::state(ws).lottery.ballsDrawn = 6;
        store(fixtures::randomHistory(5, 10, 49, 6));
        loadHistory(fs, prompt, testing::state(ws).lottery, testing::state(ws).dateOrder, {},
                    testing::state(ws).drawList);
        testing::state(ws).statsRange = 0;
        afterHistoryChange(ws, 0);
        observer.onPause = [this](bool withLastDraw) {
            pauses.push_back(withLastDraw);
            return counterRuns;
        };
        observer.onResume = [this] { ++resumes; };
    }
    void store(const DrawList& draws) {
        fs.files["test.hst"] = serializeHistory(ws.lottery(), ws.dateOrder(), draws);
    }

    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    Workspace ws{fs, prompt};
    testing::ScriptedObserver observer{ws};
    std::vector<bool> pauses;
    bool counterRuns = true;
    int resumes = 0;
};

TEST(UseList, Entries) {
    EXPECT_EQ(useListEntries(0), std::vector<std::string>{});
    EXPECT_EQ(useListEntries(1), std::vector<std::string>{"Last Draw"});
    EXPECT_EQ(useListEntries(3),
              (std::vector<std::string>{"Last Draw", "Last   2 Draws", "All 3 Draws"}));
}

TEST(UseList, CountsStayShortAtAnyLength) {
    EXPECT_EQ(useListCounts(0, 0), std::vector<int>{});
    // A typed entry: its first number, 1 for "Last Draw", 0 for none.
    const struct {
        const char* text;
        int count;
    } typed[] = {{"Last 100 Draws", 100},  {"250", 250}, {"Last Draw", 1}, {"last draw", 1},
                 {"All 4210 Draws", 4210}, {"", 0},      {"draws", 0},     {"12 of 30", 12},
                 {"99999999999", 0}};
    for (const auto& t : typed) EXPECT_EQ(typedDrawCount(t.text), t.count) << t.text;
    EXPECT_EQ(useListCounts(3, 2), (std::vector<int>{1, 2, 3}));
    std::vector<int> thirty(30);
    for (int i = 0; i < 30; ++i) thirty[static_cast<size_t>(i)] = i + 1;
    EXPECT_EQ(useListCounts(30, 7), thirty);
    EXPECT_EQ(useListCounts(45, 45),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 40, 45}));
    EXPECT_EQ(useListCounts(250, 137),
              (std::vector<int>{1,  2,  3,  4,  5,  6,  7,   8,   9,   10, 15,
                                20, 25, 30, 40, 50, 75, 100, 137, 200, 250}));
    const std::vector<int> canada = useListCounts(4210, 4210);
    EXPECT_LT(canada.size(), 40U);
    EXPECT_EQ(canada.back(), 4210);
    EXPECT_TRUE(std::is_sorted(canada.begin(), canada.end()));
    EXPECT_EQ(std::count(canada.begin(), canada.end(), 3000), 1);
    // Any length: the last entry is the total, nothing beyond it.
    const std::vector<int> huge = useListCounts(2'000'000'000, 5);
    EXPECT_EQ(huge.back(), 2'000'000'000);
    EXPECT_LT(huge.size(), 60U);
}

TEST(DateLists, ADayPicksTheNearestDrawOnItsSide) {
    // Newest first, as the lists hold them; two draws on day 105.
    const std::vector<int> keys{1101, 1052, 1051, 1030, 1000};
    EXPECT_EQ(dateListIndexForDay(keys, 103, true), 3);   // a draw that day
    EXPECT_EQ(dateListIndexForDay(keys, 104, true), 2);   // the first draw of day 105
    EXPECT_EQ(dateListIndexForDay(keys, 104, false), 3);  // back to day 103
    EXPECT_EQ(dateListIndexForDay(keys, 105, false), 1);  // the last draw of day 105
    EXPECT_EQ(dateListIndexForDay(keys, 99, false), 4);   // before every draw: the oldest
    EXPECT_EQ(dateListIndexForDay(keys, 200, true), 0);   // after every draw: the newest
    EXPECT_EQ(dateListIndexForDay({}, 100, true), -1);
}

TEST_F(DrawsInUse, ChoosingInUseRecomputes) {
    ASSERT_EQ(ws.drawCount(), 10);
    EXPECT_EQ(ws.statsRange(), 10);
    EXPECT_EQ(useListSelection(ws), 9);
    testing::state(ws).winningFilterDraws = 50;
    chooseDrawsInUse(ws, 3);
    EXPECT_EQ(ws.statsRange(), 4);
    EXPECT_EQ(ws.lottery().statsRange, 4);
    EXPECT_EQ(ws.statistics().statsRange, 4);
    EXPECT_EQ(ws.statsReports()[StatsView::NumberStats].title,
              "Vandor - Winning Number Statistics [Last 4 from 10 draws]");
    EXPECT_EQ(ws.winningFilterDraws(), 10);
    EXPECT_EQ(pauses, std::vector<bool>{false});
    EXPECT_EQ(resumes, 1);
    counterRuns = false;  // nothing to restart when nothing was stopped
    chooseDrawsInUse(ws, 0);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(ws.statsRange(), 1);
}

TEST_F(DrawsInUse, HistoryChanges) {
    // On the last entry the new draw joins the draws in use.
    DrawList more = ws.drawList();
    more.insert(more.begin(), draw({1, 2, 3, 4, 5, 6}, {}, -1));
    store(more);
    loadHistory(fs, prompt, testing::state(ws).lottery, testing::state(ws).dateOrder, {},
                testing::state(ws).drawList);
    afterHistoryChange(ws, 10);
    EXPECT_EQ(ws.statsRange(), 11);
    EXPECT_EQ(ws.drawDates().toDates, std::vector<std::string>{"01/01/2020"});
    // Elsewhere the choice stays, unless the history shrinks below it.
    chooseDrawsInUse(ws, 4);
    testing::state(ws).drawList.push_back(testing::state(ws).drawList.back());
    afterHistoryChange(ws, 11);
    EXPECT_EQ(ws.statsRange(), 5);
    testing::state(ws).drawList.resize(3);
    afterHistoryChange(ws, 12);
    EXPECT_EQ(ws.statsRange(), 3);
    testing::state(ws).drawList.clear();
    afterHistoryChange(ws, 3);
    EXPECT_EQ(ws.statsRange(), 0);
    EXPECT_EQ(useListSelection(ws), -1);
    EXPECT_EQ(ws.drawDates().fromIndex, -1);
}

TEST_F(DrawsInUse, SelectedDrawsMode) {
    chooseDrawsInUse(ws, 4);
    EXPECT_EQ(selectDatesCaption(ws), "Select Draws");
    EXPECT_EQ(ws.drawDates().fromDates, std::vector<std::string>{"22/12/2019"});
    // Entering without changing the dates keeps every draw in use.
    toggleSelectedDrawMode(ws);
    EXPECT_TRUE(ws.selectedDrawMode());
    EXPECT_EQ(selectDatesCaption(ws), "All Draws");
    EXPECT_EQ(ws.drawCount(), 10);
    EXPECT_EQ(ws.statsRange(), 10);
    EXPECT_EQ(statsRangeToSave(ws), 5);
    EXPECT_EQ(ws.drawDates().fromDates.size(), 10u);
    EXPECT_EQ(ws.drawDates().fromDates[static_cast<size_t>(ws.drawDates().fromIndex)],
              "22/12/2019");
    EXPECT_EQ(ws.drawDates().toDates[static_cast<size_t>(ws.drawDates().toIndex)], "31/12/2019");
    EXPECT_EQ(pauses.back(), true);

    // A later first date removes the older draws; "to" then offers only the dates
    // from it, "Draws from" every date up to the last one.
    chooseSelectedDates(ws, 2, ws.drawDates().toIndex);  // 29/12/2019
    EXPECT_EQ(ws.drawCount(), 3);
    EXPECT_EQ(ws.statsRange(), 3);
    EXPECT_EQ(ws.statistics().totalDraws, 3);
    EXPECT_EQ(ws.drawDates().toDates,
              (std::vector<std::string>{"31/12/2019", "30/12/2019", "29/12/2019"}));
    EXPECT_EQ(ws.drawDates().fromDates.size(), 10u);
    EXPECT_EQ(ws.drawDates().fromDates[static_cast<size_t>(ws.drawDates().fromIndex)],
              "29/12/2019");
    // An earlier last date.
    chooseSelectedDates(ws, ws.drawDates().fromIndex, 1);  // to 30/12/2019
    EXPECT_EQ(ws.drawCount(), 2);
    EXPECT_EQ(ws.drawList().front().date, std::string("30/12/2019"));

    // Leaving restores every draw and the number chosen before.
    toggleSelectedDrawMode(ws);
    EXPECT_FALSE(ws.selectedDrawMode());
    EXPECT_EQ(ws.drawCount(), 10);
    EXPECT_EQ(ws.statsRange(), 5);
    EXPECT_EQ(ws.drawDates().fromDates, std::vector<std::string>{"22/12/2019"});
    EXPECT_EQ(resumes, static_cast<int>(pauses.size()));
}

// Each change of the draws in use is announced once, after it has settled (the
// recomputation run inside it is not told apart); a choice that changes
// nothing is not announced.
TEST_F(DrawsInUse, ChangesAreAnnouncedOnceEach) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool announced;
        bool history;
    };
    const Case cases[] = {
        {"a range", [this] { chooseDrawsInUse(ws, 3); }, true, false},
        {"a range past the history", [this] { chooseDrawsInUse(ws, 99); }, false, false},
        {"entering Selected Draws", [this] { toggleSelectedDrawMode(ws); }, true, false},
        {"dates", [this] { chooseSelectedDates(ws, 2, ws.drawDates().toIndex); }, true, false},
        {"leaving Selected Draws", [this] { toggleSelectedDrawMode(ws); }, true, false},
        {"dates outside the mode", [this] { chooseSelectedDates(ws, 0, 0); }, false, false},
        {"a history change", [this] { afterHistoryChange(ws, 10); }, true, true},
        {"the other date order", [this] { changeDateOrder(ws, 2); }, true, true},
        {"the date order in use", [this] { changeDateOrder(ws, 2); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        observer.changes.clear();
        c.change();
        if (!c.announced) {
            EXPECT_TRUE(observer.changes.empty());
            continue;
        }
        ASSERT_EQ(observer.changes.size(), 1u);
        const WorkspaceChanges& told = observer.changes.front();
        EXPECT_TRUE(told.drawsInUse);
        EXPECT_EQ(told.history, c.history);
        EXPECT_FALSE(told.lottery || told.filterSet || told.lines || told.reduction);
    }
    EXPECT_EQ(observer.linesChangedCount, 0);
}

TEST_F(DrawsInUse, CommandsNeedingTheWholeHistoryAskFirst) {
    EXPECT_TRUE(leaveSelectedDrawModeFor(ws));
    EXPECT_TRUE(prompt.log.empty());
    toggleSelectedDrawMode(ws);
    prompt.queue(Answer::No);
    EXPECT_FALSE(leaveSelectedDrawModeFor(ws));
    EXPECT_TRUE(ws.selectedDrawMode());
    EXPECT_TRUE(prompt.saw(
        "Engaging this function will return the program from\n\"Selected Draw\" mode to \"All "
        "Draws\".\n\nDo you want to continue anyway?"));
    prompt.queue(Answer::Yes);
    EXPECT_TRUE(leaveSelectedDrawModeFor(ws));
    EXPECT_FALSE(ws.selectedDrawMode());
}

}  // namespace
}  // namespace sorvanta
