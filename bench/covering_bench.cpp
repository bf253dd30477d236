// The covering optimiser against the minimum list it starts from, in the same run:
// the size and time of the minimum list, the size the optimiser reaches in its
// budget, the covering it started from (the construction when that was
// shorter), the lower bound it knows (a proved minimum, else the
// sphere-covering bound) and the recount of the guarantee on every line of the
// list.
//
//   full lists, 3 correct, 10 minutes on one core each: 6/39, 6/42, 6/45, 6/49,
//   6/59, 5/35, 5/39, 5/50 (goal: within 5 % of the best known designs:
//   6/45 <= 137, 6/49 <= 171, 5/50 <= 515, 6/59 <= 330)
//   full 6/49 and 6/59, 2 correct: the proved minima 19 and 27, at once
//   full 6/49 with 4 correct and 6/39 with 5 correct, 10 minutes each
//   filtered 6/49 lists, 3 correct, lines only from the list: 20,000 and
//   200,000 random lines and about 2,000,000 lines with three odd numbers and
//   a sum of 130..170 (goal: 15 % fewer lines than the minimum list in ten
//   times its time)
//
// The budgets are long; SORVANTA_COVER_SCALE (default 1) multiplies every one of
// them, e.g. 0.05 for a quick look. One worker, seed 1, so a run can be repeated
// on the same machine (time budgets: the steps made vary with the machine's load).
// Run the shapes side by side with --benchmark_filter, one core each.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/reduction/covering_check.h"
#include "core/reduction/covering_optimiser.h"
#include "core/reduction/minimum_list.h"
#include "core/reduction/test_lists.h"

