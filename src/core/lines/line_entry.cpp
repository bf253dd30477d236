/*
 * Turns the eight typed texts of one line into sorted values, or reports the first mistake
 * together with its field. lineEntryFieldsEnabled decides which fields count, and checkLineEntry
 * skips the others, leaving their values 0.
 */
#include "core/lines/line_entry.h"

#include <algorithm>
#include <cctype>

#include "core/base/number_field.h"
#include "core/base/numbered_strings.h"

namespace sorvanta {

namespace {

LineEntryCheck fail(UserPrompt& prompt, int message, int field) {
    prompt.inform(numberedString(message), MessageIcon::Warning);
    LineEntryCheck check;
    check.failedField = field;
    return check;
}

}  // namespace

std::array<bool, 8> lineEntryFieldsEnabled(const LotteryDefinition& lottery) {
    std::array<bool, 8> enabled{};
    const int balls = lottery.ballsDrawn == 5 ? 5 : 6;
    for (int i = 0; i < balls; ++i) enabled[static_cast<size_t>(i)] = true;
    if (lottery.separateBonusSet && lottery.bonusBallsDrawn >= 1) enabled[6] = true;
    if (lottery.separateBonusSet && lottery.bonusBallsDrawn >= 2) enabled[7] = true;
    return enabled;
}

LineEntryCheck checkLineEntry(const std::array<std::string, 8>& texts,
                              const LotteryDefinition& lottery, UserPrompt& prompt) {
    const std::array<bool, 8> enabled = lineEntryFieldsEnabled(lottery);
    const int balls = lottery.ballsDrawn == 5 ? 5 : 6;
    LineValues v{};
    // All ranges are checked before any comparison, so an out-of-range field is reported ahead of
    // a repeated number.
    for (int i = 0; i < 8; ++i) {
        if (!enabled[static_cast<size_t>(i)]) continue;
        const int n = numberFieldValue(texts[static_cast<size_t>(i)]);
        const int highest = i < 6 ? lottery.highestNumber : lottery.bonusSetSize;
        if (n < 1 || n > highest) return fail(prompt, str::kInvalidValue, i);
        v[static_cast<size_t>(i)] = n;
    }
    // Compared before sorting, while an index still names the field typed in: 7, 12, 7 fails at i
    // = 2, the third field.
    for (int i = 1; i < balls; ++i)
        for (int j = 0; j < i; ++j)
            if (v[static_cast<size_t>(i)] == v[static_cast<size_t>(j)])
                return fail(prompt, str::kSameNumberTwice, i);
    if (enabled[7] && v[6] == v[7]) return fail(prompt, str::kSameNumberTwice, 6);

    // Limited to the drawn numbers, so the 0 of an unused sixth field stays in slot 5.
    std::sort(v.begin(), v.begin() + balls);
    if (enabled[7] && v[7] < v[6]) std::swap(v[6], v[7]);
    LineEntryCheck check;
    check.values = v;
    return check;
}

}  // namespace sorvanta
