#include "core/predict/backtest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <set>

#include "core/engine/test_order.h"
#include "core/lines/line_check.h"
#include "core/session/bundled_lotteries.h"
#include "predict_fixtures.h"
#include "support/real_data.h"

namespace sorvanta {
namespace {

using testing::PredictWorld;

// The lines a check of `lines` against `draw` alone finds, by category, and their value.
void expectTallyMatchesCheck(const LotteryDefinition& lot, const LineList& lines,
                             const DrawRecord& draw, const BacktestTally& tally) {
    const DrawList one{draw};
    LineCheck check(lot, one, 1, lines, nullptr, 1);
    check.run();
    const CheckResults& r = check.results();
    double value = 0;
    for (int c = 0; c < kCheckCategoryCount; ++c) {
        EXPECT_EQ(tally.hits[static_cast<size_t>(c)], r.categoryCount[static_cast<size_t>(c)]) << c;
        value += r.categoryValue[static_cast<size_t>(c)];
    }
    EXPECT_DOUBLE_EQ(tally.won, value);
    EXPECT_EQ(tally.lines, lines.count());
}

TEST(Backtest, HotColdOnASmallLotteryEqualsABruteForceReplay) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6);
    const PredictWorld w(lot, testing::predictDraws(lot, 40, 13));
    BacktestSettings s;
    s.method = BacktestMethod::HotCold;
    s.status = PassKind::Cold;
    s.draws = 3;
    s.threads = 2;
    const BacktestReport report = runBacktest(lot, w.catalogue, w.draws, s);
    ASSERT_EQ(report.draws.size(), 3u);
    EXPECT_EQ(report.draws.front().position, 3);  // oldest tested draw first
    for (const BacktestDraw& d : report.draws) {
        ASSERT_TRUE(d.played);
        const int j = d.position - 1;
        // The history before the draw, and its cold filters, from scratch.
        const DrawList before(w.draws.begin() + j + 1, w.draws.end());
        const PredictWorld past(lot, before);
        FilterSet set;
        const int g = selectStatusGroups(
            set, statusGroups(past.catalogue, past.history(), 0, PassKind::Cold));
        const PassChoice p = acceptMostSuccessful(
            jackpotsWon(past.catalogue, past.history(), 0, PassKind::Cold, 100), 3, g);
        set.failTolerance = p.failTolerance;
        set.passCountAllowed = p.passCountAllowed;
        prepareTests(set, past.catalogue, before, static_cast<int>(before.size()));
        std::array<std::int64_t, 7> byCorrect{};
        std::int64_t lines = 0;
        std::uint64_t drawn = 0;
        for (int i = 0; i < 6; ++i)
            drawn |= std::uint64_t{1} << w.draws[static_cast<size_t>(j)].numbers[i];
        testing::forEachCombination(25, 6, [&](const std::uint8_t* x) {
            std::copy(x, x + 6, set.currentLine.begin());
            if (!lineAccepted(set, set.activeCategoryCount())) return;
            ++lines;
            std::uint64_t m = 0;
            for (int i = 0; i < 6; ++i) m |= std::uint64_t{1} << x[i];
            ++byCorrect[static_cast<size_t>(std::popcount(m & drawn))];
        });
        EXPECT_EQ(d.method.lines, lines);
        EXPECT_EQ(d.random.lines, lines);
        std::array<std::int64_t, 7> hitByCorrect{};
        for (int c = 0; c < kCheckCategoryCount; ++c)
            hitByCorrect[static_cast<size_t>(checkCategories()[static_cast<size_t>(c)].correct)] +=
                d.method.hits[static_cast<size_t>(c)];
        for (int n = 0; n <= 6; ++n) {
            if (categoryPays(lot.prizeFlags, checkCategoryIndex(n, 0))) {
                EXPECT_EQ(hitByCorrect[static_cast<size_t>(n)], byCorrect[static_cast<size_t>(n)])
                    << n;
            }
        }
    }
    BacktestTally sum;
    for (const BacktestDraw& d : report.draws) sum.add(d.method);
    EXPECT_EQ(sum.lines, report.methodTotal.lines);
    EXPECT_EQ(sum.hits, report.methodTotal.hits);
}

