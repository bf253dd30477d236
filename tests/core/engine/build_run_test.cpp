#include "core/engine/build_run.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

#include "core/base/binomial.h"
#include "core/base/user_prompt.h"
#include "core/engine/build_options.h"
#include "core/engine/category_tests.h"
#include "core/engine/test_order.h"
#include "core/lines/line_set_io.h"
#include "core/lines/line_text.h"
#include "engine_fixtures.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

using testing::engineLottery;
using testing::forEachCombination;

Line lineOf(const std::uint8_t* x) {
    Line l{};
    std::copy(x, x + 6, l.numbers);
    return l;
}

class BuildRunTest : public ::testing::Test {
protected:
    void SetUp() override { useLottery(25, 5); }

    void useLottery(int n, int k) {
        lottery = engineLottery(n, k);
        catalogue = buildCatalogue(lottery, UserFilterBlock{});
        environment.catalogue = &catalogue;
        environment.draws = &draws;
        environment.statsRange = 10;
        environment.threads = 2;
    }

    // Odd - Even 2 or 3 odd numbers, sums 41..80 (groups 0..1 of Sum of Line).
    void typicalFilters(FilterSet& set) {
        set.groupSelected[cat::kOddEven][2] = 1;
        set.groupSelected[cat::kOddEven][3] = 1;
        set.groupSelected[cat::kSum][0] = 1;
    }

    // Every line of the lottery that the set accepts, by the test order, in order.
    std::vector<Line> accepted(const FilterSet& choice) {
        FilterSet set;
        set.copyChoiceFrom(choice);
        prepareTests(set, catalogue, draws, environment.statsRange);
        const int active = set.activeCategoryCount();
        std::vector<Line> out;
        forEachCombination(lottery.highestNumber, lottery.ballsDrawn, [&](const std::uint8_t* x) {
            std::copy(x, x + 6, set.currentLine.begin());
            if (lineAccepted(set, active)) out.push_back(lineOf(x));
        });
        return out;
    }
    std::vector<Line> everyLine() {
        std::vector<Line> out;
        forEachCombination(lottery.highestNumber, lottery.ballsDrawn,
                           [&](const std::uint8_t* x) { out.push_back(lineOf(x)); });
        return out;
    }

    BuildResult build(FilterSet& set, BuildMode mode, BuildStart expected = BuildStart::Started) {
        EXPECT_EQ(run.start(set, mode, environment, callbacks()), expected);
        if (expected != BuildStart::Started) return {};
        return run.finish(prompt, lottery);
    }
    BuildCallbacks callbacks() {
        BuildCallbacks c;
        c.progress = [this](int percent, std::int64_t) { percents.push_back(percent); };
        c.finished = [this] { ++finished; };
        c.informationBeep = [this] { ++beeps; };
        c.checkLine = [this](const Line& l) { checked.push_back(l); };
        return c;
    }

    LotteryDefinition lottery{};
    Catalogue catalogue;
    DrawList draws;
    BuildEnvironment environment;
    ScriptedPrompt prompt;
    BuildRun run;
    std::vector<int> percents;
    std::vector<Line> checked;
    int finished = 0, beeps = 0;
};

TEST_F(BuildRunTest, NormalBuildWalksEveryLineOnce) {
    FilterSet set;
    typicalFilters(set);
    set.lines.append(toLine({1, 2, 3, 4, 5, 0, 0, 0}));  // emptied by the build
    const auto expected = accepted(set);
    ASSERT_FALSE(expected.empty());
    const BuildResult r = build(set, BuildMode::Normal);
    EXPECT_EQ(set.lines.toVector(), expected);
    EXPECT_EQ(r.lineCount, static_cast<std::int64_t>(expected.size()));
    EXPECT_EQ(run.found(), r.lineCount);
    EXPECT_EQ(run.total(), 53130);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(beeps, 1);
    // Progress 100 times, the last at 100 per cent.
    ASSERT_EQ(percents.size(), 100u);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
}

