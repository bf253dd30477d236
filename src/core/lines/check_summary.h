#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/lines/line_check.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The Winning Entries window's figures, computed from a check's results.

// An item of the "Display:" list: a correct level and whether higher levels are
// included ("Show all" is level 0 and higher).
struct DisplayItem {
    std::string text;
    int level = 0;
    bool orHigher = false;
};
// "Show all", "1+ correct" .. "5+ correct", "0 correct" .. "6 correct", without
// the items of levels the lottery pays nothing at (by prizeFlags; for "5
// correct" and "6 correct" the jackpot bits count too, for "5+ correct" only the
// bits 0x200, 0x400 and 0x80000).
std::vector<DisplayItem> displayItems(const LotteryDefinition& lottery);

inline constexpr const char* kTooManyToDisplay =
    "       - There are too many winning lines to display at this level -";

struct DisplaySelection {
    std::vector<std::string> lines;  // the entry texts shown, or the too-many line
    int winningEntries = 0;          // "Winning entries:"
    bool tooMany = false;            // more than 5000: "&View Draw" and "&Print" disabled
    std::string valueText;           // "Value:"
};
// The list and totals for one "Display:" item.
DisplaySelection selectDisplay(const LotteryDefinition& lottery, const CheckResults& results,
                               const DisplayItem& item);

// One row of the table "Correct" / "Expected" / "Actual" / "Winning draws".
struct ExpectedRow {
    int level = 0;
    std::string label;              // "%d", "%d + %d with bonus" or "%d with bonus"
    double r0 = 0, r1 = 0, r2 = 0;  // expected wins without, with one and with two bonus numbers
    double expected = 0;            // r0 + r1 + r2
    int actual = 0;                 // wins of the level's categories
    int winningDraws = 0;
};
// Rows for levels ballsDrawn down to 1 whose expected value is above 0, and a
// row for 0 when fewer than six were shown and 0 + 1 or 0 + 2 pays; for `lines`
// lines checked against `draws` draws.
std::vector<ExpectedRow> expectedTable(const LotteryDefinition& lottery, std::int64_t lines,
                                       int draws, const CheckResults& results);
// The expected winners per line: the sum of the rows' expected values over the
// number of lines (0 when no line was checked).
double expectedWinnersPerLine(const std::vector<ExpectedRow>& rows, std::int64_t lines);

// "Sorry, no winning lines found!" when the check found no winning entry (then
// the Winning Entries window is not shown). True when it was shown.
class UserPrompt;
bool reportNoWinningLines(UserPrompt& prompt, const CheckResults& results);

}  // namespace sorvanta
