#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/file_system.h"
#include "core/base/settings_store.h"
#include "core/base/user_prompt.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The values of the Lottery Settings dialog while it is open. The dialog works on
// this form; the rules that enable its controls and the checks of OK live here.
struct LotterySettingsForm {
    bool isNew = false;
    std::string fileNameTyped;  // UTF-8, as typed (at most 8 characters)
    std::string name;           // code page 1252, at most 49 characters
    std::string currencySign;   // code page 1252, at most 2 characters
    bool currencyBefore = true;
    int highestNumber = 25;
    int ballsDrawn = 6;       // 5 or 6
    int bonusBallsDrawn = 0;  // 0..2
    bool separateBonusSet = false;
    std::optional<int> bonusSetSize;  // empty edit: nullopt
    bool multipleDailyDraws = false;
    int jackpotBonus = 0;  // 0 "All %d numbers correct", 1 "+ 1 bonus correct", 2 "+ 2 ..."
    std::array<bool, 19> categories{};  // the prize category check boxes by index
    std::int32_t playDays = 0;
    CouponLayout coupon{};
    // Editing: the record's prize flags, which every reset of the check boxes restores.
    std::uint32_t storedPrizeFlags = 0;
    // Editing: "&Multiple daily draws" was already set (it stays disabled).
    bool storedMultipleDaily = false;
};

// Which controls are enabled. The check boxes are by column: "Numbers" rows 0..6
// (row 0 never has a category), "+ 1 bonus ball" rows 0..6 and "+ 2 bonus balls"
// rows 0..5.
struct LotterySettingsEnabling {
    bool fileName = true, ballsDrawn = true, bonusBallsDrawn = true, highestNumber = true;
    bool multipleDaily = true;
    bool jackpotAll = true, jackpotPlus1 = false, jackpotPlus2 = false;
    bool ballSetChoice = false;  // "Same ball set as main draw" / "Separate set of bonus balls"
    bool bonusSetSize = false;
    std::array<bool, 7> numbers{};
    std::array<bool, 7> plusOne{};
    std::array<bool, 6> plusTwo{};
};

// The category index of a check box: Numbers row r (1..6) -> r - 1, "+ 1" row r
// (0..6) -> 6 + r, "+ 2" row r (0..5) -> 13 + r; -1 for Numbers row 0.
int numbersRowCategory(int row);
inline int plusOneRowCategory(int row) {
    return 6 + row;
}
inline int plusTwoRowCategory(int row) {
    return 13 + row;
}

// The form of a new lottery or of the current one.
LotterySettingsForm openLotterySettings(const LotteryDefinition& current, bool isNew);

// The enabling rules for the form's present values.
LotterySettingsEnabling lotterySettingsEnabling(const LotterySettingsForm& form);

// Runs after every change of balls drawn, bonus balls, ball set or jackpot: the
// category check boxes return to their starting state (all clear for a new
// lottery, the stored flags when editing), and a jackpot choice that the new
// values no longer allow falls back to "All %d numbers correct".
void resetLotterySettingsCategories(LotterySettingsForm& form);

// "All %d numbers correct" for the balls drawn, in the user's language (UTF-8).
std::string jackpotAllText(int ballsDrawn);
// The "Example:" text: "%s123,456" (sign before) or "123,456 %s" (UTF-8 in, UTF-8 out).
std::string currencyExample(const std::string& sign, bool before);

// Checking "&Multiple daily draws" asks whether the lottery really has several
// draws a day; true only for Yes.
bool confirmMultipleDailyDraws(UserPrompt& prompt);

// The control that gets the focus after a failed check.
enum class LotterySettingsField {
    None,
    BonusCategories,
    FileName,
    Name,
    CurrencySign,
    BonusSetSize
};

// The checks of OK, in order; the first that fails shows its message and names
// the control to focus. `stem` receives the cleaned file name.
LotterySettingsField validateLotterySettings(const LotterySettingsForm& form, FileSystem& fs,
                                             UserPrompt& prompt, std::string* stem = nullptr);

// Fills `record` from a validated form, touching nothing else: the fields the
// dialog sets, the outer counts recomputed from the coupon's outer marks, the
// play days and, for a new lottery, the default filter file. The fields the
// dialog does not set keep their values.
void fillLotteryRecord(const LotterySettingsForm& form, LotteryDefinition& record);

// Confirms a validated form: fills `record` as fillLotteryRecord does (for a new
// lottery starting from the record as it was, so the fields the dialog does not
// set carry over), sets `structureChanged` when the highest number, balls drawn
// or bonus set size changed, records the choice in the settings and Control.ini
// and, for a new lottery, writes the record to the new lottery file (a failed
// write stays silent: the next save writes it).
void applyLotterySettings(const LotterySettingsForm& form, FileSystem& fs, SettingsStore& settings,
                          LotteryDefinition& record, bool& structureChanged);

// The "Set Draws to Play" result: 0 for "&Play all draws", else the ticked days'
// bits (bit 0 Sunday .. bit 6 Saturday), all seven stored as 0.
std::int32_t playDaysFromDialog(bool onlySelected, const std::array<bool, 7>& days);

// The default filter file name of a lottery: "vandor.f%02d" with the highest number.
std::string defaultFilterFileName(int highestNumber);

}  // namespace sorvanta
