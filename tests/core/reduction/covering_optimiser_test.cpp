#include "core/reduction/covering_optimiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/reduction/covering_check.h"
#include "core/reduction/minimum_list.h"
#include "reference_reduction.h"
#include "test_lists.h"

namespace sorvanta {
namespace {

using testing::allLines;
using testing::makeLine;
using testing::randomLines;

LineList listOf(const std::vector<Line>& lines) {
    LineList l;
    l.assign(lines);
    return l;
}

std::vector<Line> minimumListOf(const std::vector<Line>& lines, int k, int P, int M) {
    LineList full = listOf(lines);
    MinimumListSettings s;
    s.ballsDrawn = k;
    s.highestNumber = P;
    s.numbersCorrect = M;
    s.threads = 1;
    auto run = MinimumListRun::prepare(full, s, nullptr);
    EXPECT_NE(run, nullptr);
    std::atomic<bool> running{true};
    return run->execute(Progress{&running}).minimumListCopy;
}

// Every line of `lines` shares at least M numbers with a line of `covering`,
// walked line by line with the tests' own comparison.
::testing::AssertionResult coversEveryLine(const std::vector<Line>& lines,
                                           const std::vector<Line>& covering, int k, int M) {
    for (const Line& x : lines) {
        bool ok = false;
        for (const Line& y : covering) ok = ok || reference::common(x, y, k) >= M;
        if (!ok)
            return ::testing::AssertionFailure()
                   << "uncovered: " << int(x.numbers[0]) << " " << int(x.numbers[1]) << " "
                   << int(x.numbers[2]) << " " << int(x.numbers[3]) << " " << int(x.numbers[4]);
    }
    return ::testing::AssertionSuccess();
}

CoveringSettings settingsFor(int k, int P, int M, std::int64_t steps, std::uint32_t seed = 7) {
    CoveringSettings s;
    s.ballsDrawn = k;
    s.highestNumber = P;
    s.numbersCorrect = M;
    s.seed = seed;
    s.stepBudget = steps;
    s.stagnationSteps = 100;
    return s;
}

struct Shape {
    int k, P, M;
    int randomCount;  // 0: every line of the lottery
    bool gain;        // the minimum list is beaten (for 2 correct it is optimal on these shapes)
    std::int64_t steps;
};

class CoveringShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(CoveringShapes, ResultIsSmallerAndKeepsTheGuarantee) {
    const Shape sh = GetParam();
    const std::vector<Line> lines =
        sh.randomCount == 0 ? allLines(sh.k, sh.P) : randomLines(sh.randomCount, sh.k, sh.P, 11);
    const std::vector<Line> start = minimumListOf(lines, sh.k, sh.P, sh.M);
    ASSERT_TRUE(coversEveryLine(lines, start, sh.k, sh.M));
    const LineList list = listOf(lines);
    std::atomic<bool> running{true};
    const CoveringResult r =
        improveCovering(list, start, settingsFor(sh.k, sh.P, sh.M, sh.steps), Progress{&running});
    ASSERT_EQ(r.error, CoveringError::None);
    EXPECT_EQ(r.startSize, static_cast<std::int64_t>(start.size()));
    EXPECT_LE(r.lines.size(), start.size());
    if (sh.gain) {
        EXPECT_LT(r.lines.size(), start.size()) << "no gain on " << sh.k << "/" << sh.P;
    }
    EXPECT_TRUE(std::is_sorted(r.lines.begin(), r.lines.end()));
    EXPECT_TRUE(coversEveryLine(lines, r.lines, sh.k, sh.M));
    const CoveringCheck check = checkCovering(list, r.lines, sh.M, 1);
    EXPECT_TRUE(check.holds());
    EXPECT_EQ(check.linesChecked, static_cast<std::int64_t>(lines.size()));
    EXPECT_FALSE(r.stopped);
}

INSTANTIATE_TEST_SUITE_P(
    SmallShapes, CoveringShapes,
    ::testing::Values(Shape{6, 20, 2, 0, false, 30}, Shape{6, 22, 3, 0, true, 150},
                      Shape{6, 26, 3, 3000, true, 150}, Shape{6, 30, 2, 4000, false, 30},
                      Shape{6, 30, 3, 1500, true, 150}, Shape{5, 20, 2, 0, false, 30},
                      Shape{6, 16, 4, 0, true, 150}, Shape{5, 18, 3, 600, true, 150}));

TEST(CoveringOptimiser, SameSeedAndStepsGiveTheSameCovering) {
    const std::vector<Line> lines = allLines(6, 22);
    const std::vector<Line> start = minimumListOf(lines, 6, 22, 3);
    const LineList list = listOf(lines);
    std::atomic<bool> running{true};
    for (int threads : {1, 2}) {
        CoveringSettings s = settingsFor(6, 22, 3, 60, 99);
        s.threads = threads;
        const CoveringResult a = improveCovering(list, start, s, Progress{&running});
        const CoveringResult b = improveCovering(list, start, s, Progress{&running});
        ASSERT_EQ(a.error, CoveringError::None);
        EXPECT_EQ(a.lines, b.lines) << threads << " workers";
        EXPECT_EQ(a.steps, b.steps);
        EXPECT_EQ(a.steps, 60 * threads);
    }
}

TEST(CoveringOptimiser, StopKeepsTheBestValidCovering) {
    const std::vector<Line> lines = allLines(6, 24);
    const std::vector<Line> start = minimumListOf(lines, 6, 24, 3);
    const LineList list = listOf(lines);
    std::atomic<bool> running{true};
    CoveringSettings s = settingsFor(6, 24, 3, 0);  // no budget: only Stop ends it
    s.progressInterval = std::chrono::milliseconds(0);
    std::int64_t reports = 0;
    std::int64_t lastBest = 0;
    std::int64_t largestBest = 0;
    Progress progress;
    progress.running = &running;
    progress.report = [&](int, std::int64_t bestSize) {
        largestBest = std::max(largestBest, bestSize);
        lastBest = bestSize;
        if (++reports == 3) running = false;  // Stop in the middle of a round
    };
    const CoveringResult r = improveCovering(list, start, s, progress);
    EXPECT_EQ(r.startSize, static_cast<std::int64_t>(start.size()));
    EXPECT_LE(largestBest, r.startSize);
    ASSERT_EQ(r.error, CoveringError::None);
    EXPECT_TRUE(r.stopped);
    EXPECT_LE(r.lines.size(), start.size());
    EXPECT_EQ(static_cast<std::int64_t>(r.lines.size()), lastBest);
    EXPECT_TRUE(checkCovering(list, r.lines, 3, 1).holds());
}

TEST(CoveringOptimiser, RefusesWhatItCannotImprove) {
    const std::vector<Line> lines = allLines(6, 14);
    const LineList list = listOf(lines);
    std::atomic<bool> running{true};
    std::vector<Line> start = minimumListOf(lines, 6, 14, 3);
    start.pop_back();  // no longer a covering
    const CoveringResult notCovering =
        improveCovering(list, start, settingsFor(6, 14, 3, 100), Progress{&running});
    EXPECT_EQ(notCovering.error, CoveringError::StartNotCovering);
    EXPECT_EQ(notCovering.lines.size(), start.size());  // given back as it came

    EXPECT_EQ(
        improveCovering(LineList{}, start, settingsFor(6, 14, 3, 100), Progress{&running}).error,
        CoveringError::EmptyList);
    EXPECT_EQ(improveCovering(list, start, settingsFor(6, 14, 1, 100), Progress{&running}).error,
              CoveringError::InvalidSettings);
    EXPECT_EQ(improveCovering(list, {makeLine({1, 2, 3, 4, 5, 15})}, settingsFor(6, 14, 3, 100),
                              Progress{&running})
                  .error,
              CoveringError::InvalidSettings);
}

// With lines only from the list, every line of the result is a line of the
// list, whether the start came from elsewhere (the minimum list: its other lines
// are replaced) or from the list itself (the whole list as the start).
struct FromListCase {
    int k, P, M, count;
    bool startIsTheList;
};

class CoveringFromList : public ::testing::TestWithParam<FromListCase> {};

TEST_P(CoveringFromList, ResultLinesAreLinesOfTheListAndCoverIt) {
    const FromListCase c = GetParam();
    const std::vector<Line> lines = randomLines(c.count, c.k, c.P, 23);
    const std::vector<Line> start = c.startIsTheList ? lines : minimumListOf(lines, c.k, c.P, c.M);
    const LineList list = listOf(lines);
    std::atomic<bool> running{true};
    CoveringSettings s = settingsFor(c.k, c.P, c.M, 200);
    s.linesFromList = true;
    const CoveringResult r = improveCovering(list, start, s, Progress{&running});
    ASSERT_EQ(r.error, CoveringError::None);
    EXPECT_TRUE(coversEveryLine(lines, r.lines, c.k, c.M));
    for (const Line& l : r.lines)
        EXPECT_TRUE(std::binary_search(lines.begin(), lines.end(), l)) << "not a line of the list";
    EXPECT_LE(static_cast<std::int64_t>(r.lines.size()), r.searchStartSize);
    EXPECT_FALSE(r.groupConstruction);
    if (c.startIsTheList) {
        EXPECT_EQ(r.searchStartSize, c.count);
        EXPECT_LT(r.lines.size(), lines.size() / 4);
    }
    // The same seed and steps: the same lines.
    EXPECT_EQ(improveCovering(list, start, s, Progress{&running}).lines, r.lines);

    // From anywhere, the same start gives a list no longer than the start.
    s.linesFromList = false;
    const CoveringResult any = improveCovering(list, start, s, Progress{&running});
    ASSERT_EQ(any.error, CoveringError::None);
    EXPECT_LE(any.lines.size(), start.size());
}

INSTANTIATE_TEST_SUITE_P(SmallLists, CoveringFromList,
                         ::testing::Values(FromListCase{6, 22, 3, 600, false},
                                           FromListCase{6, 22, 3, 400, true},
                                           FromListCase{6, 30, 2, 2000, false},
                                           FromListCase{5, 20, 3, 500, true}));

// The constructions: for 2 correct, groups whose pairs are covered (6/26: five
// groups of at most six numbers, one line each); for 3 correct, two parts (the
// triples of the lower part, the quadruples of the upper part at 3 correct).
// Each is taken only when smaller than the start, and the result covers every
// line of the lottery.
TEST(CoveringOptimiser, ConstructionsStartTheSearchWhenSmaller) {
    std::atomic<bool> running{true};
    {
        // A covering at 3 correct covers at 2: a start with room to shrink.
        const std::vector<Line> lines = allLines(6, 26);
        const std::vector<Line> start = minimumListOf(lines, 6, 26, 3);
        ASSERT_GT(start.size(), 5u);
        const CoveringResult r =
            improveCovering(listOf(lines), start, settingsFor(6, 26, 2, 20), Progress{&running});
        ASSERT_EQ(r.error, CoveringError::None);
        EXPECT_TRUE(r.groupConstruction);
        EXPECT_EQ(r.searchStartSize, 5);
        EXPECT_EQ(r.lines.size(), 5u);
        EXPECT_TRUE(coversEveryLine(lines, r.lines, 6, 2));
        // Lines only from a list that is the whole space: the same.
        CoveringSettings s = settingsFor(6, 26, 2, 20);
        s.linesFromList = true;
        EXPECT_EQ(improveCovering(listOf(lines), start, s, Progress{&running}).lines, r.lines);
        s.linesFromList = false;
        s.groupStart = false;
        EXPECT_FALSE(
            improveCovering(listOf(lines), start, s, Progress{&running}).groupConstruction);
    }
    {
        const std::vector<Line> lines = allLines(6, 27);
        const LineList list = listOf(lines);
        const std::vector<Line> start = minimumListOf(lines, 6, 27, 3);
        const CoveringSettings s = settingsFor(6, 27, 3, 60);
        const CoveringResult r = improveCovering(list, start, s, Progress{&running});
        ASSERT_EQ(r.error, CoveringError::None);
        EXPECT_TRUE(r.groupConstruction) << r.searchStartSize << " vs " << start.size();
        EXPECT_LT(r.lines.size(), start.size());
        EXPECT_TRUE(coversEveryLine(lines, r.lines, 6, 3));
        EXPECT_EQ(improveCovering(list, start, s, Progress{&running}).lines, r.lines);
    }
}

// A result at the lower bound is a proved minimum: the run ends there with
// budget left and says so. Ten lines holding 1 2 3 are covered at 3 correct by
// any one of them; no line of 6/20 covers more than 1 + 6 * 14 + ... lines, so
// the bound is 1.
TEST(CoveringOptimiser, EndsAtAProvedMinimum) {
    std::vector<Line> lines;
    for (int a = 4; a <= 13; ++a) lines.push_back(makeLine({1, 2, 3, a, 18, 19}));
    std::sort(lines.begin(), lines.end());
    std::atomic<bool> running{true};
    for (bool fromList : {false, true}) {
        CoveringSettings s = settingsFor(6, 20, 3, 1000000);
        s.linesFromList = fromList;
        const CoveringResult r = improveCovering(listOf(lines), lines, s, Progress{&running});
        ASSERT_EQ(r.error, CoveringError::None);
        EXPECT_EQ(r.lowerBound, 1);
        EXPECT_TRUE(r.optimal);
        EXPECT_EQ(r.lines.size(), 1u);
        EXPECT_LT(r.steps, 1000000);
        EXPECT_TRUE(coversEveryLine(lines, r.lines, 6, 3));
    }
    // Short of the bound (2 for 6/14: no line covers more than 1,589 of the
    // 3,003): not optimal, and the budget is spent.
    const std::vector<Line> all = allLines(6, 14);
    const CoveringResult r = improveCovering(listOf(all), minimumListOf(all, 6, 14, 3),
                                             settingsFor(6, 14, 3, 100), Progress{&running});
    EXPECT_EQ(r.lowerBound, 2);
    EXPECT_FALSE(r.optimal);
    EXPECT_GT(r.lines.size(), 2u);
    EXPECT_EQ(r.steps, 100);
}

TEST(CoveringOptimiser, SteinerSystemHoldsEveryTripleOnce) {
    const std::vector<Line> lines = steinerSystem22();
    ASSERT_EQ(lines.size(), 77u);
    std::map<std::uint64_t, int> triples;
    for (const Line& l : lines) {
        for (int i = 0; i < 6; ++i) {
            ASSERT_GE(l.numbers[i], 1);
            ASSERT_LE(l.numbers[i], 22);
            for (int j = i + 1; j < 6; ++j)
                for (int h = j + 1; h < 6; ++h)
                    ++triples[(std::uint64_t{1} << l.numbers[i]) |
                              (std::uint64_t{1} << l.numbers[j]) |
                              (std::uint64_t{1} << l.numbers[h])];
        }
    }
    EXPECT_EQ(triples.size(), 1540u);  // C(22, 3)
    for (const auto& [triple, times] : triples) EXPECT_EQ(times, 1);
}

TEST(CoveringCheck, CountsTheLinesLeftUncovered) {
    // 6/10 with M = 4: the lines sharing at least 4 numbers with 1 2 3 4 5 6 are
    // 1 + 6*4 + 15*6 = 115 of the 210.
    const std::vector<Line> lines = allLines(6, 10);
    const LineList list = listOf(lines);
    const CoveringCheck one = checkCovering(list, {makeLine({1, 2, 3, 4, 5, 6})}, 4, 2);
    EXPECT_EQ(one.linesChecked, 210);
    EXPECT_EQ(one.uncovered, 210 - 115);
    EXPECT_FALSE(one.holds());
    EXPECT_TRUE(checkCovering(list, lines, 6, 2).holds());
    std::atomic<bool> running{false};
    EXPECT_FALSE(checkCovering(list, lines, 6, 1, &running).holds());
}

}  // namespace
}  // namespace sorvanta
