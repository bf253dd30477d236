#pragma once

#include <array>
#include <string>

#include "core/base/user_prompt.h"
#include "core/lines/line.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The "Lottery Entry" dialog's model: one line's eight fields (six numbers, two
// bonus numbers) and the checks of "&Save".

// Which of the eight fields can be typed in: the sixth only in 6-ball
// lotteries; the bonus fields (and their label) only with a separate bonus set,
// the second only when two bonus balls are drawn.
std::array<bool, 8> lineEntryFieldsEnabled(const LotteryDefinition& lottery);

// The outcome of "&Save": the field to put the focus on after a failure (its
// message was shown), or the line's values to store.
struct LineEntryCheck {
    int failedField = -1;  // 0..7, -1 when the line is good
    LineValues values{};
    bool ok() const { return failedField < 0; }
};

// Reads the texts of the enabled fields. Each number must be from 1 to
// highestNumber and each drawn bonus number (separate set) from 1 to
// bonusSetSize, else string 272; a number equal to an earlier one gives string
// 35 on the later field; two equal bonus numbers give string 35 on the first
// bonus field. The values come back with the numbers ascending (the sixth 0 in
// 5-ball lotteries) and two bonus numbers ascending; fields that are not
// enabled give 0.
LineEntryCheck checkLineEntry(const std::array<std::string, 8>& texts,
                              const LotteryDefinition& lottery, UserPrompt& prompt);

}  // namespace sorvanta
