// Lines per second of a build over every line of 6/49 and 6/60, for three filter
// sets (loose, typical, strict), against two reference runs in the same process:
//  (a) BM_BareWalk: the lexicographic walk over all combinations, nothing tested;
//  (b) BM_ReferenceLoop: the same walk classifying every line with classifyLine
//      and checking the selections one line at a time;
//  (c) BM_Build: the build run (mode 1, lines appended to the list), on one thread
//      and on every hardware thread.
// The summary after the run gives (c) as multiples of (a) and (b), by wall-clock
// time and by the CPU time of the process (which a busy machine does not
// inflate; on more than one thread it adds the threads up).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <thread>

#include "core/base/binomial.h"
#include "core/base/user_prompt.h"
#include "core/engine/build_run.h"
#include "core/engine/category_tests.h"
#include "core/engine/test_order.h"
#include "core/filters/catalogue.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

LotteryDefinition lotteryOf(int n) {
    LotteryDefinition l{};
    setFieldText(l.name, "Bench");
    setFieldText(l.historyFile, "bench.hst");
    l.highestNumber = n;
    l.ballsDrawn = 6;
    return l;
}

const Catalogue& catalogueOf(int n) {
    static const Catalogue c49 = buildCatalogue(lotteryOf(49), UserFilterBlock{});
    static const Catalogue c60 = buildCatalogue(lotteryOf(60), UserFilterBlock{});
    return n == 49 ? c49 : c60;
}

void select(FilterChoice& c, int category, std::initializer_list<int> groups) {
    for (int g : groups) c.groupSelected[static_cast<size_t>(category)][static_cast<size_t>(g)] = 1;
}

enum SetKind { kLoose = 0, kTypical = 1, kStrict = 2 };
const char* kSetNames[] = {"loose", "typical", "strict"};

// Filter sets a player would use; sums and widths follow the lottery's size.
FilterChoice filterSet(int n, SetKind kind) {
    const bool big = n == 60;
    FilterChoice c;
    if (kind == kLoose) {
        select(c, cat::kOddEven, {1, 2, 3, 4, 5});
        if (big)
            select(c, cat::kSum, {3, 4, 5, 6, 7, 8});
        else
            select(c, cat::kSum, {2, 3, 4, 5, 6, 7});
        return c;
    }
    // Typical: nine categories, a sum range and one banker.
    if (big)
        select(c, cat::kSum, {4, 5, 6, 7});  // 141..220
    else
        select(c, cat::kSum, {3, 4, 5});  // 121..180
    select(c, cat::kOddEven, {2, 3, 4});
    select(c, cat::kLowHigh, {2, 3, 4});
    select(c, cat::kConsecutive, {0, 1});
    if (big)
        select(c, cat::kWidth, {5, 6, 7, 8, 9});
    else
        select(c, cat::kWidth, {3, 4, 5, 6});
    select(c, cat::kLastDigit, {0, 1, 2});
    select(c, cat::kPrime, {0, 1, 2});
    select(c, cat::kFirstSpacing, {0, 1, 2, 3, 4});
    select(c, cat::kLucky, {0, 1, 2});
    c.bankers[7] = 1;
    if (kind == kStrict) {
        c.groupSelected[cat::kSum] = {};
        select(c, cat::kSum, {big ? 5 : 4});
        select(c, cat::kFirstGrid, {1, 2, 3, 4});
        select(c, cat::kSumOfDigits, {1, 2});
        c.bankers[23] = 1;
        NumberSet ns;
        for (int i = 1; i <= 20; ++i) ns.member[static_cast<size_t>(i)] = 1;
        ns.min = 2;
        ns.max = 3;
        c.numberSets.push_back(ns);
    }
    c.syncNumberFilterSwitches();
    return c;
}

// Rates measured in this run, for the summary: name -> lines per second by wall
// clock and by process CPU time.
struct Rate {
    double wall = 0, cpu = 0;
};
std::map<std::string, Rate>& rates() {
    static std::map<std::string, Rate> r;
    return r;
}

std::string key(const char* what, int n, int kind = -1, int threads = 0) {
    std::string k = std::string(what) + " 6/" + std::to_string(n);
    if (kind >= 0) k += std::string(" ") + kSetNames[kind];
    if (threads > 0) k += " x" + std::to_string(threads);
    return k;
}

using Clock = std::chrono::steady_clock;
double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

double processCpu() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Times one run of the benchmark body: wall clock and process CPU.
struct Timer {
    Clock::time_point wall = Clock::now();
    double cpu = processCpu();
};
struct Totals {
    double wall = 0, cpu = 0;
    void add(const Timer& t) {
        wall += since(t.wall);
        cpu += processCpu() - t.cpu;
    }
};

void record(benchmark::State& state, const std::string& name, const Totals& t, std::int64_t lines) {
    const Rate rate{static_cast<double>(lines) / t.wall, static_cast<double>(lines) / t.cpu};
    state.counters["lines/s"] = rate.wall;
    state.counters["lines/cpu-s"] = rate.cpu;
    Rate& best = rates()[name];
    best.wall = std::max(best.wall, rate.wall);
    best.cpu = std::max(best.cpu, rate.cpu);
}

