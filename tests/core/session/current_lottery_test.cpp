#include "core/session/current_lottery.h"

#include <gtest/gtest.h>

#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_file.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/memory_settings_store.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

using testing::makeDraws;
using testing::makeLottery;
using testing::writeLotteryFiles;

TEST(StartupArgument, NamesALotteryOfTheDataFolder) {
    MemoryFileSystem fs;
    fs.files["uk649.kel"] = "x";
    struct Case {
        const char* argument;
        std::optional<std::string> file;
    } cases[] = {
        {"\"C:\\Lotto Files\\uk649.hst\"", "uk649.kel"},
        {"/home/me/downloads/uk649.kel", "uk649.kel"},
        {"uk649.HST", "uk649.kel"},
        {"/home/me/UK649.HST", "uk649.kel"},  // the folder's spelling, found in any case
        {"\"/home/me/Uk649.Kel\"", "uk649.kel"},
        {"/tmp/other.hst", std::nullopt},  // not in the data folder
        {"/tmp/uk649.txt", std::nullopt},
        {"a.kel", std::nullopt},  // five characters or fewer
        {"/tmp/uk649.kelx", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lotteryFileFromArgument(c.argument, fs), c.file) << c.argument;
}

struct Fixture {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    MemorySettingsStore settings;
    Workspace ws{fs, prompt};
};

TEST(StartupLottery, ArgumentFirstThenSettingThenNone) {
    Fixture f;
    auto uk = makeLottery("uk649", "UK Lotto");
    auto ca = makeLottery("ca649", "Canada Lotto");
    writeLotteryFiles(f.fs, uk);
    writeLotteryFiles(f.fs, ca);
    f.settings.writeText("Settings", "CurrentLottery", "ca649.kel");

    readStartupLottery(f.ws, f.settings, "\"/anywhere/uk649.hst\"");
    EXPECT_EQ(fieldText(f.ws.lottery().name), "UK Lotto");
    readStartupLottery(f.ws, f.settings, "/anywhere/UK649.HST");
    EXPECT_EQ(fieldText(f.ws.lottery().name), "UK Lotto");
    EXPECT_TRUE(f.prompt.log.empty());
    // No lottery of that name: said, and the setting's lottery opens.
    readStartupLottery(f.ws, f.settings, "\"/anywhere/xx649.hst\"");
    EXPECT_EQ(fieldText(f.ws.lottery().name), "Canada Lotto");
    EXPECT_EQ(f.prompt.texts(), std::vector<std::string>{strprintf(
                                    kNoLotteryOfArgument, "/anywhere/xx649.hst", "xx649.kel")});

    f.settings.writeText("Settings", "CurrentLottery", "gone.kel");
    readStartupLottery(f.ws, f.settings, "");
    EXPECT_FALSE(f.ws.hasLottery());

    // A file copied under another stem is not used, and kept.
    f.fs.files["copy.kel"] = f.fs.files["uk649.kel"];
    f.settings.writeText("Settings", "CurrentLottery", "copy.kel");
    readStartupLottery(f.ws, f.settings, "");
    EXPECT_FALSE(f.ws.hasLottery());
    EXPECT_TRUE(f.fs.exists("copy.kel"));
    EXPECT_TRUE(f.prompt.saw(strprintf(kLotteryFileOfOtherStem, "copy.kel", "uk649.hst")));
}

TEST(MakeLotteryCurrent, WithoutLotteryTheChooserDecides) {
    Fixture f;
    EXPECT_FALSE(makeLotteryCurrent(f.ws, false, [](Workspace&) { return false; }));
    EXPECT_FALSE(f.ws.hasLottery());

    auto lot = makeLottery("uk649", "UK Lotto");
    auto draws = makeDraws(lot, 12);
    writeLotteryFiles(f.fs, lot, &draws);
    bool asked = false;
    EXPECT_TRUE(makeLotteryCurrent(f.ws, false, [&](Workspace& ws) {
        asked = true;
        adoptChosenLottery(ws, f.settings, lot);
        return true;
    }));
    EXPECT_TRUE(asked);
    EXPECT_EQ(f.ws.drawCount(), 12);
    EXPECT_EQ(f.ws.statsReports()[StatsView::NumberStats].lines.size(), 49u);
    EXPECT_EQ(f.ws.drawDates().toDates.size(), 1u);
    EXPECT_EQ(f.settings.readText("Settings", "CurrentLottery"), "uk649.kel");
}

TEST(MakeLotteryCurrent, BringsStatsRangeAndWinningFilterDrawsIntoRange) {
    struct Case {
        int draws, statsRange, winning;
        int wantRange, wantWinning;
    } cases[] = {
        {12, 0, 0, 12, 12},  // 0: all draws; below 2: min(draws, 50)
        {12, 40, 5, 12, 5},  // above the draws: all draws
        {12, 7, 30, 7, 12}, {80, 20, 1, 20, 50}, {0, 5, 5, 0, 0},  // no draws
    };
    for (const Case& c : cases) {
        Fixture f;
        auto lot = makeLottery("uk649", "UK Lotto");
        lot.statsRange = c.statsRange;
        lot.winningFilterDraws = c.winning;
        auto draws = makeDraws(lot, c.draws);
        writeLotteryFiles(f.fs, lot, &draws);
        testing::state(f.ws).lottery = lot;
        ASSERT_TRUE(makeLotteryCurrent(f.ws, true, nullptr));
        EXPECT_EQ(f.ws.statsRange(), c.wantRange) << c.draws << "/" << c.statsRange;
        EXPECT_EQ(f.ws.winningFilterDraws(), c.wantWinning) << c.draws << "/" << c.winning;
        EXPECT_TRUE(f.prompt.log.empty());
    }
}

TEST(MakeLotteryCurrent, AsksBeforeComputingWinningFiltersOverManyDraws) {
    for (Answer answer : {Answer::Yes, Answer::No}) {
        Fixture f;
        auto lot = makeLottery("uk649", "UK Lotto");
        lot.winningFilterDraws = 320;
        auto draws = makeDraws(lot, 400);
        writeLotteryFiles(f.fs, lot, &draws);
        testing::state(f.ws).lottery = lot;
        f.prompt.queue(answer);
        ASSERT_TRUE(makeLotteryCurrent(f.ws, true, nullptr));
        EXPECT_TRUE(f.prompt.saw(formatNumbered(286, 320)));
        EXPECT_EQ(f.ws.winningFilterDraws(), answer == Answer::Yes ? 50 : 320);
    }
}

TEST(MakeLotteryCurrent, SettlesTheFilterFileAndDerivedValues) {
    Fixture f;
    auto lot = makeLottery("euro", "EuroMillions", 50, 5, 2, true, 12);
    setFieldText(lot.filterFile, "mine.f50");
    writeLotteryFiles(f.fs, lot);
    testing::state(f.ws).lottery = lot;
    ASSERT_TRUE(makeLotteryCurrent(f.ws, true, nullptr));
    EXPECT_TRUE(f.fs.exists("vandor.f50"));                         // the default is created empty
    EXPECT_EQ(fieldText(f.ws.lottery().filterFile), "vandor.f50");  // mine.f50 is missing
    EXPECT_EQ(f.ws.lineSetFileName(), "Kellines.250");
    EXPECT_EQ(f.ws.totalLines(), 2118760);
    EXPECT_EQ(f.ws.recencyThresholds(), (std::array<int, 3>{3, 6, 13}));
    EXPECT_TRUE(f.fs.exists("euro.hst"));  // a missing history is created empty

    f.fs.files["mine.f50"] = "";
    setFieldText(testing::state(f.ws).lottery.filterFile, "mine.f50");
    ASSERT_TRUE(makeLotteryCurrent(f.ws, false, nullptr));
    EXPECT_EQ(fieldText(f.ws.lottery().filterFile), "mine.f50");
}

// Another lottery of the same shape keeps the filter set; its user-range
// filters follow the new lottery's ranges by their bounds, and those the new
// lottery does not define are dropped with a message naming them.
TEST(MakeLotteryCurrent, KeptFilterSetFollowsTheNewUserRanges) {
    Fixture f;
    auto oldLot = makeLottery("uk649", "UK Lotto");
    auto newLot = makeLottery("ca649", "Canada Lotto");
    UserFilterBlock oldRanges{}, newRanges{};
    oldRanges.widthRanges[0] = {20, 30};
    oldRanges.widthRanges[1] = {31, 35};
    oldRanges.widthRanges[2] = {36, 48};
    oldRanges.sumRanges[0] = {100, 150};
    newRanges.widthRanges[0] = {10, 30};
    newRanges.widthRanges[1] = {31, 48};
    newRanges.widthRanges[2] = {20, 30};  // same bounds as the old first range
    newRanges.sumRanges[0] = {100, 150};
    for (auto [lot, ranges] : {std::pair{&oldLot, &oldRanges}, std::pair{&newLot, &newRanges}}) {
        writeLotteryFiles(f.fs, *lot);
        ASSERT_TRUE(saveCurrentLottery(f.fs, *lot, *ranges));
    }
    testing::state(f.ws).lottery = oldLot;
    ASSERT_TRUE(makeLotteryCurrent(f.ws, true, nullptr));
    auto& set = testing::state(f.ws).filterSet;
    set.groupSelected[cat::kUserWidth][0] = 1;  // 20 - 30: carried to the third range
    set.groupSelected[cat::kUserWidth][1] = 1;  // 31 - 35: not defined, dropped
    set.groupSelected[cat::kUserSum][0] = 1;    // 100 - 150: stays
    set.groupSelected[cat::kOddEven][2] = 1;    // not a user filter: stays

    adoptChosenLottery(f.ws, f.settings, newLot);
    ASSERT_TRUE(makeLotteryCurrent(f.ws, true, nullptr));
    const auto& width = f.ws.filterSet().groupSelected[cat::kUserWidth];
    EXPECT_EQ(std::vector<int>(width.begin(), width.begin() + 3), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(f.ws.filterSet().groupSelected[cat::kUserSum][0], 1);
    EXPECT_EQ(f.ws.filterSet().groupSelected[cat::kOddEven][2], 1);
    EXPECT_TRUE(f.ws.filterSetModified());
    ASSERT_EQ(f.prompt.log.size(), 1u);
    EXPECT_NE(f.prompt.log[0].text.find("\n\nWidth of Line  31 - 35\n"), std::string::npos)
        << f.prompt.log[0].text;
    EXPECT_EQ(f.ws.catalogue().groupLabel(cat::kUserWidth, 2), "20 - 30");

    // Back to a lottery with the same ranges: nothing to say, nothing changes.
    f.prompt.log.clear();
    testing::state(f.ws).filterSetModified = false;
    adoptChosenLottery(f.ws, f.settings, newLot);
    ASSERT_TRUE(makeLotteryCurrent(f.ws, true, nullptr));
    EXPECT_TRUE(f.prompt.log.empty());
    EXPECT_FALSE(f.ws.filterSetModified());
}

TEST(LotteryTexts, StatusShapeAndTitle) {
    EXPECT_EQ(lotteryShapeText(makeLottery("a", "A", 49, 6)), "6 balls, 49 numbers");
    EXPECT_EQ(lotteryShapeText(makeLottery("a", "A", 59, 6, 1)),
              "6 balls + 1 bonus ball, 59 numbers");
    EXPECT_EQ(lotteryShapeText(makeLottery("a", "A", 50, 5, 2, true, 12)),
              "5 balls + 2 bonus balls, 50 numbers");

    const std::array<std::string, 7> days = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    auto lot = makeLottery("uk649", "UK Lotto");
    EXPECT_EQ(frameTitle(lot, days), "Sorvanta - UK Lotto");
    lot.playDays() = 8 | 64;
    EXPECT_EQ(frameTitle(lot, days), "Sorvanta - UK Lotto <Wed Sat only>");
    LotteryDefinition none{};
    EXPECT_EQ(frameTitle(none, days), "Sorvanta");
}

TEST(DateOrder, RewritesTheDatesOfTheDrawsAndTheirReports) {
    Fixture f;
    auto lot = makeLottery("uk649", "UK Lotto");
    auto draws = makeDraws(lot, 5);
    writeLotteryFiles(f.fs, lot, &draws);
    testing::state(f.ws).lottery = lot;
    ASSERT_TRUE(makeLotteryCurrent(f.ws, true, nullptr));
    EXPECT_EQ(fieldText(f.ws.drawList()[0].date), "02/03/2024");
    EXPECT_FALSE(changeDateOrder(f.ws, 1));  // already in force
    EXPECT_TRUE(changeDateOrder(f.ws, 2));
    EXPECT_EQ(fieldText(f.ws.drawList()[0].date), "03/02/2024");
    EXPECT_EQ(f.ws.drawDates().toDates[0], "03/02/2024");
    const std::string file = f.fs.files["uk649.hst"];
    ASSERT_TRUE(shutdownWorkspace(f.ws, f.settings));
    EXPECT_EQ(f.fs.files["uk649.hst"], file);  // the files keep day-first dates
}

TEST(Shutdown, SavesDateOrderAndTheLotteryWithTheSavedRange) {
    Fixture f;
    auto lot = makeLottery("uk649", "UK Lotto");
    auto draws = makeDraws(lot, 30);
    writeLotteryFiles(f.fs, lot, &draws);
    testing::state(f.ws).lottery = lot;
    ASSERT_TRUE(makeLotteryCurrent(f.ws, true, nullptr));
    testing::state(f.ws).dateOrder = 2;
    testing::state(f.ws).statsRange = 9;
    testing::state(f.ws).savedStatsRange = 17;
    testing::state(f.ws).selectedDrawMode = true;
    ASSERT_TRUE(shutdownWorkspace(f.ws, f.settings));
    EXPECT_EQ(f.settings.readInt("Settings", "DateFormat", 0), 2);
    LotteryDefinition saved;
    ASSERT_EQ(readLotteryRecord(f.fs, f.prompt, "uk649.kel", saved), ReadLotteryResult::Ok);
    EXPECT_EQ(saved.statsRange, 17);
    EXPECT_EQ(f.fs.files["uk649.kel"].size(), kLotteryRecordSize + kUserFilterBlockSize);
}

}  // namespace
}  // namespace sorvanta
