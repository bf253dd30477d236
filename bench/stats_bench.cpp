// Recomputing the statistics of a long history: a 6/59 lottery with 3,000 draws,
// against the plain algorithms (counter arrays rescanned once per record, recent
// draws found by scanning the history per record) in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "core/filters/catalogue.h"
#include "core/session/recompute.h"
#include "core/stats/draw_statistics.h"
#include "core/stats/stats_report.h"
#include "support/stats_reference.h"

namespace sorvanta {
namespace {

DrawList randomDraws(int count, int n, int k) {
    std::mt19937 rng(2024);
    DrawList out;
    for (int i = 0; i < count; ++i) {
        std::vector<int> pool(static_cast<size_t>(n));
        for (int j = 0; j < n; ++j) pool[static_cast<size_t>(j)] = j + 1;
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + k);
        DrawRecord d = emptyDrawRecord();
        setFieldText(d.date, "01/01/2020");
        for (int j = 0; j < k; ++j)
            d.numbers[j] = static_cast<std::int16_t>(pool[static_cast<size_t>(j)]);
        d.bonus[0] = static_cast<std::int16_t>(pool[static_cast<size_t>(k)]);
        out.push_back(d);
    }
    return out;
}

const DrawList& draws() {
    static const DrawList d = randomDraws(3000, 59, 6);
    return d;
}

const Catalogue& catalogue() {
    static const Catalogue c = [] {
        LotteryDefinition l{};
        l.highestNumber = 59;
        l.ballsDrawn = 6;
        l.bonusBallsDrawn = 1;
        l.bonusSetSize = 59;
        return buildCatalogue(l, UserFilterBlock{});
    }();
    return c;
}

// Everything a recomputation does: numbers, bonus numbers, the groups of every
// category with the draw status of each draw, pairs, triads and the five reports.
void BM_RecomputeStatistics(benchmark::State& state) {
    const GroupCatalogueTexts texts = groupCatalogueTexts(catalogue());
    StatsInputs in;
    in.catalogue = &texts;
    in.classify = drawClassifier(catalogue());
    in.draws = &draws();
    in.highestNumber = 59;
    in.ballsDrawn = 6;
    in.bonusBallsDrawn = 1;
    in.bonusSetSize = 59;
    in.statsRange = 3000;
    DrawStatistics stats;
    StatsReports reports;
    for (auto _ : state) {
        computeStatistics(stats, in);
        buildAllReports(stats, draws(), false, reports);
        benchmark::DoNotOptimize(reports[StatsView::TriadsStats].lines.data());
    }
}
BENCHMARK(BM_RecomputeStatistics)->Unit(benchmark::kMillisecond);

// The plain reference: the same counts, pair and triad lists.
void BM_RecomputeStatisticsReference(benchmark::State& state) {
    for (auto _ : state) {
        std::array<NumberStat, 61> numbers{};
        for (size_t i = 0; i < draws().size(); ++i)
            for (int j = 0; j < 6; ++j) {
                NumberStat& s = numbers[static_cast<size_t>(draws()[i].numbers[j])];
                ++s.timesDrawn;
                noteOccurrence(s.recentDraws, static_cast<int>(i) + 1);
            }
        auto pairs = reference::tupleStats<2>(draws(), 59, 6, 3000);
        auto triads = reference::tupleStats<3>(draws(), 59, 6, 3000);
        benchmark::DoNotOptimize(numbers.data());
        benchmark::DoNotOptimize(pairs.data());
        benchmark::DoNotOptimize(triads.data());
    }
}
BENCHMARK(BM_RecomputeStatisticsReference)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
