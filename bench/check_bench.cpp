// Checking one draw against millions of lines: the mask scan of LineCheck (all
// cores) against checkOneLine called for every line, in the same run.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "core/lines/line_check.h"

namespace sorvanta {
namespace {

constexpr std::int64_t kLines = 4'000'000;

LotteryDefinition sixFortyNine() {
    LotteryDefinition l{};
    setFieldText(l.historyFile, "bench.hst");
    setFieldText(l.currencySign, "$");
    l.ballsDrawn = 6;
    l.highestNumber = 49;
    l.bonusBallsDrawn = 1;
    l.bonusSetSize = 49;
    l.prizeFlags = 0x20 | 0x80 | 0x200 | 0x400 | 0x2000;
    return l;
}

const LineList& lines() {
    static const LineList list = [] {
        LineList out;
        std::mt19937 rng(7);
        for (std::int64_t i = 0; i < kLines; ++i) {
            std::uint64_t m = 0;
            while (std::popcount(m) < 6) m |= std::uint64_t{1} << (rng() % 49 + 1);
            LineValues v{};
            int j = 0;
            for (int n = 1; n <= 49; ++n)
                if (m >> n & 1) v[static_cast<size_t>(j++)] = n;
            out.append(toLine(v));
        }
        return out;
    }();
    return list;
}

DrawList oneDraw() {
    DrawRecord d = emptyDrawRecord();
    setFieldText(d.date, "01/01/2020");
    const int numbers[6] = {3, 11, 19, 27, 35, 43};
    for (int i = 0; i < 6; ++i) d.numbers[i] = static_cast<std::int16_t>(numbers[i]);
    d.bonus[0] = 7;
    return {d};
}

void BM_CheckDrawMaskScan(benchmark::State& state) {
    const LotteryDefinition l = sixFortyNine();
    const DrawList draws(1000, oneDraw()[0]);
    const auto threads = static_cast<unsigned>(state.range(0));
    // The masks are made once per check; each iteration checks one more draw.
    auto check = std::make_unique<LineCheck>(l, draws, 1000, lines(), nullptr, threads);
    for (auto _ : state) {
        if (check->finished()) {
            state.PauseTiming();
            check = std::make_unique<LineCheck>(l, draws, 1000, lines(), nullptr, threads);
            state.ResumeTiming();
        }
        check->step();
        benchmark::DoNotOptimize(check->results().categoryCount.data());
    }
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(kLines),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CheckDrawMaskScan)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckDrawOneLineAtATime(benchmark::State& state) {
    const LotteryDefinition l = sixFortyNine();
    const DrawList draws = oneDraw();
    for (auto _ : state) {
        CheckResults r;
        r.beginDraw();
        for (const Line& line : lines()) checkOneLine(l, line, draws[0], r);
        benchmark::DoNotOptimize(r.categoryCount.data());
    }
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(kLines),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CheckDrawOneLineAtATime)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
