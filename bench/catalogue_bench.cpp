// Catalogue construction and line classification, each against a plain reference
// run in the same process:
//  - BM_BuildCatalogue (counted group sizes) vs BM_SizesByEnumeration (classify
//    every one of the C(N, k) lines and count), for 6/49;
//  - BM_ClassifyLine (flat tables) vs BM_ClassifyLinePlain (loops, divisions and
//    a sort per partition category), lines per second over all 6/49 lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>

#include "core/engine/category_tests.h"
#include "core/filters/catalogue.h"
#include "support/combinations.h"
#include "support/filter_fixtures.h"

namespace sorvanta {
namespace {

const LotteryDefinition kLottery = testing::makeLottery(49, 6);

void BM_BuildCatalogue(benchmark::State& state) {
    const UserFilterBlock user{};
    for (auto _ : state) {
        Catalogue c = buildCatalogue(kLottery, user);
        benchmark::DoNotOptimize(c.groupSize(cat::kConsecutive, 0));
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

void BM_SizesByEnumeration(benchmark::State& state) {
    const Catalogue c = buildCatalogue(kLottery, UserFilterBlock{});
    for (auto _ : state) {
        std::array<std::array<std::int64_t, 12>, kGroupCategoryCount> counts{};
        testing::forEachCombination(49, 6, [&](const std::uint8_t* x) {
            const LineGroups g = c.classifier().classify(x);
            for (size_t i = 0; i < g.size(); ++i) ++counts[i][static_cast<size_t>(g[i] + 1)];
        });
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_SizesByEnumeration)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ClassifyLine(benchmark::State& state) {
    const Catalogue c = buildCatalogue(kLottery, UserFilterBlock{});
    std::int64_t lines = 0;
    for (auto _ : state) {
        int sink = 0;
        testing::forEachCombination(49, 6, [&](const std::uint8_t* x) {
            const LineGroups g = c.classifier().classify(x);
            sink += g[cat::kConsecutive] + g[cat::kFirstGrid + 2] + g[cat::kLastDigit];
        });
        benchmark::DoNotOptimize(sink);
        lines += 13983816;
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClassifyLine)->Unit(benchmark::kMillisecond)->Iterations(2);

// A plain classifier: the rules computed directly on every line.
int plainPartition(const std::uint8_t* x, int classes, const std::function<int(int)>& classOf) {
    std::array<int, 12> counts{};
    for (int i = 0; i < 6; ++i) ++counts[static_cast<size_t>(x[i] ? classOf(x[i]) : classes)];
    std::array<int, 6> parts{};
    size_t n = 0;
    for (int v : counts)
        if (v) parts[n++] = v;
    std::sort(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(n), std::greater<>());
    return partitionIndex(parts) - partitionOffsetForClasses(classes);
}

void BM_ClassifyLinePlain(benchmark::State& state) {
    const LotteryCatalogueRecord& r = *catalogueRecordOf(49);
    std::int64_t lines = 0;
    for (auto _ : state) {
        int sink = 0;
        testing::forEachCombination(49, 6, [&](const std::uint8_t* x) {
            int odd = 0, low = 0, sum = 0;
            for (int i = 0; i < 6; ++i) {
                odd += x[i] % 2;
                low += x[i] <= 24;
                sum += x[i];
            }
            int groups = plainPartition(x, 10, [](int n) { return n % 10; });
            for (int s = 0; s < 6; ++s)
                groups += plainPartition(x, r.grid[static_cast<size_t>(s)].classes, [&](int n) {
                    return gridClassOf(49, r.grid[static_cast<size_t>(s)], n);
                });
            sink += odd + low + sum + groups;
        });
        benchmark::DoNotOptimize(sink);
        lines += 13983816;
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClassifyLinePlain)->Unit(benchmark::kMillisecond)->Iterations(1);

// One strict category test per line, as the build runs them.
void BM_CategoryTest(benchmark::State& state) {
    const Catalogue c = buildCatalogue(kLottery, UserFilterBlock{});
    FilterSet set;
    set.classifier = &c.classifier();
    set.groupSelected[cat::kFirstGrid][2] = 1;
    const FilterTest test = groupCategoryTest(cat::kFirstGrid, false);
    std::int64_t lines = 0;
    for (auto _ : state) {
        int passed = 0;
        testing::forEachCombination(49, 6, [&](const std::uint8_t* x) {
            std::copy(x, x + 6, set.currentLine.begin());
            passed += test(set);
        });
        benchmark::DoNotOptimize(passed);
        lines += 13983816;
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CategoryTest)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
