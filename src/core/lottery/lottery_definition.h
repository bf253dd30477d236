#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace sorvanta {

static_assert(std::endian::native == std::endian::little,
              "the binary records are read and written as little-endian memory images");

struct CouponPoint {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(const CouponPoint&, const CouponPoint&) = default;
};

// The coupon layout block of a lottery record (2336 bytes). Its positions are in
// the coupon's own units; the coupon layout editor and coupon printing use them.
struct CouponLayout {
    CouponPoint mainNumbers[100];   // position of each main number (entry 0 = number 1)
    CouponPoint mainBoards[15];     // position of each board on the coupon
    CouponPoint mainMargins;        // top-left margins
    CouponPoint bonusNumbers[100];  // bonus board: position of each bonus number
    CouponPoint bonusBoards[15];
    CouponPoint bonusMargins;
    CouponPoint dimensions;         // coupon size
    std::int32_t solidBlockSecond;  // +1864: the second value of the "x, y" text
    std::int32_t solidBlockFirst;   // +1868: the first value of the "x, y" text
    std::int32_t boardsPerCoupon;   // 0..14
    std::int32_t outerMarks[101];   // by number: 1 = outer number
    std::int32_t outerCounts[11];   // combinations with exactly k outer numbers
    std::int32_t solidBlockChar;    // 0 = draw solid blocks
    std::int16_t couponNumberX;
    std::int16_t couponNumberY;
    std::int16_t printCouponNumber;  // 1 = print the coupon number
    char reserved[2];
};
static_assert(sizeof(CouponLayout) == 2336);
static_assert(offsetof(CouponLayout, mainBoards) == 800);
static_assert(offsetof(CouponLayout, mainMargins) == 920);
static_assert(offsetof(CouponLayout, bonusNumbers) == 928);
static_assert(offsetof(CouponLayout, bonusBoards) == 1728);
static_assert(offsetof(CouponLayout, bonusMargins) == 1848);
static_assert(offsetof(CouponLayout, dimensions) == 1856);
static_assert(offsetof(CouponLayout, solidBlockSecond) == 1864);
static_assert(offsetof(CouponLayout, boardsPerCoupon) == 1872);
static_assert(offsetof(CouponLayout, outerMarks) == 1876);
static_assert(offsetof(CouponLayout, outerCounts) == 2280);
static_assert(offsetof(CouponLayout, solidBlockChar) == 2324);
static_assert(offsetof(CouponLayout, couponNumberX) == 2328);
static_assert(offsetof(CouponLayout, printCouponNumber) == 2332);

// The lottery record: 3328 bytes, the memory image of the first part of a .kel
// file. Text fields are NUL-terminated 8-bit (code page 1252) strings; use
// fieldText/setFieldText. Unknown and reserved bytes are carried unchanged.
struct LotteryDefinition {
    char name[50];
    char historyFile[14];  // stem + ".hst"
    std::uint32_t prizeFlags;
    std::int32_t highestNumber;  // N
    std::int32_t ballsDrawn;     // k: 5 or 6
    std::int32_t multipleDailyDraws;
    std::int32_t bonusBallsDrawn;  // 0, 1, 2
    std::int32_t separateBonusSet;
    std::int32_t bonusSetSize;
    char currencySign[8];
    std::int32_t currencyBefore;
    CouponLayout coupon;
    char filterFile[16];
    std::int32_t statsRange;
    std::int32_t winningFilterDraws;
    char reserved[800];
    std::int32_t extra[16];  // slot 2 openCount, 3 overduePercent, 14 playDays

    std::int32_t& openCount() { return extra[2]; }
    std::int32_t openCount() const { return extra[2]; }
    std::int32_t& overduePercent() { return extra[3]; }
    std::int32_t overduePercent() const { return extra[3]; }
    std::int32_t& playDays() { return extra[14]; }
    std::int32_t playDays() const { return extra[14]; }

    // No lottery is current while historyFile is empty.
    bool isEmpty() const { return historyFile[0] == 0; }
    // C(highestNumber, ballsDrawn).
    std::int64_t totalLines() const;
};
static_assert(sizeof(LotteryDefinition) == 3328);
static_assert(offsetof(LotteryDefinition, historyFile) == 50);
static_assert(offsetof(LotteryDefinition, prizeFlags) == 64);
static_assert(offsetof(LotteryDefinition, highestNumber) == 68);
static_assert(offsetof(LotteryDefinition, ballsDrawn) == 72);
static_assert(offsetof(LotteryDefinition, multipleDailyDraws) == 76);
static_assert(offsetof(LotteryDefinition, bonusBallsDrawn) == 80);
static_assert(offsetof(LotteryDefinition, separateBonusSet) == 84);
static_assert(offsetof(LotteryDefinition, bonusSetSize) == 88);
static_assert(offsetof(LotteryDefinition, currencySign) == 92);
static_assert(offsetof(LotteryDefinition, currencyBefore) == 100);
static_assert(offsetof(LotteryDefinition, coupon) == 104);
static_assert(offsetof(LotteryDefinition, filterFile) == 2440);
static_assert(offsetof(LotteryDefinition, statsRange) == 2456);
static_assert(offsetof(LotteryDefinition, winningFilterDraws) == 2460);
static_assert(offsetof(LotteryDefinition, reserved) == 2464);
static_assert(offsetof(LotteryDefinition, extra) == 3264);

inline constexpr std::size_t kLotteryRecordSize = sizeof(LotteryDefinition);

// A range of user filter values, inclusive at both ends; low 0 ends the list.
struct UserRange {
    std::int32_t low;
    std::int32_t high;
};

// The user filter definitions stored after the record in the .kel file (16560 bytes).
struct UserFilterBlock {
    UserRange widthRanges[11];  // category "Width of Line" (22)
    UserRange sumRanges[11];    // category "Sum of Line" (23)
    char reserved[16384];
};
static_assert(sizeof(UserFilterBlock) == 16560);
static_assert(offsetof(UserFilterBlock, sumRanges) == 88);
static_assert(offsetof(UserFilterBlock, reserved) == 176);

inline constexpr std::size_t kUserFilterBlockSize = sizeof(UserFilterBlock);

// Text of a fixed NUL-terminated field.
template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}
// Stores text into a fixed field, NUL-padded, cut to N - 1 bytes.
template <std::size_t N>
void setFieldText(char (&field)[N], std::string_view text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

// The 32 allowed values of highestNumber, in order: 25, 26, 28, 30..56, 59, 60.
const std::array<int, 32>& allowedHighestNumbers();
bool isAllowedHighestNumber(int n);

// The stem of historyFile (the text before ".hst"; the whole text without one).
std::string historyStem(const LotteryDefinition& lottery);
// The lottery file name: stem + ".kel".
std::string lotteryFileName(const LotteryDefinition& lottery);

// Weekday mask rule: a mask of all seven days is stored as 0 (every day).
constexpr std::int32_t normalisePlayDays(std::int32_t mask) {
    return (mask & 127) == 127 ? 0 : mask;
}

}  // namespace sorvanta
