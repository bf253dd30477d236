#include "core/predict/one_click.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "core/engine/build_plan.h"
#include "core/engine/test_order.h"
#include "core/engine/walk_plan.h"
#include "core/predict/line_builder.h"
#include "predict_fixtures.h"

namespace sorvanta {
namespace {

using testing::PredictWorld;

std::uint64_t maskOf(const Line& l) {
    return l.mask();
}

TEST(OneClick, BonusChoiceTakesTheMostFrequentBonusBalls) {
    LotteryDefinition lot = testing::makeLottery("t525", "Test", 25, 5, 1, true, 10);
    DrawList draws = testing::predictDraws(lot, 12, 1);
    // Bonus 3 five times, 7 four times, 1 and 9 twice, 2 once: five are taken
    // (10 * 0.5 + 0.5), ties to the lower number.
    const int bonus[12] = {3, 3, 3, 3, 3, 7, 7, 7, 7, 1, 9, 2};
    for (size_t i = 0; i < draws.size(); ++i)
        draws[i].bonus[0] = static_cast<std::int16_t>(bonus[i]);
    draws[10].bonus[0] = 1;
    draws[11].bonus[0] = 9;
    const std::vector<DrawGroups> groups(draws.size());
    const PredictHistory h{draws, groups};
    EXPECT_EQ(oneClickBonusChoice(lot, h), (std::vector<int>{1, 3, 7, 9}));  // only four seen
    draws[11].bonus[0] = 2;
    draws[10].bonus[0] = 5;
    EXPECT_EQ(oneClickBonusChoice(lot, h), (std::vector<int>{1, 2, 3, 5, 7}));
    // Bonus balls from the main set: no choice.
    const LotteryDefinition main = testing::makeLottery("t649", "Test", 49, 6, 1, false, 0);
    EXPECT_TRUE(oneClickBonusChoice(main, h).empty());
}

TEST(OneClick, RangesReadTheLevelsAsOneClickDoes) {
    const std::vector<GuaranteeLevel> levels = {{52, 3}, {48, 2}, {100, 9}, {100, 11}};
    const OneClickRange r = rangeOfLevels(3, levels);
    EXPECT_EQ(r.minEntries, 3);  // 52 and 48 are equally close: the first
    EXPECT_EQ(r.maxEntries, 11);
    EXPECT_EQ(rangeOfLevels(2, {{60, 4}}).maxEntries, 0);
    EXPECT_EQ(oneClickChoiceText(r),
              "I want to play between 3 and 11 entries for at least 3 correct");
}

class OneClickChain : public ::testing::Test {
protected:
    void run(const LotteryDefinition& lot, int drawCount, unsigned seed) {
        world = std::make_unique<PredictWorld>(lot, testing::predictDraws(lot, drawCount, seed));
        OneClickInput in{&world->lottery, &world->catalogue, world->history(), 0, 2};
        auto lines = oneClickLines(in);
        ASSERT_TRUE(lines);
        result = std::move(*lines);
    }
    std::unique_ptr<PredictWorld> world;
    OneClickLines result;
};

TEST_F(OneClickChain, LinesAreThoseThatPassTheLastPassStagesAndTheShareRuleHolds) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6);
    run(lot, 10, 21);  // exactly 10 draws: the 100-draw windows use what there is
    ASSERT_GE(result.passes, 1);
    ASSERT_LE(result.passes, 3);
    // The stages of the last pass, applied to every combination independently.
    std::vector<FilterSet> sets;
    for (const OneClickStage& s : result.stages)
        if (s.pass == result.passes && !s.skipped) {
            sets.emplace_back();
            sets.back().copyChoiceFrom(s.choice);
            prepareTests(sets.back(), world->catalogue, world->draws, 10);
        }
    ASSERT_FALSE(sets.empty());
    std::set<std::uint64_t> expected;
    testing::forEachCombination(25, 6, [&](const std::uint8_t* x) {
        for (FilterSet& s : sets) {
            std::copy(x, x + 6, s.currentLine.begin());
            if (!lineAccepted(s, s.activeCategoryCount())) return;
        }
        Line l{};
        std::copy(x, x + 6, l.numbers);
        expected.insert(maskOf(l));
    });
    std::set<std::uint64_t> got;
    for (const Line& l : result.lines) got.insert(maskOf(l));
    EXPECT_EQ(got, expected);
    // Without a restart the share is in the band, or the accepted counts hit their end.
    const double share = static_cast<double>(result.lines.count()) * 100 / 177100;
    if (result.passes < 3) {
        EXPECT_TRUE((share >= 0.5 && share <= 5) || result.acceptCount <= 1 ||
                    result.acceptCount >= 7)
            << share;
    }
    // Every stage accepted at most acceptCount pass counts.
    for (const OneClickStage& s : result.stages) {
        int accepted = 0;
        for (int v : s.tolerance.passCountAllowed) accepted += v;
        EXPECT_LE(accepted, s.acceptCount);
    }
}