TEST(Backtest, RandomLinesAreDistinctSeededAndValid) {
    const LotteryDefinition lot = testing::makeLottery("t525", "Test", 25, 5, 1, true, 10);
    const LineList a = randomLines(lot, 500, 7), b = randomLines(lot, 500, 7);
    ASSERT_EQ(a.count(), 500);
    EXPECT_EQ(a.toVector(), b.toVector());
    std::set<std::uint64_t> seen;
    for (const Line& l : a) {
        seen.insert(l.mask());
        for (int i = 1; i < 5; ++i) EXPECT_LT(l.numbers[i - 1], l.numbers[i]);
        EXPECT_EQ(l.numbers[5], 0);
        EXPECT_GE(l.bonus[0], 1);
        EXPECT_LE(l.bonus[0], 10);
    }
    EXPECT_EQ(seen.size(), 500u);
    EXPECT_EQ(randomLines(lot, 1'000'000, 1).count(), lot.totalLines());
    // More than half of all lines (drawn by the lines left out): distinct, the
    // number asked for, different for another seed, the same for the same one.
    const std::int64_t most = lot.totalLines() * 3 / 4;
    const LineList c = randomLines(lot, most, 5);
    ASSERT_EQ(c.count(), most);
    std::set<std::uint64_t> many;
    for (const Line& l : c) many.insert(l.mask());
    EXPECT_EQ(static_cast<std::int64_t>(many.size()), most);
    EXPECT_EQ(c.toVector(), randomLines(lot, most, 5).toVector());
    EXPECT_NE(c.toVector(), randomLines(lot, most, 6).toVector());
}

TEST(Backtest, TooShortHistoriesAreNotPlayed) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6);
    const PredictWorld w(lot, testing::predictDraws(lot, 12, 4));
    BacktestSettings s;
    s.method = BacktestMethod::OneClick;
    s.draws = 4;
    s.threads = 2;
    const BacktestReport r = runBacktest(lot, w.catalogue, w.draws, s);
    ASSERT_EQ(r.draws.size(), 4u);
    EXPECT_FALSE(r.draws[0].played);  // 8 earlier draws
    EXPECT_EQ(r.draws[0].note, "Only 8 earlier draws");
    EXPECT_FALSE(r.draws[1].played);
    EXPECT_EQ(r.drawsPlayed, (r.draws[2].played ? 1 : 0) + (r.draws[3].played ? 1 : 0));
}

TEST(Backtest, RandomLinesRepeatWithEveryStandardLibrary) {
    // Values of the Mersenne Twister's own sequence, not of a library's
    // distribution: a seed gives these lines wherever the program is built.
    const LotteryDefinition lot = testing::makeLottery("t525", "Test", 25, 5, 1, true, 10);
    std::vector<std::string> texts;
    for (const Line& l : randomLines(lot, 3, 7)) {
        std::string t;
        for (int i = 0; i < 5; ++i) t += std::to_string(l.numbers[i]) + " ";
        texts.push_back(t + "+ " + std::to_string(l.bonus[0]));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"2 6 16 20 24 + 8", "8 13 15 17 25 + 2",
                                               "3 5 9 11 16 + 3"}));
}

