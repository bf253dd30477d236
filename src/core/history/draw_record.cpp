#include "core/history/draw_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/lottery/prize_categories.h"

namespace sorvanta {
namespace {

// Compact form: file offset -> memory offset, lengths.
struct Span {
    size_t file, memory, length;
};
constexpr Span kCompactSpans[] = {
    {0, 0, 40},      // date, drawOfDay, numbers, bonus, pair 0 + 1 bonus
    {40, 48, 16},    // 1 correct, 1 + 1 bonus
    {56, 72, 16},    // 2 correct, 2 + 1 bonus
    {72, 96, 16},    // 3 correct, 3 + 1 bonus
    {88, 120, 16},   // 4 correct, 4 + 1 bonus
    {104, 144, 16},  // 5 correct, 5 + 1 bonus
    {120, 184, 8},   // jackpot
};

}  // namespace

DrawRecord emptyDrawRecord() {
    DrawRecord r;
    std::memset(&r, 0, sizeof r);
    return r;
}

bool usesFullRecords(const LotteryDefinition& lottery) {
    return lottery.separateBonusSet != 0 && lottery.bonusBallsDrawn == 2;
}

std::string serializeDrawRecord(const DrawRecord& record, bool full) {
    const char* mem = reinterpret_cast<const char*>(&record);
    if (full) return std::string(mem, kFullRecordSize);
    std::string out(kCompactRecordSize, '\0');
    for (const Span& s : kCompactSpans) std::memcpy(out.data() + s.file, mem + s.memory, s.length);
    return out;
}

DrawRecord parseDrawRecord(const char* bytes, bool full) {
    DrawRecord r = emptyDrawRecord();
    char* mem = reinterpret_cast<char*>(&r);
    if (full) {
        std::memcpy(mem, bytes, kFullRecordSize);
    } else {
        for (const Span& s : kCompactSpans) std::memcpy(mem + s.memory, bytes + s.file, s.length);
    }
    return r;
}

bool validateDrawRecord(const DrawRecord& r, const LotteryDefinition& lot) {
    // 1. "DD/MM/YYYY", exactly 10 characters.
    if (strnlen(r.date, sizeof r.date) != 10) return false;
    for (int i = 0; i < 10; ++i) {
        const char c = r.date[i];
        if (i == 2 || i == 5) {
            if (c != '/') return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    const int day = (r.date[0] - '0') * 10 + (r.date[1] - '0');
    const int month = (r.date[3] - '0') * 10 + (r.date[4] - '0');
    const int year = (r.date[6] - '0') * 1000 + (r.date[7] - '0') * 100 + (r.date[8] - '0') * 10 +
                     (r.date[9] - '0');
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year)) return false;
    // Draws are ordered by day from 1960 on; an earlier date has no place.
    if (year < 1960) return false;
    // The draw of the day: 0 to 9 with multiple daily draws, else 0.
    if (r.drawOfDay < 0 || r.drawOfDay > (lot.multipleDailyDraws ? 9 : 0)) return false;
    // 2. Main numbers, each drawn once.
    for (int i = 0; i < 6; ++i) {
        if (i == 5 && lot.ballsDrawn == 5) {
            if (r.numbers[5] != 0) return false;
            continue;
        }
        if (r.numbers[i] < 1 || r.numbers[i] > lot.highestNumber) return false;
        for (int j = 0; j < i; ++j)
            if (r.numbers[j] == r.numbers[i]) return false;
    }
    // 3. Bonus numbers.
    for (int i = 0; i < 2; ++i) {
        if (i < lot.bonusBallsDrawn) {
            if (r.bonus[i] < 1 || r.bonus[i] > lot.bonusSetSize) return false;
        } else if (r.bonus[i] != 0) {
            return false;
        }
    }
    // 4. No negative prize figures in the checked categories.
    static constexpr int kChecked[] = {prizeSlot(1, 1), prizeSlot(2, 1), prizeSlot(3, 0),
                                       prizeSlot(3, 1), prizeSlot(4, 0), prizeSlot(4, 1),
                                       prizeSlot(5, 0), prizeSlot(5, 1), kJackpotSlot};
    for (int s : kChecked)
        if (r.prizes[s].winners < 0 || r.prizes[s].winnings < 0) return false;
    return true;
}

RepeatedNumber findRepeatedNumber(std::span<const int> numbers, std::span<const int> bonus,
                                  const LotteryDefinition& lottery) {
    RepeatedNumber r;
    for (size_t i = 1; i < numbers.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (numbers[i] == numbers[j])
                return {true, false, false, static_cast<int>(i), numbers[i]};
    for (size_t i = 0; i < bonus.size(); ++i) {
        for (size_t j = 0; j < i; ++j)
            if (bonus[i] == bonus[j]) return {true, true, false, static_cast<int>(i), bonus[i]};
        if (lottery.separateBonusSet) continue;
        for (int n : numbers)
            if (bonus[i] == n) return {true, true, true, static_cast<int>(i), bonus[i]};
    }
    return r;
}

std::string repeatedNumberText(const RepeatedNumber& r) {
    const char* what = r.inBonus ? "bonus" : "main";
    return strprintf(
        r.alsoMain ? "%s number %d is also a main number" : "%s number %d appears twice", what,
        r.value);
}

bool isRollover(const DrawRecord& r, const LotteryDefinition& lot) {
    if (r.prizes[kJackpotSlot].winners != 0 || r.prizes[kJackpotSlot].winnings != 0) return false;
    for (int slot = 0; slot < kJackpotSlot; ++slot) {
        const std::uint32_t bit = prizeSlotBit(slot);
        if (!(bit & kFourOrMoreBits) || !(lot.prizeFlags & bit)) continue;
        if (r.prizes[slot].winners > 0 && r.prizes[slot].winnings > 0) return true;
    }
    return false;
}

}  // namespace sorvanta