TEST_F(OneClickChain, ReducedListMeetsItsGuaranteeOverTheBuiltLines) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6);
    run(lot, 40, 5);
    ASSERT_GT(result.lines.count(), 1);
    const auto ranges = oneClickRanges(result.lines, lot, {}, 2);
    ASSERT_TRUE(ranges);
    ASSERT_GE(ranges->size(), 2u);
    EXPECT_EQ((*ranges)[0].correct, 2);
    EXPECT_EQ((*ranges)[1].correct, 3);
    for (size_t i = 1; i < ranges->size(); ++i)
        EXPECT_GE((*ranges)[i].maxEntries, (*ranges)[i - 1].maxEntries);
    if ((*ranges)[1].maxEntries > 100) {
        EXPECT_EQ(ranges->size(), 2u);
    }

    for (int correct : {2, 3}) {
        const auto reduced = oneClickReduce(result.lines, correct, lot, {}, {}, 2);
        ASSERT_TRUE(reduced);
        EXPECT_EQ(reduced->reducedList.count(),
                  (*ranges)[static_cast<size_t>(correct - 2)].maxEntries);
        // Independent check: every built line shares `correct` numbers with a reduced one.
        std::vector<std::uint64_t> reducedMasks;
        for (const Line& l : reduced->reducedList) reducedMasks.push_back(maskOf(l));
        for (const Line& l : result.lines) {
            const std::uint64_t m = maskOf(l);
            const bool covered = std::any_of(reducedMasks.begin(), reducedMasks.end(), [&](auto r) {
                return std::popcount(m & r) >= correct;
            });
            ASSERT_TRUE(covered) << correct;
        }
    }
}

TEST_F(OneClickChain, FiveBallLotteryNeverRunsFiveCorrect) {
    const LotteryDefinition lot = testing::makeLottery("t530", "Test", 30, 5);
    run(lot, 30, 8);
    ASSERT_GT(result.lines.count(), 1);
    const auto ranges = oneClickRanges(result.lines, lot, {}, 2);
    ASSERT_TRUE(ranges);
    EXPECT_LE(ranges->size(), 3u);
    for (const auto& r : *ranges) EXPECT_LE(r.correct, 4);
}

TEST_F(OneClickChain, StopEndsWithoutAResult) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6);
    const PredictWorld w(lot, testing::predictDraws(lot, 20, 2));
    std::atomic<bool> running{false};
    OneClickInput in{&w.lottery, &w.catalogue, w.history(), 0, 2};
    EXPECT_FALSE(oneClickLines(in, Progress{&running, {}, {}}));
}

// A later stage's lines, narrowed each way and on one or more threads, are the
// lines of the list that pass its filters alone, in the list's order: the
// whole lottery in line order, a short list, and a shuffled list with repeated
// numbers under different bonus numbers.
TEST_F(OneClickChain, EveryWayOfNarrowingAStageKeepsTheListsPassingLinesInOrder) {
    const LotteryDefinition lot = testing::makeLottery("t625", "Test", 25, 6);
    run(lot, 30, 5);
    std::vector<FilterChoice> choices;
    for (const OneClickStage& s : result.stages)
        if (s.pass == result.passes && s.status != PassKind::Cold && !s.skipped)
            choices.push_back(s.choice);
    ASSERT_FALSE(choices.empty());
    const DrawList& draws = world->draws;
    const int range = static_cast<int>(draws.size());

    std::vector<Line> every;
    testing::forEachCombination(25, 6, [&](const std::uint8_t* x) {
        Line l{};
        std::copy(x, x + 6, l.numbers);
        every.push_back(l);
    });
    std::vector<Line> shortList;
    for (size_t i = 0; i < every.size(); i += 97) shortList.push_back(every[i]);
    std::vector<Line> shuffled;
    for (size_t i = 0; i < every.size(); i += 3) {
        Line l = every[i];
        l.bonus[0] = static_cast<std::uint8_t>(1 + i % 7);
        shuffled.push_back(l);
        if (i % 5 == 0) {
            l.bonus[0] = 9;
            shuffled.push_back(l);
        }
    }
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
    // The walk meets repeated numbers in a list in line order.
    std::vector<Line> repeated;
    for (size_t i = 0; i < every.size(); ++i) {
        repeated.push_back(every[i]);
        if (i % 4 == 0) {
            Line l = every[i];
            l.bonus[0] = 2;
            repeated.push_back(l);
        }
    }
    const std::vector<std::pair<const char*, const std::vector<Line>*>> lists = {
        {"every line", &every},
        {"short", &shortList},
        {"shuffled", &shuffled},
        {"repeated", &repeated}};

    for (const FilterChoice& choice : choices) {
        FilterSet set;
        set.copyChoiceFrom(choice);
        prepareTests(set, world->catalogue, draws, range);
        const WalkPlan plan = makeWalkPlan(set, world->catalogue);
        for (const auto& [name, list] : lists) {
            LineList in;
            ASSERT_TRUE(in.append(list->data(), list->size()));
            std::vector<Line> expected;
            for (const Line& l : *list)
                if (planAcceptsLine(plan, l.numbers)) expected.push_back(l);
            for (const LineFilterWay way :
                 {LineFilterWay::Fastest, LineFilterWay::EachLine, LineFilterWay::Walk})
                for (const int threads : {1, 3}) {
                    SCOPED_TRACE(std::string(name) + " way " +
                                 std::to_string(static_cast<int>(way)) + " threads " +
                                 std::to_string(threads));
                    const auto out =
                        filterLines(in, choice, world->catalogue, draws, range, {}, threads, way);
                    ASSERT_TRUE(out);
                    const std::vector<Line> got(out->begin(), out->end());
                    EXPECT_EQ(got, expected);
                    std::atomic<bool> running{false};
                    EXPECT_FALSE(filterLines(in, choice, world->catalogue, draws, range,
                                             Progress{&running, {}, {}}, threads, way));
                }
        }
    }
}

}  // namespace
}  // namespace sorvanta
