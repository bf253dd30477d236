#include "core/reduction/minimum_list.h"

#include <gtest/gtest.h>

#include "core/base/user_prompt.h"
#include "core/reduction/pair_runner.h"
#include "core/reduction/reduction_stats.h"
#include "reference_reduction.h"
#include "summary_check.h"
#include "support/scripted_prompt.h"
#include "test_lists.h"

namespace sorvanta {
namespace {

using testing::allLines;
using testing::makeLine;
using testing::randomLines;

MinimumListResult runFast(const std::vector<Line>& lines, MinimumListSettings s,
                          const MinimumListCallbacks& cb = {}) {
    LineList full;
    full.assign(lines);
    ScriptedPrompt prompt;
    auto run = MinimumListRun::prepare(full, s, &prompt);
    EXPECT_NE(run, nullptr);
    return run->execute(Progress{nullptr, cb.progress}, cb.countingStatistics);
}

// Brute-force checks of a finished minimum list: every line covered, and each
// recorded level's first lines cover at least its percentage.
void expectCoverage(const std::vector<Line>& full, const MinimumListResult& res, int k, int M) {
    for (const Line& x : full) {
        bool ok = false;
        for (const Line& y : res.minimumListCopy) ok = ok || reference::common(x, y, k) >= M;
        ASSERT_TRUE(ok) << "a line of the full list is not covered";
    }
    ASSERT_FALSE(res.levels.empty());
    EXPECT_EQ(res.levelIndex, static_cast<int>(res.levels.size()) - 1);
    EXPECT_DOUBLE_EQ(res.levels.back().percent, 100.0);
    for (size_t i = 0; i < res.levels.size(); ++i) {
        const auto& lv = res.levels[i];
        EXPECT_GE(lv.percent, kCoverageThresholds[i]);
        if (i > 0) {
            EXPECT_GT(lv.lineCount, res.levels[i - 1].lineCount);
        }
        std::int64_t covered = 0;
        for (const Line& x : full) {
            for (std::int64_t j = 0; j < lv.lineCount; ++j)
                if (reference::common(x, res.minimumListCopy[static_cast<size_t>(j)], k) >= M) {
                    ++covered;
                    break;
                }
        }
        EXPECT_GE(static_cast<double>(covered) * 100.0 / static_cast<double>(full.size()),
                  lv.percent - 1e-9);
    }
}

TEST(MinimumList, IdenticalToTheReferenceOnManyLists) {
    struct Case {
        int k, P, lines, M;  // lines 0: the full lottery
        OptimiseFor opt;
    } cases[] = {
        {6, 20, 500, 3, OptimiseFor::MinimumEntries}, {6, 20, 500, 3, OptimiseFor::MaximumReturns},
        {6, 24, 700, 2, OptimiseFor::MinimumEntries}, {6, 24, 700, 2, OptimiseFor::MaximumReturns},
        {6, 16, 400, 4, OptimiseFor::MinimumEntries}, {6, 16, 400, 4, OptimiseFor::MaximumReturns},
        {6, 12, 300, 5, OptimiseFor::MinimumEntries}, {6, 12, 300, 5, OptimiseFor::MaximumReturns},
        {5, 18, 500, 2, OptimiseFor::MinimumEntries}, {5, 18, 500, 3, OptimiseFor::MaximumReturns},
        {5, 14, 400, 4, OptimiseFor::MinimumEntries}, {6, 14, 0, 3, OptimiseFor::MinimumEntries},
        {5, 16, 0, 2, OptimiseFor::MaximumReturns},   {6, 30, 5000, 3, OptimiseFor::MinimumEntries},
    };
    unsigned listSeed = 100;
    for (const auto& c : cases) {
        for (int variant = 0; variant < (c.lines == 0 ? 1 : 3); ++variant) {
            const auto lines =
                c.lines == 0 ? allLines(c.k, c.P) : randomLines(c.lines, c.k, c.P, ++listSeed);
            const auto ref = reference::minimumList(lines, c.P, c.k, c.M, c.opt);
            for (int threads : {1, 2}) {
                SCOPED_TRACE(::testing::Message()
                             << c.k << "/" << c.P << " n=" << lines.size() << " M=" << c.M
                             << " opt=" << static_cast<int>(c.opt) << " threads=" << threads);
                MinimumListSettings s;
                s.ballsDrawn = c.k;
                s.highestNumber = c.P;
                s.numbersCorrect = c.M;
                s.optimiseFor = c.opt;
                s.threads = threads;
                const auto res = runFast(lines, s);
                EXPECT_EQ(res.minimumListCopy, ref.minimum);
                EXPECT_EQ(res.reducedList.toVector(), ref.minimum);  // build order
                EXPECT_EQ(res.levels, ref.levels);
                EXPECT_FALSE(res.stopped);
                EXPECT_EQ(res.fullList.toVector(), lines);
                EXPECT_EQ(res.stats, reference::stats(lines, ref.minimum, c.k));
                expectCoverage(lines, res, c.k, c.M);
                testing::expectSummaryHolds(lines, res.minimumListCopy, res.stats, c.k);
            }
        }
    }
}

TEST(MinimumList, MostFrequentNumbersTakeTheSmallerOnTies) {
    LineList l;
    l.assign(
        {makeLine({1, 2, 3, 4, 5, 9}), makeLine({2, 3, 4, 5, 8, 9}), makeLine({3, 4, 5, 7, 8, 9})});
    const auto f = mostFrequentNumbers(l, 6, 9);
    // counts: 3,4,5,9 three times; 2,8 twice; 1,7 once.
    EXPECT_EQ(f, (std::array<int, 6>{3, 4, 5, 9, 2, 8}));
}

TEST(MinimumList, OneRemainingLineIsKeptUnchanged) {
    // M = 4: the seed {1, 2, 3, 4} covers the first two lines; its two free places
    // cannot cover the third line, which then starts a line of its own and is
    // appended as it stands (bonus bytes included).
    const Line a = makeLine({1, 2, 3, 4, 5, 6});
    const Line b = makeLine({1, 2, 3, 4, 7, 8});
    Line c = makeLine({20, 21, 22, 23, 24, 25});
    c.bonus[0] = 3;
    MinimumListSettings s;
    s.highestNumber = 25;
    s.numbersCorrect = 4;
    const auto res = runFast({a, b, c}, s);
    ASSERT_EQ(res.minimumListCopy.size(), 2u);
    EXPECT_EQ(res.minimumListCopy[0], makeLine({1, 2, 3, 4, 24, 25}));
    EXPECT_EQ(res.minimumListCopy[1], c);
    ASSERT_EQ(res.levels.size(), 2u);
    EXPECT_NEAR(res.levels[0].percent, 200.0 / 3, 1e-9);
    EXPECT_EQ(res.levels[0].lineCount, 1);
    EXPECT_EQ(res.levels[1], (GuaranteeLevel{100.0, 2}));
}

TEST(MinimumList, ACandidateWithoutRemainingLinesTakesTheMostFrequentNumbers) {
    // One line covered by its own seed at M = 2 leaves nothing; the rest of the
    // candidate comes from the most frequent numbers not in it.
    const std::vector<Line> lines = {makeLine({1, 2, 3, 4, 5, 6}), makeLine({1, 2, 7, 8, 9, 10})};
    MinimumListSettings s;
    s.highestNumber = 10;
    s.numbersCorrect = 2;
    const auto res = runFast(lines, s);
    ASSERT_EQ(res.minimumListCopy.size(), 1u);
    // Seed {1, 2}; then 1, 2 are taken, the most frequent after them: 3, 4, 5, 6.
    EXPECT_EQ(res.minimumListCopy[0], makeLine({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(res.levels, (std::vector<GuaranteeLevel>{{100.0, 1}}));
    EXPECT_EQ(res.levelIndex, 0);
}

TEST(MinimumList, OutOfMemoryStartsNothing) {
    const auto lines = randomLines(50, 6, 60, 1);
    LineList full;
    full.assign(lines);
    ScriptedPrompt prompt;
    MinimumListSettings s;
    s.highestNumber = 60;
    s.numbersCorrect = 5;
    s.counterLimitBytes = 1 << 20;
    MinimumListReduction red;
    EXPECT_FALSE(red.start(full, s, {}, &prompt));
    EXPECT_FALSE(red.running());
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Out of memory."});
    EXPECT_EQ(full.toVector(), lines);
    // Without the limit, C(60, 5) + 1 counters fit.
    s.counterLimitBytes = 0;
    EXPECT_NE(MinimumListRun::prepare(full, s, &prompt), nullptr);
}

TEST(MinimumList, StopRightAfterTheStartLeavesNoLines) {
    const auto lines = randomLines(500, 6, 20, 2);
    LineList full;
    full.assign(lines);
    MinimumListSettings s;
    s.highestNumber = 20;
    auto run = MinimumListRun::prepare(full, s, nullptr);
    std::atomic<bool> running{false};
    const auto res = run->execute(Progress{&running});
    EXPECT_TRUE(res.stopped);
    EXPECT_EQ(res.levelIndex, -1);
    EXPECT_TRUE(res.reducedList.empty());
    EXPECT_EQ(res.fullList.toVector(), lines);
}

TEST(MinimumList, WorkerStopsMidwayKeepingCompleteLines) {
    const auto lines = allLines(6, 26);  // 230,230 lines
    LineList full;
    full.assign(lines);
    MinimumListReduction red;
    MinimumListSettings s;
    s.highestNumber = 26;
    s.numbersCorrect = 4;
    std::atomic<int> reports{0};
    MinimumListCallbacks cb;
    cb.progress = [&](int percent, std::int64_t found) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
        if (found >= 3) ++reports;
    };
    ASSERT_TRUE(red.start(full, s, cb, nullptr));
    while (reports.load() == 0 && red.running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    red.stop();
    red.wait();
    auto res = red.takeResult();
    EXPECT_TRUE(res.stopped);
    EXPECT_EQ(res.levelIndex, -1);
    EXPECT_GE(res.minimumListCopy.size(), 3u);
    EXPECT_EQ(res.fullList.count(), static_cast<std::int64_t>(lines.size()));
    // The lines built before Stop are the first lines of the full run.
    MinimumListSettings one = s;
    one.threads = 1;
    const auto complete = runFast(lines, one);
    for (size_t i = 0; i < res.minimumListCopy.size(); ++i)
        EXPECT_EQ(res.minimumListCopy[i], complete.minimumListCopy[i]);
}

TEST(MinimumList, AfterStopOnlyASmallStatisticsCountIsMade) {
    // Stop is given from the report of the n-th line, so that the run keeps
    // exactly n lines: 230,230 x 100 line comparisons are within the bound
    // after Stop, 230,230 x 200 are not. A Stop given once the search has
    // ended comes before the count: the list is complete, its figures are left
    // out. Unstopped, the count is always made.
    const auto lines = allLines(6, 26);
    const auto fullCount = static_cast<std::int64_t>(lines.size());
    static_assert(230230 * 100 <= kStoppedStatsWork && 230230 * 200 > kStoppedStatsWork);
    constexpr std::int64_t kAtTheEnd = -1;
    struct Case {
        std::int64_t stopAt;  // lines kept; 0: not stopped
        bool counted;
    };
    for (const Case c :
         {Case{100, true}, Case{200, false}, Case{kAtTheEnd, false}, Case{0, true}}) {
        SCOPED_TRACE(c.stopAt);
        LineList full;
        full.assign(lines);
        MinimumListSettings s;
        s.highestNumber = 26;
        s.numbersCorrect = 4;
        s.threads = 2;
        s.progressInterval = std::chrono::hours(1);  // a report after every line only
        auto run = MinimumListRun::prepare(full, s, nullptr);
        ASSERT_NE(run, nullptr);
        std::atomic<bool> running{true};
        MinimumListCallbacks cb;
        cb.progress = [&](int, std::int64_t found) {
            if (c.stopAt > 0 && found == c.stopAt) running = false;
        };
        cb.countingStatistics = [&] {
            if (c.stopAt == kAtTheEnd) running = false;
        };
        const auto res = run->execute(Progress{&running, cb.progress}, cb.countingStatistics);
        EXPECT_EQ(res.stopped, c.stopAt > 0);
        if (c.stopAt > 0) {
            ASSERT_EQ(res.reducedList.count(), c.stopAt);
            EXPECT_EQ(c.counted, fullCount * c.stopAt <= kStoppedStatsWork);
        } else {
            EXPECT_EQ(res.levelIndex, static_cast<int>(res.levels.size()) - 1);
            EXPECT_DOUBLE_EQ(res.levels.back().percent, 100.0);
            EXPECT_EQ(running.load(), c.stopAt == 0);
        }
        EXPECT_EQ(res.statsCounted, c.counted);
        if (c.counted) {
            PairRunner runner;
            EXPECT_EQ(res.stats,
                      computeReductionStats(res.fullList, res.reducedList, 6, 26, &runner));
            EXPECT_GT(res.stats.bestMatch[2] + res.stats.bestMatch[3] + res.stats.bestMatch[4], 0);
        } else {
            EXPECT_EQ(res.stats, ReductionStats{});
        }
    }
}

TEST(MinimumList, ChoosingAGuaranteeLevelKeepsTheFirstLines) {
    const auto lines = randomLines(3000, 6, 30, 12);
    MinimumListSettings s;
    s.highestNumber = 30;
    s.numbersCorrect = 3;
    auto res = runFast(lines, s);
    ASSERT_GE(res.levels.size(), 2u);
    LineList reduced;
    const auto stats =
        chooseGuaranteeLevel(res.minimumListCopy, res.levels, 0, res.fullList, reduced, 6, 30);
    const std::vector<Line> first(res.minimumListCopy.begin(),
                                  res.minimumListCopy.begin() + res.levels[0].lineCount);
    EXPECT_EQ(reduced.toVector(), first);
    EXPECT_EQ(stats, reference::stats(lines, first, 6));
}

}  // namespace
}  // namespace sorvanta
