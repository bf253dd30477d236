#include "core/reduction/standard_reduction.h"

#include <gtest/gtest.h>

#include <mutex>

#include "core/reduction/line_shuffle.h"
#include "core/reduction/reduction_stats.h"
#include "reference_reduction.h"
#include "summary_check.h"
#include "test_lists.h"

namespace sorvanta {
namespace {

using testing::makeLine;
using testing::randomLines;

StandardReductionResult runFast(const std::vector<Line>& lines, StandardReductionSettings s,
                                const StandardReductionCallbacks& cb = {}) {
    LineList full;
    full.assign(lines);
    std::atomic<bool> running{true};
    return runStandardReduction(full, s, cb, running);
}

// Checks a result by brute force: the statistics, and that every line of the full
// list is covered as the request asks.
void expectGuarantee(const std::vector<Line>& full, const std::vector<Line>& reduced,
                     const ReductionStats& stats, int k, int K, int M) {
    EXPECT_EQ(stats, reference::stats(full, reduced, k));
    for (const Line& x : full) {
        int more = 0, exact = 0;
        for (const Line& y : reduced) {
            const int c = reference::common(x, y, k);
            if (c > M) ++more;
            if (c == M) ++exact;
        }
        ASSERT_TRUE(more > 0 || exact >= K) << "a line of the full list is not covered";
    }
    testing::expectSummaryHolds(full, reduced, stats, k);
}

TEST(LineShuffle, MatchesTheStepByStepWalk) {
    for (int n : {1, 2, 3, 7, 250, 499, 500, 501, 1203}) {
        for (std::uint32_t seed : {1u, 99u}) {
            auto a = randomLines(n, 6, 49, static_cast<unsigned>(n));
            auto b = a;
            ReductionRandom ra(seed), rb(seed);
            for (int round = 0; round < 3; ++round) {
                shuffleLines(a, ra);
                reference::shuffle(b, rb);
            }
            EXPECT_EQ(a, b) << "n=" << n;
            auto sa = a;
            std::sort(sa.begin(), sa.end());
            EXPECT_EQ(sa, randomLines(n, 6, 49, static_cast<unsigned>(n)));  // a permutation
        }
    }
}

TEST(StandardReduction, IdenticalToTheReferenceOnManyListsAndSeeds) {
    struct Case {
        int k, P, lines, K, M;
        OptimiseFor opt;
        int passes;
    } cases[] = {
        {6, 20, 300, 1, 3, OptimiseFor::MinimumEntries, 12},
        {6, 24, 400, 1, 2, OptimiseFor::MinimumEntries, 7},
        {6, 18, 250, 1, 4, OptimiseFor::MinimumEntries, 9},
        {6, 14, 200, 1, 5, OptimiseFor::MinimumEntries, 5},
        {6, 20, 250, 2, 3, OptimiseFor::MinimumEntries, 5},
        {6, 22, 250, 3, 3, OptimiseFor::MinimumEntries, 4},
        {6, 20, 200, 1, 3, OptimiseFor::MaximumReturns, 6},
        {6, 20, 200, 2, 2, OptimiseFor::MaximumReturns, 3},
        {6, 13, 200, 2, 5, OptimiseFor::MinimumEntries, 3},
        {5, 16, 250, 1, 3, OptimiseFor::MinimumEntries, 10},
        {5, 16, 250, 2, 2, OptimiseFor::MinimumEntries, 4},
        {5, 14, 200, 1, 4, OptimiseFor::MaximumReturns, 5},
        {5, 12, 150, 5, 3, OptimiseFor::MinimumEntries, 3},
    };
    unsigned listSeed = 10;
    for (const auto& c : cases) {
        for (std::uint32_t seed : {3u, 4242u, 77u}) {
            const auto lines = randomLines(c.lines, c.k, c.P, ++listSeed);
            const auto ref =
                reference::standardReduction(lines, c.k, c.K, c.M, c.opt, c.passes, seed);
            for (int threads : {1, 2}) {
                StandardReductionSettings s;
                s.ballsDrawn = c.k;
                s.highestNumber = c.P;
                s.winningEntries = c.K;
                s.numbersCorrect = c.M;
                s.optimiseFor = c.opt;
                s.passes = c.passes;
                s.seed = seed;
                s.threads = threads;
                auto res = runFast(lines, s);
                SCOPED_TRACE(::testing::Message() << c.k << "/" << c.P << " K=" << c.K << " M="
                                                  << c.M << " opt=" << static_cast<int>(c.opt)
                                                  << " seed=" << seed << " threads=" << threads);
                EXPECT_EQ(res.reducedList.toVector(), ref.reduced);
                EXPECT_EQ(res.stats, ref.stats);
                EXPECT_EQ(res.fullList.toVector(), lines);
                EXPECT_EQ(res.passesCompleted, c.passes);
                EXPECT_FALSE(res.stopped);
                expectGuarantee(lines, ref.reduced, res.stats, c.k, c.K, c.M);
            }
        }
    }
}

TEST(StandardReduction, ProgressAtTheRateOfThePasses) {
    // 202 passes: every other pass shows its bars (D = 202 / 101 + 1 = 3 shows
    // every third; use 250 lines so a scan has 20 steps of 13 lines).
    const auto lines = randomLines(250, 6, 30, 5);
    StandardReductionSettings s;
    s.highestNumber = 30;
    s.passes = 202;
    s.seed = 9;
    s.threads = 1;
    std::vector<std::pair<ReductionBar, int>> events;
    int bests = 0;
    StandardReductionCallbacks cb;
    cb.progress = [&](ReductionBar b, int p) { events.push_back({b, p}); };
    cb.bestChanged = [&](std::int64_t size, const ReductionStats&) {
        ++bests;
        EXPECT_GT(size, 0);
    };
    auto res = runFast(lines, s, cb);
    int overall = 0, pass = 0, last = -1;
    for (auto [bar, p] : events) {
        if (bar == ReductionBar::Overall) {
            ++overall;
            EXPECT_GT(p, last);  // only rising values are shown
            last = p;
        } else {
            ++pass;
            EXPECT_GE(p, 0);
            EXPECT_LE(p, 100);
        }
    }
    // Passes shown: remaining = 201, 198, ..., 3 (remaining mod 3 = 0) = 67 passes;
    // a shown pass posts the overall bar only when its value rose since the last
    // value reached (shown or not).
    int expectedOverall = 0, highest = 0;
    for (int remaining = 202; remaining >= 1; --remaining) {
        const int value = (202 - (remaining - 1)) * 100 / 202;
        if (value > highest) {
            highest = value;
            if (remaining % 3 == 0) ++expectedOverall;
        }
    }
    EXPECT_EQ(overall, expectedOverall);
    // Each shown pass: 0, 19 steps of 13 lines (247 of 250), 100, then 0, 19 steps, 100.
    EXPECT_EQ(pass, 67 * 2 * (1 + 19 + 1));
    EXPECT_GE(bests, 1);
    EXPECT_EQ(res.passesCompleted, 202);
}

TEST(StandardReduction, StopBeforeTheFirstPassLeavesNoReducedList) {
    const auto lines = randomLines(100, 6, 20, 3);
    LineList full;
    full.assign(lines);
    std::atomic<bool> running{false};
    StandardReductionSettings s;
    s.highestNumber = 20;
    auto res = runStandardReduction(full, s, {}, running);
    EXPECT_TRUE(full.empty());
    EXPECT_TRUE(res.reducedList.empty());
    EXPECT_TRUE(res.stopped);
    EXPECT_EQ(res.fullList.toVector(), lines);
    EXPECT_EQ(reductionOutcome(res.fullList.count(), res.reducedList.count()),
              ReductionOutcome::NothingFound);
}

TEST(StandardReduction, StopInAShownPassKeepsTheCandidatesJudgedSoFar) {
    const auto lines = randomLines(2000, 6, 30, 4);
    LineList full;
    full.assign(lines);
    std::atomic<bool> running{true};
    StandardReductionSettings s;
    s.highestNumber = 30;
    s.passes = 100000;
    s.seed = 1;
    StandardReductionCallbacks cb;
    int events = 0;
    cb.progress = [&](ReductionBar, int) {
        if (++events == 300) running = false;
    };
    auto res = runStandardReduction(full, s, cb, running);
    EXPECT_TRUE(res.stopped);
    EXPECT_LT(res.passesCompleted, 100000);
    EXPECT_FALSE(res.reducedList.empty());
    EXPECT_EQ(res.fullList.toVector(), lines);
    expectGuarantee(lines, res.reducedList.toVector(), res.stats, 6, 1, 3);
}

TEST(StandardReduction, AListWithNoCoverIsNotReducible) {
    // Every pair of lines shares at most one number: nothing can be dropped with M = 2.
    const std::vector<Line> lines = {makeLine({1, 2, 3, 4, 5, 6}), makeLine({1, 7, 8, 9, 10, 11}),
                                     makeLine({2, 7, 12, 13, 14, 15}),
                                     makeLine({3, 8, 12, 16, 17, 18})};
    StandardReductionSettings s;
    s.highestNumber = 18;
    s.numbersCorrect = 2;
    s.passes = 10;
    s.seed = 5;
    auto res = runFast(lines, s);
    EXPECT_EQ(res.reducedList.count(), 4);
    EXPECT_EQ(reductionOutcome(res.fullList.count(), res.reducedList.count()),
              ReductionOutcome::CannotReduce);
}

TEST(StandardReduction, WorkerThreadRunsAndStops) {
    const auto lines = randomLines(3000, 6, 49, 8);
    StandardReduction red;
    LineList full;
    full.assign(lines);
    std::mutex mu;
    std::int64_t lastBest = 0;
    bool finished = false;
    StandardReductionSettings s;
    s.passes = 100000;
    s.seed = 2;
    StandardReductionCallbacks cb;
    cb.bestChanged = [&](std::int64_t size, const ReductionStats&) {
        std::lock_guard l(mu);
        lastBest = size;
    };
    red.start(full, s, cb, [&] { finished = true; });
    EXPECT_TRUE(full.empty());
    for (int i = 0; i < 2000; ++i) {
        {
            std::lock_guard l(mu);
            if (lastBest > 0) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    red.stop();
    red.wait();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(red.running());
    auto res = red.takeResult();
    EXPECT_TRUE(res.stopped);
    EXPECT_EQ(res.reducedList.count(), lastBest);
    EXPECT_EQ(res.fullList.count(), 3000);
}

TEST(StandardReduction, EmptyListFindsNothing) {
    StandardReductionSettings s;
    auto res = runFast({}, s);
    EXPECT_TRUE(res.reducedList.empty());
    EXPECT_TRUE(res.fullList.empty());
}

}  // namespace
}  // namespace sorvanta
