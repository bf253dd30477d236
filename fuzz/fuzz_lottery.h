#pragma once

#include <cstddef>
#include <cstdint>

#include "core/lottery/lottery_definition.h"
#include "core/lottery/prize_categories.h"

namespace sorvanta::fuzz {

// A valid lottery shape chosen by one input byte: every combination of 5 or 6
// balls, 0 to 2 bonus balls, main or separate bonus set and multiple daily draws.
inline LotteryDefinition lotteryFromByte(std::uint8_t b) {
    LotteryDefinition l{};
    setFieldText(l.historyFile, "fuzz.hst");
    setFieldText(l.name, "Fuzz");
    l.ballsDrawn = (b & 1) ? 6 : 5;
    l.bonusBallsDrawn = (b >> 1) % 3;
    l.separateBonusSet = l.bonusBallsDrawn > 0 && (b & 8) ? 1 : 0;
    l.multipleDailyDraws = (b & 16) ? 1 : 0;
    l.highestNumber = (b & 32) ? 49 : 25;
    l.bonusSetSize = l.bonusBallsDrawn == 0 ? 0 : l.separateBonusSet ? 10 : l.highestNumber;
    l.prizeFlags = 0x20 | 0x80 | jackpotBit(l.ballsDrawn, 0);
    l.playDays() = (b & 64) ? 8 | 64 : 0;
    return l;
}

}  // namespace sorvanta::fuzz
