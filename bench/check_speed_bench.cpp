// Checking lines against past draws, each figure against a plain one-thread
// loop over the same lines and draws in the same run:
//  - check: 1,000,000 random lines against the Canada 6/49 draws (the real
//    4,210 when the data folder is there, random draws otherwise) with its
//    bundled prize table (2 and 2 + 1 pay), through checkLinesNow on 1 and 4
//    threads, against BM_CheckPlainLoop (each line's mask against every draw,
//    a counter per category, no branch);
//  - line-stats: every line of 6/49 against the newest 100 draws, the build's
//    walk feeding LineStatsCheck as `sorvanta-cli line-stats` does, on 1 and 4
//    threads, against BM_LineStatsPlainLoop (nested loops over the
//    combinations, each against every draw).
// "window" is the check with per-line wins, as the desktop's check window runs it.
// The summary after the run gives each figure as a multiple of its reference.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "core/engine/build_run.h"
#include "core/filters/catalogue.h"
#include "core/lines/check_categories.h"
#include "core/lines/check_summary.h"
#include "core/lines/line_check.h"
#include "core/lines/line_stats_check.h"
#include "core/session/bundled_lotteries.h"
#include "support/scripted_prompt.h"
#ifdef SORVANTA_BENCH_REAL_DATA
#include "support/real_data.h"
#endif

