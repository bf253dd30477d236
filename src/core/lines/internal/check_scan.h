#pragma once

// The mask scan behind every check of lines against draws: a line's main
// numbers as a 64-bit mask, a draw as the masks of its main and bonus numbers
// with the paying category of each match, and the loop that sorts a block of
// lines by what they match in one draw. For the files of core/lines alone.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/history/draw_record.h"
#include "core/lines/line.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {
struct LineWins;
}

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

// What a line matches in a draw: main numbers correct n (0..6) and bonus
// numbers matched b (0..2) as n * 3 + b.
inline constexpr int kMatchKeys = 21;

// What one draw asks of every line.
struct DrawKey {
    std::uint64_t main;
    std::uint64_t bonus;
    BonusMode mode;
    std::int8_t category[kMatchKeys];  // the paying category of a match key; -1 none
    std::uint32_t paying;              // bit k: match key k pays
};
DrawKey drawKey(const LotteryDefinition& lottery, const DrawRecord& draw);

// The match key of one line (`bonus` as packBonus gives it).
inline int matchKey(const DrawKey& key, std::uint64_t mask, std::uint16_t bonus) {
    int b = 0;
    if (key.mode == BonusMode::MainSet) b = (mask & key.bonus) != 0 ? 1 : 0;
    if (key.mode == BonusMode::Separate)
        b = static_cast<int>(((key.bonus >> (bonus & 63u)) & 1) +
                             ((key.bonus >> (bonus >> 8)) & 1));
    return __builtin_popcountll(mask & key.main) * 3 + b;
}

// Sorts `count` lines (masks and packed bonus numbers; `bonus` may be null
// without a separate bonus set) by match key against one draw: adds each
// line's key to `keys` (kMatchKeys counters), appends the offsets of the lines
// whose key has its bit set in `wanted`, and when `wins` is given adds 1 to
// wins[i].wins for each line i that wins a paying category.
void scanMatches(const std::uint64_t* masks, const std::uint16_t* bonus, std::size_t count,
                 const DrawKey& key, std::uint32_t wanted, std::int64_t* keys,
                 std::vector<std::uint32_t>& picked, LineWins* wins);

}  // namespace sorvanta::check_scan
