#include "core/engine/build_plan.h"

#include <gtest/gtest.h>

#include "core/engine/combination_walker.h"
#include "core/engine/test_order.h"
#include "engine_fixtures.h"

namespace sorvanta {
namespace {

using testing::engineLottery;
using testing::forEachCombination;

struct Shape {
    int highest, balls;
};

// The compiled plan and the walker accept exactly the lines the build's test
// order accepts, for random filter sets on lotteries small enough to check
// every line: every category kind, grid slots, outer marks, user ranges,
// tolerance, number sets strict and tolerant, pairs, triads and history.
TEST(BuildPlan, WalkerAcceptsWhatTheTestOrderAccepts) {
    std::mt19937 rng(99);
    const Shape shapes[] = {{25, 5}, {30, 6}, {28, 6}, {26, 5}};
    for (int round = 0; round < 80; ++round) {
        const Shape shape = shapes[round % 4];
        LotteryDefinition lottery = engineLottery(shape.highest, shape.balls);
        for (int n = 1; n <= shape.highest; ++n)
            lottery.coupon.outerMarks[n] = (n % 7 == 0 || n < 4);
        lottery.coupon.outerCounts[1] = round % 2;  // outer/inner data in every other round
        UserFilterBlock user{};
        user.widthRanges[0] = {6, 12};
        user.widthRanges[1] = {15, 20};
        user.sumRanges[0] = {60, 80};
        user.sumRanges[1] = {81, 95};
        const Catalogue catalogue = buildCatalogue(lottery, user);
        ASSERT_TRUE(catalogue.valid());
        const DrawList draws = testing::randomDraws(rng, shape.highest, shape.balls, 30);

        FilterSet set;
        set.copyChoiceFrom(testing::randomChoice(rng, catalogue));
        prepareTests(set, catalogue, draws, 20);
        const int active = set.activeCategoryCount();
        const WalkPlan plan = makeWalkPlan(set, catalogue);
        const CombinationWalker walker(plan);

        std::vector<Line> expected;
        forEachCombination(shape.highest, shape.balls, [&](const std::uint8_t* x) {
            std::copy(x, x + 6, set.currentLine.begin());
            const bool accepted = lineAccepted(set, active);
            ASSERT_EQ(planAcceptsLine(plan, x), accepted) << "round " << round;
            if (accepted) {
                Line l{};
                std::copy(x, x + 6, l.numbers);
                expected.push_back(l);
            }
        });
        std::vector<Line> walked;
        CollectingSink sink{shape.balls, &walked};
        for (size_t t = 0; t < walker.tasks().size(); ++t) walker.run<false>(t, sink);
        ASSERT_EQ(walked, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace sorvanta
