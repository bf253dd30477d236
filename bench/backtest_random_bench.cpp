// The random side of a back-test: as many different random lines of a 6/49
// lottery as the method played (1,000,000 and 6,000,000 of its 13,983,816
// here; more than half are listed by the lines left out), against a plain
// reference in the same run: a uniform place among all lines, a bitmap over the
// places for the lines already taken, the place unranked to its numbers.

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "core/base/binomial.h"
#include "core/lines/line_list.h"
#include "core/predict/backtest.h"

namespace sorvanta {
namespace {

LotteryDefinition lottery649() {
    LotteryDefinition l{};
    l.highestNumber = 49;
    l.ballsDrawn = 6;
    l.bonusBallsDrawn = 1;
    l.bonusSetSize = 49;
    return l;
}

void BM_RandomLines(benchmark::State& state) {
    const LotteryDefinition lot = lottery649();
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const LineList lines = randomLines(lot, state.range(0), seed++);
        benchmark::DoNotOptimize(lines.count());
    }
}

void BM_RandomLinesReference(benchmark::State& state) {
    const std::int64_t total = binomial(49, 6);
    std::array<std::array<std::int64_t, 7>, 50> choose{};
    for (int x = 0; x < 50; ++x)
        for (int i = 0; i <= 6; ++i)
            choose[static_cast<size_t>(x)][static_cast<size_t>(i)] = binomial(x, i);
    std::uint32_t seed = 1;
    for (auto _ : state) {
        std::mt19937 rng(seed++);
        std::uniform_int_distribution<std::int64_t> place(0, total - 1);
        std::vector<std::uint64_t> taken(static_cast<size_t>((total + 63) / 64), 0);
        LineList lines;
        while (lines.count() < state.range(0)) {
            std::int64_t r = place(rng);
            std::uint64_t& word = taken[static_cast<size_t>(r >> 6)];
            const std::uint64_t bit = std::uint64_t{1} << (r & 63);
            if (word & bit) continue;
            word |= bit;
            // Colex unranking: the largest x with C(x, i) <= r, for i = 6 .. 1.
            Line line{};
            int x = 49;
            for (int i = 6; i >= 1; --i) {
                while (choose[static_cast<size_t>(x)][static_cast<size_t>(i)] > r) --x;
                r -= choose[static_cast<size_t>(x)][static_cast<size_t>(i)];
                line.numbers[i - 1] = static_cast<std::uint8_t>(x + 1);
            }
            lines.append(line);
        }
        benchmark::DoNotOptimize(lines.count());
    }
}

BENCHMARK(BM_RandomLines)->Arg(1'000'000)->Arg(6'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomLinesReference)->Arg(1'000'000)->Arg(6'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
