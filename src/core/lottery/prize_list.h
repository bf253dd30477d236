#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/lottery/lottery_definition.h"
#include "core/lottery/lottery_settings_form.h"

namespace sorvanta {

// A lottery's prize categories written as a list, for the command line and the
// bundled lottery table: categories "C" or "C+B" (C correct main numbers, B
// correct bonus numbers) separated by ",", e.g. "3,4,5,5+1,6". The top category
// given is the jackpot and must have all balls correct; every other category
// must be one the Lottery Settings dialog lets the user tick next to that
// jackpot (lotterySettingsEnabling).
struct PrizeList {
    std::array<bool, 19> categories{};  // by category index, as the dialog's check boxes
    int jackpotBonus = 0;
    std::string error;  // empty when the list is valid
};
PrizeList parsePrizeList(std::string_view list, int ballsDrawn, int bonusBallsDrawn,
                         bool separateBonusSet);

// The prize list of a record ("3,4,5,5+1,6"), the jackpot last.
std::string prizeListText(const LotteryDefinition& record);

// The record that OK of the Lottery Settings dialog makes from `form` for a new
// lottery, starting from an all-zero record. Nothing is written anywhere.
// REQUIRES: form.isNew and validateLotterySettings passed.
LotteryDefinition newLotteryRecord(const LotterySettingsForm& form);

}  // namespace sorvanta
