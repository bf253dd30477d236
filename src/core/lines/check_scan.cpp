#include "core/lines/internal/check_scan.h"

#include "core/lines/check_categories.h"
#include "core/lines/line_check.h"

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
        for (int b = 0; b <= 2; ++b) {
            const int c = winningCategory(lottery.prizeFlags, n, b);
            key.category[n * 3 + b] = static_cast<std::int8_t>(c);
            if (c >= 0) key.paying |= 1u << (n * 3 + b);
        }
    return key;
}

namespace {

// Four counter rows, one per line of a group of four, so that lines of the same
// key do not wait for each other's increments.
template <BonusMode kMode, bool kWins>
__attribute__((always_inline)) inline void scanLoop(
    const std::uint64_t* masks, const std::uint16_t* bonus, std::size_t count, const DrawKey& key,
    std::uint32_t wanted, std::int64_t* keys, std::vector<std::uint32_t>& picked, LineWins* wins) {
    const std::uint64_t dm = key.main, db = key.bonus;
    const std::uint32_t paying = key.paying;
    auto keyOf = [&](std::size_t i) -> unsigned {
        const std::uint64_t m = masks[i];
        unsigned b = 0;
        if constexpr (kMode == BonusMode::MainSet) b = (m & db) != 0 ? 1u : 0u;
        if constexpr (kMode == BonusMode::Separate) {
            const unsigned p = bonus[i];
            b = static_cast<unsigned>(((db >> (p & 63u)) & 1) + ((db >> (p >> 8)) & 1));
        }
        return static_cast<unsigned>(__builtin_popcountll(m & dm)) * 3 + b;
    };
    std::uint32_t rows[4][kMatchKeys] = {};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const unsigned k0 = keyOf(i), k1 = keyOf(i + 1), k2 = keyOf(i + 2), k3 = keyOf(i + 3);
        ++rows[0][k0];
        ++rows[1][k1];
        ++rows[2][k2];
        ++rows[3][k3];
        if constexpr (kWins) {
            wins[i].wins += static_cast<int>((paying >> k0) & 1);
            wins[i + 1].wins += static_cast<int>((paying >> k1) & 1);
            wins[i + 2].wins += static_cast<int>((paying >> k2) & 1);
            wins[i + 3].wins += static_cast<int>((paying >> k3) & 1);
        }
        if ((((wanted >> k0) | (wanted >> k1) | (wanted >> k2) | (wanted >> k3)) & 1) != 0) {
            if ((wanted >> k0) & 1) picked.push_back(static_cast<std::uint32_t>(i));
            if ((wanted >> k1) & 1) picked.push_back(static_cast<std::uint32_t>(i + 1));
            if ((wanted >> k2) & 1) picked.push_back(static_cast<std::uint32_t>(i + 2));
            if ((wanted >> k3) & 1) picked.push_back(static_cast<std::uint32_t>(i + 3));
        }
    }
    for (; i < count; ++i) {
        const unsigned k = keyOf(i);
        ++rows[0][k];
        if constexpr (kWins) wins[i].wins += static_cast<int>((paying >> k) & 1);
        if ((wanted >> k) & 1) picked.push_back(static_cast<std::uint32_t>(i));
    }
    for (int k = 0; k < kMatchKeys; ++k)
        keys[k] += static_cast<std::int64_t>(rows[0][k]) + rows[1][k] + rows[2][k] + rows[3][k];
}

template <BonusMode kMode>
__attribute__((always_inline)) inline void scanMode(
    const std::uint64_t* masks, const std::uint16_t* bonus, std::size_t count, const DrawKey& key,
    std::uint32_t wanted, std::int64_t* keys, std::vector<std::uint32_t>& picked, LineWins* wins) {
    if (wins)
        scanLoop<kMode, true>(masks, bonus, count, key, wanted, keys, picked, wins);
    else
        scanLoop<kMode, false>(masks, bonus, count, key, wanted, keys, picked, nullptr);
}

}  // namespace

// Built for the popcount instruction where the processor has one.
__attribute__((target_clones("popcnt", "default"))) void scanMatches(
    const std::uint64_t* masks, const std::uint16_t* bonus, std::size_t count, const DrawKey& key,
    std::uint32_t wanted, std::int64_t* keys, std::vector<std::uint32_t>& picked, LineWins* wins) {
    switch (key.mode) {
        case BonusMode::None:
            scanMode<BonusMode::None>(masks, bonus, count, key, wanted, keys, picked, wins);
            break;
        case BonusMode::MainSet:
            scanMode<BonusMode::MainSet>(masks, bonus, count, key, wanted, keys, picked, wins);
            break;
        case BonusMode::Separate:
            scanMode<BonusMode::Separate>(masks, bonus, count, key, wanted, keys, picked, wins);
            break;
    }
}

}  // namespace sorvanta::check_scan
