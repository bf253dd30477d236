#include "core/session/command_rules.h"

#include <gtest/gtest.h>

#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

TEST(CommandRules, EnablingByDrawCount) {
    struct Case {
        int id;
        int minimumDraws;  // enabled from this many draws on
    } cases[] = {
        {cmd::kQuickStartWizard, 11}, {cmd::kHotAndColdFilters, 6}, {cmd::kHotNumberSets, 31},
        {cmd::kWinningNumbers, 1},    {cmd::kWinningFilters, 2},    {cmd::kGroupStats, 1},
        {cmd::kDrawsStats, 1},        {cmd::kNumberStats, 1},       {cmd::kExportHistory, 1},
    };
    for (const Case& c : cases) {
        FrameFacts f;
        f.drawCount = c.minimumDraws - 1;
        EXPECT_FALSE(commandState(c.id, f).enabled) << c.id;
        f.drawCount = c.minimumDraws;
        EXPECT_TRUE(commandState(c.id, f).enabled) << c.id;
    }
}

TEST(CommandRules, ReportsFilesAndWindows) {
    FrameFacts f;
    EXPECT_FALSE(commandState(cmd::kOpenLottery, f).enabled);
    f.lotteryFiles = 1;
    EXPECT_FALSE(commandState(cmd::kOpenLottery, f).enabled);  // a single lottery
    f.lotteryFiles = 2;
    EXPECT_TRUE(commandState(cmd::kOpenLottery, f).enabled);

    f.drawCount = 5;
    EXPECT_FALSE(commandState(cmd::kNumberPairs, f).enabled);
    EXPECT_FALSE(commandState(cmd::kPairStatsToFile, f).enabled);
    f.reportLines[4] = 3;
    EXPECT_TRUE(commandState(cmd::kNumberPairs, f).enabled);
    EXPECT_TRUE(commandState(cmd::kPrintPairStats, f).enabled);
    EXPECT_FALSE(commandState(cmd::kTriadStatsToFile, f).enabled);

    f.activeChild = 2;
    EXPECT_TRUE(commandState(cmd::kDrawsStats, f).checked);
    EXPECT_FALSE(commandState(cmd::kGroupStats, f).checked);
    f.dateOrder = 2;
    EXPECT_TRUE(commandState(cmd::kMonthFirstDates, f).checked);
    EXPECT_FALSE(commandState(cmd::kDayFirstDates, f).checked);
    EXPECT_TRUE(commandState(cmd::kNewLottery, f).enabled);  // no rule: always
}

TEST(CommandRules, FactsFromTheDataFolder) {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    Workspace ws(fs, prompt);
    testing::state(ws).lottery = testing::makeLottery("uk649", "UK Lotto");
    testing::state(ws).lineSetFileName = "Kellines.649";
    fs.files["uk649.kel"] = "x";
    fs.files["vandor.f49"] = "";
    fs.files["Kellines.649"] = "[set]\r\n";
    FrameFacts f;
    fillWorkspaceFacts(ws, f);
    EXPECT_EQ(f.lotteryFiles, 1);
    EXPECT_TRUE(f.filterFilesOfShape);
    EXPECT_FALSE(f.filterFileHasData);  // empty
    EXPECT_TRUE(f.lineSetFileHasData);
}

}  // namespace
}  // namespace sorvanta