namespace sorvanta {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

double scale() {
    const char* s = std::getenv("SORVANTA_COVER_SCALE");
    const double v = s ? std::atof(s) : 1.0;
    return v > 0 ? v : 1.0;
}

// Runs the minimum list and the optimiser on `lines`; the optimiser's budget is
// `seconds`, or `factor` times the minimum list's time when seconds is 0.
void coverBench(benchmark::State& state, const char* name, const std::vector<Line>& lines, int k,
                int P, int M, double seconds, double factor, bool fromList) {
    for (auto _ : state) {
        LineList full;
        full.assign(lines);
        MinimumListSettings ms;
        ms.ballsDrawn = k;
        ms.highestNumber = P;
        ms.numbersCorrect = M;
        ms.threads = 1;
        auto run = MinimumListRun::prepare(full, ms, nullptr);
        std::atomic<bool> running{true};
        auto t = Clock::now();
        const MinimumListResult minimum = run->execute(Progress{&running});
        const double minimumSeconds = secondsSince(t);
        const double budget = (seconds > 0 ? seconds : factor * minimumSeconds) * scale();

        CoveringSettings cs;
        cs.ballsDrawn = k;
        cs.linesFromList = fromList;
        cs.highestNumber = P;
        cs.numbersCorrect = M;
        cs.seed = 1;
        cs.timeBudget = std::chrono::milliseconds(static_cast<std::int64_t>(budget * 1000));
        t = Clock::now();
        const CoveringResult improved =
            improveCovering(minimum.fullList, minimum.minimumListCopy, cs, Progress{&running});
        const double improveSeconds = secondsSince(t);
        const CoveringCheck check = checkCovering(minimum.fullList, improved.lines, M);
        if (improved.error != CoveringError::None || !check.holds())
            state.SkipWithError("the improved covering fails the guarantee");
        const auto before = static_cast<double>(minimum.minimumListCopy.size());
        const auto after = static_cast<double>(improved.lines.size());
        state.SetIterationTime(improveSeconds);
        state.counters["lines"] = static_cast<double>(lines.size());
        state.counters["min_list"] = before;
        state.counters["min_list_s"] = minimumSeconds;
        state.counters["improved"] = after;
        state.counters["improve_s"] = improveSeconds;
        state.counters["gain_pct"] = (before - after) * 100.0 / before;
        state.counters["steps"] = static_cast<double>(improved.steps);
        state.counters["search_start"] = static_cast<double>(improved.searchStartSize);
        state.counters["lower_bound"] = static_cast<double>(improved.lowerBound);
        std::printf(
            "\n%s, M=%d%s: %zu lines; minimum list %.0f lines in %.2f s; search start %lld%s; "
            "optimiser %.0f lines in %.1f s (%.1f%% fewer, %lld steps)%s; lower bound %lld; "
            "guarantee recounted on %lld lines: %s\n",
            name, M, fromList ? ", lines from the list" : "", lines.size(), before, minimumSeconds,
            static_cast<long long>(improved.searchStartSize),
            improved.groupConstruction ? " (construction)" : "", after, improveSeconds,
            (before - after) * 100.0 / before, static_cast<long long>(improved.steps),
            improved.optimal ? ", optimal" : "", static_cast<long long>(improved.lowerBound),
            static_cast<long long>(check.linesChecked), check.holds() ? "holds" : "BROKEN");
    }
}

void fullBench(benchmark::State& state, int k, int P, int M, double seconds) {
    char name[32];
    std::snprintf(name, sizeof name, "full %d/%d", k, P);
    coverBench(state, name, testing::allLines(k, P), k, P, M, seconds, 0, false);
}

void BM_Cover_Full639_M3(benchmark::State& state) {
    fullBench(state, 6, 39, 3, 600);
}
void BM_Cover_Full642_M3(benchmark::State& state) {
    fullBench(state, 6, 42, 3, 600);
}
void BM_Cover_Full645_M3(benchmark::State& state) {
    fullBench(state, 6, 45, 3, 600);
}
void BM_Cover_Full649_M3(benchmark::State& state) {
    fullBench(state, 6, 49, 3, 600);
}
void BM_Cover_Full659_M3(benchmark::State& state) {
    fullBench(state, 6, 59, 3, 600);
}
void BM_Cover_Full535_M3(benchmark::State& state) {
    fullBench(state, 5, 35, 3, 600);
}
void BM_Cover_Full539_M3(benchmark::State& state) {
    fullBench(state, 5, 39, 3, 600);
}
void BM_Cover_Full550_M3(benchmark::State& state) {
    fullBench(state, 5, 50, 3, 600);
}
void BM_Cover_Full659_M2(benchmark::State& state) {
    fullBench(state, 6, 59, 2, 300);
}
void BM_Cover_Full649_M2(benchmark::State& state) {
    fullBench(state, 6, 49, 2, 300);
}
void BM_Cover_Full649_M4(benchmark::State& state) {
    fullBench(state, 6, 49, 4, 600);
}
void BM_Cover_Full639_M5(benchmark::State& state) {
    fullBench(state, 6, 39, 5, 600);
}
void BM_Cover_Random20000_M3(benchmark::State& state) {
    coverBench(state, "20,000 random 6/49", testing::randomLines(20000, 6, 49, 2024), 6, 49, 3, 0,
               10, true);
}
void BM_Cover_Random200000_M3(benchmark::State& state) {
    coverBench(state, "200,000 random 6/49", testing::randomLines(200000, 6, 49, 2025), 6, 49, 3, 0,
               10, true);
}
void BM_Cover_OddSum_M3(benchmark::State& state) {
    std::vector<Line> lines;
    for (const Line& l : testing::allLines(6, 49)) {
        int odd = 0, sum = 0;
        for (int i = 0; i < 6; ++i) {
            odd += l.numbers[i] & 1;
            sum += l.numbers[i];
        }
        if (odd == 3 && sum >= 130 && sum <= 170) lines.push_back(l);
    }
    coverBench(state, "3 odd, sum 130..170, 6/49", lines, 6, 49, 3, 0, 10, true);
}

#define COVER_BENCH(name) BENCHMARK(name)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond)
COVER_BENCH(BM_Cover_Random20000_M3);
COVER_BENCH(BM_Cover_Random200000_M3);
COVER_BENCH(BM_Cover_OddSum_M3);
COVER_BENCH(BM_Cover_Full649_M2);
COVER_BENCH(BM_Cover_Full659_M2);
COVER_BENCH(BM_Cover_Full639_M3);
COVER_BENCH(BM_Cover_Full642_M3);
COVER_BENCH(BM_Cover_Full645_M3);
COVER_BENCH(BM_Cover_Full649_M3);
COVER_BENCH(BM_Cover_Full659_M3);
COVER_BENCH(BM_Cover_Full535_M3);
COVER_BENCH(BM_Cover_Full539_M3);
COVER_BENCH(BM_Cover_Full550_M3);
COVER_BENCH(BM_Cover_Full649_M4);
COVER_BENCH(BM_Cover_Full639_M5);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
