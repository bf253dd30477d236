#include "core/lottery/lottery_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "core/base/byte_io.h"
#include "core/base/numbered_strings.h"
#include "core/lottery/prize_categories.h"
#include "core/lottery/prize_list.h"
#include "support/bytes.h"
#include "support/combinations.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

// A lottery record written byte by byte at the documented offsets.
std::string handMadeRecord() {
    std::string b(3328, '\0');
    auto* p = reinterpret_cast<unsigned char*>(b.data());
    std::memcpy(p + 0, "Test Lotto", 10);
    std::memcpy(p + 50, "test649.hst", 11);
    putU32(p + 64, 0x00400AA8);
    putI32(p + 68, 49);
    putI32(p + 72, 6);
    putI32(p + 76, 1);
    putI32(p + 80, 2);
    putI32(p + 84, 1);
    putI32(p + 88, 10);
    std::memcpy(p + 92, "\x80", 1);
    putI32(p + 100, 0);
    putI32(p + 104 + 0, 11);              // main board: number 1 x
    putI32(p + 104 + 4, 12);              // number 1 y
    putI32(p + 104 + 800, 21);            // board 1 x
    putI32(p + 104 + 928, 31);            // bonus number 1 x
    putI32(p + 104 + 1856, 2100);         // coupon width
    putI32(p + 104 + 1864, 7);            // solid block, second value
    putI32(p + 104 + 1868, 8);            // solid block, first value
    putI32(p + 104 + 1872, 14);           // boards per coupon
    putI32(p + 104 + 1876 + 4 * 7, 1);    // number 7 is outer
    putI32(p + 104 + 2280 + 4 * 1, 555);  // outerCounts[1]
    putI32(p + 104 + 2324, 'X');
    putI16(p + 104 + 2328, 300);
    putI16(p + 104 + 2330, 400);
    putI16(p + 104 + 2332, 1);
    std::memcpy(p + 2440, "vandor.f49", 10);
    putI32(p + 2456, 77);
    putI32(p + 2460, 50);
    p[2464] = 0xEE;  // reserved bytes are carried
    p[3263] = 0xDD;
    putI32(p + 3272, 3);    // openCount
    putI32(p + 3276, -20);  // overduePercent
    putI32(p + 3320, 72);   // playDays: Wednesday and Saturday
    putI32(p + 3324, 99);   // reserved slot 15
    return b;
}

TEST(LotteryRecord, FieldsAtTheirOffsetsAndByteExactRoundTrip) {
    const std::string bytes = handMadeRecord();
    const auto r = parseLotteryRecord(bytes);
    ASSERT_TRUE(r);
    EXPECT_EQ(fieldText(r->name), "Test Lotto");
    EXPECT_EQ(fieldText(r->historyFile), "test649.hst");
    EXPECT_EQ(r->prizeFlags, 0x00400AA8u);
    EXPECT_EQ(r->highestNumber, 49);
    EXPECT_EQ(r->ballsDrawn, 6);
    EXPECT_EQ(r->multipleDailyDraws, 1);
    EXPECT_EQ(r->bonusBallsDrawn, 2);
    EXPECT_EQ(r->separateBonusSet, 1);
    EXPECT_EQ(r->bonusSetSize, 10);
    EXPECT_EQ(fieldText(r->currencySign), "\x80");
    EXPECT_EQ(r->currencyBefore, 0);
    EXPECT_EQ(r->coupon.mainNumbers[0].x, 11);
    EXPECT_EQ(r->coupon.mainNumbers[0].y, 12);
    EXPECT_EQ(r->coupon.mainBoards[0].x, 21);
    EXPECT_EQ(r->coupon.bonusNumbers[0].x, 31);
    EXPECT_EQ(r->coupon.dimensions.x, 2100);
    EXPECT_EQ(r->coupon.solidBlockSecond, 7);
    EXPECT_EQ(r->coupon.solidBlockFirst, 8);
    EXPECT_EQ(r->coupon.boardsPerCoupon, 14);
    EXPECT_EQ(r->coupon.outerMarks[7], 1);
    EXPECT_EQ(r->coupon.outerCounts[1], 555);
    EXPECT_EQ(r->coupon.solidBlockChar, 'X');
    EXPECT_EQ(r->coupon.couponNumberX, 300);
    EXPECT_EQ(r->coupon.couponNumberY, 400);
    EXPECT_EQ(r->coupon.printCouponNumber, 1);
    EXPECT_EQ(fieldText(r->filterFile), "vandor.f49");
    EXPECT_EQ(r->statsRange, 77);
    EXPECT_EQ(r->winningFilterDraws, 50);
    EXPECT_EQ(r->openCount(), 3);
    EXPECT_EQ(r->overduePercent(), -20);
    EXPECT_EQ(r->playDays(), 72);
    EXPECT_TRUE(hasInnerOuterData(*r));
    EXPECT_TRUE(testing::sameBytes(serializeLotteryRecord(*r), bytes));
    EXPECT_FALSE(parseLotteryRecord(bytes.substr(0, 3327)));
}

