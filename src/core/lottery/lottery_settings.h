#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/file_system.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The rules of the Lottery Settings dialog without the dialog: which prize
// categories may be ticked for a shape, the checks of OK and how OK fills the
// record. The desktop dialog, `sorvanta-cli lottery new` and the bundled
// lotteries all go through these.

// What the dialog's controls hold.
struct LotterySettingsInput {
    std::string name;            // lottery name, at most 49 characters (code page 1252)
    std::string typedFileName;   // as typed; the stem rule is applied by the checks
    int highestNumber = 25;
    int ballsDrawn = 6;
    int bonusBallsDrawn = 0;
    bool separateBonusSet = false;
    int bonusSetSize = 0;        // used with a separate set only
    bool multipleDailyDraws = false;
    std::string currencySign = "$";
    bool currencyBefore = true;
    std::uint32_t categoryBits = 0;  // bits of the ticked ordinary categories (0..18)
    int jackpotBonus = 0;            // the jackpot: all balls correct + 0, 1 or 2 bonus
    std::int32_t playDays = 0;
};

// The dialog's enabling rule for category check box `index` (0..18): whether the
// category can be paid next to a jackpot needing `jackpotBonus` bonus numbers.
bool prizeCategoryEnabled(int index, int ballsDrawn, int bonusBallsDrawn, bool separateBonusSet,
                          int jackpotBonus);
// Whether a jackpot needing `jackpotBonus` bonus numbers can be chosen for a new lottery.
bool jackpotChoiceEnabled(int jackpotBonus, int bonusBallsDrawn);

// The multi-byte file name message (it has no number).
inline constexpr const char* kMultibyteFileNameText =
    "Multibyte characters are not allowed in file names.";

// The result of the checks of OK: empty text = passed; otherwise the message of
// the first failed check (string 27, the multi-byte text, 240, 135, 177, 134).
struct LotterySettingsCheck {
    std::string message;
    int stringId = 0;  // 0 for the multi-byte text
    bool failed = false;
    bool ok() const { return !failed; }
};
// Runs the checks of OK in order. `fs` is the data folder (for "already in use").
LotterySettingsCheck checkLotterySettings(const LotterySettingsInput& input, bool newLottery,
                                          FileSystem& fs);

// Fills `record` as OK does: historyFile, name, shape, currency, the 19 category
// bits and the jackpot bit, playDays and (for a new lottery) filterFile
// "vandor.f%02d". Returns true when highestNumber, ballsDrawn or bonusSetSize
// changed (the structure-changed flag). Other fields are left as they were.
// REQUIRES: checkLotterySettings passed.
bool applyLotterySettings(LotteryDefinition& record, const LotterySettingsInput& input,
                          bool newLottery);

// A new record as the dialog makes it from an all-zero record (the command-line
// tool and the bundled lotteries start from nothing, not from a current lottery).
LotteryDefinition newLotteryRecord(const LotterySettingsInput& input);

// A prize list as the command line and the bundled table write it: categories
// "C" or "C+B" (C correct main numbers, B correct bonus numbers) separated by
// ",", e.g. "3,4,5,5+1,6". The top category given is the jackpot; it must have all
// balls correct. Every other category must be one the dialog would let the user
// tick next to that jackpot.
struct PrizeList {
    std::uint32_t categoryBits = 0;
    int jackpotBonus = 0;
    std::string error;  // empty when the list is valid
};
PrizeList parsePrizeList(std::string_view list, int ballsDrawn, int bonusBallsDrawn,
                         bool separateBonusSet);
// The prize list of a record ("3,4,5,5+1,6"), the jackpot last.
std::string prizeListText(const LotteryDefinition& record);

// The default filter file name of a lottery: "vandor.f%02d" with highestNumber.
std::string defaultFilterFile(int highestNumber);

}  // namespace sorvanta
