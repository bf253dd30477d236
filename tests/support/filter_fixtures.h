#pragma once

#include <array>
#include <cstdint>

#include "core/lottery/lottery_definition.h"

namespace sorvanta::testing {

// A lottery record with only the fields the filters read.
inline LotteryDefinition makeLottery(int highest, int balls, bool separateBonusSet = false,
                                     int bonusSetSize = 0) {
    LotteryDefinition l{};
    setFieldText(l.name, "Test");
    setFieldText(l.historyFile, "test.hst");
    l.highestNumber = highest;
    l.ballsDrawn = balls;
    l.separateBonusSet = separateBonusSet ? 1 : 0;
    l.bonusBallsDrawn = bonusSetSize > 0 ? 1 : 0;
    l.bonusSetSize = bonusSetSize;
    return l;
}

// Calls fn(const uint8_t* line) for every line of (N, k) in combination order;
// lines are six bytes, the sixth 0 for k = 5.
template <typename Fn>
void forEachLine(int highest, int balls, Fn&& fn) {
    std::array<std::uint8_t, 6> x{};
    for (int i = 0; i < balls; ++i) x[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    for (;;) {
        fn(x.data());
        int i = balls - 1;
        while (i >= 0 && x[static_cast<size_t>(i)] == highest - (balls - 1 - i)) --i;
        if (i < 0) return;
        ++x[static_cast<size_t>(i)];
        for (int j = i + 1; j < balls; ++j)
            x[static_cast<size_t>(j)] = static_cast<std::uint8_t>(x[static_cast<size_t>(j - 1)] + 1);
    }
}

// Marks `outer` numbers as outer and fills outerCounts by enumeration.
template <typename Pred>
void setOuterMarks(LotteryDefinition& l, Pred outer) {
    for (int n = 1; n <= l.highestNumber; ++n) l.coupon.outerMarks[n] = outer(n) ? 1 : 0;
    for (auto& c : l.coupon.outerCounts) c = 0;
    forEachLine(l.highestNumber, l.ballsDrawn, [&](const std::uint8_t* x) {
        int m = 0;
        for (int i = 0; i < l.ballsDrawn; ++i) m += l.coupon.outerMarks[x[i]];
        ++l.coupon.outerCounts[m];
    });
}

}  // namespace sorvanta::testing