TEST(LotteryRecord, Validation) {
    const LotteryDefinition good = *parseLotteryRecord(handMadeRecord());
    EXPECT_TRUE(validateLotteryRecord(good, "test649.kel"));
    EXPECT_TRUE(validateLotteryRecord(good, "/some/folder/TEST649.KEL"));
    EXPECT_FALSE(validateLotteryRecord(good, "test648.kel"));  // copied under another stem
    EXPECT_FALSE(validateLotteryRecord(good, "test64.kel"));
    EXPECT_FALSE(validateLotteryRecord(good, "test6490.kel"));

    auto with = [&](auto change) {
        LotteryDefinition r = good;
        change(r);
        return validateLotteryRecord(r, "test649.kel");
    };
    EXPECT_FALSE(with([](LotteryDefinition& r) { std::memset(r.name, 'a', 50); }));
    EXPECT_TRUE(with([](LotteryDefinition& r) { setFieldText(r.name, std::string(49, 'a')); }));
    EXPECT_FALSE(
        with([](LotteryDefinition& r) { std::memcpy(r.historyFile, "test649.hstx\0", 13); }));
    EXPECT_FALSE(
        with([](LotteryDefinition& r) { std::memcpy(r.filterFile, "vandor.f49abc", 13); }));
    EXPECT_FALSE(with([](LotteryDefinition& r) { r.ballsDrawn = 7; }));
    EXPECT_FALSE(with([](LotteryDefinition& r) { r.ballsDrawn = 4; }));
    EXPECT_FALSE(with([](LotteryDefinition& r) { r.bonusBallsDrawn = 3; }));
    EXPECT_FALSE(with([](LotteryDefinition& r) { r.bonusSetSize = 61; }));
    EXPECT_FALSE(with([](LotteryDefinition& r) { r.bonusSetSize = 0; }));
    EXPECT_TRUE(with([](LotteryDefinition& r) {
        r.bonusBallsDrawn = 0;
        r.bonusSetSize = 0;
    }));
    for (int n : {24, 25, 26, 27, 28, 29, 30, 56, 57, 58, 59, 60, 61, 0, -1}) {
        const bool allowed =
            n == 25 || n == 26 || (n >= 28 && n != 29 && n <= 56) || n == 59 || n == 60;
        EXPECT_EQ(with([n](LotteryDefinition& r) { r.highestNumber = n; }), allowed) << n;
    }
}

class LotteryFileTest : public ::testing::Test {
protected:
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    LotteryDefinition record = *parseLotteryRecord(handMadeRecord());
};

