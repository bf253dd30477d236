/*
 * Checks the combination walker against a slow line-by-line evaluation. Random plans over small
 * lotteries split every line into expected passing and failing lists through planAcceptsLine, and
 * the walker, run task by task, must give both lists in the same order. A second test checks that
 * a cleared running flag ends a task.
 */
#include "core/engine/combination_walker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/base/binomial.h"
#include "support/combinations.h"

namespace sorvanta {
namespace {

// Every combination of k numbers from 1..n in walk order, 6 bytes each.
std::vector<std::array<std::uint8_t, 6>> allLines(int n, int k) {
    std::vector<std::array<std::uint8_t, 6>> out;
    testing::forEachCombination(n, k, [&](const std::uint8_t* x) {
        std::array<std::uint8_t, 6> line;
        // Six bytes are copied for five-ball lines too, so the callback's pointer must have six
        // readable bytes.
        std::copy(x, x + 6, line.begin());
        out.push_back(line);
    });
    return out;
}

class PairTest : public LineTest {
public:
    // Bit n stands for number n. With 3 and 20, a line is rejected only when both bits are set;
    // one holding 3 alone leaves mask & mask_ different from mask_ and passes.
    PairTest(int a, int b) : mask_((std::uint64_t{1} << a) | (std::uint64_t{1} << b)) {}
    bool passes(const std::uint8_t*, std::uint64_t mask) const override {
        return (mask & mask_) != mask_;
    }

private:
    std::uint64_t mask_;
};

WalkPlan randomPlan(std::mt19937& rng, int n, int k) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto randomMask = [&](int bits, int density) {
        std::uint64_t m = 0;
        for (int i = 0; i < bits; ++i)
            if (pick(0, 99) < density) m |= std::uint64_t{1} << i;
        return m;
    };
    WalkPlan plan;
    plan.highest = n;
    plan.balls = k;
    const bool tolerant = pick(0, 2) == 0;
    const int rules = pick(1, 7);
    for (int i = 0; i < rules; ++i) {
        WalkRule r;
        r.kind = static_cast<RuleKind>(pick(0, 6));
        r.role = tolerant ? static_cast<RuleRole>(pick(0, 2)) : RuleRole::Strict;
        switch (r.kind) {
            case RuleKind::Count:
                r.members = randomMask(n + 1, 40) & ~std::uint64_t{1};
                r.pass = randomMask(7, 60);
                break;
            case RuleKind::Sum:
            case RuleKind::Width: {
                // The tables are indexed by value: for n of 25, 151 entries take sums 0 to 150 and
                // 25 entries take widths 0 to 24.
                const int size = r.kind == RuleKind::Sum ? 6 * n + 1 : n;
                const int lo = pick(0, size - 1), hi = pick(lo, std::min(size - 1, lo + size / 2));
                r.passValue.assign(static_cast<size_t>(size), false);
                // About one value in ten inside the range stays false, so a rule cannot be reduced
                // to its two ends.
                for (int v = lo; v <= hi; ++v) r.passValue[static_cast<size_t>(v)] = pick(0, 9) > 0;
                break;
            }
            case RuleKind::Consecutive:
                r.pass = randomMask(32, 70);
                break;
            case RuleKind::Spacing:
                r.index = pick(0, 4);
                r.pass = randomMask(n, 60);
                break;
            case RuleKind::Partition: {
                r.classes = pick(2, 6);
                for (int x = 1; x <= n; ++x)
                    r.classOf[static_cast<size_t>(x)] =
                        static_cast<std::uint8_t>(pick(0, r.classes - 1));
                r.pass = randomMask(11, 60);
                // Any function of the multiset of counts will do here.
                r.groupOfCounts = [](const std::array<int, 12>& counts) {
                    // Sorting makes the result independent of which class has which count. Counts
                    // 3, 1 and 2 become 1, 2, 3 after the zeros, so h is 66 and the group is 66 %
                    // 12 - 1 = 5. Results run from -1 to 10, and -1 has no bit in pass.
                    auto sorted = counts;
                    std::sort(sorted.begin(), sorted.end());
                    int h = 0;
                    for (int c : sorted) h = h * 7 + c;
                    return h % 12 - 1;
                };
                break;
            }
            case RuleKind::Position:
                r.index = pick(1, 6);
                r.members = randomMask(n + 1, 50) & ~std::uint64_t{1};
                break;
        }
        plan.rules.push_back(std::move(r));
    }
    // Bit f allows f failures, so 1 accepts no failure at all, while a tolerant mask may lack bit
    // 0 and refuse lines that fail nothing.
    plan.allowedGroupFailures = tolerant ? randomMask(6, 60) : 1;
    plan.allowedSetFailures = tolerant ? randomMask(6, 60) : 1;
    if (pick(0, 3) == 0)
        plan.lineTests.push_back(std::make_shared<PairTest>(pick(1, n / 2), pick(n / 2 + 1, n)));
    return plan;
}

TEST(CombinationWalker, MatchesLineByLineEvaluation) {
    std::mt19937 rng(2024);
    const std::pair<int, int> shapes[] = {{25, 5}, {26, 6}, {30, 5}, {28, 6}};
    for (int round = 0; round < 200; ++round) {
        const auto [n, k] = shapes[round % 4];
        const WalkPlan plan = randomPlan(rng, n, k);
        const CombinationWalker walker(plan);
        ASSERT_EQ(walker.totalLines(), binomial(n, k));

        std::vector<Line> expectedPass, expectedFail;
        for (const auto& x : allLines(n, k)) {
            Line l{};
            std::copy(x.begin(), x.end(), l.numbers);
            (planAcceptsLine(plan, x.data()) ? expectedPass : expectedFail).push_back(l);
        }
        std::vector<Line> pass, fail;
        CollectingSink passSink{k, &pass}, failSink{k, &fail};
        CountingSink counter;
        std::int64_t covered = 0;
        for (size_t t = 0; t < walker.tasks().size(); ++t) {
            // Each task must begin at the rank where the one before it ended, with no gap or
            // overlap.
            EXPECT_EQ(walker.tasks()[t].firstRank, covered);
            covered += walker.tasks()[t].lines;
            walker.run<false>(t, passSink);
            walker.run<true>(t, failSink);
            walker.run<false>(t, counter);
        }
        // The sinks are filled in task order, so equality checks the order as well as the lines.
        ASSERT_EQ(pass, expectedPass) << "round " << round;
        ASSERT_EQ(fail, expectedFail) << "round " << round;
        ASSERT_EQ(counter.count, static_cast<std::int64_t>(expectedPass.size()));
    }
}

TEST(CombinationWalker, StopsWhenTheRunningFlagIsCleared) {
    WalkPlan plan;
    plan.highest = 49;
    plan.balls = 6;
    const CombinationWalker walker(plan);
    std::atomic<bool> running{false};
    CountingSink sink;
    EXPECT_FALSE(walker.run<false>(0, sink, &running));
    running = true;
    EXPECT_TRUE(walker.run<false>(0, sink, &running));
    // C(47, 4) = 178365 is the number of lines whose lowest numbers are 1 and 2. Both runs share
    // the sink, so the stopped one must have added nothing.
    EXPECT_EQ(sink.count, binomial(47, 4));
}

}  // namespace
}  // namespace sorvanta
