// The checks on threads against the plain definition: every line checked with
// checkCategoryOf and recorded with recordWin, draw by draw, line by line.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "../stats/draw_fixtures.h"
#include "core/lines/check_summary.h"
#include "core/lines/line_check.h"
#include "core/lines/line_stats_check.h"
#include "core/session/bundled_lotteries.h"

namespace sorvanta {
namespace {

LotteryDefinition bundled(const std::string& stem) {
    for (const BundledLottery& b : bundledLotteries())
        if (b.stem == stem) return bundledLotteryRecord(b);
    ADD_FAILURE() << stem;
    return {};
}

// Random draws with a prize amount for every category (some left at 0, so that
// a jackpot without an amount comes up too).
DrawList pricedDraws(const LotteryDefinition& l, unsigned seed, int count) {
    DrawList draws =
        fixtures::randomHistory(seed, count, l.highestNumber, l.ballsDrawn, l.bonusBallsDrawn,
                                l.separateBonusSet ? l.bonusSetSize : 0);
    std::mt19937 rng(seed + 1);
    for (DrawRecord& d : draws)
        for (auto& p : d.prizes) p.winnings = rng() % 3 == 0 ? 0 : static_cast<int>(rng() % 90000);
    return draws;
}

Line randomLine(const LotteryDefinition& l, std::mt19937& rng) {
    const DrawList one =
        fixtures::randomHistory(rng(), 1, l.highestNumber, l.ballsDrawn, l.separateBonusSet ? 2 : 0,
                                l.separateBonusSet ? l.bonusSetSize : 0);
    LineValues v{};
    for (int j = 0; j < l.ballsDrawn; ++j) v[static_cast<size_t>(j)] = one[0].numbers[j];
    v[6] = one[0].bonus[0];
    v[7] = one[0].bonus[1];
    return toLine(v);
}

struct Reference {
    CheckResults results;
    std::vector<int> wins;  // per line
};

Reference sequentialCheck(const LotteryDefinition& l, const DrawList& draws, int range,
                          const LineList& lines) {
    Reference ref;
    ref.results.linesChecked = lines.count();
    ref.wins.assign(static_cast<size_t>(lines.count()), 0);
    for (int d = 0; d < range; ++d) {
        ref.results.beginDraw();
        size_t i = 0;
        for (const Line& line : lines) {
            const DrawRecord& draw = draws[static_cast<size_t>(d)];
            const int c = checkCategoryOf(l, line, draw);
            if (c >= 0) {
                recordWin(l, line, draw, c, ref.results, d);
                ++ref.wins[i];
            }
            ++i;
        }
        ++ref.results.drawsChecked;
    }
    return ref;
}

void expectSameResults(const CheckResults& r, const CheckResults& expected) {
    EXPECT_EQ(r.drawsChecked, expected.drawsChecked);
    EXPECT_EQ(r.linesChecked, expected.linesChecked);
    EXPECT_EQ(r.categoryCount, expected.categoryCount);
    EXPECT_EQ(r.categoryValue, expected.categoryValue);
    EXPECT_EQ(r.unvaluedJackpots, expected.unvaluedJackpots);
    EXPECT_EQ(r.winningDraws, expected.winningDraws);
    EXPECT_EQ(r.listed, expected.listed);
    ASSERT_EQ(r.entries.size(), expected.entries.size());
    for (size_t i = 0; i < r.entries.size(); ++i) {
        const WinningEntry &a = r.entries[i], &b = expected.entries[i];
        ASSERT_EQ(a.text, b.text) << i;
        ASSERT_EQ(a.category, b.category) << i;
        ASSERT_EQ(a.draw, b.draw) << i;
        ASSERT_EQ(a.line, b.line) << i;
        ASSERT_EQ(a.value, b.value) << i;
    }
}

struct Case {
    const char* name;
    const char* stem;
    int draws;
    int twoOfNewest;  // lines with just two numbers of the newest draw, first in the list
    int random;
    int newest;  // lines that repeat the newest draw (its jackpot), among the random ones
};

// Canada pays 2 and 2 + 1 with 3 and more above them. 60,000 random lines win
// 2 more than 5,000 times in the newest draw, with higher wins among them, and
// take more than one step over 450 draws. 6,000 lines with two numbers of the
// newest draw ahead of everything else pass the limit before any higher win,
// and its jackpot won 6,000 times stays listed past the limit. EuroMillions: a separate bonus set
// with two numbers. Take 5: five numbers, 2 pays.
const Case kCases[] = {
    {"ca649 in several steps", "ca649", 450, 0, 60000, 0},
    {"ca649 past the limit before a higher win", "ca649", 12, 6000, 3000, 6000},
    {"euromill", "euromill", 10, 0, 30000, 0},
    {"nytake5", "nytake5", 10, 0, 30000, 0},
};

LineList casesLines(const LotteryDefinition& l, const DrawList& draws, const Case& c) {
    std::mt19937 rng(11);
    LineList lines;
    LineValues newest{};
    for (int j = 0; j < l.ballsDrawn; ++j) newest[static_cast<size_t>(j)] = draws[0].numbers[j];
    std::vector<int> others;  // numbers the newest draw does not have
    for (int n = 1; n <= l.highestNumber; ++n)
        if (std::find(newest.begin(), newest.begin() + l.ballsDrawn, n) ==
                newest.begin() + l.ballsDrawn &&
            n != draws[0].bonus[0])
            others.push_back(n);
    for (int i = 0; i < c.twoOfNewest; ++i) {
        std::shuffle(others.begin(), others.end(), rng);
        LineValues v{};
        v[0] = newest[0];
        v[1] = newest[1];
        for (int j = 2; j < l.ballsDrawn; ++j)
            v[static_cast<size_t>(j)] = others[static_cast<size_t>(j)];
        std::sort(v.begin(), v.begin() + l.ballsDrawn);
        lines.append(toLine(v));
    }
    int copies = 0;
    for (int i = 0; i < c.random + c.newest; ++i) {
        const bool copy = copies < c.newest && (i % 2 == 1 || i >= 2 * c.random);
        copies += copy;
        lines.append(copy ? toLine(newest) : randomLine(l, rng));
    }
    return lines;
}

TEST(ParallelCheck, CheckAndLineStatsGiveTheSequentialResults) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const LotteryDefinition l = bundled(c.stem);
        const DrawList draws = pricedDraws(l, 5, c.draws);
        const LineList lines = casesLines(l, draws, c);
        const Reference ref = sequentialCheck(l, draws, c.draws, lines);
        for (unsigned threads : {1u, 3u}) {
            SCOPED_TRACE(threads);
            std::vector<LineWins> wins;
            LineCheck check(l, draws, c.draws, lines, &wins, threads);
            int steps = 0;
            while (check.step()) ++steps;
            EXPECT_FALSE(check.outOfMemory());
            if (c.draws == 450) {
                EXPECT_GT(steps, 1);
            }
            expectSameResults(check.results(), ref.results);
            ASSERT_EQ(wins.size(), ref.wins.size());
            for (size_t i = 0; i < wins.size(); ++i) ASSERT_EQ(wins[i].wins, ref.wins[i]) << i;

            // The report the window and the command line show.
            const CheckReport report = finishCheck(l, check.results(), nullptr);
            const CheckReport expected = finishCheck(l, ref.results, nullptr);
            ASSERT_EQ(report.expected.size(), expected.expected.size());
            for (size_t i = 0; i < report.expected.size(); ++i) {
                EXPECT_EQ(report.expected[i].actual, expected.expected[i].actual);
                EXPECT_EQ(report.expected[i].winningDraws, expected.expected[i].winningDraws);
            }

            // Line statistics: the same lines fed one by one.
            LineStatsCheck stats(l, draws, c.draws, static_cast<int>(threads));
            for (const Line& line : lines) stats.add(line);
            stats.finish();
            EXPECT_FALSE(stats.outOfMemory());
            expectSameResults(stats.results(), ref.results);
        }
    }
}

