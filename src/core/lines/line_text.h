#pragma once

#include <string>
#include <string_view>

#include "core/lines/line.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The text form of a line, as line set files, the clipboard and text exports
// hold it. Only the shape of the lottery is read: ballsDrawn, highestNumber,
// bonusBallsDrawn, separateBonusSet and bonusSetSize.

// The main numbers as "%2d" joined by tabs, then "\t+%2d,%2d" (two bonus balls,
// second bonus byte set) or "\t+%2d" (a first bonus byte set). No trailing tab.
std::string formatLine(const Line& line, const LotteryDefinition& lottery);

// Reads a line with the one scanf format that fits the lottery's shape. Values
// not present in the text stay 0; bonus numbers always go to positions 6 and 7.
LineValues parseLine(std::string_view text, const LotteryDefinition& lottery);

// True when the text holds ballsDrawn numbers in 1..highestNumber and, for a
// separate bonus set, "+" followed by bonusBallsDrawn numbers in 1..bonusSetSize.
// Order and repetition are not checked.
bool validateLineText(std::string_view text, const LotteryDefinition& lottery);

}  // namespace sorvanta