TEST_F(LotteryFileTest, ReadLotteryRecordAcceptsAValidFileOfJustTheRecord) {
    fs.files["test649.kel"] = handMadeRecord();
    LotteryDefinition out{};
    EXPECT_EQ(readLotteryRecord(fs, prompt, "test649.kel", out), ReadLotteryResult::Ok);
    EXPECT_EQ(out.statsRange, 77);
    EXPECT_TRUE(prompt.log.empty());
    // No user filter block in the file: all zero.
    const UserFilterBlock block = readUserFilterBlock(fs, "test649.kel");
    EXPECT_EQ(block.widthRanges[0].low, 0);
    EXPECT_EQ(readLotteryRecord(fs, prompt, "missing.kel", out), ReadLotteryResult::CannotOpen);
    EXPECT_TRUE(prompt.log.empty());
}

// A read that fails partway is no corrupt record: the file is neither reported
// corrupt nor deleted.
TEST_F(LotteryFileTest, AReadThatFailsKeepsTheFile) {
    fs.files["test649.kel"] = handMadeRecord();
    fs.failReadsOf("test649.kel", 1000);
    LotteryDefinition out{};
    EXPECT_EQ(readLotteryRecord(fs, prompt, "test649.kel", out), ReadLotteryResult::CannotOpen);
    EXPECT_TRUE(prompt.log.empty());
    EXPECT_TRUE(testing::sameBytes(fs.files["test649.kel"], handMadeRecord()));
}