// More lines than line statistics check at once: the figures carry over from
// one batch of lines to the next.
TEST(ParallelCheck, LineStatsOverManyBatchesMatchTheCheck) {
    const LotteryDefinition l = bundled("ca649");
    const DrawList draws = pricedDraws(l, 9, 4);
    std::mt19937 rng(4);
    LineList lines;
    for (int i = 0; i < 300000; ++i) lines.append(randomLine(l, rng));
    const Reference ref = sequentialCheck(l, draws, 4, lines);
    LineStatsCheck stats(l, draws, 4, 2);
    for (const Line& line : lines) stats.add(line);
    stats.finish();
    expectSameResults(stats.results(), ref.results);

    // Handed over in spans that straddle the batches.
    const std::vector<Line> all = lines.toVector();
    LineStatsCheck spans(l, draws, 4, 2);
    for (size_t at = 0; at < all.size(); at += 70001)
        spans.add(std::span<const Line>(all).subspan(at, std::min<size_t>(70001, all.size() - at)));
    spans.finish();
    expectSameResults(spans.results(), ref.results);
}

// Ended between draws, a check's per-line wins are those of the draws checked.
TEST(ParallelCheck, PerLineWinsFollowTheDrawsChecked) {
    const LotteryDefinition l = bundled("ca649");
    const DrawList draws = pricedDraws(l, 3, 40);
    std::mt19937 rng(8);
    LineList lines;
    for (int i = 0; i < 2000; ++i) lines.append(randomLine(l, rng));
    std::vector<LineWins> wins;
    LineCheck check(l, draws, 40, lines, &wins, 2);
    auto expectWinsOfTheDrawsChecked = [&] {
        std::int64_t perLine = 0, perCategory = 0;
        for (const LineWins& w : wins) perLine += w.wins;
        for (int c : check.results().categoryCount) perCategory += c;
        EXPECT_EQ(perLine, perCategory);
    };
    for (int step = 1; step <= 3; ++step) ASSERT_TRUE(check.step());
    check.settleLineWins();
    EXPECT_EQ(check.results().drawsChecked, 3);
    expectWinsOfTheDrawsChecked();
    // The check goes on from there, and at its end needs nothing settled.
    check.run();
    EXPECT_EQ(check.results().drawsChecked, 40);
    expectWinsOfTheDrawsChecked();
    const std::vector<LineWins> atEnd = wins;
    check.settleLineWins();
    for (size_t i = 0; i < wins.size(); ++i) ASSERT_EQ(wins[i].wins, atEnd[i].wins);
}

}  // namespace
}  // namespace sorvanta
