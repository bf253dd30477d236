// The reductions against the plain step-by-step reference (tests/core/reduction/
// reference_reduction.h), timed in the same process on the same lists and checked
// to give the same lines.
//
//   minimum list, full 6/49 list (13,983,816 lines), M = 3
//   minimum list, full 6/59 list (45,057,474 lines), M = 2
//   standard reduction, 20,000 random 6/49 lines, K = 1, M = 3, 100 passes
//
// The reference needs hours for the full lists, so it is timed on a fraction of them:
// every 100th line of the full list in lexicographic order. The fast engine runs
// on the same fraction (the speed-up figure) and on the full list (the time and the
// size of the minimum list). The standard reduction runs in full in both.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "core/reduction/minimum_list.h"
#include "core/reduction/reduction_types.h"
#include "core/reduction/reference_reduction.h"
#include "core/reduction/standard_reduction.h"
#include "core/reduction/test_lists.h"

namespace sorvanta {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

std::vector<Line> everyNth(const std::vector<Line>& all, size_t n) {
    std::vector<Line> out;
    for (size_t i = 0; i < all.size(); i += n) out.push_back(all[i]);
    return out;
}

MinimumListResult fastMinimum(const std::vector<Line>& lines, int P, int M) {
    LineList full;
    full.assign(lines);
    MinimumListSettings s;
    s.ballsDrawn = 6;
    s.highestNumber = P;
    s.numbersCorrect = M;
    auto run = MinimumListRun::prepare(full, s, nullptr);
    std::atomic<bool> running{true};
    return run->execute(Progress{&running});
}

void minimumListBench(benchmark::State& state, int P, int M, size_t fraction) {
    const std::vector<Line> all = testing::allLines(6, P);
    const std::vector<Line> part = everyNth(all, fraction);
    for (auto _ : state) {
        auto t = Clock::now();
        const auto ref = reference::minimumList(part, P, 6, M, OptimiseFor::MinimumEntries);
        const double refSeconds = secondsSince(t);
        t = Clock::now();
        const auto fastPart = fastMinimum(part, P, M);
        const double fastPartSeconds = secondsSince(t);
        if (fastPart.minimumListCopy != ref.minimum || fastPart.levels != ref.levels)
            state.SkipWithError("the fast minimum list differs from the reference");
        t = Clock::now();
        const auto fastFull = fastMinimum(all, P, M);
        const double fastFullSeconds = secondsSince(t);
        state.SetIterationTime(fastFullSeconds);
        state.counters["full_lines"] = static_cast<double>(all.size());
        state.counters["full_min_list"] = static_cast<double>(fastFull.minimumListCopy.size());
        state.counters["full_s"] = fastFullSeconds;
        state.counters["part_lines"] = static_cast<double>(part.size());
        state.counters["part_min_list"] = static_cast<double>(ref.minimum.size());
        state.counters["part_ref_s"] = refSeconds;
        state.counters["part_fast_s"] = fastPartSeconds;
        state.counters["speedup"] = refSeconds / fastPartSeconds;
        std::printf(
            "\n6/%d M=%d: full list %zu lines -> minimum list %zu lines in %.2f s;"
            " every %zuth line (%zu lines) -> %zu lines: reference %.2f s, fast %.3f s"
            " (x%.0f)\n",
            P, M, all.size(), fastFull.minimumListCopy.size(), fastFullSeconds, fraction,
            part.size(), ref.minimum.size(), refSeconds, fastPartSeconds,
            refSeconds / fastPartSeconds);
        for (const auto& lv : fastFull.levels)
            std::printf("  level %6.2f%% : %lld lines\n", lv.percent,
                        static_cast<long long>(lv.lineCount));
    }
}

void BM_MinimumList_649_M3(benchmark::State& state) {
    minimumListBench(state, 49, 3, 100);
}
void BM_MinimumList_659_M2(benchmark::State& state) {
    minimumListBench(state, 59, 2, 100);
}

void BM_StandardReduction_20000_K1_M3(benchmark::State& state) {
    const std::vector<Line> lines = testing::randomLines(20000, 6, 49, 2024);
    constexpr int kPasses = 100;
    constexpr std::uint32_t kSeed = 12345;
    for (auto _ : state) {
        auto t = Clock::now();
        const auto ref = reference::standardReduction(lines, 6, 1, 3, OptimiseFor::MinimumEntries,
                                                      kPasses, kSeed);
        const double refSeconds = secondsSince(t);
        LineList full;
        full.assign(lines);
        StandardReductionSettings s;
        s.passes = kPasses;
        s.seed = kSeed;
        std::atomic<bool> running{true};
        t = Clock::now();
        const auto fast = runStandardReduction(full, s, {}, running);
        const double fastSeconds = secondsSince(t);
        if (fast.reducedList.toVector() != ref.reduced || fast.stats != ref.stats)
            state.SkipWithError("the fast reduction differs from the reference");
        state.SetIterationTime(fastSeconds);
        state.counters["reduced"] = static_cast<double>(fast.reducedList.count());
        state.counters["fast_s"] = fastSeconds;
        state.counters["ref_s"] = refSeconds;
        state.counters["speedup"] = refSeconds / fastSeconds;
        std::printf(
            "\nstandard, 20,000 lines, K=1 M=3, 100 passes: %lld lines (guaranteed %lld"
            " with 3 correct); reference %.2f s, fast %.3f s (x%.0f)\n",
            static_cast<long long>(fast.reducedList.count()),
            static_cast<long long>(fast.stats.guaranteed[1]), refSeconds, fastSeconds,
            refSeconds / fastSeconds);
    }
}

BENCHMARK(BM_StandardReduction_20000_K1_M3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_MinimumList_649_M3)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_MinimumList_659_M2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
