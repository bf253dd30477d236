#include "core/lottery/prize_categories.h"

namespace sorvanta {

const std::array<PrizeCategory, kPrizeCategoryCount>& prizeCategories() {
    static const std::array<PrizeCategory, kPrizeCategoryCount> kTable = {{
        {0, 0x2, 1, 0, "1 correct"},           {1, 0x8, 2, 0, "2 correct"},
        {2, 0x20, 3, 0, "3 correct"},          {3, 0x80, 4, 0, "4 correct"},
        {4, 0x200, 5, 0, "5 correct"},         {5, 0x100000, 6, 0, "6 correct"},
        {6, 0x1, 0, 1, "0 correct + 1 bonus"}, {7, 0x4, 1, 1, "1 + 1 bonus"},
        {8, 0x10, 2, 1, "2 + 1 bonus"},        {9, 0x40, 3, 1, "3 + 1 bonus"},
        {10, 0x100, 4, 1, "4 + 1 bonus"},      {11, 0x400, 5, 1, "5 + 1 bonus"},
        {12, 0x200000, 6, 1, "6 + 1 bonus"},   {13, 0x4000, 0, 2, "0 correct + 2 bonus"},
        {14, 0x8000, 1, 2, "1 + 2 bonus"},     {15, 0x10000, 2, 2, "2 + 2 bonus"},
        {16, 0x20000, 3, 2, "3 + 2 bonus"},    {17, 0x40000, 4, 2, "4 + 2 bonus"},
        {18, 0x80000, 5, 2, "5 + 2 bonus"},
    }};
    return kTable;
}

int jackpotBonus(std::uint32_t prizeFlags) {
    if (prizeFlags & (kJackpot5Plus2 | kJackpot6Plus2)) return 2;
    if (prizeFlags & (kJackpot5Plus1 | kJackpot6Plus1)) return 1;
    return 0;
}

std::uint32_t jackpotBit(int ballsDrawn, int bonus) {
    if (ballsDrawn == 5)
        return bonus == 2 ? kJackpot5Plus2 : bonus == 1 ? kJackpot5Plus1 : kJackpot5;
    return bonus == 2 ? kJackpot6Plus2 : bonus == 1 ? kJackpot6Plus1 : kJackpot6;
}

int prizeSlotOfCategory(int index) {
    const auto& c = prizeCategories()[static_cast<size_t>(index)];
    return prizeSlot(c.correct, c.bonus);
}

std::uint32_t prizeSlotBit(int slot) {
    for (const auto& c : prizeCategories())
        if (prizeSlot(c.correct, c.bonus) == slot) return c.bit;
    return 0;
}

}  // namespace sorvanta
