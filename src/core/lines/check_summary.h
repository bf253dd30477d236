#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

inline constexpr const char* kNoWinningLines = "Sorry, no winning lines found!";

// What a check of lines against past draws comes to, as the Winning Entries
// window and `sorvanta-cli check` show it: the results, the table of expected
// against actual winners for the lines and draws checked, and the expected
// winners per line.
struct CheckReport {
    CheckResults results;
    std::vector<ExpectedRow> expected;
    double expectedPerLine = 0;
    bool stopped = false;      // Stop was pressed: the figures are those of the draws checked
    bool outOfMemory = false;  // memory ran out: the figures are those found until then
    // The Winning Entries window is shown only when there is a winning entry;
    // otherwise the user is told kNoWinningLines.
    bool hasWinningEntries() const { return !results.entries.empty(); }
    std::int64_t lines() const { return results.linesChecked; }
    int draws() const { return results.drawsChecked; }
};

// The end of every check: the report of `results` (lines and draws checked are
// those the results record); then, through `prompt` when given, "Out of
// memory." when the check ran out of memory and kNoWinningLines when there is no
// winning entry. The desktop program shows Winning Entries when the report has
// winning entries; the command line prints it.
CheckReport finishCheck(const LotteryDefinition& lottery, CheckResults results, UserPrompt* prompt,
                        bool stopped = false, bool outOfMemory = false);

// A check run to its end at once: `lines` against the newest `statsRange` draws
// of `draws`, finished as above.
CheckReport checkLinesNow(const LotteryDefinition& lottery, const DrawList& draws, int statsRange,
                          const LineList& lines, UserPrompt* prompt, unsigned threads = 0);

// The draw that a winning entry's text names: the draw whose date equals the
// text's first 10 characters (and, with several draws a day, whose draw of day
// is the digit after the dash). -1 when none is.
int drawOfEntry(const LotteryDefinition& lottery, const DrawList& draws, std::string_view entry);

}  // namespace sorvanta
