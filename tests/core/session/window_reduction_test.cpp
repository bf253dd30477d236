#include "core/session/window_reduction.h"

#include <gtest/gtest.h>

#include <future>

#include "../engine/engine_fixtures.h"
#include "../reduction/test_lists.h"
#include "core/reduction/reduction_stats.h"
#include "core/session/workspace.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

using testing::makeLine;
using testing::randomLines;

class WindowReductionTest : public ::testing::Test {
protected:
    WindowReductionTest() : ws_(fs_, prompt_) {
        testing::state(ws_).lottery = testing::engineLottery(30, 6);
    }
    void setLines(const std::vector<Line>& lines) {
        testing::state(ws_).filterSet.lines.assign(lines);
        testing::state(ws_).lineCount = static_cast<std::int64_t>(lines.size());
        testing::state(ws_).reductionState = 0;
    }
    // Runs `request` to its end (or until `stopAt` pass reports were made) and
    // finishes it as the window does.
    WindowReductionEnd run(WindowReduction& r, const ReductionRequest& request,
                           std::optional<std::uint32_t> seed = 5, int stopAt = -1) {
        std::promise<void> done;
        WindowReductionCallbacks cb;
        int reports = 0;
        cb.progress = [&](ReductionBar, int) {
            if (++reports == stopAt) r.stop();
        };
        cb.minimumProgress = [&](int, std::int64_t) {
            if (++reports == stopAt) r.stop();
        };
        cb.finished = [&] { done.set_value(); };
        EXPECT_TRUE(r.start(request, cb, seed, 2));
        EXPECT_EQ(ws_.filterSet().lines.count(), 0);  // the run has the lines
        done.get_future().wait();
        return r.finish();
    }
    std::vector<Line> current() const { return ws_.filterSet().lines.toVector(); }
    std::vector<Line> second() const { return ws_.secondSet().lines.toVector(); }

    MemoryFileSystem fs_;
    ScriptedPrompt prompt_;
    Workspace ws_;
};

TEST_F(WindowReductionTest, StandardReductionKeepsTheFullListForRestore) {
    const auto lines = randomLines(400, 6, 30, 3);
    setLines(lines);
    WindowReduction r(ws_);
    ReductionRequest request;
    request.winningEntries = 1;
    request.numbersCorrect = 3;
    request.passes = 20;
    const WindowReductionEnd end = run(r, request);
    ASSERT_EQ(end.outcome, ReductionOutcome::Reduced);
    EXPECT_FALSE(end.stopped);

    // The same lines as the engine's own run with the seed.
    LineList full;
    full.assign(lines);
    StandardReductionSettings s;
    s.highestNumber = 30;
    s.passes = 20;
    s.seed = 5;
    std::atomic<bool> running{true};
    const StandardReductionResult direct = runStandardReduction(full, s, {}, running);
    EXPECT_EQ(current(), direct.reducedList.toVector());
    EXPECT_EQ(second(), lines);
    EXPECT_EQ(ws_.lineCount(), direct.reducedList.count());
    EXPECT_EQ(ws_.reductionState(), 3);
    EXPECT_EQ(end.results.stats, direct.stats);
    EXPECT_EQ(end.results.fullCount, 400);
    EXPECT_EQ(end.results.reducedCount, direct.reducedList.count());
    EXPECT_FALSE(end.results.optimumResult);
    EXPECT_TRUE(r.resultsInForce());
    EXPECT_FALSE(r.guaranteeChoiceAvailable());
    EXPECT_FALSE(r.canReduce());  // reduced: Restore first

    testing::state(ws_).currentLineSetTitle = "Reduced picks";  // saved after the reduction
    ASSERT_TRUE(r.restore());
    EXPECT_EQ(ws_.currentLineSetTitle(), "");  // the full list is not that set
    EXPECT_EQ(current(), lines);
    EXPECT_TRUE(ws_.secondSet().lines.empty());
    EXPECT_EQ(ws_.lineCount(), 400);
    EXPECT_EQ(ws_.reductionState(), 0);
    EXPECT_FALSE(r.resultsInForce());
    EXPECT_FALSE(r.restore());

    // Again with other targets: two entries, maximum returns.
    request.winningEntries = 2;
    request.optimiseFor = OptimiseFor::MaximumReturns;
    request.passes = 4;
    const WindowReductionEnd again = run(r, request);
    EXPECT_EQ(again.outcome, ReductionOutcome::Reduced);
    EXPECT_EQ(again.results.stats,
              computeReductionStats(lines, current(), 6, 30, nullptr, StatsMethod::Compare));
    EXPECT_GE(again.results.stats.guaranteed[1], 2);  // two lines with three correct
}

