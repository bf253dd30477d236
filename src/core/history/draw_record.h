#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/lottery/lottery_definition.h"

namespace sorvanta {

struct PrizePair {
    std::int32_t winners;   // head count, 0 = not available
    std::int32_t winnings;  // paid to each winner, whole currency units (hundreds for skr645)
};

// One past draw: the 192-byte memory image of the full history record.
// `date` is "DD/MM/YYYY" in the file and in the current date order in memory.
struct DrawRecord {
    char date[12];
    std::int32_t drawOfDay;   // 1..9 with multiple daily draws, else 0
    std::int16_t numbers[6];  // ascending; the sixth is 0 in 5-ball lotteries
    std::int16_t bonus[2];    // drawing order; 0 where fewer bonus balls are drawn
    PrizePair prizes[20];     // slot s at offset 32 + 8 s; see prizeSlot()
};
static_assert(sizeof(DrawRecord) == 192);
static_assert(offsetof(DrawRecord, drawOfDay) == 12);
static_assert(offsetof(DrawRecord, numbers) == 16);
static_assert(offsetof(DrawRecord, bonus) == 28);
static_assert(offsetof(DrawRecord, prizes) == 32);

inline constexpr std::size_t kFullRecordSize = 192;
inline constexpr std::size_t kCompactRecordSize = 128;

// The draws of the current lottery, newest first (position 1 = index 0).
using DrawList = std::vector<DrawRecord>;

// A zeroed record.
DrawRecord emptyDrawRecord();

// True when the lottery stores 192-byte records (two bonus balls from a separate set).
bool usesFullRecords(const LotteryDefinition& lottery);
inline std::size_t recordSize(const LotteryDefinition& lottery) {
    return usesFullRecords(lottery) ? kFullRecordSize : kCompactRecordSize;
}

// The file form of a record (192 or 128 bytes).
std::string serializeDrawRecord(const DrawRecord& record, bool full);
// A record from its file form; a compact record is widened with zeros.
// REQUIRES: `bytes` holds 192 (full) or 128 (compact) bytes.
DrawRecord parseDrawRecord(const char* bytes, bool full);

// Validation of a record in its file form (date day first) against a lottery.
bool validateDrawRecord(const DrawRecord& record, const LotteryDefinition& lottery);

// The first number a draw holds twice, by the one rule of every draw the
// program takes in (typed, imported from text or from a results file): a main
// number equal to an earlier main number, a second bonus number equal to the
// first, and, when the bonus balls come from the main set, a bonus number equal
// to a main number. `index` is the later of the two (in `bonus` when `inBonus`).
struct RepeatedNumber {
    bool found = false;
    bool inBonus = false;
    bool alsoMain = false;  // a bonus number that is a main number too
    int index = 0;
    int value = 0;
};
RepeatedNumber findRepeatedNumber(std::span<const int> numbers, std::span<const int> bonus,
                                  const LotteryDefinition& lottery);
// What is wrong, for a refusal: "main number 5 appears twice", "bonus number 8
// appears twice", "bonus number 8 is also a main number".
std::string repeatedNumberText(const RepeatedNumber& repeated);

// A draw is a rollover when the jackpot pair is 0/0 while a paid category of four
// or more correct numbers has winners and winnings.
bool isRollover(const DrawRecord& record, const LotteryDefinition& lottery);

}  // namespace sorvanta
