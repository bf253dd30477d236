#include "core/lines/check_categories.h"

namespace sorvanta {

const std::array<CheckCategory, kCheckCategoryCount>& checkCategories() {
    static const std::array<CheckCategory, kCheckCategoryCount> kTable = {{
        {0, 1, "0B1 ", 0x1, 0},
        {0, 2, "0B2 ", 0x4000, 0},
        {1, 0, "1  ", 0x2, 0},
        {1, 1, "1B1", 0x4, 0},
        {1, 2, "1B2", 0x8000, 0},
        {2, 0, "2  ", 0x8, 0},
        {2, 1, "2B1", 0x10, 0},
        {2, 2, "2B2", 0x10000, 0},
        {3, 0, "3  ", 0x20, 0},
        {3, 1, "3B1", 0x40, 0},
        {3, 2, "3B2", 0x20000, 0},
        {4, 0, "4  ", 0x80, 0},
        {4, 1, "4B1", 0x100, 0},
        {4, 2, "4B2", 0x40000, 0},
        {5, 0, "5  ", 0x200, 0x800},
        {5, 1, "5B1", 0x400, 0x1000},
        {5, 2, "5B2", 0x80000, 0x400000},
        {6, 0, "6  ", 0x100000, 0x2000},
        {6, 1, "6B1", 0x200000, 0x800000},
        {6, 2, "6B2", 0, 0x1000000},
    }};
    return kTable;
}

CategoryPay categoryPay(std::uint32_t prizeFlags, int index) {
    if (index < 0 || index >= kCheckCategoryCount) return CategoryPay::None;
    const CheckCategory& c = checkCategories()[static_cast<size_t>(index)];
    if (c.jackpotBit & prizeFlags) return CategoryPay::Jackpot;
    if (c.ordinaryBit & prizeFlags) return CategoryPay::Ordinary;
    return CategoryPay::None;
}

int winningCategory(std::uint32_t prizeFlags, int correct, int bonus) {
    if (bonus > 0) {
        const int withBonus = checkCategoryIndex(correct, bonus);
        if (categoryPays(prizeFlags, withBonus)) return withBonus;
    }
    const int plain = checkCategoryIndex(correct, 0);
    return categoryPays(prizeFlags, plain) ? plain : -1;
}

}  // namespace sorvanta