// Modes 4..7 against the set algebra of the previous list P and the filter result F.
TEST_F(BuildRunTest, CombiningModesFollowTheSetAlgebra) {
    FilterSet choice;
    typicalFilters(choice);
    const auto f = accepted(choice);
    const auto all = everyLine();
    std::mt19937 rng(5);
    std::vector<Line> p;
    for (const Line& l : all)
        if (rng() % 7 == 0) {
            Line withBonus = l;
            withBonus.bonus[0] = 3;  // bonus numbers play no part in the comparison
            p.push_back(withBonus);
        }
    auto mainOnly = [](std::vector<Line> v) {
        for (Line& l : v) l.bonus[0] = l.bonus[1] = 0;
        return v;
    };
    const std::set<Line> fs(f.begin(), f.end());
    const auto pm = mainOnly(p);
    const std::set<Line> ps(pm.begin(), pm.end());

    std::vector<Line> andLines, orLines, xorLines, notLines;
    for (const Line& l : all) {
        const bool inF = fs.count(l) > 0, inP = ps.count(l) > 0;
        if (inF && inP) andLines.push_back(l);
        if (inF || inP) orLines.push_back(l);
        if (inF != inP) xorLines.push_back(l);
        if (!inF) notLines.push_back(l);
    }
    const std::pair<BuildMode, const std::vector<Line>*> cases[] = {
        {BuildMode::ApplyToCurrent, &andLines},
        {BuildMode::AddPrevious, &orLines},
        {BuildMode::ExcludeCommon, &xorLines},
        {BuildMode::ListFailing, &notLines},
    };
    for (const auto& [mode, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        FilterSet set;
        typicalFilters(set);
        for (const Line& l : p) set.lines.append(l);
        const BuildResult r = build(set, mode);
        EXPECT_EQ(r.mode, BuildMode::Normal);
        EXPECT_EQ(set.lines.toVector(), *expected);
        EXPECT_EQ(run.found(), static_cast<std::int64_t>(expected->size()));
        EXPECT_EQ(run.previous().lines.count(), 0);
    }
}

// With an output the lines go there, in the order the list would hold them, and
// the list stays empty; an output that refuses ends the build at once.
TEST_F(BuildRunTest, AnOutputTakesTheLinesInListOrder) {
    std::vector<Line> previous;
    for (const Line& l : everyLine())
        if ((l.numbers[0] + l.numbers[2] + l.numbers[4]) % 5 == 0) previous.push_back(l);
    for (BuildMode mode : {BuildMode::Normal, BuildMode::ApplyToCurrent, BuildMode::AddPrevious,
                           BuildMode::ExcludeCommon, BuildMode::ListFailing}) {
        SCOPED_TRACE(static_cast<int>(mode));
        FilterSet listed;
        typicalFilters(listed);
        for (const Line& l : previous) listed.lines.append(l);
        const BuildResult inList = build(listed, mode);
        ASSERT_FALSE(listed.lines.empty());

        FilterSet streamed;
        typicalFilters(streamed);
        for (const Line& l : previous) streamed.lines.append(l);
        std::vector<Line> out;
        BuildCallbacks c = callbacks();
        c.output = [&out](std::span<const Line> lines) {
            out.insert(out.end(), lines.begin(), lines.end());
            return true;
        };
        ASSERT_EQ(run.start(streamed, mode, environment, c), BuildStart::Started);
        const BuildResult r = run.finish(prompt, lottery);
        EXPECT_EQ(out, listed.lines.toVector());
        EXPECT_TRUE(streamed.lines.empty());
        EXPECT_EQ(r.lineCount, inList.lineCount);
        EXPECT_EQ(run.found(), inList.lineCount);
        EXPECT_FALSE(r.outputFailed);

        // Formatted by the walk's workers where the walk gives the list's order:
        // the same text as writing the list line by line.
        FilterSet asText;
        typicalFilters(asText);
        for (const Line& l : previous) asText.lines.append(l);
        std::string text;
        std::int64_t textLines = 0;
        out.clear();
        c.format = [this](std::span<const Line> lines, std::string& t) {
            appendLinesText(lines, lottery, t);
        };
        c.outputText = [&](std::string_view t, std::int64_t n) {
            text += t;
            textLines += n;
            return true;
        };
        ASSERT_EQ(run.start(asText, mode, environment, c), BuildStart::Started);
        EXPECT_EQ(run.finish(prompt, lottery).lineCount, inList.lineCount);
        std::vector<Line> fromText = out;
        std::string expected;
        for (const Line& l : listed.lines) expected += formatLine(l, lottery) + "\r\n";
        std::string written = text;
        for (const Line& l : fromText) written += formatLine(l, lottery) + "\r\n";
        EXPECT_EQ(written, expected);
        EXPECT_EQ(textLines + static_cast<std::int64_t>(fromText.size()), inList.lineCount);
        const bool walkOrder = mode == BuildMode::Normal || mode == BuildMode::ListFailing;
        EXPECT_EQ(textLines > 0, walkOrder);
    }

    FilterSet set;
    typicalFilters(set);
    std::int64_t given = 0;
    int calls = 0;
    BuildCallbacks c = callbacks();
    c.output = [&](std::span<const Line> lines) {
        if (++calls > 1) return false;  // a write error on the second batch
        given += static_cast<std::int64_t>(lines.size());
        return true;
    };
    finished = 0;
    ASSERT_EQ(run.start(set, BuildMode::Normal, environment, c), BuildStart::Started);
    const BuildResult r = run.finish(prompt, lottery);
    EXPECT_TRUE(r.outputFailed);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(r.lineCount, given);
    EXPECT_LT(given, static_cast<std::int64_t>(accepted(set).size()));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(set.lines.empty());

    // A text output that refuses ends the build the same way.
    FilterSet again;
    typicalFilters(again);
    calls = 0;
    c.format = [this](std::span<const Line> lines, std::string& t) {
        appendLinesText(lines, lottery, t);
    };
    c.outputText = [&](std::string_view, std::int64_t) { return ++calls <= 1; };
    ASSERT_EQ(run.start(again, BuildMode::Normal, environment, c), BuildStart::Started);
    const BuildResult refused = run.finish(prompt, lottery);
    EXPECT_TRUE(refused.outputFailed);
    EXPECT_EQ(calls, 2);
}

TEST_F(BuildRunTest, PreviousLinesAreMetOnlyFromTheHead) {
    FilterSet set;
    set.groupSelected[cat::kOddEven][5] = 1;  // five odd numbers
    const auto f = accepted(set);
    // 2 4 6 8 10 is met; 1 2 3 4 5 then stands at the head behind it, is never
    // met again, and hides 20 21 22 23 24 from the walk.
    set.lines.append(toLine({2, 4, 6, 8, 10, 0, 0, 0}));
    set.lines.append(toLine({1, 2, 3, 4, 5, 0, 0, 0}));
    set.lines.append(toLine({20, 21, 22, 23, 24, 0, 0, 0}));
    build(set, BuildMode::AddPrevious);
    std::vector<Line> expected = f;
    expected.push_back(toLine({2, 4, 6, 8, 10, 0, 0, 0}));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(set.lines.toVector(), expected);

    // Applying the filters to a list tests its lines where they stand; a line that
    // is not a combination passes nothing.
    set.lines.clear();
    set.lines.append(toLine({25, 23, 21, 19, 17, 0, 0, 0}));
    set.lines.append(toLine({17, 19, 21, 23, 25, 0, 0, 0}));
    set.lines.append(toLine({1, 3, 5, 7, 9, 0, 0, 0}));
    build(set, BuildMode::ApplyToCurrent);
    EXPECT_EQ(set.lines.toVector(), (std::vector<Line>{toLine({17, 19, 21, 23, 25, 0, 0, 0}),
                                                       toLine({1, 3, 5, 7, 9, 0, 0, 0})}));
}

TEST_F(BuildRunTest, StatisticsModesHandLinesOn) {
    FilterSet set;
    typicalFilters(set);
    set.failTolerance = 1;
    set.lines.append(toLine({1, 2, 3, 4, 5, 0, 0, 0}));
    set.failTolerance = 0;
    build(set, BuildMode::StatsFiltered);
    EXPECT_EQ(checked, accepted(set));
    EXPECT_EQ(set.lines.count(), 1);  // the list is left alone
    EXPECT_EQ(run.found(), static_cast<std::int64_t>(checked.size()));

    checked.clear();
    FilterSet none;
    none.failTolerance = 2;
    build(none, BuildMode::StatsAll);
    EXPECT_EQ(checked, everyLine());
    EXPECT_EQ(none.failTolerance, 0);

    // A task's lines at a time: the same lines in the same order.
    std::vector<Line> spans;
    BuildCallbacks c = callbacks();
    c.checkLines = [&spans](std::span<const Line> lines) {
        spans.insert(spans.end(), lines.begin(), lines.end());
    };
    checked.clear();
    FilterSet again;
    ASSERT_EQ(run.start(again, BuildMode::StatsAll, environment, c), BuildStart::Started);
    run.finish(prompt, lottery);
    EXPECT_TRUE(checked.empty());
    EXPECT_EQ(spans, everyLine());
    EXPECT_EQ(run.found(), static_cast<std::int64_t>(spans.size()));
}

TEST_F(BuildRunTest, NothingSelectedOrNothingToCombine) {
    FilterSet set;
    set.lines.append(toLine({1, 2, 3, 4, 5, 0, 0, 0}));
    build(set, BuildMode::ExcludeCommon, BuildStart::NothingSelected);
    EXPECT_EQ(set.lines.count(), 1);  // a combining build keeps the lines it could not use
    build(set, BuildMode::Normal, BuildStart::NothingSelected);
    EXPECT_EQ(set.lines.count(), 0);
    typicalFilters(set);
    build(set, BuildMode::ApplyToCurrent, BuildStart::NoLines);
    EXPECT_EQ(finished, 0);

    // Number filters alone are enough to build: bankers 7 and 12.
    FilterSet bankers;
    bankers.bankers[7] = bankers.bankers[12] = 1;
    bankers.syncNumberFilterSwitches();
    build(bankers, BuildMode::Normal);
    EXPECT_EQ(bankers.lines.count(), bankerLineCount(25, 5, 2));
}

TEST_F(BuildRunTest, ToleranceRejectsALinePassingEveryCategory) {
    FilterSet set;
    typicalFilters(set);
    set.failTolerance = 1;
    set.passCountAllowed[1] = 1;  // two active categories: exactly one must fail
    build(set, BuildMode::Normal);
    ASSERT_GT(set.lines.count(), 0);
    for (const Line& l : set.lines) {
        std::copy(l.numbers, l.numbers + 6, set.currentLine.begin());
        EXPECT_NE(linePassesCategory(set, cat::kOddEven), linePassesCategory(set, cat::kSum));
    }
}

TEST_F(BuildRunTest, StopKeepsTheLinesFoundAndTheNextBuildStartsClean) {
    useLottery(49, 6);
    FilterSet set;
    set.groupSelected[cat::kOddEven][3] = 1;
    std::atomic<int> progressed{0};
    BuildCallbacks c = callbacks();
    c.progress = [&](int, std::int64_t) {
        if (++progressed == 40) run.stop();
    };
    ASSERT_EQ(run.start(set, BuildMode::Normal, environment, c), BuildStart::Started);
    BuildResult r = run.finish(prompt, lottery);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(beeps, 0);
    const auto part = set.lines.toVector();
    ASSERT_GT(part.size(), 0u);
    const std::int64_t full = binomial(25, 3) * binomial(24, 3);  // 25 odd, 24 even numbers
    ASSERT_LT(static_cast<std::int64_t>(part.size()), full);
    EXPECT_FALSE(run.running());

    r = build(set, BuildMode::Normal);
    EXPECT_FALSE(r.stopped);
    ASSERT_EQ(set.lines.count(), full);
    EXPECT_TRUE(std::equal(part.begin(), part.end(), set.lines.begin()));
    EXPECT_EQ(beeps, 1);
}

TEST_F(BuildRunTest, BonusNumbersAfterABuildWithASeparateSet) {
    lottery.separateBonusSet = 1;
    lottery.bonusBallsDrawn = 2;
    lottery.bonusSetSize = 10;
    FilterSet set;
    set.bankers[1] = set.bankers[2] = set.bankers[3] = set.bankers[4] = 1;
    set.syncNumberFilterSwitches();
    EXPECT_EQ(build(set, BuildMode::Normal).bonus, BonusAssignment::NeedChoice);
    set.bonusCombos[0] = 3;
    set.bonusCombos[1] = 5;
    set.bonusCombos[2] = 8;
    EXPECT_EQ(build(set, BuildMode::Normal).bonus, BonusAssignment::Assigned);
    std::vector<std::pair<int, int>> got;
    for (const Line& l : set.lines) got.emplace_back(l.bonus[0], l.bonus[1]);
    ASSERT_EQ(got.size(), 21u);
    EXPECT_EQ(std::vector(got.begin(), got.begin() + 4),
              (std::vector<std::pair<int, int>>{{3, 5}, {3, 8}, {5, 8}, {3, 5}}));
}

}  // namespace
}  // namespace sorvanta

