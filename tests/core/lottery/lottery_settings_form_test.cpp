#include "core/lottery/lottery_settings_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"
#include "core/lottery/prize_list.h"
#include "support/bytes.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/memory_settings_store.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

using testing::makeLottery;

LotterySettingsForm validNewForm() {
    LotterySettingsForm f = openLotterySettings(LotteryDefinition{}, true);
    f.fileNameTyped = "big649";
    f.name = "Big Lotto";
    f.categories[2] = true;  // 3 correct
    return f;
}

TEST(LotterySettingsForm, NewLotteryDefaults) {
    const auto f = openLotterySettings(makeLottery("uk649", "UK"), true);
    EXPECT_EQ(f.ballsDrawn, 6);
    EXPECT_EQ(f.bonusBallsDrawn, 0);
    EXPECT_FALSE(f.bonusSetSize);
    EXPECT_EQ(f.highestNumber, 25);
    EXPECT_TRUE(f.currencyBefore);
    EXPECT_EQ(f.currencySign, "$");
    EXPECT_EQ(f.jackpotBonus, 0);
    EXPECT_EQ(f.playDays, 0);
    EXPECT_TRUE(f.fileNameTyped.empty());
    EXPECT_EQ(jackpotAllText(5), "All 5 numbers correct");
    EXPECT_EQ(currencyExample("$", true), "$123,456");
    EXPECT_EQ(currencyExample("kr", false), "123,456 kr");
}

TEST(LotterySettingsForm, EnablingRulesFollowShapeAndJackpot) {
    LotterySettingsForm f = openLotterySettings(LotteryDefinition{}, true);
    auto e = lotterySettingsEnabling(f);  // 6 balls, no bonus
    EXPECT_FALSE(e.numbers[0]);
    EXPECT_TRUE(e.numbers[5]);
    EXPECT_FALSE(e.numbers[6]);  // all 6 correct is the jackpot
    EXPECT_FALSE(e.jackpotPlus1);
    EXPECT_FALSE(e.ballSetChoice);
    for (bool b : e.plusOne) EXPECT_FALSE(b);

    f.ballsDrawn = 5;
    e = lotterySettingsEnabling(f);
    EXPECT_FALSE(e.numbers[5]);  // all 5 correct is the jackpot

    f.bonusBallsDrawn = 1;
    f.jackpotBonus = 1;
    e = lotterySettingsEnabling(f);
    EXPECT_TRUE(e.numbers[5]);
    EXPECT_TRUE(e.jackpotPlus1);
    EXPECT_FALSE(e.jackpotPlus2);
    EXPECT_TRUE(e.ballSetChoice);
    EXPECT_FALSE(e.bonusSetSize);
    EXPECT_TRUE(e.plusOne[4]);
    EXPECT_FALSE(e.plusOne[5]);  // 5 + 1 needs 6 balls or the + 2 jackpot
    EXPECT_FALSE(e.plusTwo[0]);

    f.bonusBallsDrawn = 2;
    f.separateBonusSet = true;
    f.jackpotBonus = 2;
    e = lotterySettingsEnabling(f);
    EXPECT_TRUE(e.bonusSetSize);
    EXPECT_TRUE(e.plusOne[5]);
    EXPECT_FALSE(e.plusOne[6]);
    EXPECT_TRUE(e.plusTwo[4]);
    EXPECT_FALSE(e.plusTwo[5]);  // 5 + 2 needs 6 balls

    f.ballsDrawn = 6;
    e = lotterySettingsEnabling(f);
    EXPECT_TRUE(e.plusOne[6]);
    EXPECT_TRUE(e.plusTwo[5]);
    EXPECT_TRUE(e.numbers[6]);
}

