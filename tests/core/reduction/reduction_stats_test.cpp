#include "core/reduction/reduction_stats.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/reduction/line_shuffle.h"
#include "core/reduction/pair_runner.h"
#include "reference_reduction.h"
#include "test_lists.h"

namespace sorvanta {
namespace {

using testing::makeLine;
using testing::randomLines;

TEST(CoveredBy, OneLineWithMoreOrNLinesWithExactlyM) {
    const std::vector<Line> r = {makeLine({1, 2, 3, 10, 11, 12}), makeLine({1, 2, 20, 21, 22, 23}),
                                 makeLine({1, 2, 30, 31, 32, 33})};
    const Line x = makeLine({1, 2, 3, 4, 5, 6});
    struct Case {
        int m, n;
        bool covered;
    } cases[] = {
        {2, 1, true},                 // a line shares 3 > 2
        {3, 1, true},                 // the first line shares exactly 3
        {3, 2, false},                // only one line shares 3, none more
        {4, 1, false}, {1, 5, true},  // more than 1 in common with every line
    };
    for (const auto& c : cases)
        EXPECT_EQ(coveredBy(r, x, c.m, c.n), c.covered) << c.m << "," << c.n;
    const std::vector<Line> twoPairs = {makeLine({1, 2, 40, 41, 42, 43}),
                                        makeLine({3, 4, 44, 45, 46, 47})};
    EXPECT_TRUE(coveredBy(twoPairs, x, 2, 2));
    EXPECT_FALSE(coveredBy(twoPairs, x, 2, 3));
    EXPECT_FALSE(coveredBy({}, x, 2, 1));
}

TEST(ReductionStats, FastCountsEqualBruteForce) {
    struct Shape {
        int k, P, full, reduced;
    } shapes[] = {{6, 20, 400, 30},  {6, 16, 300, 250}, {5, 15, 250, 40},
                  {6, 49, 600, 200}, {5, 35, 500, 300}, {6, 10, 150, 150}};
    PairRunner two(2);
    StatsScratch scratch;  // reused by every shape and trial: must come back empty
    unsigned seed = 1;
    for (const auto& sh : shapes) {
        for (int trial = 0; trial < 3; ++trial, ++seed) {
            const auto full = randomLines(sh.full, sh.k, sh.P, seed);
            auto reduced = randomLines(sh.reduced, sh.k, sh.P, seed + 1000);
            const ReductionStats expected = reference::stats(full, reduced, sh.k);
            for (auto method : {StatsMethod::Compare, StatsMethod::Subsets, StatsMethod::Auto}) {
                EXPECT_EQ(computeReductionStats(full, reduced, sh.k, sh.P, nullptr, method),
                          expected)
                    << sh.k << "/" << sh.P << " trial " << trial;
                EXPECT_EQ(computeReductionStats(full, reduced, sh.k, sh.P, &two, method), expected);
                EXPECT_EQ(computeReductionStats(full, reduced, sh.k, sh.P, &two, method, &scratch),
                          expected);
            }
            // Order of the full list does not matter.
            auto shuffled = full;
            ReductionRandom random(seed);
            shuffleLines(shuffled, random);
            EXPECT_EQ(computeReductionStats(shuffled, reduced, sh.k, sh.P, &two), expected);
        }
    }
}

TEST(ReductionStats, TicksOnTheCallingThreadLeaveTheFiguresAlone) {
    // 300,000 lines: 4 ticks of 65,536 lines alone, 2 per half (150,000 lines) with
    // a helper, whichever way the counts are made.
    const auto full = randomLines(300000, 6, 40, 4);
    const auto reduced = randomLines(900, 6, 40, 5);
    const ReductionStats expected = computeReductionStats(full, reduced, 6, 40);
    PairRunner one(1), two(2);
    for (auto method : {StatsMethod::Compare, StatsMethod::Subsets}) {
        for (PairRunner* runner : {&one, &two}) {
            const auto caller = std::this_thread::get_id();
            int ticks = 0;
            bool elsewhere = false;
            const std::function<void()> tick = [&] {
                ++ticks;
                elsewhere = elsewhere || std::this_thread::get_id() != caller;
            };
            EXPECT_EQ(computeReductionStats(full, reduced, 6, 40, runner, method, nullptr, &tick),
                      expected);
            EXPECT_EQ(ticks, runner->parallel() ? 2 : 4);
            EXPECT_FALSE(elsewhere);
        }
    }
}

// The count split over threads of its own, and a count with a stop flag that
// stays set, give the figures of the plain count; a cleared flag ends it early.
TEST(ReductionStats, SlicedAndStoppableCountsKeepTheFigures) {
    const auto full = randomLines(300000, 6, 40, 4);
    LineList fl;
    fl.assign(full);
    for (int reducedCount : {300, 900}) {  // compared with each line; subset counters
        const auto reduced = randomLines(reducedCount, 6, 40, 5);
        LineList rl;
        rl.assign(reduced);
        const ReductionStats expected = computeReductionStats(full, reduced, 6, 40);
        PairRunner two(2);
        for (int threads : {3, 5, 8})
            EXPECT_EQ(computeReductionStats(fl, rl, 6, 40, &two, threads), expected) << threads;
        std::atomic<bool> running{true};
        EXPECT_EQ(computeReductionStats(full, reduced, 6, 40, &two, StatsMethod::Auto, nullptr,
                                        nullptr, &running),
                  expected);
        running = false;
        const ReductionStats cut = computeReductionStats(
            full, reduced, 6, 40, &two, StatsMethod::Auto, nullptr, nullptr, &running);
        std::int64_t counted = 0;
        for (auto b : cut.bestMatch) counted += b;
        EXPECT_LE(counted, 2 * 4096) << reducedCount;
    }
}

TEST(ReductionStats, WorstServedLineIsOneRealLine) {
    // x1 has 1 line with 3 in common and 5 with 2; x2 has 2 with 3 and 3 with 2.
    // The worst-served line is x1 (fewer at 3): its counts, not a mixture.
    const Line x1 = makeLine({1, 2, 3, 4, 5, 6});
    const Line x2 = makeLine({11, 12, 13, 14, 15, 16});
    std::vector<Line> r = {makeLine({1, 2, 3, 30, 31, 32}),    makeLine({1, 4, 33, 34, 35, 36}),
                           makeLine({2, 5, 37, 38, 39, 40}),   makeLine({3, 6, 41, 42, 43, 44}),
                           makeLine({4, 5, 45, 46, 47, 48}),   makeLine({5, 6, 49, 50, 51, 52}),
                           makeLine({11, 12, 13, 53, 54, 55}), makeLine({14, 15, 16, 56, 57, 58}),
                           makeLine({11, 14, 17, 18, 19, 20}), makeLine({12, 15, 21, 22, 23, 24}),
                           makeLine({13, 16, 25, 26, 27, 28})};
    for (const auto& full : {std::vector<Line>{x1, x2}, std::vector<Line>{x2, x1}}) {
        const ReductionStats s = computeReductionStats(full, r, 6, 58);
        EXPECT_EQ(s.guaranteed[1], 1);  // 3 correct
        EXPECT_EQ(s.guaranteed[0], 5);  // 2 correct
        EXPECT_EQ(s.bestMatch[1], 2);
        EXPECT_EQ(s.mostEntries[1], 2);
        EXPECT_EQ(s.mostEntries[0], 5);
    }
}

TEST(ReductionStats, LineListOverloadAndEmptyReducedList) {
    const auto full = randomLines(200, 6, 25, 7);
    const auto reduced = randomLines(20, 6, 25, 8);
    LineList fl, rl;
    fl.assign(full);
    rl.assign(reduced);
    EXPECT_EQ(computeReductionStats(fl, rl, 6, 25), reference::stats(full, reduced, 6));
    EXPECT_EQ(computeReductionStats(full, {}, 6, 25), ReductionStats{});
}

}  // namespace
}  // namespace sorvanta
