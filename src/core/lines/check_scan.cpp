#include "core/lines/internal/check_scan.h"

#include "core/lines/check_categories.h"

namespace sorvanta::check_scan {

std::uint64_t drawMainMask(const LotteryDefinition& lottery, const DrawRecord& d) {
    std::uint64_t m = 0;
    const int k = lottery.ballsDrawn == 5 ? 5 : 6;
    for (int i = 0; i < k; ++i)
        if (d.numbers[i] > 0 && d.numbers[i] < 64) m |= std::uint64_t{1} << d.numbers[i];
    return m;
}

std::uint64_t drawBonusMask(const LotteryDefinition& lottery, const DrawRecord& d) {
    std::uint64_t m = 0;
    for (int i = 0; i < lottery.bonusBallsDrawn && i < 2; ++i)
        if (d.bonus[i] > 0 && d.bonus[i] < 64) m |= std::uint64_t{1} << d.bonus[i];
    return m;
}

BonusMode bonusMode(const LotteryDefinition& lottery) {
    if (lottery.bonusBallsDrawn <= 0) return BonusMode::None;
    return lottery.separateBonusSet ? BonusMode::Separate : BonusMode::MainSet;
}

int bonusMatched(BonusMode mode, std::uint64_t lineMain, unsigned b0, unsigned b1,
                 std::uint64_t drawBonus) {
    switch (mode) {
        case BonusMode::None:
            return 0;
        case BonusMode::MainSet:
            return (lineMain & drawBonus) != 0 ? 1 : 0;
        case BonusMode::Separate:
            return static_cast<int>(((drawBonus >> (b0 & 63)) & 1) +
                                    ((drawBonus >> (b1 & 63)) & 1));
    }
    return 0;
}

std::uint16_t packBonus(const Line& l) {
    const unsigned b0 = l.bonus[0] < 64 ? l.bonus[0] : 0;
    const unsigned b1 = l.bonus[1] < 64 ? l.bonus[1] : 0;
    return static_cast<std::uint16_t>(b0 | (b1 << 8));
}

DrawKey drawKey(const LotteryDefinition& lottery, const DrawRecord& draw) {
    DrawKey key{};
    key.main = drawMainMask(lottery, draw);
    key.bonus = drawBonusMask(lottery, draw);
    key.mode = bonusMode(lottery);
    for (int n = 0; n <= 6; ++n)
        for (int b = 0; b <= 2; ++b)
            key.category[n][b] =
                static_cast<std::int8_t>(winningCategory(lottery.prizeFlags, n, b));
    return key;
}

// Built for the popcount instruction where the processor has one.
__attribute__((target_clones("popcnt", "default"))) void scanLines(
    const std::uint64_t* masks, const std::uint16_t* bonus, std::size_t count,
    std::int64_t firstIndex, const DrawKey& key, std::vector<Winner>& out) {
    const std::uint64_t dm = key.main, db = key.bonus;
    switch (key.mode) {
        case BonusMode::None:
            for (std::size_t i = 0; i < count; ++i) {
                const int c = key.category[__builtin_popcountll(masks[i] & dm)][0];
                if (c >= 0) out.push_back({firstIndex + static_cast<std::int64_t>(i), c});
            }
            break;
        case BonusMode::MainSet:
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint64_t m = masks[i];
                const int c = key.category[__builtin_popcountll(m & dm)][(m & db) != 0];
                if (c >= 0) out.push_back({firstIndex + static_cast<std::int64_t>(i), c});
            }
            break;
        case BonusMode::Separate:
            for (std::size_t i = 0; i < count; ++i) {
                const unsigned b = bonus[i];
                const unsigned matched =
                    static_cast<unsigned>(((db >> (b & 63)) & 1) + ((db >> (b >> 8)) & 1));
                const int c = key.category[__builtin_popcountll(masks[i] & dm)][matched];
                if (c >= 0) out.push_back({firstIndex + static_cast<std::int64_t>(i), c});
            }
            break;
    }
}

}  // namespace sorvanta::check_scan
