#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sorvanta {

// The two summary lines across the top of the Filters window.
//
// Line 1: "12 Filters: My set - 3 jackpots (2, 40, 77) ... 0.123%"
// Line 2: "1,234 Lines: Untitled (56,789 0.404%)" or, while counting, the count so
//         far followed by a small bar of the counter's per cent.

// The texts are in the installed language and UTF-8 (the titles are read as
// code page 1252).
// "%s Filters: " with the entry count in thousands groups, then the title.
std::string filterCountText(int entries, std::string_view title);

// The matching draws (countMatchingDraws): "- 1 jackpot" / "- %s jackpots"
// ("draw"/"draws" in a lottery with a separate bonus set), followed by the
// positions that were noted in parentheses, "%s (%s)", joined by ", ".
std::string matchingDrawsText(int matches, const std::array<int, 5>& positions,
                              bool separateBonusSet);

// A share as "%.3f%%", or "< 0.001%" below 0.001; empty when `total` is 0.
std::string shareText(std::int64_t part, std::int64_t total);

// `text` cut at a word boundary and ended with " ..." until `fits` accepts it;
// the whole text when it fits.
std::string shortenAtWords(const std::string& text,
                           const std::function<bool(const std::string&)>& fits);

// "%s Lines:" with the line count in thousands groups, then the line-set title.
std::string lineCountText(std::int64_t lineCount, std::string_view lineSetTitle);

// The counter's part of line 2. While counting: "(" and the count so far — the
// window draws the bar and the ")" after it. When done: "(%s)" with the count,
// followed by the share of all lines when 0 < count < total.
std::string counterRunningText(std::int64_t countSoFar);
std::string counterDoneText(std::int64_t count, std::int64_t total);

}  // namespace sorvanta