TEST_F(WindowReductionTest, StopBeforeAnyListLeavesNoLinesAndRestoreBringsThemBack) {
    const auto lines = randomLines(300, 6, 30, 8);
    setLines(lines);
    WindowReduction r(ws_);
    ReductionRequest request;
    request.passes = 1000;
    // Stop at the first report: the 0 % of the first pass's first scan.
    const WindowReductionEnd end = run(r, request, 1, 1);
    EXPECT_EQ(end.outcome, ReductionOutcome::NothingFound);
    EXPECT_TRUE(end.stopped);
    EXPECT_TRUE(ws_.filterSet().lines.empty());
    EXPECT_EQ(ws_.lineCount(), 0);
    EXPECT_EQ(ws_.reductionState(), 3);
    EXPECT_EQ(second(), lines);
    EXPECT_FALSE(r.resultsInForce());
    ASSERT_TRUE(r.restore());
    EXPECT_EQ(current(), lines);
    EXPECT_EQ(ws_.lineCount(), 300);
}

TEST_F(WindowReductionTest, AListThatCannotBeReducedStaysAsItWas) {
    // No two lines share two numbers: with M = 2 every line must stay.
    const std::vector<Line> lines = {makeLine({1, 2, 3, 4, 5, 6}), makeLine({1, 7, 8, 9, 10, 11}),
                                     makeLine({2, 7, 12, 13, 14, 15})};
    setLines(lines);
    WindowReduction r(ws_);
    ReductionRequest request;
    request.numbersCorrect = 2;
    request.passes = 10;
    EXPECT_EQ(run(r, request).outcome, ReductionOutcome::CannotReduce);
    EXPECT_EQ(prompt_.texts(), (std::vector<std::string>{"This list cannot be reduced."}));
    EXPECT_EQ(current(), lines);
    EXPECT_EQ(second(), lines);
    EXPECT_EQ(ws_.reductionState(), 0);
    EXPECT_TRUE(r.canReduce());

    // A minimum list as long as the full list but made of other lines
    // ({1, 2, 3, 4, 5, 12} and {7, ..., 12}): the user keeps their own lines.
    const std::vector<Line> two = {makeLine({1, 2, 3, 4, 5, 6}), makeLine({7, 8, 9, 10, 11, 12})};
    setLines(two);
    request.mode = ReductionMode::Optimum;
    request.numbersCorrect = 5;
    EXPECT_EQ(run(r, request).outcome, ReductionOutcome::CannotReduce);
    EXPECT_EQ(current(), two);
    EXPECT_EQ(ws_.lineCount(), 2);
    EXPECT_EQ(ws_.reductionState(), 0);
}

TEST_F(WindowReductionTest, MinimumListLevelsAreChosenFromTheBuildOrder) {
    const auto lines = randomLines(600, 6, 30, 11);
    setLines(lines);
    WindowReduction r(ws_);
    ReductionRequest request;
    request.mode = ReductionMode::Optimum;
    request.numbersCorrect = 3;
    const WindowReductionEnd end = run(r, request);
    ASSERT_EQ(end.outcome, ReductionOutcome::Reduced);
    EXPECT_EQ(ws_.reductionState(), 3 + 6);

    // The engine's own run gives the same list and levels.
    LineList full;
    full.assign(lines);
    MinimumListSettings s;
    s.highestNumber = 30;
    auto direct = MinimumListRun::prepare(full, s, nullptr);
    std::atomic<bool> running{true};
    MinimumListResult m = direct->execute(Progress{&running});
    m.reducedList.sort();
    EXPECT_EQ(current(), m.reducedList.toVector());
    EXPECT_EQ(r.levels(), m.levels);
    ASSERT_GE(r.levels().size(), 2u);
    EXPECT_DOUBLE_EQ(r.levels().back().percent, 100.0);
    EXPECT_EQ(r.levelIndex(), static_cast<int>(r.levels().size()) - 1);
    EXPECT_EQ(end.results.level, r.levels().back());
    EXPECT_TRUE(r.guaranteeChoiceAvailable());

    // The first level: the first lines built, sorted.
    ASSERT_TRUE(r.chooseLevel(0));
    std::vector<Line> first(m.minimumListCopy.begin(),
                            m.minimumListCopy.begin() + r.levels()[0].lineCount);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(current(), first);
    EXPECT_EQ(ws_.lineCount(), r.levels()[0].lineCount);
    EXPECT_EQ(r.levelIndex(), 0);
    EXPECT_EQ(r.results().reducedCount, r.levels()[0].lineCount);
    EXPECT_EQ(r.results().stats,
              computeReductionStats(lines, first, 6, 30, nullptr, StatsMethod::Compare));
    EXPECT_FALSE(r.chooseLevel(static_cast<int>(r.levels().size())));

    // Lines loaded over the reduced list end the choice.
    testing::state(ws_).reductionState = 0;
    EXPECT_FALSE(r.resultsInForce());
    EXPECT_FALSE(r.chooseLevel(1));
    testing::state(ws_).reductionState = 9;
    ASSERT_TRUE(r.restore());
    EXPECT_EQ(current(), lines);
    EXPECT_TRUE(r.levels().empty());
}