void BM_BareWalk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), k = 6;
    std::int64_t lines = 0;
    Totals totals;
    for (auto _ : state) {
        const Timer timer;
        std::uint8_t x[6] = {1, 2, 3, 4, 5, 6};
        unsigned touched = 0;
        for (;;) {
            touched += x[5];
            ++lines;
            int i = k - 1;
            while (i >= 0 && x[i] == n - (k - 1 - i)) --i;
            if (i < 0) break;
            ++x[i];
            for (int j = i + 1; j < k; ++j) x[j] = static_cast<std::uint8_t>(x[j - 1] + 1);
        }
        benchmark::DoNotOptimize(touched);
        totals.add(timer);
    }
    record(state, key("bare walk", n), totals, lines);
}
BENCHMARK(BM_BareWalk)->Arg(49)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_ReferenceLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), k = 6;
    const auto kind = static_cast<SetKind>(state.range(1));
    const Catalogue& catalogue = catalogueOf(n);
    const FilterChoice choice = filterSet(n, kind);
    std::vector<int> active;
    for (int c = 0; c < kGroupCategoryCount; ++c)
        if (choice.categoryActive(c)) active.push_back(c);
    std::int64_t lines = 0;
    Totals totals;
    for (auto _ : state) {
        const Timer timer;
        std::uint8_t x[6] = {1, 2, 3, 4, 5, 6};
        std::int64_t passed = 0;
        for (;;) {
            ++lines;
            const LineGroups g = classifyLine(catalogue.classifier(), x);
            bool ok = true;
            for (int c : active) {
                const int group = g[static_cast<size_t>(c)];
                if (group < 0 ||
                    !choice.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(group)]) {
                    ok = false;
                    break;
                }
            }
            if (ok) {
                int bankers = 0;
                for (int i = 0; i < k; ++i) bankers += choice.bankers[x[i]] != 0;
                ok = bankers == choice.bankerCount();
            }
            for (const NumberSet& ns : choice.numberSets) {
                if (!ok) break;
                int m = 0;
                for (int i = 0; i < k; ++i) m += ns.member[x[i]] != 0;
                ok = ns.min <= m && m <= ns.max;
            }
            passed += ok;
            int i = k - 1;
            while (i >= 0 && x[i] == n - (k - 1 - i)) --i;
            if (i < 0) break;
            ++x[i];
            for (int j = i + 1; j < k; ++j) x[j] = static_cast<std::uint8_t>(x[j - 1] + 1);
        }
        benchmark::DoNotOptimize(passed);
        state.counters["passed"] = static_cast<double>(passed);
        totals.add(timer);
    }
    record(state, key("reference", n, kind), totals, lines);
}
BENCHMARK(BM_ReferenceLoop)
    ->ArgsProduct({{49, 60}, {kLoose, kTypical, kStrict}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_Build(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto kind = static_cast<SetKind>(state.range(1));
    const int threads = static_cast<int>(state.range(2));
    const LotteryDefinition lottery = lotteryOf(n);
    const DrawList draws;
    BuildEnvironment env;
    env.catalogue = &catalogueOf(n);
    env.draws = &draws;
    env.threads = threads;
    ScriptedPrompt prompt;
    std::int64_t lines = 0;
    Totals totals;
    for (auto _ : state) {
        FilterSet set;
        set.copyChoiceFrom(filterSet(n, kind));
        BuildRun run;
        const Timer timer;
        run.start(set, BuildMode::Normal, env, BuildCallbacks{});
        const BuildResult r = run.finish(prompt, lottery);
        totals.add(timer);
        lines += binomial(n, 6);
        state.counters["passed"] = static_cast<double>(r.lineCount);
    }
    record(state, key("build", n, kind, threads), totals, lines);
}
BENCHMARK(BM_Build)
    ->ArgsProduct({{49, 60}, {kLoose, kTypical, kStrict}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

void printSummary() {
    auto& r = rates();
    std::printf(
        "\nBuild speed, %u hardware threads. Millions of the lottery's lines per second,\n"
        "and the build as a multiple of the bare walk and of the reference loop;\n"
        "by wall clock, then by process CPU time:\n",
        std::thread::hardware_concurrency());
    std::printf("%-26s %8s %8s %8s | %8s %8s %8s\n", "", "M/s", "x walk", "x ref", "M/s cpu",
                "x walk", "x ref");
    for (int n : {49, 60}) {
        const Rate bare = r[key("bare walk", n)];
        std::printf("%-26s %8.1f %8s %8s | %8.1f\n", key("bare walk", n).c_str(), bare.wall / 1e6,
                    "", "", bare.cpu / 1e6);
        for (int kind = 0; kind < 3; ++kind) {
            const Rate ref = r[key("reference", n, kind)];
            std::printf("%-26s %8.1f %8.2f %8s | %8.1f %8.2f\n", key("reference", n, kind).c_str(),
                        ref.wall / 1e6, ref.wall / bare.wall, "", ref.cpu / 1e6,
                        ref.cpu / bare.cpu);
            for (int threads : {1, 2}) {
                const std::string k = key("build", n, kind, threads);
                const Rate b = r[k];
                std::printf("%-26s %8.1f %8.2f %8.1f | %8.1f %8.2f %8.1f\n", k.c_str(),
                            b.wall / 1e6, b.wall / bare.wall, b.wall / ref.wall, b.cpu / 1e6,
                            b.cpu / bare.cpu, b.cpu / ref.cpu);
            }
        }
    }
}

}  // namespace
}  // namespace sorvanta

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sorvanta::printSummary();
    return 0;
}