TEST(Backtest, PositionsGiveTheSameDrawsAsTheWholeRun) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6);
    const PredictWorld w(lot, testing::predictDraws(lot, 20, 4));
    BacktestSettings s;
    s.method = BacktestMethod::HotCold;
    s.draws = 6;
    s.seed = 11;
    s.threads = 2;
    const BacktestReport whole = runBacktest(lot, w.catalogue, w.draws, s);
    ASSERT_EQ(whole.draws.size(), 6u);
    BacktestTally lines;
    for (const auto& [a, b] : {std::pair{4, 6}, std::pair{1, 3}}) {
        s.firstPosition = a;
        s.lastPosition = b;
        std::vector<int> streamed;
        const BacktestReport part =
            runBacktest(lot, w.catalogue, w.draws, s, {},
                        [&](const BacktestDraw& d) { streamed.push_back(d.position); });
        EXPECT_EQ(streamed, (std::vector<int>{b, b - 1, a}));
        for (const BacktestDraw& d : part.draws) {
            const BacktestDraw& same = whole.draws[static_cast<size_t>(6 - d.position)];
            EXPECT_EQ(same.position, d.position);
            EXPECT_EQ(same.method.hits, d.method.hits);
            EXPECT_EQ(same.random.hits, d.random.hits);
            EXPECT_EQ(same.random.lines, d.random.lines);
        }
        lines.add(part.methodTotal);
    }
    EXPECT_EQ(lines.lines, whole.methodTotal.lines);
    EXPECT_EQ(lines.hits, whole.methodTotal.hits);
    s.firstPosition = 19;  // past the oldest draw: only what there is
    s.lastPosition = 40;
    EXPECT_EQ(runBacktest(lot, w.catalogue, w.draws, s).draws.size(), 2u);
}

void expectSameTally(const BacktestTally& a, const BacktestTally& b) {
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_DOUBLE_EQ(a.won, b.won);
    EXPECT_EQ(a.unvaluedWins, b.unvaluedWins);
}

// Draws tested side by side give the report of one draw after the other: the
// same rows, streamed in the same order, and the same totals, for each method.
TEST(Backtest, DrawsTestedAtOnceGiveTheSequentialReport) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6, 1, true, 9);
    const PredictWorld w(lot, testing::predictDraws(lot, 40, 17));
    for (const BacktestMethod method :
         {BacktestMethod::OneClick, BacktestMethod::HotCold, BacktestMethod::WinningFilters}) {
        SCOPED_TRACE(backtestMethodName(method));
        BacktestSettings s;
        s.method = method;
        s.draws = 7;
        s.seed = 29;
        s.threads = 1;
        std::vector<int> inOrder, atOnceOrder;
        const BacktestReport one =
            runBacktest(lot, w.catalogue, w.draws, s, {},
                        [&](const BacktestDraw& d) { inOrder.push_back(d.position); });
        s.threads = 4;
        const BacktestReport many =
            runBacktest(lot, w.catalogue, w.draws, s, {},
                        [&](const BacktestDraw& d) { atOnceOrder.push_back(d.position); });
        EXPECT_EQ(inOrder, (std::vector<int>{7, 6, 5, 4, 3, 2, 1}));
        EXPECT_EQ(atOnceOrder, inOrder);
        ASSERT_EQ(one.draws.size(), many.draws.size());
        EXPECT_GT(one.drawsPlayed, 0);
        EXPECT_EQ(one.drawsPlayed, many.drawsPlayed);
        EXPECT_EQ(one.pricesRecorded, many.pricesRecorded);
        EXPECT_FALSE(many.stopped);
        for (size_t i = 0; i < one.draws.size(); ++i) {
            const BacktestDraw &a = one.draws[i], &b = many.draws[i];
            EXPECT_EQ(a.position, b.position);
            EXPECT_EQ(a.date, b.date);
            EXPECT_EQ(a.played, b.played);
            EXPECT_EQ(a.note, b.note);
            expectSameTally(a.method, b.method);
            expectSameTally(a.random, b.random);
        }
        expectSameTally(one.methodTotal, many.methodTotal);
        expectSameTally(one.randomTotal, many.randomTotal);
        EXPECT_EQ(backtestSummary(one, lot), backtestSummary(many, lot));
    }
}