TEST_F(WindowReductionTest, AStoppedMinimumListOffersTheLevelsItReached) {
    const auto lines = randomLines(3000, 6, 30, 2);
    setLines(lines);
    WindowReduction r(ws_);
    ReductionRequest request;
    request.mode = ReductionMode::Optimum;
    request.numbersCorrect = 3;
    // Stop after the tenth new line.
    const WindowReductionEnd end = run(r, request, std::nullopt, 10);
    ASSERT_EQ(end.outcome, ReductionOutcome::Reduced);
    EXPECT_TRUE(end.stopped);
    EXPECT_EQ(r.levelIndex(), -1);
    EXPECT_FALSE(end.results.level.has_value());
    EXPECT_EQ(second(), lines);
    ASSERT_FALSE(r.levels().empty());  // ten lines cover half of these lines
    EXPECT_LT(r.levels().back().percent, 100.0);
    EXPECT_TRUE(r.guaranteeChoiceAvailable());
    ASSERT_TRUE(r.chooseLevel(0));
    EXPECT_EQ(ws_.lineCount(), r.levels()[0].lineCount);
}

TEST_F(WindowReductionTest, NothingStartsWithoutTwoLinesOrOnAReducedList) {
    WindowReduction r(ws_);
    ReductionRequest request;
    setLines({makeLine({1, 2, 3, 4, 5, 6})});
    EXPECT_FALSE(r.canReduce());
    EXPECT_FALSE(r.start(request, {}));
    setLines(randomLines(10, 6, 30, 1));
    testing::state(ws_).reductionState = 3;
    EXPECT_FALSE(r.start(request, {}));
    testing::state(ws_).reductionState = 0;
    request.numbersCorrect = 6;  // not a target
    EXPECT_FALSE(r.start(request, {}));
    EXPECT_EQ(ws_.filterSet().lines.count(), 10);
}

}  // namespace
}  // namespace sorvanta

