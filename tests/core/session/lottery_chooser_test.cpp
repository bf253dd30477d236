#include "core/session/lottery_chooser.h"

#include <gtest/gtest.h>

#include "core/base/numbered_strings.h"
#include "core/base/profile_file.h"
#include "core/lottery/lottery_file.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/memory_settings_store.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

using testing::makeDraws;
using testing::makeLottery;
using testing::writeLotteryFiles;

void addLottery(MemoryFileSystem& fs, const std::string& stem, const std::string& name,
                int openCount, int draws = 0) {
    auto lot = makeLottery(stem, name);
    lot.openCount() = openCount;
    auto list = makeDraws(lot, draws);
    writeLotteryFiles(fs, lot, draws ? &list : nullptr);
}

std::vector<std::string> names(const std::vector<ChooserEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.separator ? "--" : e.name);
    return out;
}

TEST(LotteryChooser, UsedLotteriesFirstThenASeparatorThenTheRestByName) {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    addLottery(fs, "aaa", "Zeta", 3);
    addLottery(fs, "bbb", "Beta", 0);
    addLottery(fs, "ccc", "Gamma", 2);
    addLottery(fs, "ddd", "Alpha", 0);
    const auto before = fs.files;
    const auto entries = loadChooserEntries(fs, prompt, 1);
    EXPECT_EQ(names(entries), (std::vector<std::string>{"Zeta", "Gamma", "--", "Alpha", "Beta"}));
    EXPECT_EQ(fs.files, before);  // 5 is not above 1.5 x 4: nothing ages
    EXPECT_EQ(entries[0].newestDraw, numberedString(197));
}

TEST(LotteryChooser, AFirstStartPreselectsTheFirstLotteryWithDraws) {
    ScriptedPrompt prompt;
    {
        // Nothing opened yet: the empty real games come first by name, the
        // demonstration lottery with its draws is the one preselected.
        MemoryFileSystem fs;
        addLottery(fs, "aus", "Australia Lotto", 0);
        addLottery(fs, "demo", "Demonstration 6/49", 0, 12);
        addLottery(fs, "uk", "UK Lotto", 0);
        const auto entries = loadChooserEntries(fs, prompt, 1);
        EXPECT_FALSE(entries[0].hasDraws);
        EXPECT_TRUE(entries[1].hasDraws);
        EXPECT_EQ(preselectedChooserRow(entries), 1);
    }
    {
        // A lottery opened before stays first, even without draws.
        MemoryFileSystem fs;
        addLottery(fs, "aus", "Australia Lotto", 1);
        addLottery(fs, "demo", "Demonstration 6/49", 0, 12);
        EXPECT_EQ(preselectedChooserRow(loadChooserEntries(fs, prompt, 1)), 0);
    }
    {
        // No lottery has draws: the first line.
        MemoryFileSystem fs;
        addLottery(fs, "aus", "Australia Lotto", 0);
        addLottery(fs, "uk", "UK Lotto", 0);
        EXPECT_EQ(preselectedChooserRow(loadChooserEntries(fs, prompt, 1)), 0);
    }
    EXPECT_EQ(preselectedChooserRow({}), -1);
}

TEST(LotteryChooser, OpenCountsAgeWhenTheyAddUpToMoreThanOneAndAHalfPerLottery) {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    addLottery(fs, "aaa", "A", 5);
    addLottery(fs, "bbb", "B", 1);
    addLottery(fs, "ccc", "C", 0);
    fs.files["aaa.kel"] += "trailing";  // the rest of the file is kept
    const auto entries = loadChooserEntries(fs, prompt, 1);
    EXPECT_EQ(names(entries), (std::vector<std::string>{"A", "B", "--", "C"}));
    LotteryDefinition lot;
    ASSERT_EQ(readLotteryRecord(fs, prompt, "aaa.kel", lot), ReadLotteryResult::Ok);
    EXPECT_EQ(lot.openCount(), 4);
    ASSERT_EQ(readLotteryRecord(fs, prompt, "bbb.kel", lot), ReadLotteryResult::Ok);
    EXPECT_EQ(lot.openCount(), 0);
    ASSERT_EQ(readLotteryRecord(fs, prompt, "ccc.kel", lot), ReadLotteryResult::Ok);
    EXPECT_EQ(lot.openCount(), 0);
    EXPECT_EQ(fs.files["aaa.kel"].substr(fs.files["aaa.kel"].size() - 8), "trailing");
    EXPECT_EQ(entries[0].record.openCount(), 4);
}

TEST(LotteryChooser, CorruptFilesAreDeletedCopiesKeptAndDatesFollowTheDateOrder) {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    addLottery(fs, "uk649", "UK Lotto", 0, 3);
    fs.files["copy.kel"] = fs.files["uk649.kel"];
    auto multi = makeLottery("pl649", "Polish Lotto");
    multi.multipleDailyDraws = 1;
    auto draws = makeDraws(multi, 2);
    draws[0].drawOfDay = 2;
    writeLotteryFiles(fs, multi, &draws);

    auto entries = loadChooserEntries(fs, prompt, 1);
    EXPECT_TRUE(fs.exists("copy.kel"));  // a sound record under another name is kept
    EXPECT_TRUE(prompt.saw(strprintf(kLotteryFileOfOtherStem, "copy.kel", "uk649.hst")));
    fs.files["broken.kel"] = std::string(4000, 'x');
    loadChooserEntries(fs, prompt, 1);
    EXPECT_FALSE(fs.exists("broken.kel"));
    EXPECT_TRUE(prompt.saw(formatNumbered(273, "broken.kel")));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Polish Lotto");
    EXPECT_EQ(entries[0].newestDraw, "02/03/2024-2");
    EXPECT_EQ(entries[1].newestDraw, "02/03/2024");
    entries = loadChooserEntries(fs, prompt, 2);
    EXPECT_EQ(entries[1].newestDraw, "03/02/2024");
}

TEST(LotteryChooser, MovesSkipTheSeparatorAndSingleStepsWrap) {
    std::vector<ChooserEntry> e(5);
    e[2].separator = true;
    EXPECT_EQ(chooserMove(e, 1, 1), 3);
    EXPECT_EQ(chooserMove(e, 3, -1), 1);
    EXPECT_EQ(chooserMove(e, 4, 1), 0);
    EXPECT_EQ(chooserMove(e, 0, -1), 4);
    EXPECT_EQ(chooserMove(e, 0, 2), 3);   // a page that ends on the separator goes on
    EXPECT_EQ(chooserMove(e, 1, 10), 4);  // pages stop at the ends
    EXPECT_EQ(chooserMove(e, 4, -10), 0);
}

TEST(LotteryChoice, RecordsTheSettingAndTheScreenSaverValue) {
    MemoryFileSystem fs;
    MemorySettingsStore settings;
    settings.controlIniPath = "/cfg/Control.ini";
    recordCurrentLotteryChoice(settings, fs, makeLottery("uk659", "UK Lotto", 59));
    EXPECT_EQ(settings.readText("Settings", "CurrentLottery"), "uk659.kel");
    EXPECT_EQ(readProfileValue(fs, "/cfg/Control.ini", "Screen Saver.Pelarind", "LotterySize"),
              "59");
}

}  // namespace
}  // namespace sorvanta
