#include <gtest/gtest.h>

#include "core/base/binomial.h"
#include "core/lines/check_summary.h"
#include "core/lines/line_check.h"
#include "core/lines/line_text.h"
#include "core/lottery/lottery_file.h"
#include "support/real_data.h"

namespace sorvanta {
namespace {

LotteryDefinition lotteryOf(int highest, std::uint32_t flags) {
    LotteryDefinition l{};
    setFieldText(l.historyFile, "real.hst");
    setFieldText(l.currencySign, "$");
    l.currencyBefore = 1;
    l.ballsDrawn = 6;
    l.highestNumber = highest;
    l.bonusBallsDrawn = 1;
    l.bonusSetSize = highest;
    l.prizeFlags = flags;
    return l;
}

Line lineOf(const DrawRecord& d) {
    return toLine(
        {d.numbers[0], d.numbers[1], d.numbers[2], d.numbers[3], d.numbers[4], d.numbers[5], 0, 0});
}

// The newest `count` draws as lines: each is a jackpot in its own draw (and in
// no other, as real histories do not repeat a draw).
void checkPastDrawsAsLines(const LotteryDefinition& l, const DrawList& draws, int count) {
    LineList lines;
    for (int i = 0; i < count; ++i) {
        const DrawRecord& d = draws[static_cast<size_t>(i)];
        lines.append(lineOf(d));
    }
    std::vector<LineWins> wins;
    LineCheck check(l, draws, count, lines, &wins, 2);
    check.run();
    const CheckResults& r = check.results();
    EXPECT_EQ(r.drawsChecked, count);
    EXPECT_EQ(r.categoryCount[17], count);
    EXPECT_EQ(r.winningDraws[6], count);
    int jackpotEntries = 0;
    for (const WinningEntry& e : r.entries) {
        if (e.category != 17) continue;
        const int i = jackpotEntries++;
        const DrawRecord& d = draws[static_cast<size_t>(i)];
        const std::int32_t amount = d.prizes[19].winnings;
        const std::string value = amount ? moneyText(l, amount, true) : std::string("Jackpot");
        const std::string expected =
            fieldText(d.date) + "\t" + formatLine(lineOf(d), l) + "\t6  \t" + value;
        EXPECT_EQ(e.text, expected);
    }
    EXPECT_EQ(jackpotEntries, count);
    int unvalued = 0;
    double value = 0;
    for (int i = 0; i < count; ++i) {
        unvalued += draws[static_cast<size_t>(i)].prizes[19].winnings == 0;
        value += draws[static_cast<size_t>(i)].prizes[19].winnings;
    }
    EXPECT_EQ(r.unvaluedJackpots, unvalued);
    EXPECT_EQ(r.categoryValue[17], value);
    for (const LineWins& w : wins) EXPECT_GE(w.wins, 1);

    // The expected values of the formulas for L = D = count.
    const auto rows = expectedTable(l, count, count, r);
    ASSERT_FALSE(rows.empty());
    const double all = static_cast<double>(binomial(l.highestNumber, 6));
    const double ld = static_cast<double>(count) * count;
    EXPECT_EQ(rows[0].label, "6");
    EXPECT_DOUBLE_EQ(rows[0].expected, ld / all);
    EXPECT_EQ(rows[0].actual, count);
    EXPECT_EQ(rows[1].label, "5 + 5 with bonus");
    EXPECT_DOUBLE_EQ(rows[1].r1, ld * 6 / all);
    EXPECT_DOUBLE_EQ(rows[1].expected, ld * 6 * (l.highestNumber - 6) / all);
}

TEST(RealHistory, PastDrawsAreJackpotsWithTheirRecordedWinnings) {
    const auto uk = testing::realLottery("uk659");
    const auto canada = testing::realLottery("ca649");
    if (!uk || !canada) GTEST_SKIP() << "real draw histories not available";
    // UK Lotto 6/59 + 1 pays 2, 3, 4, 5, 5 + 1 and the jackpot; its history
    // records the jackpot amounts.
    checkPastDrawsAsLines(lotteryOf(59, 0x8 | 0x20 | 0x80 | 0x200 | 0x400 | 0x2000), uk->draws, 40);
    // Canada 6/49 + 1 records no amounts: every jackpot reads "Jackpot".
    checkPastDrawsAsLines(lotteryOf(49, 0x8 | 0x20 | 0x80 | 0x200 | 0x400 | 0x2000), canada->draws,
                          40);
}

}  // namespace
}  // namespace sorvanta
