#pragma once

#include <array>
#include <random>
#include <string>

#include "core/base/user_prompt.h"
#include "core/history/draw_record.h"
#include "core/lines/line.h"
#include "core/lines/line_entry.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The Line Analyser's model: one line typed into six fields (the sixth only in
// 6-ball lotteries) or drawn at random, sent to the Filters window, which
// selects the group of every group category that the line falls into.

// A random line: ballsDrawn different numbers from 1..highestNumber, ascending,
// no bonus numbers.
Line randomLine(const LotteryDefinition& lottery, std::mt19937& random);

// A draw's main numbers as a line for the analyser: ascending, no bonus numbers.
Line drawLine(const LotteryDefinition& lottery, const DrawRecord& draw);

// "&Load Filters": the first field not in 1..highestNumber gives "Please enter a
// value which is valid for this lottery." and the focus; then the later field
// of the first pair of equal values gives "The same number cannot be entered
// twice.". A good line comes back sorted ascending, without bonus numbers.
LineEntryCheck checkAnalyserLine(const std::array<std::string, 6>& texts,
                                 const LotteryDefinition& lottery, UserPrompt& prompt);

}  // namespace sorvanta
