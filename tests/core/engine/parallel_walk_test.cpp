#include "core/engine/parallel_walk.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/base/binomial.h"
#include "core/base/cpu_count.h"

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

// Without a count of its own the walk sizes its threads by the CPUs the process
// may run on: in a child restricted to one CPU it runs one thread.
TEST(ParallelWalk, ThreadsFollowTheAffinityMask) {
    cpu_set_t mine;
    CPU_ZERO(&mine);
    ASSERT_EQ(sched_getaffinity(0, sizeof(mine), &mine), 0);
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &mine)) ++first;
    ASSERT_LT(first, CPU_SETSIZE);
    EXPECT_EQ(walkThreadCount(0), allowedCpuCount());
    EXPECT_EQ(walkThreadCount(3), 3);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof(one), &one) != 0) _exit(100);
        const bool ok = walkThreadCount(0) == 1 && walkThreadCount(4) == 4;
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace sorvanta
