#pragma once

#include <cstdint>

#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The seed of the demonstration lottery's bundled history.
inline constexpr std::uint32_t kDemoHistorySeed = 20220101;

// Simulated draws for a 6-ball lottery with one bonus ball from the main set:
// every Wednesday and Saturday from 1 January 2022 to 28 December 2024, newest
// first, day-first dates, with winners and winnings of the categories the lottery
// pays (a simulated ticket count; a jackpot that is not won rolls over). The
// generator uses only the std::mt19937 bit sequence and exact arithmetic, so a
// seed gives the same draws with every compiler and library.
// REQUIRES: lottery.ballsDrawn == 6, bonusBallsDrawn == 1 from the main set.
DrawList demoHistory(const LotteryDefinition& lottery, std::uint32_t seed);

}  // namespace sorvanta
