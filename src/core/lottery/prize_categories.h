#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sorvanta {

// One of the 19 ordinary prize categories (index 0..18 in every table of the program):
// `correct` main numbers with `bonus` correct bonus numbers.
struct PrizeCategory {
    int index;
    std::uint32_t bit;  // its prizeFlags bit
    int correct;
    int bonus;
    const char* label;  // "3 correct", "4 + 1 bonus", ...
};

inline constexpr int kPrizeCategoryCount = 19;
const std::array<PrizeCategory, kPrizeCategoryCount>& prizeCategories();

// The six jackpot bits (exactly one is set in prizeFlags).
inline constexpr std::uint32_t kJackpot5 = 0x800;
inline constexpr std::uint32_t kJackpot5Plus1 = 0x1000;
inline constexpr std::uint32_t kJackpot5Plus2 = 0x400000;
inline constexpr std::uint32_t kJackpot6 = 0x2000;
inline constexpr std::uint32_t kJackpot6Plus1 = 0x800000;
inline constexpr std::uint32_t kJackpot6Plus2 = 0x1000000;
inline constexpr std::uint32_t kJackpotBits =
    kJackpot5 | kJackpot5Plus1 | kJackpot5Plus2 | kJackpot6 | kJackpot6Plus1 | kJackpot6Plus2;

// Bits of the categories of four or more correct numbers (the rollover rule).
inline constexpr std::uint32_t kFourOrMoreBits =
    0x80 | 0x100 | 0x40000 | 0x200 | 0x400 | 0x80000 | 0x100000 | 0x200000;

// Number of bonus numbers the jackpot needs: 0, 1 or 2 (by the jackpot bit set in flags).
int jackpotBonus(std::uint32_t prizeFlags);
// The jackpot bit for k balls and a jackpot needing `bonus` bonus numbers.
std::uint32_t jackpotBit(int ballsDrawn, int bonus);

// Prize pairs of a draw record: slot s is the pair at record offset 32 + 8 s.
// Slot 19 is the jackpot. Returns -1 for a combination without a slot (6 + 2).
inline constexpr int kJackpotSlot = 19;
inline constexpr int kPrizeSlotCount = 20;
constexpr int prizeSlot(int correct, int bonus) {
    if (bonus < 0 || bonus > 2 || correct < 0 || correct > 6) return -1;
    if (correct == 0) return bonus == 0 ? -1 : bonus - 1;
    if (correct == 6) return bonus == 2 ? -1 : 17 + bonus;
    return 2 + (correct - 1) * 3 + bonus;
}
// The slot of ordinary category `index`.
int prizeSlotOfCategory(int index);
// The prizeFlags bit of slot s (the jackpot slot has none: 0).
std::uint32_t prizeSlotBit(int slot);

}  // namespace sorvanta
