#include "core/engine/parallel_walk.h"

#include <gtest/gtest.h>

#include "core/base/binomial.h"

namespace sorvanta {
namespace {

// Sum 100..140 and three odd numbers, on 6/40.
WalkPlan typicalPlan() {
    WalkPlan plan;
    plan.highest = 40;
    plan.balls = 6;
    WalkRule sum;
    sum.kind = RuleKind::Sum;
    sum.passValue.assign(241, false);
    for (int s = 100; s <= 140; ++s) sum.passValue[static_cast<size_t>(s)] = true;
    plan.rules.push_back(sum);
    WalkRule odd;
    odd.kind = RuleKind::Count;
    for (int n = 1; n <= 40; n += 2) odd.members |= std::uint64_t{1} << n;
    odd.pass = 1 << 3;
    plan.rules.push_back(odd);
    return plan;
}

TEST(ParallelWalk, JoinsInWalkOrderLikeOneThread) {
    const CombinationWalker walker(typicalPlan());
    for (bool complement : {false, true}) {
        std::vector<Line> one, two;
        std::int64_t counted = 0;
        size_t expectedTask = 0;
        ParallelWalkOptions options;
        options.complement = complement;
        options.threads = 1;
        ASSERT_TRUE(walkInOrder(walker, options, [&](size_t, WalkTaskResult& r) {
            one.insert(one.end(), r.lines.begin(), r.lines.end());
        }));
        options.threads = 3;
        ASSERT_TRUE(walkInOrder(walker, options, [&](size_t t, WalkTaskResult& r) {
            EXPECT_EQ(t, expectedTask++);
            two.insert(two.end(), r.lines.begin(), r.lines.end());
        }));
        options.collect = false;
        ASSERT_TRUE(walkInOrder(walker, options, [&](size_t, WalkTaskResult& r) {
            EXPECT_TRUE(r.lines.empty());
            counted += r.count;
        }));
        EXPECT_EQ(one, two);
        EXPECT_TRUE(std::is_sorted(one.begin(), one.end()));
        EXPECT_EQ(counted, static_cast<std::int64_t>(one.size()));
        EXPECT_GT(one.size(), 1000u);
    }
}

TEST(ParallelWalk, StopKeepsAPrefixOfTheWalk) {
    const CombinationWalker walker(typicalPlan());
    std::vector<Line> all;
    ParallelWalkOptions options;
    options.threads = 2;
    walkInOrder(walker, options, [&](size_t, WalkTaskResult& r) {
        all.insert(all.end(), r.lines.begin(), r.lines.end());
    });

    std::atomic<bool> running{true};
    options.running = &running;
    std::vector<Line> part;
    size_t joinedTasks = 0;
    EXPECT_FALSE(walkInOrder(walker, options, [&](size_t, WalkTaskResult& r) {
        part.insert(part.end(), r.lines.begin(), r.lines.end());
        if (++joinedTasks == 5) running = false;
    }));
    ASSERT_LT(part.size(), all.size());
    EXPECT_TRUE(std::equal(part.begin(), part.end(), all.begin()));
}

}  // namespace
}  // namespace sorvanta
