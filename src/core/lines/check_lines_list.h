#pragma once

#include <string>
#include <vector>

#include "core/lines/line_check.h"
#include "core/lines/line_list.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

class UserPrompt;

// The Selected Lottery Lines window's rules, apart from its widgets.

// Lists of this many lines or more are not shown; the window asks this instead.
inline constexpr std::int64_t kMaxShownLines = 10000;
inline constexpr const char* kTooLargeToDisplay =
    "The list of lines is too large to display.\n\nDo you want to check for winning lines anyway?";

// A shown line: formatLine, after a check followed by "\t\t%3d" with its wins.
std::string shownLineText(const LotteryDefinition& lottery, const Line& line);
std::string shownLineText(const LotteryDefinition& lottery, const LineWins& line);

// The lines to check from a list's texts: the selected ones, or all when none is
// selected; each read with parseLine. False ("Out of memory." shown) when the
// list cannot be made.
bool linesOfTexts(const std::vector<std::string>& texts, const std::vector<int>& selected,
                  const LotteryDefinition& lottery, LineList& out, UserPrompt& prompt);

// "S&ort List": by wins, most first or fewest first, equal counts in list order.
void sortByWins(std::vector<LineWins>& lines, bool mostFirst);
// The caption of the sort button after a sort: "Sort Asc." after most-first,
// "Sort Desc." after fewest-first.
const char* sortWinsCaption(bool sortedMostFirst);

// "%d entries selected." ("1 entry selected." for one, "" for none), in the
// user's language (UTF-8).
std::string entriesSelectedText(int selected);

}  // namespace sorvanta
