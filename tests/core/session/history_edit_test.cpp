#include "core/session/history_edit.h"

#include <gtest/gtest.h>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"
#include "core/session/current_lottery.h"
#include "core/session/draws_in_use.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

TEST(HistoryLineText, FormatsByShape) {
    LotteryDefinition lot = testing::makeLottery("uk649", "UK Lotto", 49, 6, 1);
    DrawRecord d = testing::makeDraws(lot, 1)[0];
    d.prizes[kJackpotSlot] = {1, 4200000};
    EXPECT_EQ(historyLineText(d, lot), "02/03/2024  \t01\t07\t12\t23\t34\t45\t01\t$4,200,000");

    // A rollover: no jackpot winner while a paid category of 4+ had winners.
    d.prizes[kJackpotSlot] = {0, 0};
    d.prizes[prizeSlot(5, 1)] = {2, 50000};
    EXPECT_EQ(historyLineText(d, lot), "02/03/2024  \t01\t07\t12\t23\t34\t45\t01\tRollover");
    // No jackpot figure at all: the last field is empty.
    d.prizes[prizeSlot(5, 1)] = {0, 0};
    EXPECT_EQ(historyLineText(d, lot), "02/03/2024  \t01\t07\t12\t23\t34\t45\t01\t");
    // A bonus number of 0 is not shown.
    d.bonus[0] = 0;
    EXPECT_EQ(historyLineText(d, lot), "02/03/2024  \t01\t07\t12\t23\t34\t45\t");

    LotteryDefinition euro = testing::makeLottery("euro", "Euro", 50, 5, 2, true, 12);
    euro.multipleDailyDraws = 1;
    DrawRecord e = testing::makeDraws(euro, 1)[0];
    e.drawOfDay = 2;
    e.prizes[kJackpotSlot] = {0, 17};
    EXPECT_EQ(historyLineText(e, euro), "02/03/2024-2\t01\t12\t23\t34\t45\t01,06\t$17");
    EXPECT_EQ(drawDateLabel(e, euro), "02/03/2024-2");
}

TEST(HistoryLineText, TabStops) {
    LotteryDefinition lot = testing::makeLottery("uk649", "UK Lotto", 49, 6, 1);
    EXPECT_EQ(historyListTabStops(lot), (std::vector<int>{64, 80, 96, 112, 128, 144, 170, 210}));
    lot = testing::makeLottery("ca549", "Canada", 49, 5, 0);
    EXPECT_EQ(historyListTabStops(lot), (std::vector<int>{64, 80, 96, 112, 128, 210, 210, 210}));
}

// A 6/49 lottery with six weekly draws in its history file, all in use.
class HistoryEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::state(ws).lottery = testing::makeLottery("uk649", "UK Lotto", 49, 6, 1);
        const DrawList draws = testing::makeDraws(ws.lottery(), 6);
        testing::writeLotteryFiles(fs, ws.lottery(), &draws);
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
    DrawRecord newDraw(const char* date) {
        DrawRecord d = ws.drawList()[0];
        setFieldText(d.date, date);
        return d;
    }
    DrawList fileDraws() {
        DrawList out;
        ScriptedPrompt quiet;
        loadHistory(fs, quiet, ws.lottery(), ws.dateOrder(), {}, out);
        return out;
    }

    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    Workspace ws{fs, prompt};
    testing::ScriptedObserver observer{ws};
    std::vector<bool> pauses;
    bool counterRuns = true;
    int resumes = 0;
};

TEST_F(HistoryEditTest, AddReplaceDeleteThenSaveOnce) {
    const std::string before = fs.files["uk649.hst"];
    {
        HistoryEditSession session(ws);
        EXPECT_EQ(session.addDraw(newDraw("09/03/2024")), 0);
        EXPECT_EQ(session.addDraw(newDraw("20/02/2024")), 3);
        EXPECT_EQ(session.addDraw(newDraw("20/02/2024")), -1);  // the same date again
        EXPECT_EQ(session.addDraw(newDraw("01/01/1950")), -1);  // no key
        // Moving the newest draw back in time.
        EXPECT_EQ(session.replaceDraw(0, newDraw("21/02/2024")), 2);
        // A replacement onto another draw's date is refused and keeps the draw.
        EXPECT_EQ(session.replaceDraw(0, newDraw("21/02/2024")), -1);
        EXPECT_EQ(ws.drawCount(), 8);

        prompt.queue(Answer::Cancel);
        EXPECT_FALSE(session.deleteDraw(0));
        EXPECT_EQ(prompt.log.back().text, "Delete the entry for 02/03/2024 ?");
        prompt.queue(Answer::Ok);
        EXPECT_TRUE(session.deleteDraw(0));
        EXPECT_EQ(ws.drawCount(), 7);
        EXPECT_TRUE(session.changed());
        EXPECT_EQ(fs.files["uk649.hst"], before);    // nothing written yet
        EXPECT_EQ(pauses, std::vector<bool>{true});  // stopped once, on the first change
        EXPECT_EQ(resumes, 0);
        ASSERT_TRUE(session.finish());
        EXPECT_EQ(resumes, 1);
    }
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(serializeHistory(ws.lottery(), ws.dateOrder(), fileDraws()),
              serializeHistory(ws.lottery(), ws.dateOrder(), ws.drawList()));
    EXPECT_STREQ(ws.drawList()[0].date, "24/02/2024");
    // Every draw stayed in use, and the statistics and date range follow.
    EXPECT_EQ(ws.statsRange(), 7);
    EXPECT_EQ(ws.statistics().statsRange, 7);
    EXPECT_EQ(ws.drawDates().toDates, std::vector<std::string>{"24/02/2024"});
}