// Fields no check looked at, from a record written elsewhere: each is mended at
// read, so no reader goes outside the data folder, overflows or shows nonsense.
TEST_F(LotteryFileTest, FieldsOutOfRangeAreMendedAtRead) {
    struct Case {
        const char* what;
        void (*change)(LotteryDefinition&);
        void (*check)(const LotteryDefinition&);
    };
    const Case cases[] = {
        {"history file with capitals",
         [](LotteryDefinition& r) { setFieldText(r.historyFile, "Test649.hst"); },
         [](const LotteryDefinition& r) { EXPECT_EQ(fieldText(r.historyFile), "test649.hst"); }},
        {"filter file outside the folder",
         [](LotteryDefinition& r) { setFieldText(r.filterFile, "/etc/passwd"); },
         [](const LotteryDefinition& r) { EXPECT_EQ(fieldText(r.filterFile), "vandor.f49"); }},
        {"filter file in a parent folder",
         [](LotteryDefinition& r) { setFieldText(r.filterFile, "../../x.f49"); },
         [](const LotteryDefinition& r) { EXPECT_EQ(fieldText(r.filterFile), "vandor.f49"); }},
        {"a plain filter file stays",
         [](LotteryDefinition& r) { setFieldText(r.filterFile, "mine.f49"); },
         [](const LotteryDefinition& r) { EXPECT_EQ(fieldText(r.filterFile), "mine.f49"); }},
        {"overdue percent INT_MAX", [](LotteryDefinition& r) { r.overduePercent() = 2147483647; },
         [](const LotteryDefinition& r) { EXPECT_EQ(r.overduePercent(), 100); }},
        {"overdue percent far below", [](LotteryDefinition& r) { r.overduePercent() = -1000; },
         [](const LotteryDefinition& r) { EXPECT_EQ(r.overduePercent(), -50); }},
        {"negative outer count", [](LotteryDefinition& r) { r.coupon.outerCounts[2] = -5; },
         [](const LotteryDefinition& r) {
             // Number 7 is the one outer number: C(48,6) lines without it.
             EXPECT_EQ(r.coupon.outerCounts[0], 12271512);
             EXPECT_EQ(r.coupon.outerCounts[1], 1712304);
             EXPECT_EQ(r.coupon.outerCounts[2], 0);
         }},
        {"huge outer count", [](LotteryDefinition& r) { r.coupon.outerCounts[1] = 2000000000; },
         [](const LotteryDefinition& r) { EXPECT_EQ(r.coupon.outerCounts[1], 1712304); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LotteryDefinition changed = record;
        c.change(changed);
        fs.files.clear();
        fs.files["test649.kel"] = serializeLotteryRecord(changed);
        fs.files["test649.hst"] = "";
        LotteryDefinition out{};
        ASSERT_EQ(readLotteryRecord(fs, prompt, "test649.kel", out), ReadLotteryResult::Ok);
        c.check(out);
    }
    // User ranges: the list ends at its first range that is not valid.
    UserFilterBlock block{};
    block.widthRanges[0] = {5, 10};
    block.widthRanges[1] = {20, 15};  // low above high
    block.widthRanges[2] = {30, 40};
    block.sumRanges[0] = {-7, 100};  // negative
    block.sumRanges[1] = {120, 130};
    fs.files["test649.kel"] = serializeLotteryRecord(record) + serializeUserFilterBlock(block);
    const UserFilterBlock read = readUserFilterBlock(fs, "test649.kel");
    EXPECT_EQ(read.widthRanges[0].low, 5);
    EXPECT_EQ(read.widthRanges[1].low, 0);
    EXPECT_EQ(read.widthRanges[2].low, 0);
    EXPECT_EQ(read.sumRanges[0].low, 0);
    EXPECT_EQ(read.sumRanges[1].low, 0);
}

TEST_F(LotteryFileTest, ForeignOrTruncatedFilesAreReportedAndDeleted) {
    const std::string message273 = formatNumbered(273, "other.kel");
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", handMadeRecord().substr(0, 3000)},
        {"foreign text", std::string(4000, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompt p;
        fs.files["other.kel"] = c.bytes;
        LotteryDefinition out = record;
        out.statsRange = 5;
        EXPECT_EQ(readLotteryRecord(fs, p, "other.kel", out), ReadLotteryResult::Invalid);
        EXPECT_EQ(p.texts(), std::vector<std::string>{message273});
        EXPECT_FALSE(fs.exists("other.kel"));
        EXPECT_EQ(out.statsRange, 5);
    }
}

// A sound record under another name (a copy, a renamed file, a name that
// extends another stem) is not used, and never deleted for that alone.
TEST_F(LotteryFileTest, ARecordOfAnotherFileNameIsReportedAndKept) {
    for (const char* name : {"other.kel", "test6490.kel", "test64.kel"}) {
        SCOPED_TRACE(name);
        ScriptedPrompt p;
        fs.files[name] = handMadeRecord();
        LotteryDefinition out = record;
        out.statsRange = 5;
        EXPECT_EQ(readLotteryRecord(fs, p, name, out), ReadLotteryResult::Invalid);
        EXPECT_EQ(p.texts(), std::vector<std::string>{
                                 strprintf(kLotteryFileOfOtherStem, name, "test649.hst")});
        ASSERT_TRUE(fs.exists(name));
        EXPECT_TRUE(testing::sameBytes(fs.files[name], handMadeRecord()));
        EXPECT_EQ(out.statsRange, 5);
    }
}

// A record the check of its reading refuses is never saved, so the next start
// cannot find the lottery file corrupt and delete it; the file keeps its bytes.
TEST_F(LotteryFileTest, ARecordTheCheckRefusesIsNotSaved) {
    UserFilterBlock block;
    std::memset(&block, 0, sizeof block);
    ASSERT_TRUE(saveCurrentLottery(fs, record, block));
    const std::string saved = fs.files["test649.kel"];
    struct Case {
        const char* what;
        void (*change)(LotteryDefinition&);
        const char* fault;
    } cases[] = {
        {"a filter file name of 15 characters",
         [](LotteryDefinition& r) { setFieldText(r.filterFile, "weekendsets.f49"); },
         "the filter file name weekendsets.f49 is longer than 12 characters"},
        {"four balls", [](LotteryDefinition& r) { r.ballsDrawn = 4; },
         "4 balls with 2 bonus balls of a set of 10 is not a lottery the program supports"},
        {"highest number 27", [](LotteryDefinition& r) { r.highestNumber = 27; },
         "27 is not a highest number the program supports"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LotteryDefinition bad = record;
        c.change(bad);
        ScriptedPrompt p;
        EXPECT_FALSE(succeeded(p, saveCurrentLottery(fs, bad, block)));
        EXPECT_EQ(p.texts(),
                  std::vector<std::string>{strprintf(kLotteryNotSaved, "test649.kel", c.fault)});
        EXPECT_FALSE(writeLotteryRecordOnly(fs, bad));
        EXPECT_TRUE(testing::sameBytes(fs.files["test649.kel"], saved));
    }
}

TEST_F(LotteryFileTest, SaveWritesRecordAndUserFiltersAndKeepsTheOldFileOnFailure) {
    UserFilterBlock block;
    std::memset(&block, 0, sizeof block);
    block.widthRanges[0] = {10, 20};
    block.sumRanges[1] = {100, 150};
    block.reserved[16383] = 7;
    ASSERT_TRUE(saveCurrentLottery(fs, record, block));
    const std::string saved = fs.files["test649.kel"];
    ASSERT_EQ(saved.size(), 3328u + 16560u);
    EXPECT_TRUE(testing::sameBytes(saved.substr(0, 3328), handMadeRecord()));
    const auto* p = reinterpret_cast<const unsigned char*>(saved.data()) + 3328;
    EXPECT_EQ(getI32(p + 0), 10);
    EXPECT_EQ(getI32(p + 4), 20);
    EXPECT_EQ(getI32(p + 88 + 8), 100);
    EXPECT_EQ(getI32(p + 88 + 12), 150);
    EXPECT_EQ(p[16559], 7);
    const UserFilterBlock back = readUserFilterBlock(fs, "test649.kel");
    EXPECT_EQ(back.sumRanges[1].high, 150);

    // A write that fails halfway, an open that fails and a failing rename: string
    // 224, old bytes intact.
    LotteryDefinition changed = record;
    changed.statsRange = 1;
    for (int failure = 0; failure < 3; ++failure) {
        ScriptedPrompt p2;
        fs.clearFailures();
        if (failure == 0)
            fs.failWritesTo("test649.kel", 5000);
        else if (failure == 1)
            fs.failOpen("test649.kel");
        else
            fs.failRenameTo("test649.kel");
        EXPECT_FALSE(succeeded(p2, saveCurrentLottery(fs, changed, block)));
        EXPECT_EQ(p2.texts(), std::vector<std::string>{
                                  "Could not open file test649.kel to save lottery data."});
        fs.clearFailures();
        EXPECT_TRUE(testing::sameBytes(fs.files["test649.kel"], saved));
    }
}

// Counts by enumerating every combination, the way the dialog describes it.
std::array<std::int32_t, 11> enumerateOuterCounts(const std::int32_t (&marks)[101], int n, int k) {
    std::array<std::int32_t, 11> counts{};
    testing::forEachCombination<int>(n, k, [&](const int* c) {
        int outer = 0;
        for (int i = 0; i < k; ++i) outer += marks[c[i]] == 1;
        ++counts[static_cast<size_t>(outer)];
    });
    return counts;
}

TEST(OuterCounts, MatchEnumerationOnSmallLotteries) {
    std::mt19937 rng(7);
    for (int n : {25, 26, 28, 30}) {
        for (int k : {5, 6}) {
            for (int trial = 0; trial < 4; ++trial) {
                std::int32_t marks[101] = {};
                for (int v = 1; v <= n; ++v) {
                    if (trial == 1) marks[v] = 1;                            // all outer
                    if (trial >= 2) marks[v] = static_cast<int>(rng() % 2);  // random
                }
                if (trial == 3) marks[n + 1] = 1;  // a mark beyond N does not count
                SCOPED_TRACE(::testing::Message() << n << "/" << k << " trial " << trial);
                EXPECT_EQ(computeOuterCounts(marks, n, k), enumerateOuterCounts(marks, n, k));
            }
        }
    }
    std::int32_t none[101] = {};
    const auto c = computeOuterCounts(none, 60, 6);
    EXPECT_EQ(c[0], 50063860);
}

TEST(LotteryStem, FileNameRuleOfTheSettingsDialog) {
    const std::pair<const char*, const char*> cases[] = {
        {"Big Draw-6.49!", "bigdraw6"},
        {"Super Draw 6 of 49", "superdra"},
        {"UK659", "uk659"},
        {"", ""},
        {".hidden", ""},
        {"a.b.c", "a"},
        {"lotto\xE9x", "lottox"},
        {"12345678901", "12345678"},
    };
    for (const auto& [typed, stem] : cases) EXPECT_EQ(lotteryStemFromTyped(typed), stem) << typed;
}

TEST(MoneyText, ThousandsGroupsCurrencyAndTheHundredsRule) {
    LotteryDefinition lot{};
    setFieldText(lot.historyFile, "uk659.hst");
    setFieldText(lot.currencySign, "\xA3");
    lot.currencyBefore = 1;
    const std::pair<long long, const char*> groups[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {2147483647, "2,147,483,647"},
    };
    for (const auto& [v, text] : groups) {
        EXPECT_EQ(moneyText(lot, v, false), text);
        EXPECT_EQ(moneyText(lot, v, true), std::string("\xA3") + text);
    }
    lot.currencyBefore = 0;
    setFieldText(lot.currencySign, "kr");
    EXPECT_EQ(moneyText(lot, 123456, true), "123,456 kr");
    EXPECT_EQ(storedAmount(lot, 500), 500);
    setFieldText(lot.historyFile, "skr645.hst");
    EXPECT_EQ(moneyText(lot, 12345, true), "1,234,500 kr");
    EXPECT_EQ(moneyText(lot, 12345, false), "12,345");  // winners are not amounts
    EXPECT_EQ(storedAmount(lot, 1234500), 12345);
}

TEST(PlayDays, AllSevenDaysAreStoredAsZero) {
    EXPECT_EQ(normalisePlayDays(127), 0);
    EXPECT_EQ(normalisePlayDays(8 | 64), 72);
    EXPECT_EQ(normalisePlayDays(0), 0);
}

TEST(PrizeList, ParsesTheCommandLineForm) {
    struct Case {
        const char* list;
        int balls, bonus;
        bool separate;
        const char* error;  // "" = valid
        int jackpotBonus;
    } cases[] = {
        {"3,4,5,5+1,6", 6, 1, false, "", 0},
        {"3, 4 ,5,6+1", 6, 1, false, "", 1},
        {"6+1,6", 6, 1, false, "", 1},  // a 6 + 1 jackpot lets 6 correct pay
        {"2+2,5+1,5+2", 5, 2, true, "", 2},
        {"3,6", 6, 0, false, "", 0},
        {"3,5", 6, 0, false, "top prize category must be all 6", 0},
        {"3,6+1", 6, 0, false, "needs 1 bonus balls", 0},
        {"3,4+2,6", 6, 2, false, "category 4+2 cannot be paid", 0},  // main-set bonus
        {"4+1,5", 5, 1, true, "", 0},
        {"0+2,6", 6, 2, false, "category 0+2 cannot be paid", 0},
        {"3,7", 6, 0, false, "'7' is not a prize category", 0},
        {"0,6", 6, 0, false, "'0' is not a prize category", 0},
        {"", 6, 0, false, "empty", 0},
    };
    for (const Case& c : cases) {
        const PrizeList p = parsePrizeList(c.list, c.balls, c.bonus, c.separate);
        if (*c.error == 0) {
            EXPECT_EQ(p.error, "") << c.list;
            EXPECT_EQ(p.jackpotBonus, c.jackpotBonus) << c.list;
        } else {
            EXPECT_NE(p.error.find(c.error), std::string::npos) << c.list << ": " << p.error;
        }
    }
    LotteryDefinition r{};
    r.ballsDrawn = 5;
    r.prizeFlags = 0x20 | 0x40 | 0x10000 | kJackpot5Plus2;
    EXPECT_EQ(prizeListText(r), "2+2,3,3+1,5+2");
}

}  // namespace
}  // namespace sorvanta