// A stop while draws are under way side by side keeps the draws joined before
// it, in order, and says so.
TEST(Backtest, AStopAmongDrawsAtOnceKeepsTheDrawsBeforeIt) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6);
    const PredictWorld w(lot, testing::predictDraws(lot, 30, 6));
    BacktestSettings s;
    s.method = BacktestMethod::HotCold;
    s.draws = 12;
    s.threads = 4;
    std::atomic<bool> running{true};
    std::vector<int> streamed;
    const BacktestReport r = runBacktest(lot, w.catalogue, w.draws, s, Progress{&running, {}, {}},
                                         [&](const BacktestDraw& d) {
                                             streamed.push_back(d.position);
                                             if (streamed.size() == 2) running = false;
                                         });
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(streamed, (std::vector<int>{12, 11}));
    ASSERT_EQ(r.draws.size(), 2u);
    EXPECT_EQ(r.draws[1].position, 11);
}

TEST(Backtest, DemoLotteryFiguresEqualALineCheck) {
    const BundledLottery* demo = nullptr;
    for (const BundledLottery& b : bundledLotteries())
        if (std::strcmp(b.stem, kDemoLotteryStem) == 0) demo = &b;
    ASSERT_NE(demo, nullptr);
    const LotteryDefinition lot = bundledLotteryRecord(*demo);
    const PredictWorld w(lot, bundledLotteryHistory(*demo));
    // Hot and cold filters play millions of lines here; the small lottery above
    // replays them. The winning filter sets play a few dozen.
    for (BacktestMethod method : {BacktestMethod::WinningFilters}) {
        BacktestSettings s;
        s.method = method;
        s.draws = 2;
        s.seed = 3;
        s.threads = 2;
        const BacktestReport r = runBacktest(lot, w.catalogue, w.draws, s);
        ASSERT_EQ(r.draws.size(), 2u);
        EXPECT_TRUE(r.pricesRecorded);
        for (const BacktestDraw& d : r.draws) {
            const int j = d.position - 1;
            std::string note;
            const auto lines = linesOfMethod(s, lot, w.catalogue, w.history().without(j + 1), note);
            ASSERT_TRUE(lines);
            ASSERT_TRUE(d.played) << note;
            expectTallyMatchesCheck(lot, *lines, w.draws[static_cast<size_t>(j)], d.method);
            expectTallyMatchesCheck(
                lot, randomLines(lot, lines->count(), 3 + static_cast<unsigned>(j + 1)),
                w.draws[static_cast<size_t>(j)], d.random);
        }
    }
}

// One test per real lottery, each skipped on its own when its source file is missing.
class BacktestReal : public ::testing::TestWithParam<const char*> {};

TEST_P(BacktestReal, FiguresEqualALineCheck) {
    const std::string stem = GetParam();
    const auto real = testing::realLottery(stem);
    if (!real) GTEST_SKIP() << "real data missing: " << testing::missingRealSource(stem);
    const PredictWorld w(real->lottery, real->draws);
    BacktestSettings s;
    s.method = BacktestMethod::WinningFilters;
    s.draws = 4;
    s.threads = 2;
    const BacktestReport r = runBacktest(real->lottery, w.catalogue, w.draws, s);
    int played = 0;
    for (const BacktestDraw& d : r.draws) {
        if (!d.played) {
            EXPECT_FALSE(d.note.empty());
            continue;
        }
        ++played;
        const int j = d.position - 1;
        std::string note;
        const auto lines =
            linesOfMethod(s, real->lottery, w.catalogue, w.history().without(j + 1), note);
        ASSERT_TRUE(lines);
        expectTallyMatchesCheck(real->lottery, *lines, w.draws[static_cast<size_t>(j)], d.method);
    }
    EXPECT_GT(played, 0);
}

INSTANTIATE_TEST_SUITE_P(Lotteries, BacktestReal, ::testing::Values("uk659", "ca649"));

}  // namespace
}  // namespace sorvanta
