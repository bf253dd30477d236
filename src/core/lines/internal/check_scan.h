#pragma once

// The mask scan behind every check of lines against draws: a line's main
// numbers as a 64-bit mask, a draw as the masks of its main and bonus numbers
// with the paying category of each match, and the loop that tests many lines
// against one draw. For the files of core/lines alone.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/history/draw_record.h"
#include "core/lines/line.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta::check_scan {

enum class BonusMode { None, MainSet, Separate };
BonusMode bonusMode(const LotteryDefinition& lottery);

std::uint64_t drawMainMask(const LotteryDefinition& lottery, const DrawRecord& d);
// Bits of the draw's non-zero bonus numbers (the balls the lottery draws).
std::uint64_t drawBonusMask(const LotteryDefinition& lottery, const DrawRecord& d);
// Bonus numbers matched: separate set, each non-zero line bonus among the
// draw's; main set, 1 when a line number is a drawn bonus number.
int bonusMatched(BonusMode mode, std::uint64_t lineMain, unsigned b0, unsigned b1,
                 std::uint64_t drawBonus);
// A line's two bonus bytes packed for the scan (numbers above 63 never match).
std::uint16_t packBonus(const Line& l);

// A winning line of a scan: its index and category.
struct Winner {
    std::int64_t index;
    int category;
};

// What one draw asks of every line.
struct DrawKey {
    std::uint64_t main;
    std::uint64_t bonus;
    BonusMode mode;
    std::int8_t category[7][3];  // by main and bonus numbers correct; -1 none
};
DrawKey drawKey(const LotteryDefinition& lottery, const DrawRecord& draw);

// Tests `count` lines (masks and packed bonus numbers; `bonus` may be null
// without a separate bonus set) against a draw and appends the winners, with
// indexes from `firstIndex`.
void scanLines(const std::uint64_t* masks, const std::uint16_t* bonus, std::size_t count,
               std::int64_t firstIndex, const DrawKey& key, std::vector<Winner>& out);

}  // namespace sorvanta::check_scan