namespace sorvanta {
namespace {

// The lottery is looked up by its stem; if no entry matches, the caller gets a value-initialised
// record with no numbers and no prizes.
LotteryDefinition canada() {
    for (const BundledLottery& b : bundledLotteries())
        if (std::string(b.stem) == "ca649") return bundledLotteryRecord(b);
    return {};
}

// The seed is fixed, so each run of the program checks against the same draws.
DrawList randomDraws(int count) {
    std::mt19937 rng(17);
    DrawList out;
    for (int i = 0; i < count; ++i) {
        DrawRecord d = emptyDrawRecord();
        setFieldText(d.date, "01/01/2020");
        // Bit n stands for number n. Drawing a number again sets a bit that is already set, so the
        // loop goes on until seven different numbers are in the mask.
        std::uint64_t m = 0;
        while (std::popcount(m) < 7) m |= std::uint64_t{1} << (rng() % 49 + 1);
        // The mask is read from low to high, so the six lowest numbers fill the main fields in
        // ascending order and the seventh becomes the bonus: 3, 8, 15, 22, 31, 40, 47 gives bonus
        // 47.
        int j = 0;
        for (int n = 1; n <= 49; ++n)
            if (m >> n & 1) {
                if (j < 6)
                    d.numbers[j] = static_cast<std::int16_t>(n);
                else
                    d.bonus[0] = static_cast<std::int16_t>(n);
                ++j;
            }
        out.push_back(d);
    }
    return out;
}

// Chosen once and then shared by the engine's benchmarks and the plain loops, so both sides see
// the same draws. A real lottery without draws also falls back to the random ones. The notes go to
// stderr, apart from the results.
const DrawList& canadaDraws() {
    static const DrawList draws = [] {
#ifdef SORVANTA_BENCH_REAL_DATA
        if (auto real = testing::realLottery("ca649"); real && !real->draws.empty()) {
            std::fprintf(stderr, "check: %zu real Canada draws\n", real->draws.size());
            return real->draws;
        }
#endif
        std::fprintf(stderr, "check: 4210 random draws (no real data)\n");
        return randomDraws(4210);
    }();
    return draws;
}

// Made on the first call from a fixed seed and then shared. The six numbers within a line differ,
// but nothing here stops the same line from appearing twice.
const LineList& millionLines() {
    static const LineList list = [] {
        LineList out;
        std::mt19937 rng(7);
        for (int i = 0; i < 1'000'000; ++i) {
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

std::map<std::string, double>& seconds() {
    static std::map<std::string, double> s;
    return s;
}

// Takes the sum over all iterations and stores the mean: 6 s over three iterations is stored as 2
// s. Only when the same name is recorded again does the smaller mean win.
void record(benchmark::State& state, const std::string& name, double total) {
    const double each = total / static_cast<double>(state.iterations());
    auto [it, fresh] = seconds().try_emplace(name, each);
    if (!fresh) it->second = std::min(it->second, each);
}

double since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// The plain loop: what a player's own program would do. The popcount
// instruction is used where the processor has it, as the engine's scan does.
struct Counts {
    // Categories are shifted up by one so that the value -1, no win, has a slot as well and the
    // inner loop needs no test. Category 5, for instance, is counted in slots[6].
    std::array<std::int64_t, kCheckCategoryCount + 1> slots{};  // [0]: no win
    std::int64_t operator[](int category) const { return slots[static_cast<size_t>(category) + 1]; }
};

// target_clones makes the compiler build one version with the popcnt instruction and one without,
// and the right one is picked when the program runs.
__attribute__((target_clones("popcnt", "default"))) void plainCheck(
    const std::vector<std::uint64_t>& lineMasks, const std::vector<std::uint64_t>& main,
    const std::vector<std::uint64_t>& bonus, const std::int8_t (&table)[7][2], Counts& counts) {
    for (std::uint64_t m : lineMasks)
        for (size_t d = 0; d < main.size(); ++d) {
            const int c = table[__builtin_popcountll(m & main[d])][(m & bonus[d]) != 0];
            ++counts.slots[static_cast<size_t>(c + 1)];
        }
}

// main and bonus run in parallel: index d in both is the same draw.
struct PlainDraws {
    std::vector<std::uint64_t> main, bonus;
    std::int8_t table[7][2];
};

// Takes the first `count` draws of the list, or all of them when it is shorter. The masks use bit
// n for number n, and the line masks they are combined with must use the same layout.
PlainDraws plainDraws(const LotteryDefinition& l, const DrawList& draws, size_t count) {
    PlainDraws p;
    for (size_t d = 0; d < count && d < draws.size(); ++d) {
        std::uint64_t m = 0;
        for (int i = 0; i < 6; ++i) m |= std::uint64_t{1} << draws[d].numbers[i];
        p.main.push_back(m);
        p.bonus.push_back(std::uint64_t{1} << draws[d].bonus[0]);
    }
    // The prize rules are worked out once for the 14 possible outcomes, zero to six matches with
    // and without the bonus, so the loop over lines and draws only looks them up.
    for (int n = 0; n <= 6; ++n)
        for (int b = 0; b <= 1; ++b)
            p.table[n][b] = static_cast<std::int8_t>(winningCategory(l.prizeFlags, n, b));
    return p;
}

void BM_CheckPlainLoop(benchmark::State& state) {
    const LotteryDefinition l = canada();
    const PlainDraws p = plainDraws(l, canadaDraws(), canadaDraws().size());
    double total = 0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        // Turning the lines into masks is part of the timed work, since a check that starts from a
        // list of lines has to do it too.
        std::vector<std::uint64_t> masks;
        masks.reserve(static_cast<size_t>(millionLines().count()));
        for (const Line& line : millionLines()) masks.push_back(lineMask(line));
        Counts counts;
        plainCheck(masks, p.main, p.bonus, p.table, counts);
        benchmark::DoNotOptimize(counts.slots.data());
        total += since(t);
        // The same category is reported by the plain loops and the engine's benchmarks, so equal
        // `wins` counters show that both counted the same thing.
        state.counters["wins"] = static_cast<double>(counts[5]);
    }
    record(state, "check plain", total);
}
BENCHMARK(BM_CheckPlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CheckLines(benchmark::State& state) {
    const LotteryDefinition l = canada();
    const auto threads = static_cast<unsigned>(state.range(0));
    const DrawList& draws = canadaDraws();
    double total = 0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        const CheckReport r = checkLinesNow(l, draws, static_cast<int>(draws.size()),
                                            millionLines(), nullptr, threads);
        total += since(t);
        state.counters["wins"] = static_cast<double>(r.results.categoryCount[5]);
        state.counters["entries"] = static_cast<double>(r.results.entries.size());
    }
    record(state, "check " + std::to_string(threads), total);
}
BENCHMARK(BM_CheckLines)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The desktop's check window also counts each line's winning draws.
void BM_CheckLinesWithLineWins(benchmark::State& state) {
    const LotteryDefinition l = canada();
    const auto threads = static_cast<unsigned>(state.range(0));
    const DrawList& draws = canadaDraws();
    double total = 0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        // A new vector in each iteration, so the time includes making room for the per-line wins.
        std::vector<LineWins> wins;
        LineCheck check(l, draws, static_cast<int>(draws.size()), millionLines(), &wins, threads);
        check.run();
        total += since(t);
        state.counters["wins"] = static_cast<double>(check.results().categoryCount[5]);
    }
    record(state, "window " + std::to_string(threads), total);
}
BENCHMARK(BM_CheckLinesWithLineWins)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// Used by the plain loop, the check and the build environment alike; the comparison only holds
// while all of them cover the same number of draws.
constexpr int kStatsDraws = 100;

void BM_LineStatsPlainLoop(benchmark::State& state) {
    const LotteryDefinition l = canada();
    const PlainDraws p = plainDraws(l, canadaDraws(), kStatsDraws);
    double total = 0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        Counts counts;
        std::vector<std::uint64_t> masks;
        // Lines are handled in batches of 65,536 masks, 512 KiB, instead of holding all 13,983,816
        // at once. clear() keeps the capacity, so the buffer is allocated once per iteration.
        masks.reserve(1 << 16);
        auto flush = [&] {
            plainCheck(masks, p.main, p.bonus, p.table, counts);
            masks.clear();
        };
        // Each number starts above the one before and stops early enough to leave room for those
        // after it, so every combination comes up exactly once, in ascending order.
        for (int a = 1; a <= 44; ++a)
            for (int b = a + 1; b <= 45; ++b)
                for (int c = b + 1; c <= 46; ++c)
                    for (int d = c + 1; d <= 47; ++d)
                        for (int e = d + 1; e <= 48; ++e)
                            for (int f = e + 1; f <= 49; ++f) {
                                masks.push_back((std::uint64_t{1} << a) | (std::uint64_t{1} << b) |
                                                (std::uint64_t{1} << c) | (std::uint64_t{1} << d) |
                                                (std::uint64_t{1} << e) | (std::uint64_t{1} << f));
                                if (masks.size() == (1 << 16)) flush();
                            }
        // The total is not a multiple of the batch size: after 213 full batches, 24,648 lines
        // remain, and without this call they would go uncounted.
        flush();
        benchmark::DoNotOptimize(counts.slots.data());
        total += since(t);
        state.counters["wins"] = static_cast<double>(counts[5]);
    }
    record(state, "line-stats plain", total);
}
BENCHMARK(BM_LineStatsPlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_LineStats(benchmark::State& state) {
    const LotteryDefinition l = canada();
    const int threads = static_cast<int>(state.range(0));
    // Built once, before the timed loop, and kept for the later thread counts; this works because
    // each call uses the same lottery.
    static const Catalogue catalogue = buildCatalogue(l, UserFilterBlock{});
    const DrawList& draws = canadaDraws();
    ScriptedPrompt prompt;
    double total = 0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        BuildEnvironment env;
        env.catalogue = &catalogue;
        env.draws = &draws;
        env.statsRange = kStatsDraws;
        env.threads = threads;
        LineStatsCheck check(l, draws, kStatsDraws, threads);
        BuildCallbacks callbacks;
        // The callback holds a reference to `check`, which is declared before the run and so
        // outlives it.
        callbacks.checkLines = [&check](std::span<const Line> lines) { check.add(lines); };
        // No filter is selected in this set, so the walk passes on every line of the lottery.
        FilterSet set;
        BuildRun run;
        run.start(set, BuildMode::StatsAll, env, callbacks);
        run.finish(prompt, l);
        // The results are read only after the walk has ended and the check has been finished, in
        // that order; lines may still be arriving before run.finish returns.
        check.finish();
        const CheckReport r = finishCheck(l, check.results(), nullptr);
        total += since(t);
        state.counters["wins"] = static_cast<double>(r.results.categoryCount[5]);
    }
    record(state, "line-stats " + std::to_string(threads), total);
}
BENCHMARK(BM_LineStats)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace sorvanta

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    using sorvanta::seconds;
    std::printf("\nbest seconds per run, and as a multiple of the plain one-thread loop:\n");
    for (const char* job : {"check", "window", "line-stats"}) {
        // "window" has no plain loop of its own and is measured against "check plain", because it
        // checks the same lines against the same draws.
        const auto ref = seconds().find(std::string(job[0] == 'w' ? "check" : job) + " plain");
        if (ref == seconds().end()) continue;
        std::printf("  %-10s plain loop  %8.3f s\n", job, ref->second);
        for (const char* threads : {"1", "4"}) {
            // The key must match the names the benchmarks pass to record, such as "check 4". A
            // thread count left out by a filter is simply not printed.
            const auto it = seconds().find(std::string(job) + " " + threads);
            if (it == seconds().end()) continue;
            std::printf("  %-10s %s thread%s  %8.3f s  %.2fx\n", job, threads,
                        threads[0] == '1' ? " " : "s", it->second, it->second / ref->second);
        }
    }
    return 0;
}
