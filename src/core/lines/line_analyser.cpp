#include "core/lines/line_analyser.h"

#include <algorithm>

namespace sorvanta {

Line randomLine(const LotteryDefinition& lottery, std::mt19937& random) {
    const int balls = lottery.ballsDrawn == 5 ? 5 : 6;
    const int highest = std::max(lottery.highestNumber, balls);
    std::uniform_int_distribution<int> pick(1, highest);
    LineValues v{};
    for (int taken = 0; taken < balls;) {
        const int n = pick(random);
        if (std::find(v.begin(), v.begin() + taken, n) != v.begin() + taken) continue;
        v[static_cast<size_t>(taken++)] = n;
    }
    std::sort(v.begin(), v.begin() + balls);
    return toLine(v);
}

Line drawLine(const LotteryDefinition& lottery, const DrawRecord& draw) {
    const int balls = lottery.ballsDrawn == 5 ? 5 : 6;
    LineValues v{};
    for (int i = 0; i < balls; ++i) v[static_cast<size_t>(i)] = draw.numbers[i];
    std::sort(v.begin(), v.begin() + balls);
    return toLine(v);
}

LineEntryCheck checkAnalyserLine(const std::array<std::string, 6>& texts,
                                 const LotteryDefinition& lottery, UserPrompt& prompt) {
    // The entry rules on the main numbers alone.
    LotteryDefinition mainOnly = lottery;
    mainOnly.separateBonusSet = 0;
    std::array<std::string, 8> all;
    std::copy(texts.begin(), texts.end(), all.begin());
    LineEntryCheck check = checkLineEntry(all, mainOnly, prompt);
    if (check.ok()) check.values[6] = check.values[7] = 0;
    return check;
}

}  // namespace sorvanta
