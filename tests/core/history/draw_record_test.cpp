#include "core/history/draw_record.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/base/byte_io.h"
#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/lottery/prize_categories.h"
#include "support/bytes.h"

namespace sorvanta {
namespace {

using Bytes = unsigned char*;

// A compact (128-byte) record written at its file offsets: every 4-byte value
// is distinct, so a value read from the wrong offset shows.
std::string compactFixture() {
    std::string b(128, '\0');
    auto* p = reinterpret_cast<Bytes>(b.data());
    std::memcpy(p, "17/06/2009", 10);
    putI32(p + 12, 3);  // drawOfDay
    const std::int16_t nums[6] = {4, 9, 15, 16, 23, 42};
    for (int i = 0; i < 6; ++i) putI16(p + 16 + 2 * i, nums[i]);
    putI16(p + 28, 7);
    putI16(p + 30, 8);
    for (int off = 32; off < 128; off += 4) putI32(p + off, 1000 + off);
    return b;
}

TEST(DrawRecord, CompactFormPlacesEveryPairAndRoundTrips) {
    const std::string file = compactFixture();
    const DrawRecord r = parseDrawRecord(file.data(), false);
    EXPECT_EQ(fieldText(r.date), "17/06/2009");
    EXPECT_EQ(r.drawOfDay, 3);
    EXPECT_EQ(r.numbers[0], 4);
    EXPECT_EQ(r.numbers[5], 42);
    EXPECT_EQ(r.bonus[0], 7);
    EXPECT_EQ(r.bonus[1], 8);
    // File offset -> prize slot of the memory record.
    const std::pair<int, int> kept[] = {
        {32, prizeSlot(0, 1)},  {40, prizeSlot(1, 0)},  {48, prizeSlot(1, 1)},
        {56, prizeSlot(2, 0)},  {64, prizeSlot(2, 1)},  {72, prizeSlot(3, 0)},
        {80, prizeSlot(3, 1)},  {88, prizeSlot(4, 0)},  {96, prizeSlot(4, 1)},
        {104, prizeSlot(5, 0)}, {112, prizeSlot(5, 1)}, {120, kJackpotSlot},
    };
    for (const auto& [fileOffset, slot] : kept) {
        EXPECT_EQ(r.prizes[slot].winners, 1000 + fileOffset) << fileOffset;
        EXPECT_EQ(r.prizes[slot].winnings, 1004 + fileOffset) << fileOffset;
    }
    for (int slot : {prizeSlot(0, 2), prizeSlot(1, 2), prizeSlot(2, 2), prizeSlot(3, 2),
                     prizeSlot(4, 2), prizeSlot(5, 2), prizeSlot(6, 0), prizeSlot(6, 1)}) {
        EXPECT_EQ(r.prizes[slot].winners, 0) << slot;
        EXPECT_EQ(r.prizes[slot].winnings, 0) << slot;
    }
    EXPECT_TRUE(testing::sameBytes(serializeDrawRecord(r, false), file));
    // The same record in the full form: the memory image at the memory offsets.
    const std::string full = serializeDrawRecord(r, true);
    ASSERT_EQ(full.size(), 192u);
    const auto* f = reinterpret_cast<const unsigned char*>(full.data());
    EXPECT_EQ(getI32(f + 48), 1040);   // 1 correct
    EXPECT_EQ(getI32(f + 144), 1104);  // 5 correct
    EXPECT_EQ(getI32(f + 188), 1124);  // jackpot winnings
    EXPECT_EQ(getI32(f + 40), 0);      // 0 + 2 bonus: not in the compact form
}

TEST(DrawRecord, FullFormIsTheMemoryImage) {
    std::string b(192, '\0');
    auto* p = reinterpret_cast<Bytes>(b.data());
    std::memcpy(p, "01/01/2020", 10);
    for (int i = 0; i < 5; ++i) putI16(p + 16 + 2 * i, static_cast<std::int16_t>(10 + i));
    putI16(p + 28, 2);
    putI16(p + 30, 11);
    for (int off = 32; off < 192; off += 4) putI32(p + off, 5000 + off);
    const DrawRecord r = parseDrawRecord(b.data(), true);
    EXPECT_EQ(r.prizes[prizeSlot(0, 2)].winners, 5040);
    EXPECT_EQ(r.prizes[prizeSlot(5, 2)].winnings, 5164);
    EXPECT_EQ(r.prizes[prizeSlot(6, 1)].winners, 5176);
    EXPECT_EQ(r.bonus[1], 11);
    EXPECT_TRUE(testing::sameBytes(serializeDrawRecord(r, true), b));
}

TEST(DateKey, DayNumbersFromFirstJanuary1960) {
    namespace chr = std::chrono;
    const chr::sys_days epoch = chr::year{1960} / chr::January / 1;
    // Day numbers against the standard library's calendar, across leap years
    // (2000 is one, 1900 and 2100 are not).
    for (int y : {1960, 1961, 1999, 2000, 2001, 2004, 2023, 2024, 2099, 2100, 2400}) {
        for (int m = 1; m <= 12; ++m) {
            for (int d : {1, 28, daysInMonth(m, y)}) {
                const chr::sys_days day = chr::year{y} / chr::month(static_cast<unsigned>(m)) /
                                          chr::day(static_cast<unsigned>(d));
                const int expected = static_cast<int>((day - epoch).count()) + 1;
                ASSERT_EQ(dayNumber({d, m, y}), expected) << d << "/" << m << "/" << y;
                ASSERT_EQ(dateOfDayNumber(expected).year, y);
                const int weekday = static_cast<int>(chr::weekday(day).c_encoding());  // 0 = Sunday
                ASSERT_EQ(weekdayOf({d, m, y}), weekday);
            }
        }
    }
    EXPECT_EQ(daysInMonth(2, 2000), 29);
    EXPECT_EQ(daysInMonth(2, 1900), 28);
    EXPECT_EQ(daysInMonth(2, 2004), 29);
    EXPECT_EQ(daysInMonth(4, 2005), 30);
}

TEST(DateKey, OrderAndInvalidYears) {
    EXPECT_EQ(dateKey("01/01/1960", 0, 1), 10);
    EXPECT_EQ(dateKey("01/01/1960", 2, 1), 12);
    EXPECT_EQ(dateKey("31/12/1959", 0, 1), -1);
    EXPECT_EQ(dateKey("01/01/1066", 0, 1), -1);
    EXPECT_EQ(dateKey("29/02/2000", 0, 1), dayNumber({29, 2, 2000}) * 10);
    EXPECT_EQ(dateKey("12/31/1999", 0, 2), dateKey("31/12/1999", 0, 1));
    // Two-digit years: 60 and up are 19yy, below 20yy.
    EXPECT_EQ(dateKey("01/01/60", 0, 1), dateKey("01/01/1960", 0, 1));
    EXPECT_EQ(dateKey("01/01/59", 0, 1), dateKey("01/01/2059", 0, 1));
    EXPECT_EQ(dateKey("rubbish", 0, 1), -1);
    EXPECT_LT(dateKey("31/12/2004", 9, 1), dateKey("01/01/2005", 1, 1));
    EXPECT_EQ(toOtherDateOrder("07/03/2005"), "03/07/2005");
}

TEST(DateKey, DatesThatDoNotExistHaveNoKey) {
    struct Case {
        const char* text;
        int dateOrder;
    };
    for (const Case& c : {Case{"31/02/2024", kDayFirst}, Case{"30/02/2024", kDayFirst},
                          Case{"29/02/2023", kDayFirst}, Case{"29/02/1900", kDayFirst},
                          Case{"31/04/2005", kDayFirst}, Case{"31/06/2005", kDayFirst},
                          Case{"31/09/2005", kDayFirst}, Case{"31/11/2005", kDayFirst},
                          Case{"00/01/2024", kDayFirst}, Case{"01/00/2024", kDayFirst},
                          Case{"01/13/2024", kDayFirst}, Case{"02/31/2024", kMonthFirst},
                          Case{"13/01/2024", kMonthFirst}, Case{"31/02/24", kDayFirst}})
        EXPECT_EQ(dateKey(c.text, 0, c.dateOrder), -1) << c.text;
    // A draw of the day outside 0..9 would take the key of a draw of the next day.
    EXPECT_EQ(dateKey("01/01/1960", 9, kDayFirst), 19);
    EXPECT_EQ(dateKey("01/01/1960", 10, kDayFirst), -1);
    EXPECT_EQ(dateKey("02/01/1960", -1, kDayFirst), -1);
    EXPECT_EQ(dateKey("29/02/2024", 0, kDayFirst), dayNumber({29, 2, 2024}) * 10);
    EXPECT_EQ(dateKey("02/29/2024", 0, kMonthFirst), dayNumber({29, 2, 2024}) * 10);
    EXPECT_EQ(dateKey("31/12/2024", 0, kDayFirst), dayNumber({31, 12, 2024}) * 10);
    EXPECT_EQ(toOtherDateOrder(toOtherDateOrder("07/03/2005")), "07/03/2005");
}

// Stored dates are read without sscanf; every text reads as "%d%*c%d%*c%d"
// reads it, and the other order is what "%02d/%02d/%04d" writes.
TEST(DateKey, DatesReadAsScanfReadsThem) {
    for (const char* text :
         {"07/03/2005", "31-12-1999", "01.02.2003", "1/2/03", "01/02/20034", "01/02/2003x",
          "0a/02/2003", "01/0b/2003", "01//2/2003", "01/02/-003", "01/+2/2003", "01 02 2003",
          " 1/02/2003", "01/02/2003-4", "01/02/03", "99/99/9999", "", "rubbish", "01/02"}) {
        SCOPED_TRACE(text);
        int a = 0, b = 0, y = 0;
        const int fields = std::sscanf(text, "%d%*c%d%*c%d", &a, &b, &y);
        const CalendarDate d = parseDateText(text, kDayFirst);
        const CalendarDate m = parseDateText(text, kMonthFirst);
        if (fields != 3) {
            EXPECT_EQ(d.year, 0);
            EXPECT_EQ(m.year, 0);
        } else {
            const int year = y < 100 ? y + (y >= 60 ? 1900 : 2000) : y;
            EXPECT_EQ(d.day, a);
            EXPECT_EQ(d.month, b);
            EXPECT_EQ(d.year, year);
            EXPECT_EQ(m.day, b);
            EXPECT_EQ(m.month, a);
        }
        EXPECT_EQ(toOtherDateOrder(text), strprintf("%02d/%02d/%04d", b, a, y));
    }
    EXPECT_EQ(formatDate({7, 3, 2005}, kDayFirst), "07/03/2005");
    EXPECT_EQ(formatDate({7, 3, 2005}, kMonthFirst), "03/07/2005");
    EXPECT_EQ(formatDate({7, 3, 12}, kDayFirst), "07/03/0012");
    EXPECT_EQ(formatDate({107, -3, 12345}, kDayFirst), strprintf("%02d/%02d/%04d", 107, -3, 12345));
}

LotteryDefinition shape(int k, int n, int bonus, bool separate, int setSize) {
    LotteryDefinition l{};
    setFieldText(l.historyFile, "t.hst");
    l.ballsDrawn = k;
    l.highestNumber = n;
    l.bonusBallsDrawn = bonus;
    l.separateBonusSet = separate;
    l.bonusSetSize = setSize;
    return l;
}

DrawRecord draw(const char* date, std::initializer_list<int> nums,
                std::initializer_list<int> bonus = {}) {
    DrawRecord r = emptyDrawRecord();
    setFieldText(r.date, date);
    int i = 0;
    for (int v : nums) r.numbers[i++] = static_cast<std::int16_t>(v);
    i = 0;
    for (int v : bonus) r.bonus[i++] = static_cast<std::int16_t>(v);
    return r;
}

TEST(DrawRecord, Validation) {
    const LotteryDefinition six = shape(6, 49, 1, false, 49);
    const LotteryDefinition five = shape(5, 50, 2, true, 12);
    const LotteryDefinition plain = shape(6, 49, 0, false, 0);
    struct Case {
        const char* what;
        const LotteryDefinition& lot;
        DrawRecord r;
        bool valid;
    } cases[] = {
        {"good", six, draw("17/06/2009", {1, 2, 3, 4, 5, 49}, {7}), true},
        {"31 April", six, draw("31/04/2005", {1, 2, 3, 4, 5, 6}, {7}), false},
        {"29/02/2000", six, draw("29/02/2000", {1, 2, 3, 4, 5, 6}, {7}), true},
        {"29/02/1900", six, draw("29/02/1900", {1, 2, 3, 4, 5, 6}, {7}), false},
        {"29/02/2005", six, draw("29/02/2005", {1, 2, 3, 4, 5, 6}, {7}), false},
        {"month 13", six, draw("01/13/2005", {1, 2, 3, 4, 5, 6}, {7}), false},
        {"day 0", six, draw("00/12/2005", {1, 2, 3, 4, 5, 6}, {7}), false},
        {"short date", six, draw("1/12/2005", {1, 2, 3, 4, 5, 6}, {7}), false},
        {"dashes", six, draw("01-12-2005", {1, 2, 3, 4, 5, 6}, {7}), false},
        {"number 50", six, draw("01/12/2005", {1, 2, 3, 4, 5, 50}, {7}), false},
        {"number 0", six, draw("01/12/2005", {0, 2, 3, 4, 5, 6}, {7}), false},
        {"no bonus", six, draw("01/12/2005", {1, 2, 3, 4, 5, 6}), false},
        {"second bonus", six, draw("01/12/2005", {1, 2, 3, 4, 5, 6}, {7, 8}), false},
        {"bonus without bonus balls", plain, draw("01/12/2005", {1, 2, 3, 4, 5, 6}, {7}), false},
        {"5-ball", five, draw("01/12/2005", {1, 2, 3, 4, 50}, {1, 12}), true},
        {"5-ball with a sixth number", five, draw("01/12/2005", {1, 2, 3, 4, 5, 6}, {1, 12}),
         false},
        {"star 13", five, draw("01/12/2005", {1, 2, 3, 4, 5}, {13, 1}), false},
        {"one star", five, draw("01/12/2005", {1, 2, 3, 4, 5}, {3}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(validateDrawRecord(c.r, c.lot), c.valid) << c.what;

    // Negative figures: refused in the checked categories only.
    for (int slot = 0; slot < kPrizeSlotCount; ++slot) {
        DrawRecord r = draw("17/06/2009", {1, 2, 3, 4, 5, 6}, {7});
        r.prizes[slot].winnings = -1;
        const bool checked =
            slot == prizeSlot(1, 1) || slot == prizeSlot(2, 1) || slot == prizeSlot(3, 0) ||
            slot == prizeSlot(3, 1) || slot == prizeSlot(4, 0) || slot == prizeSlot(4, 1) ||
            slot == prizeSlot(5, 0) || slot == prizeSlot(5, 1) || slot == kJackpotSlot;
        EXPECT_EQ(validateDrawRecord(r, six), !checked) << slot;
    }
}

TEST(DrawRecord, Rollover) {
    LotteryDefinition lot = shape(6, 49, 1, false, 49);
    lot.prizeFlags = 0x20 | 0x80 | 0x200 | kJackpot6;
    DrawRecord r = draw("17/06/2009", {1, 2, 3, 4, 5, 6}, {7});
    EXPECT_FALSE(isRollover(r, lot));  // no figures at all
    r.prizes[prizeSlot(3, 0)] = {1000, 10};
    EXPECT_FALSE(isRollover(r, lot));  // three correct is not enough
    r.prizes[prizeSlot(4, 0)] = {50, 0};
    EXPECT_FALSE(isRollover(r, lot));  // winners without winnings
    r.prizes[prizeSlot(4, 0)] = {50, 100};
    EXPECT_TRUE(isRollover(r, lot));
    r.prizes[kJackpotSlot] = {0, 1};
    EXPECT_FALSE(isRollover(r, lot));
    // A category the lottery does not pay does not count.
    DrawRecord s = draw("17/06/2009", {1, 2, 3, 4, 5, 6}, {7});
    s.prizes[prizeSlot(5, 1)] = {2, 5000};
    EXPECT_FALSE(isRollover(s, lot));
    lot.prizeFlags |= 0x400;
    EXPECT_TRUE(isRollover(s, lot));
}

}  // namespace
}  // namespace sorvanta