TEST_F(HistoryEditTest, RangeRefreshKeepsAChosenRange) {
    chooseDrawsInUse(ws, 2);  // the last 3 draws
    {
        HistoryEditSession session(ws);
        session.addDraw(newDraw("09/03/2024"));
    }
    EXPECT_EQ(ws.statsRange(), 3);
    {
        HistoryEditSession session(ws);
        for (int i = 0; i < 5; ++i) {
            prompt.queue(Answer::Ok);
            session.deleteDraw(0);
        }
    }
    EXPECT_EQ(ws.drawCount(), 2);
    EXPECT_EQ(ws.statsRange(), 2);
}

TEST_F(HistoryEditTest, NoChangeWritesNothingAndLeavesTheCounterAlone) {
    fs.failWritesTo("uk649.hst");
    {
        HistoryEditSession session(ws);
        prompt.queue(Answer::Cancel);
        session.deleteDraw(2);
    }
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(resumes, 0);
    EXPECT_EQ(prompt.log.size(), 1u);
}

TEST_F(HistoryEditTest, FailedSaveIsReportedAndKeepsTheOldFile) {
    const std::string before = fs.files["uk649.hst"];
    counterRuns = false;  // the counter did not depend on the draws
    fs.failWritesTo("uk649.hst", 100);
    {
        HistoryEditSession session(ws);
        session.addDraw(newDraw("09/03/2024"));
        EXPECT_FALSE(succeeded(prompt, session.finish()));
    }
    EXPECT_EQ(fs.files["uk649.hst"], before);
    EXPECT_EQ(ws.drawCount(), 7);
    EXPECT_NE(prompt.log.back().text.find("uk649.hst"), std::string::npos);
    EXPECT_EQ(resumes, 0);
}

// With play days set, a draw added or moved onto another weekday goes to the
// file but not into use, as when the history is opened again: the statistics
// never count it.
TEST_F(HistoryEditTest, DrawsOffThePlayDaysAreSavedButNotUsed) {
    testing::state(ws).lottery.playDays() = 64;  // Saturdays, as every draw here
    {
        HistoryEditSession session(ws);
        EXPECT_GE(session.addDraw(newDraw("06/03/2024")), 0);  // a Wednesday
        EXPECT_GE(session.addDraw(newDraw("09/03/2024")), 0);  // a Saturday
        EXPECT_GE(session.replaceDraw(ws.drawCount() - 1, newDraw("07/02/2024")), 0);
        EXPECT_EQ(ws.drawCount(), 8);
    }
    EXPECT_EQ(ws.drawCount(), 6);
    EXPECT_EQ(ws.statsRange(), 6);
    EXPECT_EQ(ws.statistics().statsRange, 6);
    for (const DrawRecord& d : ws.drawList())
        EXPECT_TRUE(isPlayDay(ws.lottery(), d, ws.dateOrder())) << d.date;
    EXPECT_EQ(fileDraws().size(), 6u);  // a load keeps the play days too
    ScriptedPrompt quiet;
    DrawList all;
    LoadHistoryOptions every;
    every.ignorePlayDays = true;
    loadHistory(fs, quiet, ws.lottery(), ws.dateOrder(), every, all);
    EXPECT_EQ(all.size(), 8u);
}

// The desktop program's start on a history with a damaged record and two
// records on one date: the message box names the file, what was left out and
// the copy; both draws of the date are in History, and deleting one there and
// closing saves the rest, every older draw included.
TEST(HistoryDamage, TheDesktopProgramSaysWhatWasLeftOutAndHistoryRemovesATwin) {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    Workspace ws{fs, prompt};
    const LotteryDefinition lot = testing::makeLottery("uk649", "UK Lotto", 49, 6, 1);
    DrawList draws = testing::makeDraws(lot, 6);
    draws[4] = draws[3];  // a second record of the fourth date
    draws[4].numbers[0] = 2;
    testing::writeLotteryFiles(fs, lot, &draws);
    std::string bytes = fs.files["uk649.hst"];
    bytes[kCompactRecordSize] = 'x';  // the second record's date
    fs.files["uk649.hst"] = bytes;
    testing::state(ws).lottery = lot;

    ASSERT_TRUE(makeLotteryCurrent(ws, true, nullptr));
    EXPECT_EQ(ws.drawCount(), 5);
    EXPECT_TRUE(prompt.saw(strprintf(kHistoryDamagedKept, "uk649.hst", "1 damaged record was", 5,
                                     "uk649.hst.damaged")));
    EXPECT_TRUE(prompt.saw(strprintf(kHistorySharedDates, "uk649.hst", draws[3].date)));
    EXPECT_EQ(fs.files["uk649.hst.damaged"], bytes);
    EXPECT_EQ(fs.files["uk649.hst"], bytes);  // nothing written over yet

    {
        HistoryEditSession edit(ws);
        ASSERT_EQ(std::string(ws.drawList()[2].date), std::string(ws.drawList()[3].date));
        prompt.queue(Answer::Ok);
        ASSERT_TRUE(edit.deleteDraw(3));  // the twin with the first number 2
    }
    EXPECT_TRUE(prompt.saw(
        strprintf(kDamagedHistoryKept, "uk649.hst", "1 damaged record was", "uk649.hst.damaged")));
    DrawList expected = {draws[0], draws[2], draws[3], draws[5]};
    EXPECT_EQ(fs.files["uk649.hst"], serializeHistory(lot, kDayFirst, expected));
    prompt.log.clear();
    ASSERT_TRUE(makeLotteryCurrent(ws, true, nullptr));
    EXPECT_EQ(ws.drawCount(), 4);
    EXPECT_FALSE(prompt.saw(strprintf(kHistorySharedDates, "uk649.hst", draws[3].date)));
}

}  // namespace
}  // namespace sorvanta