namespace sorvanta {
namespace {

TEST(BuildOptions, AdvancedModesAndOptions) {
    ScriptedPrompt prompt;
    prompt.queueChoice(1);
    EXPECT_EQ(chooseAdvancedBuildMode(prompt, false), BuildMode::ListFailing);
    prompt.queueChoice(4);
    EXPECT_EQ(chooseAdvancedBuildMode(prompt, true), BuildMode::ExcludeCommon);
    prompt.queueChoice(2);  // the combining buttons are not offered without lines
    EXPECT_EQ(chooseAdvancedBuildMode(prompt, false), std::nullopt);
    prompt.queueChoice(-1);
    EXPECT_EQ(chooseAdvancedBuildMode(prompt, true), std::nullopt);

    FilterChoice c;
    c.failTolerance = 2;
    c.mustPass[3] = 1;
    c.setFailMax = 1;
    c.numberSets.resize(2);
    c.numberSets[1].mustPass = 1;
    BuildOptions o = buildOptionsOf(c);
    EXPECT_FALSE(applyBuildOptions(c, o));
    o.failTolerance = 0;
    EXPECT_TRUE(applyBuildOptions(c, o));
    EXPECT_EQ(c.mustPass[3], 0);
    EXPECT_EQ(c.numberSets[1].mustPass, 1);
    o.setFailMax = 0;
    EXPECT_TRUE(applyBuildOptions(c, o));
    EXPECT_EQ(c.numberSets[1].mustPass, 0);
}

}  // namespace
}  // namespace sorvanta