TEST(LotterySettingsForm, EditingLocksTheShapeAndKeepsTheJackpot) {
    auto lot = makeLottery("uk649", "UK Lotto", 49, 6, 1);
    lot.prizeFlags = (lot.prizeFlags & ~kJackpotBits) | kJackpot6Plus1 | 0x100000;
    lot.multipleDailyDraws = 1;
    MemoryFileSystem fs;
    MemorySettingsStore settings;
    auto f = openLotterySettings(lot, false);
    EXPECT_EQ(f.fileNameTyped, "uk649");
    EXPECT_EQ(f.jackpotBonus, 1);
    const auto e = lotterySettingsEnabling(f);
    EXPECT_FALSE(e.fileName);
    EXPECT_FALSE(e.ballsDrawn);
    EXPECT_FALSE(e.highestNumber);
    EXPECT_FALSE(e.multipleDaily);
    EXPECT_FALSE(e.jackpotAll);
    EXPECT_FALSE(e.jackpotPlus1);

    f.categories[0] = true;
    resetLotterySettingsCategories(f);  // editing: back to the stored flags
    EXPECT_FALSE(f.categories[0]);
    EXPECT_TRUE(f.categories[5]);

    ScriptedPrompt prompt;
    ASSERT_EQ(validateLotterySettings(f, fs, prompt), LotterySettingsField::None);
    bool changed = true;
    applyLotterySettings(f, fs, settings, lot, changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(lot.prizeFlags & kJackpotBits, kJackpot6Plus1);
    EXPECT_FALSE(fs.exists("uk649.kel"));  // an edit is written by the next save
}

TEST(LotterySettingsForm, ChangingTheShapeClearsTheCategoriesOfANewLottery) {
    auto f = validNewForm();
    f.bonusBallsDrawn = 2;
    f.jackpotBonus = 2;
    f.ballsDrawn = 5;
    resetLotterySettingsCategories(f);
    for (bool c : f.categories) EXPECT_FALSE(c);
    EXPECT_EQ(f.jackpotBonus, 2);
    f.bonusBallsDrawn = 1;  // the + 2 jackpot is no longer possible
    resetLotterySettingsCategories(f);
    EXPECT_EQ(f.jackpotBonus, 1);
}

TEST(LotterySettingsForm, ChecksOfOkInOrder) {
    struct Case {
        const char* what;
        void (*change)(LotterySettingsForm&);
        LotterySettingsField field;
        std::string message;
    } cases[] = {
        {"no bonus category", [](LotterySettingsForm& f) { f.bonusBallsDrawn = 1; },
         LotterySettingsField::BonusCategories, std::string(numberedString(27))},
        {"multibyte", [](LotterySettingsForm& f) { f.fileNameTyped = "\xe6\x8a\xbd\xe9\x81\xb8"; },
         LotterySettingsField::FileName, "Multibyte characters are not allowed in file names."},
        {"empty file name", [](LotterySettingsForm& f) { f.fileNameTyped = ".649"; },
         LotterySettingsField::FileName, std::string(numberedString(240))},
        {"empty name", [](LotterySettingsForm& f) { f.name.clear(); }, LotterySettingsField::Name,
         std::string(numberedString(135))},
        {"empty sign", [](LotterySettingsForm& f) { f.currencySign.clear(); },
         LotterySettingsField::CurrencySign, std::string(numberedString(177))},
        {"set size",
         [](LotterySettingsForm& f) {
             f.bonusBallsDrawn = 1;
             f.categories[6] = true;
             f.separateBonusSet = true;
         },
         LotterySettingsField::BonusSetSize, std::string(numberedString(272))},
        {"in use", [](LotterySettingsForm& f) { f.fileNameTyped = "Taken"; },
         LotterySettingsField::FileName, std::string(numberedString(134))},
    };
    for (const Case& c : cases) {
        MemoryFileSystem fs;
        fs.files["taken.kel"] = "x";
        ScriptedPrompt prompt;
        auto f = validNewForm();
        c.change(f);
        EXPECT_EQ(validateLotterySettings(f, fs, prompt), c.field) << c.what;
        ASSERT_EQ(prompt.log.size(), 1u) << c.what;
        EXPECT_EQ(prompt.log[0].text, c.message) << c.what;
    }
}

TEST(LotterySettingsForm, OneBonusCategoryIsEnoughAndTheStemIsCleaned) {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    auto f = validNewForm();
    f.bonusBallsDrawn = 1;
    f.categories[12] = true;  // 6 + 1 bonus only
    f.fileNameTyped = "Big Draw-6.49!";
    std::string stem;
    EXPECT_EQ(validateLotterySettings(f, fs, prompt, &stem), LotterySettingsField::None);
    EXPECT_EQ(stem, "bigdraw6");
    f.fileNameTyped = "Super Draw 6 of 49";
    EXPECT_EQ(validateLotterySettings(f, fs, prompt, &stem), LotterySettingsField::None);
    EXPECT_EQ(stem, "superdra");
    EXPECT_TRUE(prompt.log.empty());
}

TEST(LotterySettingsForm, NewLotteryIsWrittenWithTheDialogValuesOnly) {
    MemoryFileSystem fs;
    MemorySettingsStore settings;
    settings.controlIniPath = "Control.ini";
    auto record = makeLottery("uk659", "UK Lotto", 59, 6, 1);
    record.prizeFlags = (record.prizeFlags & ~kJackpotBits) | kJackpot6Plus1;
    record.statsRange = 33;
    auto f = validNewForm();
    f.highestNumber = 45;
    f.ballsDrawn = 5;
    f.bonusBallsDrawn = 2;
    f.separateBonusSet = true;
    f.bonusSetSize = 12;
    f.categories = {};
    f.categories[16] = true;  // 3 + 2
    f.playDays = 127;
    f.coupon.outerMarks[1] = f.coupon.outerMarks[45] = 1;
    bool changed = false;
    applyLotterySettings(f, fs, settings, record, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(record.prizeFlags, 0x20000u | kJackpot5);
    EXPECT_EQ(record.bonusSetSize, 12);
    EXPECT_EQ(record.playDays(), 0);
    EXPECT_EQ(record.statsRange, 33);  // carried over from the previous record
    EXPECT_EQ(fieldText(record.filterFile), "vandor.f45");
    EXPECT_EQ(record.coupon.outerCounts[1], 2 * 123410);  // C(2, 1) C(43, 4)
    ASSERT_TRUE(fs.exists("big649.kel"));
    EXPECT_EQ(fs.files["big649.kel"].size(), kLotteryRecordSize);
    EXPECT_EQ(settings.readText("Settings", "CurrentLottery"), "big649.kel");
    EXPECT_NE(fs.files["Control.ini"].find("LotterySize=45"), std::string::npos);
}

// fillLotteryRecord is the record part of OK: from an empty record (a new
// lottery of the command line or the bundled table, newLotteryRecord) and from
// a previous one, it gives the record applyLotterySettings makes and writes.
TEST(LotterySettingsForm, FillingTheRecordIsTheRecordPartOfOk) {
    const std::vector<std::function<void(LotterySettingsForm&)>> forms = {
        [](LotterySettingsForm&) {},
        [](LotterySettingsForm& f) {
            f.highestNumber = 45;
            f.ballsDrawn = 5;
            f.bonusBallsDrawn = 2;
            f.separateBonusSet = true;
            f.bonusSetSize = 12;
            f.categories = {};
            f.categories[16] = true;  // 3 + 2
            f.jackpotBonus = 2;
            f.coupon.outerMarks[1] = f.coupon.outerMarks[45] = 1;
            f.playDays = 8 | 64;
        },
        [](LotterySettingsForm& f) {
            f.fileNameTyped = "Big Draw-6.49!";
            f.name = std::string(60, 'n');  // cut to 49 characters
            f.currencySign = "\x80";
            f.currencyBefore = false;
            f.bonusBallsDrawn = 1;
            f.categories[12] = true;
            f.multipleDailyDraws = true;
        },
    };
    for (size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(i);
        auto f = validNewForm();
        forms[i](f);
        std::string stem;
        MemoryFileSystem fs;
        ScriptedPrompt prompt;
        ASSERT_EQ(validateLotterySettings(f, fs, prompt, &stem), LotterySettingsField::None);
        MemorySettingsStore settings;
        LotteryDefinition applied{};
        bool changed = false;
        applyLotterySettings(f, fs, settings, applied, changed);
        EXPECT_TRUE(testing::sameBytes(serializeLotteryRecord(newLotteryRecord(f)),
                                       fs.files[stem + ".kel"]));
        // From a previous record the fields the dialog does not set carry over.
        LotteryDefinition previous = makeLottery("uk659", "UK Lotto", 59, 6, 1);
        previous.statsRange = 33;
        LotteryDefinition filled = previous;
        fillLotteryRecord(f, filled);
        applyLotterySettings(f, fs, settings, previous, changed);
        EXPECT_EQ(filled.statsRange, 33);
        EXPECT_TRUE(
            testing::sameBytes(serializeLotteryRecord(filled), serializeLotteryRecord(previous)));
        EXPECT_TRUE(testing::sameBytes(serializeLotteryRecord(filled), fs.files[stem + ".kel"]));
    }
}

TEST(LotterySettingsForm, MultipleDailyDrawsNeedsAYes) {
    for (Answer a : {Answer::Yes, Answer::No, Answer::Cancel}) {
        ScriptedPrompt prompt;
        prompt.queue(a);
        EXPECT_EQ(confirmMultipleDailyDraws(prompt), a == Answer::Yes);
        EXPECT_EQ(prompt.log[0].kind, "yesnocancel");
    }
}

TEST(SetDrawsToPlay, MaskRules) {
    std::array<bool, 7> days{};
    EXPECT_EQ(playDaysFromDialog(false, {true, true, true, true, true, true, true}), 0);
    days[3] = days[6] = true;
    EXPECT_EQ(playDaysFromDialog(true, days), 8 | 64);
    EXPECT_EQ(playDaysFromDialog(false, days), 0);
    EXPECT_EQ(playDaysFromDialog(true, {true, true, true, true, true, true, true}), 0);
}

}  // namespace
}  // namespace sorvanta
