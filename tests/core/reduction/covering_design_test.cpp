#include "core/reduction/covering_design.h"

#include <gtest/gtest.h>

#include "core/base/binomial.h"

namespace sorvanta::covering {
namespace {

// Every p points of 0..n-1 share at least t with a block, walked set by set
// with nothing from the search (a plain loop over all masks of n bits).
bool meetsEveryPSet(const DesignShape& s, const std::vector<Mask>& blocks) {
    for (Mask x = 0; x < (Mask{1} << s.points); ++x) {
        if (__builtin_popcountll(x) != s.drawn) continue;
        bool met = false;
        for (Mask b : blocks) met = met || __builtin_popcountll(b & x) >= s.correct;
        if (!met) return false;
    }
    return true;
}

bool blocksFit(const DesignShape& s, const std::vector<Mask>& blocks) {
    for (Mask b : blocks)
        if (__builtin_popcountll(b) != s.block || (b >> s.points) != 0) return false;
    return true;
}

struct DesignCase {
    DesignShape shape;
    std::int64_t steps;
    std::size_t atMost;  // a size the search reaches in that many moves
};

class DesignSearch : public ::testing::TestWithParam<DesignCase> {};

// From the greedy start, on a step budget: a valid design of the right blocks,
// as small as expected, and the same one for the same seed.
TEST_P(DesignSearch, FindsAValidSmallDesignReproducibly) {
    const DesignCase c = GetParam();
    DesignBudget budget;
    budget.steps = c.steps;
    const DesignOutcome a = searchDesign(c.shape, {}, budget, 5);
    ASSERT_FALSE(a.blocks.empty());
    EXPECT_TRUE(blocksFit(c.shape, a.blocks));
    EXPECT_TRUE(meetsEveryPSet(c.shape, a.blocks));
    EXPECT_TRUE(designHolds(c.shape, a.blocks));
    EXPECT_LE(a.blocks.size(), c.atMost);
    EXPECT_LE(a.steps, c.steps);
    const DesignOutcome b = searchDesign(c.shape, {}, budget, 5);
    EXPECT_EQ(a.blocks, b.blocks);
    EXPECT_EQ(a.steps, b.steps);
}

INSTANTIATE_TEST_SUITE_P(SmallShapes, DesignSearch,
                         ::testing::Values(DesignCase{{11, 5, 3, 3}, 200000, 21},  // C(11,5,3) = 20
                                           DesignCase{{12, 6, 3, 3}, 200000, 16},  // C(12,6,3) = 15
                                           DesignCase{{14, 6, 4, 3}, 200000, 12},  // L(14,6,4,3)
                                           DesignCase{{10, 5, 2, 2}, 100000, 6}));  // C(10,5,2) = 6

// A target ends the search once reached (the Schönheim bound of C(10,5,2) is
// its minimum, 6), and only the sets `needed` holds true for are covered.
TEST(DesignSearch, StopsAtTheTargetAndCoversOnlyWhatIsNeeded) {
    const DesignShape shape{10, 5, 2, 2};
    EXPECT_EQ(schonheimBound(10, 5, 2), 6);
    EXPECT_EQ(schonheimBound(22, 6, 3), 77);  // S(3,6,22) meets it
    DesignBudget budget;
    budget.steps = 10000000;
    budget.target = 6;
    const DesignOutcome out = searchDesign(shape, {}, budget, 1);
    EXPECT_EQ(out.blocks.size(), 6u);
    EXPECT_LT(out.steps, budget.steps);

    // Only the pairs within 0..4 and within 5..9: two blocks.
    const auto needed = [](Mask x) { return (x & 0x1f) == x || (x & 0x3e0) == x; };
    budget.target = 0;
    budget.steps = 20000;
    const DesignOutcome part = searchDesign(shape, {}, budget, 1, needed);
    EXPECT_EQ(part.blocks.size(), 2u);
}

// Stop (the running flag) ends the search with the best valid design so far.
TEST(DesignSearch, StopKeepsAValidDesign) {
    const DesignShape shape{20, 6, 4, 3};
    std::atomic<bool> running{true};
    DesignBudget budget;
    budget.running = &running;
    int ticks = 0;
    budget.tick = [&](std::int64_t) {
        if (++ticks == 3) running = false;
    };
    const DesignOutcome out = searchDesign(shape, {}, budget, 3);
    EXPECT_TRUE(out.stopped);
    ASSERT_FALSE(out.blocks.empty());
    EXPECT_TRUE(meetsEveryPSet(shape, out.blocks));
}

}  // namespace
}  // namespace sorvanta::covering