namespace sorvanta {
namespace {

class WindowImprovementTest : public WindowReductionTest {
protected:
    WindowImprovementEnd improve(WindowReduction& r, ImprovementRequest request,
                                 bool stopAtFirstReport = false) {
        std::promise<void> done;
        WindowImprovementCallbacks cb;
        cb.progress = [&](int, std::int64_t) {
            if (stopAtFirstReport) r.stop();
        };
        cb.finished = [&] { done.set_value(); };
        EXPECT_TRUE(r.startImprovement(request, cb));
        EXPECT_TRUE(r.improving());
        EXPECT_FALSE(r.canReduce());
        EXPECT_FALSE(r.restore());  // the run holds the full list
        done.get_future().wait();
        return r.finishImprovement();
    }
};

TEST_F(WindowImprovementTest, ImprovedListBecomesTheCurrentLinesWithRestore) {
    const auto lines = randomLines(800, 6, 24, 4);
    setLines(lines);
    WindowReduction r(ws_);
    EXPECT_FALSE(r.improvementAvailable());  // nothing reduced yet
    ReductionRequest request;
    request.mode = ReductionMode::Optimum;
    request.numbersCorrect = 3;
    ASSERT_EQ(run(r, request).outcome, ReductionOutcome::Reduced);
    const std::vector<Line> minimum = current();
    ASSERT_TRUE(r.improvementAvailable());
    ASSERT_FALSE(r.levels().empty());

    ImprovementRequest ask;
    ask.time = std::chrono::milliseconds(0);
    ask.steps = 60;
    ask.seed = 21;
    const WindowImprovementEnd end = improve(r, ask);
    ASSERT_TRUE(end.improved);
    EXPECT_EQ(end.startSize, static_cast<std::int64_t>(minimum.size()));
    EXPECT_LT(end.size, end.startSize);
    EXPECT_EQ(end.seed, 21u);
    EXPECT_TRUE(end.check.holds());
    EXPECT_EQ(end.check.linesChecked, 800);

    // The same as the engine's own run with that seed and budget.
    LineList full;
    full.assign(lines);
    CoveringSettings s;
    s.highestNumber = 30;
    s.numbersCorrect = 3;
    s.seed = 21;
    s.stepBudget = 60;
    std::atomic<bool> running{true};
    const CoveringResult direct = improveCovering(full, minimum, s, Progress{&running});
    EXPECT_EQ(current(), direct.lines);
    EXPECT_EQ(second(), lines);
    EXPECT_EQ(ws_.lineCount(), end.size);
    EXPECT_EQ(r.results().reducedCount, end.size);
    EXPECT_EQ(r.results().stats,
              computeReductionStats(lines, direct.lines, 6, 24, nullptr, StatsMethod::Compare));
    EXPECT_TRUE(r.resultsInForce());
    // The levels described the minimum list: no choice of them any more.
    EXPECT_TRUE(r.levels().empty());
    EXPECT_FALSE(r.guaranteeChoiceAvailable());
    EXPECT_FALSE(r.results().level.has_value());
    EXPECT_TRUE(r.improvementAvailable());  // again, from the improved list

    ASSERT_TRUE(r.restore());
    EXPECT_EQ(current(), lines);
    EXPECT_FALSE(r.improvementAvailable());
}

TEST_F(WindowImprovementTest, StopKeepsAValidListAndOnlyCompleteCoveringsAreImproved) {
    const auto lines = randomLines(1500, 6, 28, 6);
    setLines(lines);
    WindowReduction r(ws_);
    ReductionRequest request;
    request.mode = ReductionMode::Optimum;
    request.numbersCorrect = 3;
    ASSERT_EQ(run(r, request).outcome, ReductionOutcome::Reduced);
    const std::vector<Line> minimum = current();

    ImprovementRequest noBudget;
    noBudget.time = std::chrono::milliseconds(0);
    EXPECT_FALSE(r.startImprovement(noBudget, {}));

    ImprovementRequest ask;
    ask.time = std::chrono::milliseconds(0);
    ask.steps = 1000000;  // only Stop ends it
    ask.seed = 3;
    const WindowImprovementEnd end = improve(r, ask, true);
    EXPECT_TRUE(end.stopped);
    EXPECT_LE(end.size, end.startSize);
    LineList full;
    full.assign(lines);
    EXPECT_TRUE(checkCovering(full, current(), 3, 1).holds());
    EXPECT_EQ(second(), lines);
    if (!end.improved) {
        EXPECT_EQ(current(), minimum);
    }

    // A kept level below 100 % covers only part of the list: nothing to improve.
    ASSERT_TRUE(r.restore());
    ASSERT_EQ(run(r, request).outcome, ReductionOutcome::Reduced);
    ASSERT_TRUE(r.chooseLevel(0));
    EXPECT_FALSE(r.improvementAvailable());
    // A standard reduction with K = 1 covers the list with M numbers too.
    ASSERT_TRUE(r.restore());
    ReductionRequest standard;
    standard.numbersCorrect = 3;
    standard.passes = 3;
    ASSERT_EQ(run(r, standard).outcome, ReductionOutcome::Reduced);
    EXPECT_TRUE(r.improvementAvailable());
    ASSERT_TRUE(r.restore());
    standard.winningEntries = 2;
    ASSERT_EQ(run(r, standard).outcome, ReductionOutcome::Reduced);
    EXPECT_FALSE(r.improvementAvailable());
}

// "Only lines of the full list": after a standard reduction (its lines are
// lines of the list) the shorter list is made of lines of the list too.
TEST_F(WindowImprovementTest, LinesOnlyFromTheFullList) {
    const auto lines = randomLines(700, 6, 24, 9);
    setLines(lines);
    WindowReduction r(ws_);
    ReductionRequest standard;
    standard.numbersCorrect = 3;
    standard.passes = 2;
    ASSERT_EQ(run(r, standard).outcome, ReductionOutcome::Reduced);
    const std::vector<Line> reduced = current();
    ImprovementRequest ask;
    ask.time = std::chrono::milliseconds(0);
    ask.steps = 150;
    ask.seed = 2;
    ask.linesFromList = true;
    const WindowImprovementEnd end = improve(r, ask);
    ASSERT_TRUE(end.improved);
    EXPECT_TRUE(end.check.holds());
    EXPECT_LT(end.size, static_cast<std::int64_t>(reduced.size()));
    for (const Line& l : current())
        EXPECT_TRUE(std::binary_search(lines.begin(), lines.end(), l)) << "not a line of the list";
}

}  // namespace
}  // namespace sorvanta
