#pragma once

#include <array>
#include <cstdint>

#include "core/lottery/lottery_definition.h"
#include "support/combinations.h"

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

// Marks `outer` numbers as outer and fills outerCounts by enumeration.
template <typename Pred>
void setOuterMarks(LotteryDefinition& l, Pred outer) {
    for (int n = 1; n <= l.highestNumber; ++n) l.coupon.outerMarks[n] = outer(n) ? 1 : 0;
    for (auto& c : l.coupon.outerCounts) c = 0;
    forEachCombination(l.highestNumber, l.ballsDrawn, [&](const std::uint8_t* x) {
        int m = 0;
        for (int i = 0; i < l.ballsDrawn; ++i) m += l.coupon.outerMarks[x[i]];
        ++l.coupon.outerCounts[m];
    });
}

}  // namespace sorvanta::testing
