#include "core/lines/check_task.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <random>

#include "core/lines/line_stats_check.h"
#include "support/lottery_fixtures.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

LineList randomLines(const LotteryDefinition& lottery, int count, unsigned seed) {
    std::mt19937 random(seed);
    const int balls = lottery.ballsDrawn;
    LineList out;
    for (int i = 0; i < count; ++i) {
        LineValues v{};
        std::vector<int> all(static_cast<size_t>(lottery.highestNumber));
        std::iota(all.begin(), all.end(), 1);
        std::shuffle(all.begin(), all.end(), random);
        std::sort(all.begin(), all.begin() + balls);
        for (int k = 0; k < balls; ++k) v[static_cast<size_t>(k)] = all[static_cast<size_t>(k)];
        if (lottery.separateBonusSet) {
            v[6] = 1 + static_cast<int>(random() % static_cast<unsigned>(lottery.bonusSetSize));
            if (lottery.bonusBallsDrawn == 2) v[7] = v[6] % lottery.bonusSetSize + 1;
        }
        out.append(toLine(v));
    }
    return out;
}

void expectSameFigures(const CheckResults& a, const CheckResults& b) {
    EXPECT_EQ(a.categoryCount, b.categoryCount);
    EXPECT_EQ(a.categoryValue, b.categoryValue);
    EXPECT_EQ(a.unvaluedJackpots, b.unvaluedJackpots);
    EXPECT_EQ(a.winningDraws, b.winningDraws);
    EXPECT_EQ(a.drawsChecked, b.drawsChecked);
    EXPECT_EQ(a.linesChecked, b.linesChecked);
}

// The lines a build hands over one by one give the figures of a check of the
// whole list, across batches and lottery shapes.
TEST(LineStatsCheck, GivesTheFiguresOfACheckOfTheWholeList) {
    const LotteryDefinition shapes[] = {
        testing::makeLottery("a", "Main bonus", 49, 6, 1),
        testing::makeLottery("b", "Separate", 50, 5, 2, true, 12),
        testing::makeLottery("c", "Plain", 39, 5, 0),
    };
    for (const LotteryDefinition& lot : shapes) {
        SCOPED_TRACE(fieldText(lot.name));
        const DrawList draws = testing::makeDraws(lot, 40);
        const LineList lines = randomLines(lot, 150'000, 5);  // more than two batches
        const CheckReport whole = checkLinesNow(lot, draws, 30, lines, nullptr);
        LineStatsCheck stats(lot, draws, 30);
        for (const Line& l : lines) stats.add(l);
        stats.finish();
        expectSameFigures(stats.results(), whole.results);
        EXPECT_EQ(stats.results().entries.size(), whole.results.entries.size());
    }
}

TEST(CheckTask, RunsOneDrawAtATimeAndStopsBetweenDraws) {
    const LotteryDefinition lot = testing::makeLottery("a", "A", 49, 6, 1);
    const DrawList draws = testing::makeDraws(lot, 60);
    const LineList lines = randomLines(lot, 20'000, 9);
    ScriptedPrompt prompt;

    // To its end: the figures of checkLinesNow, the per-line wins, and a report
    // before each draw.
    {
        CheckTask task;
        std::vector<LineWins> wins;
        std::mutex m;
        std::condition_variable cv;
        bool finished = false;
        std::vector<std::int64_t> drawNumbers;
        TaskCallbacks cb;
        cb.progress = [&](int, std::int64_t n) { drawNumbers.push_back(n); };
        cb.finished = [&] {
            std::lock_guard lock(m);
            finished = true;
            cv.notify_all();
        };
        task.start(lot, draws, 50, lines, &wins, cb, 2);
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return finished; });
        lock.unlock();
        const CheckReport r = task.finish(&prompt);
        expectSameFigures(r.results, checkLinesNow(lot, draws, 50, lines, nullptr).results);
        EXPECT_FALSE(r.stopped);
        EXPECT_EQ(drawNumbers.front(), 1);
        EXPECT_EQ(drawNumbers.back(), 50);
        ASSERT_EQ(wins.size(), static_cast<size_t>(lines.count()));
        int total = 0;
        for (const LineWins& w : wins) total += w.wins;
        EXPECT_GT(total, 0);
    }
    // Stopped: the draws checked so far, and the report says so.
    {
        CheckTask task;
        std::mutex m;
        std::condition_variable cv;
        bool third = false;
        TaskCallbacks cb;
        // Stop from the report itself: a test thread woken later could find the
        // check already at its end on a busy machine.
        cb.progress = [&](int, std::int64_t n) {
            if (n == 3) {
                task.stop();
                std::lock_guard lock(m);
                third = true;
                cv.notify_all();
            }
        };
        std::vector<LineWins> wins;
        task.start(lot, draws, 60, lines, &wins, cb, 1);
        {
            std::unique_lock lock(m);
            cv.wait(lock, [&] { return third; });
        }
        const CheckReport r = task.finish(&prompt);
        EXPECT_TRUE(r.stopped);
        EXPECT_LT(r.draws(), 60);
        EXPECT_GE(r.draws(), 2);
        expectSameFigures(r.results, checkLinesNow(lot, draws, r.draws(), lines, nullptr).results);
        // The per-line wins are those of the draws checked too.
        std::int64_t perLine = 0, perCategory = 0;
        for (const LineWins& w : wins) perLine += w.wins;
        for (int c : r.results.categoryCount) perCategory += c;
        EXPECT_EQ(perLine, perCategory);
    }
}

TEST(CheckReport, NoWinningEntryIsReportedAndTheDrawOfAnEntryIsFound) {
    const LotteryDefinition lot = testing::makeLottery("a", "A", 49, 6, 0);
    const DrawList draws = testing::makeDraws(lot, 5);
    ScriptedPrompt prompt;
    LineList nothing;
    nothing.append(toLine({1, 2, 3, 4, 5, 6, 0, 0}));
    // A line that wins nothing in these draws.
    LineList lines;
    for (int a = 1; a <= 44; ++a) {
        LineList one;
        one.append(toLine({a, a + 1, a + 2, a + 3, a + 4, a + 5, 0, 0}));
        if (!checkLinesNow(lot, draws, 5, one, nullptr).hasWinningEntries()) {
            lines.append(one.front());
            break;
        }
    }
    ASSERT_EQ(lines.count(), 1);
    const CheckReport none = checkLinesNow(lot, draws, 5, lines, &prompt);
    EXPECT_FALSE(none.hasWinningEntries());
    EXPECT_TRUE(prompt.saw(kNoWinningLines));

    // Each past draw as a line wins in its own draw; the entry names that draw.
    LineList drawn;
    for (const DrawRecord& d : draws)
        drawn.append(toLine({d.numbers[0], d.numbers[1], d.numbers[2], d.numbers[3], d.numbers[4],
                             d.numbers[5], 0, 0}));
    const CheckReport r = checkLinesNow(lot, draws, 5, drawn, nullptr);
    ASSERT_TRUE(r.hasWinningEntries());
    for (const WinningEntry& e : r.results.entries)
        EXPECT_EQ(drawOfEntry(lot, draws, e.text), e.draw);
    EXPECT_EQ(drawOfEntry(lot, draws, "01/01/1990\t 1"), -1);
}

}  // namespace
}  // namespace sorvanta
