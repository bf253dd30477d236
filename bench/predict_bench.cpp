// The predictions on a 6/49 lottery with 3,000 draws: the newest 3,000 draws
// of the real Canada Lotto 6/49 history (4,210 draws, see SOURCES.md of the
// real data folder), or 3,000 random 6/49 draws when the real data is missing
// (the label says which):
// - the winning-filters search over the newest 100 draws against the plain
//   search (draw by draw, category by category; identical results, checked);
// - One Click to its reduced list for 2 correct on one thread, and its filter
//   stages (1 and 8 threads) against plain stages that test every combination
//   one by one with the build's tests on one thread (identical lines), and
//   each way of narrowing a stage's lines;
// - a back-test of 8 draws (One Click, hot and cold) on 8 threads against the
//   same back-test draw after draw on one thread (identical totals).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

#include "core/engine/test_order.h"
#include "core/predict/backtest.h"
#include "core/predict/line_builder.h"
#include "core/predict/one_click.h"
#include "core/predict/winning_filters.h"
#ifdef SORVANTA_BENCH_REAL_DATA
#include "support/real_data.h"
#endif

namespace sorvanta {
namespace {

constexpr int kDraws = 3000;

LotteryDefinition lottery649() {
    LotteryDefinition l{};
    setFieldText(l.name, "Bench");
    setFieldText(l.historyFile, "bench.hst");
    l.highestNumber = 49;
    l.ballsDrawn = 6;
    return l;
}

DrawList randomDraws(int count, int n, int k) {
    std::mt19937 rng(2026);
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
        out.push_back(d);
    }
    return out;
}

struct World {
    LotteryDefinition lottery = lottery649();
    DrawList draws;
    std::string label = "3000 random 6/49 draws";
    Catalogue catalogue;
    std::vector<DrawGroups> groups;
    World() {
#ifdef SORVANTA_BENCH_REAL_DATA
        if (auto real = testing::realLottery("ca649");
            real && static_cast<int>(real->draws.size()) >= kDraws) {
            lottery = real->lottery;
            draws.assign(real->draws.begin(), real->draws.begin() + kDraws);  // newest first
            label = "Canada Lotto 6/49, newest 3000 of " + std::to_string(real->draws.size()) +
                    " real draws";
        }
#endif
        if (draws.empty()) draws = randomDraws(kDraws, 49, 6);
        catalogue = buildCatalogue(lottery, UserFilterBlock{});
        groups = classifyHistory(catalogue, draws);
    }
    PredictHistory history() const {
        return {draws, groups};
    }
};

const World& world() {
    static const World w;
    return w;
}

void BM_WinningFilters(benchmark::State& state) {
    const World& w = world();
    size_t sets = 0;
    for (auto _ : state) {
        const auto found = searchWinningFilters(w.history(), 100, WinningFilterTolerance{});
        sets = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["sets"] = static_cast<double>(sets);
    state.SetLabel(w.label);
}
BENCHMARK(BM_WinningFilters)->Unit(benchmark::kMillisecond);

void BM_WinningFiltersPlain(benchmark::State& state) {
    const World& w = world();
    if (searchWinningFiltersPlain(w.history(), 100, WinningFilterTolerance{}) !=
        searchWinningFilters(w.history(), 100, WinningFilterTolerance{}))
        throw std::logic_error("the searches differ");
    for (auto _ : state) {
        const auto found = searchWinningFiltersPlain(w.history(), 100, WinningFilterTolerance{});
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_WinningFiltersPlain)->Unit(benchmark::kMillisecond);

// The whole One Click flow on one thread: stages, the entry ranges, the final list.
void BM_OneClickOneCore(benchmark::State& state) {
    const World& w = world();
    std::int64_t lines = 0, reduced = 0;
    for (auto _ : state) {
        const OneClickInput in{&w.lottery, &w.catalogue, w.history(), 0, 1};
        auto built = oneClickLines(in);
        auto ranges = oneClickRanges(built->lines, w.lottery, {}, 1);
        auto list = oneClickReduce(built->lines, 2, w.lottery, built->bonusChoice, {}, 1);
        lines = built->lines.count();
        reduced = list->reducedList.count();
        benchmark::DoNotOptimize(ranges);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["entries2"] = static_cast<double>(reduced);
}
BENCHMARK(BM_OneClickOneCore)->Unit(benchmark::kMillisecond)->Iterations(1);

// The filter stages of One Click alone, on 1 and on 8 threads.
void BM_OneClickStages(benchmark::State& state) {
    const World& w = world();
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const OneClickInput in{&w.lottery, &w.catalogue, w.history(), 0, threads};
        auto built = oneClickLines(in);
        benchmark::DoNotOptimize(built->lines.count());
    }
}
BENCHMARK(BM_OneClickStages)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The same stages, each testing all 13,983,816 combinations one by one.
void BM_OneClickStagesPlain(benchmark::State& state) {
    const World& w = world();
    const OneClickInput in{&w.lottery, &w.catalogue, w.history(), 0, 1};
    const auto reference = oneClickLines(in);
    for (auto _ : state) {
        std::vector<Line> kept;
        for (int pass = 1; pass <= reference->passes; ++pass) {
            std::vector<FilterSet> sets;
            std::vector<int> active;
            for (const OneClickStage& s : reference->stages)
                if (s.pass == pass && !s.skipped) {
                    sets.emplace_back();
                    sets.back().copyChoiceFrom(s.choice);
                    prepareTests(sets.back(), w.catalogue, w.draws,
                                 static_cast<int>(w.draws.size()));
                    active.push_back(sets.back().activeCategoryCount());
                }
            kept.clear();
            std::uint8_t x[6];
            for (x[0] = 1; x[0] <= 44; ++x[0])
                for (x[1] = static_cast<std::uint8_t>(x[0] + 1); x[1] <= 45; ++x[1])
                    for (x[2] = static_cast<std::uint8_t>(x[1] + 1); x[2] <= 46; ++x[2])
                        for (x[3] = static_cast<std::uint8_t>(x[2] + 1); x[3] <= 47; ++x[3])
                            for (x[4] = static_cast<std::uint8_t>(x[3] + 1); x[4] <= 48; ++x[4])
                                for (x[5] = static_cast<std::uint8_t>(x[4] + 1); x[5] <= 49;
                                     ++x[5]) {
                                    bool ok = true;
                                    for (size_t i = 0; i < sets.size(); ++i) {
                                        FilterSet& s = sets[i];
                                        std::copy(x, x + 6, s.currentLine.begin());
                                        if (!lineAccepted(s, active[i])) {
                                            ok = false;
                                            break;
                                        }
                                    }
                                    if (!ok) continue;
                                    Line l{};
                                    std::copy(x, x + 6, l.numbers);
                                    kept.push_back(l);
                                }
        }
        if (static_cast<std::int64_t>(kept.size()) != reference->lines.count())
            throw std::logic_error("the stages differ");
        benchmark::DoNotOptimize(kept.data());
    }
}
BENCHMARK(BM_OneClickStagesPlain)->Unit(benchmark::kMillisecond)->Iterations(1);

// The stages of the reference's passes with each way of narrowing a stage's
// lines: every line tested alone (0) or the walk met with the list (1).
void BM_OneClickStageWays(benchmark::State& state) {
    const World& w = world();
    const auto way = state.range(0) == 0 ? LineFilterWay::EachLine : LineFilterWay::Walk;
    const int threads = static_cast<int>(state.range(1));
    const OneClickInput in{&w.lottery, &w.catalogue, w.history(), 0, 1};
    const auto reference = oneClickLines(in);
    const int range = static_cast<int>(w.draws.size());
    std::int64_t kept = 0;
    for (auto _ : state) {
        std::optional<LineList> lines;
        for (const OneClickStage& s : reference->stages) {
            if (s.skipped) continue;
            if (s.status == PassKind::Cold)
                lines = buildPassingLines(s.choice, w.catalogue, w.draws, range, {}, threads);
            else
                lines =
                    filterLines(*lines, s.choice, w.catalogue, w.draws, range, {}, threads, way);
            if (lines->count() != s.lines) throw std::logic_error("the stage differs");
        }
        kept = lines->count();
    }
    state.counters["lines"] = static_cast<double>(kept);
}
BENCHMARK(BM_OneClickStageWays)
    ->ArgsProduct({{0, 1}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// A back-test of the newest 8 draws, draw after draw on one thread (1) and
// side by side on 8 threads (8); the totals must be the same.
void BM_Backtest(benchmark::State& state) {
    const World& w = world();
    BacktestSettings s;
    s.method = state.range(0) == 0 ? BacktestMethod::OneClick : BacktestMethod::HotCold;
    s.draws = 8;
    s.seed = 7;
    s.threads = 1;
    static std::map<int, std::string> sequential;
    std::string& reference = sequential[static_cast<int>(state.range(0))];
    if (reference.empty())
        reference = backtestSummary(runBacktest(w.lottery, w.catalogue, w.draws, s), w.lottery);
    s.threads = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const BacktestReport r = runBacktest(w.lottery, w.catalogue, w.draws, s);
        if (backtestSummary(r, w.lottery) != reference)
            throw std::logic_error("the back-test differs from the sequential one");
    }
    state.SetLabel(state.range(0) == 0 ? "one-click" : "hot-cold");
}
BENCHMARK(BM_Backtest)
    ->ArgsProduct({{0, 1}, {1, 8}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
