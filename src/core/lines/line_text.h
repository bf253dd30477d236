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

// The one reader of a line's text, for checking and reading alike: ballsDrawn
// numbers of one or two digits in 1..highestNumber, each once, separated by
// blanks (put in ascending order); then, for a separate bonus set, "+" and
// bonusBallsDrawn numbers in 1..bonusSetSize separated by "," (the second of two
// may be missing, as formatLine writes it when unset); for a bonus ball
// of the main set an optional "+" and one number in 1..highestNumber. Blanks may
// surround each number; nothing else may follow. Bonus numbers go to positions
// 6 and 7. False (with `out` unchanged) for any other text: a repeated number,
// a sign, a field of three digits or more, a missing or extra bonus number.
//
// With LineTail::Ignored, text after the last number is also accepted (and
// left out) when blanks separate it from that number: a line set file saved by
// the Windows program after a check holds each line's win counts there
// (" 1\t 2\t 3\t 4\t 5\t 6\t\t  3"). The numbers themselves are read as strictly.
enum class LineTail { None, Ignored };
bool readLineText(std::string_view text, const LotteryDefinition& lottery, LineValues& out,
                  LineTail tail = LineTail::None);

// readLineText's values; all 0 when the text is refused.
LineValues parseLine(std::string_view text, const LotteryDefinition& lottery);

// True when readLineText reads the text.
bool validateLineText(std::string_view text, const LotteryDefinition& lottery);

}  // namespace sorvanta
