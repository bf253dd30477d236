#pragma once

#include <array>
#include <cstdint>

#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The 20 categories a checked line can win in: index 0 = 0 + 1 bonus, 1 = 0 + 2,
// then 1, 1 + 1, 1 + 2, 2, ... 6, 6 + 1 and 19 = 6 + 2 (a jackpot only). The
// index equals the draw record's prize slot.
inline constexpr int kCheckCategoryCount = 20;

struct CheckCategory {
    int correct;                // main numbers correct
    int bonus;                  // bonus numbers correct
    const char* label;          // "0B1 ", "1  ", "1B1", ... as written in a winning entry
    std::uint32_t ordinaryBit;  // 0: none
    std::uint32_t jackpotBit;   // 0: none
};
const std::array<CheckCategory, kCheckCategoryCount>& checkCategories();

// The correct level of a category: (index + 1) / 3.
constexpr int correctLevel(int index) {
    return (index + 1) / 3;
}
// The category of `correct` main and `bonus` bonus numbers; -1 for 0 + 0.
constexpr int checkCategoryIndex(int correct, int bonus) {
    return correct == 0 ? (bonus == 0 ? -1 : bonus - 1) : 2 + (correct - 1) * 3 + bonus;
}

// How a category pays in a lottery: not, by its ordinary bit, or as the jackpot
// (the jackpot bit counts first).
enum class CategoryPay { None, Ordinary, Jackpot };
CategoryPay categoryPay(std::uint32_t prizeFlags, int index);
inline bool categoryPays(std::uint32_t prizeFlags, int index) {
    return index >= 0 && categoryPay(prizeFlags, index) != CategoryPay::None;
}

// The paying category of n main and b bonus numbers correct: the n + b category
// when b > 0 and it pays, else the plain n category; -1 when none pays.
int winningCategory(std::uint32_t prizeFlags, int correct, int bonus);

}  // namespace sorvanta
