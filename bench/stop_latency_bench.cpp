// How soon each long worker reacts to Stop on the largest lists: the time from
// stop() to the worker's last act (its `finished` report), for stops at several
// moments of the run, so that each phase (copying, shuffling, scanning, judging a
// candidate, sorting) is met. The goal is 200 ms at most on any list; the
// reference is the same run left to its natural end on a small list (its whole
// run time, a figure a user would call instant).
//
//   build            every line of 6/59 (45,057,474), a loose filter set, one thread
//   count            the background line counter over 6/59, a typical set, one thread
//   standard         standard reduction of every line of 6/59, K = 1, M = 3
//   minimum          minimum list of every line of 6/59, M = 3
//   check            45,057,474 lines checked against 100 draws
//   improve          the covering optimiser on a minimum list of 1,000,000 lines
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "core/engine/build_run.h"
#include "core/engine/line_counter.h"
#include "core/filters/catalogue.h"
#include "core/lines/check_task.h"
#include "core/lines/line_space.h"
#include "core/reduction/covering_optimiser.h"
#include "core/reduction/minimum_list.h"
#include "core/reduction/standard_reduction.h"
#include "core/reduction/test_lists.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kHighest = 59;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

LotteryDefinition lottery() {
    LotteryDefinition l{};
    setFieldText(l.name, "Bench");
    setFieldText(l.historyFile, "bench.hst");
    l.highestNumber = kHighest;
    l.ballsDrawn = 6;
    return l;
}

const Catalogue& catalogue() {
    static const Catalogue c = buildCatalogue(lottery(), UserFilterBlock{});
    return c;
}

const LineList& everyLine() {
    static const LineList lines = [] {
        LineList l;
        appendEveryLine(l, 6, kHighest);
        return l;
    }();
    return lines;
}

DrawList draws(int count) {
    DrawList out;
    const std::vector<Line> lines = testing::randomLines(count, 6, kHighest, 5);
    for (int i = 0; i < count; ++i) {
        DrawRecord r = emptyDrawRecord();
        setFieldText(r.date, "01/01/2020");
        for (int j = 0; j < 6; ++j) r.numbers[j] = lines[static_cast<size_t>(i)].numbers[j];
        out.push_back(r);
    }
    return out;
}

// One worker as the benchmark drives it: start() begins a run whose last act
// sets the promise, stop() is the Stop button, end() collects the run.
struct Worker {
    std::function<void(std::function<void()> finished)> start;
    std::function<void()> stop;
    std::function<void()> end;
};

// Starts `w`, stops it after each of `after`, and returns the longest time from
// stop() to the worker's last act (and the list of each).
double stopLatency(Worker w, const std::vector<std::chrono::milliseconds>& after,
                   std::string& each) {
    double longest = 0;
    for (auto delay : after) {
        std::promise<Clock::time_point> ended;
        auto done = ended.get_future();
        w.start([&ended] { ended.set_value(Clock::now()); });
        if (done.wait_for(delay) == std::future_status::ready) {
            w.end();
            char note[64];
            std::snprintf(note, sizeof note, " (ended by itself before %lld ms)",
                          static_cast<long long>(delay.count()));
            each += note;
            continue;
        }
        const auto stopAt = Clock::now();
        w.stop();
        const double ms = std::chrono::duration<double, std::milli>(done.get() - stopAt).count();
        w.end();
        longest = std::max(longest, ms);
        char buf[64];
        std::snprintf(buf, sizeof buf, " %.0f", ms);
        each += buf;
    }
    return longest;
}

void select(FilterChoice& c, int category, std::initializer_list<int> groups) {
    for (int g : groups) c.groupSelected[static_cast<size_t>(category)][static_cast<size_t>(g)] = 1;
}

void report(benchmark::State& state, const char* what, double longest, const std::string& each) {
    state.SetIterationTime(longest / 1000.0);
    state.counters["stop_ms"] = longest;
    state.counters["goal_ms"] = 200;
    std::printf("\n%s: Stop to end, longest %.0f ms; each stop:%s ms\n", what, longest,
                each.c_str());
}

const std::vector<std::chrono::milliseconds> kStops = {
    std::chrono::milliseconds(300), std::chrono::milliseconds(1500),
    std::chrono::milliseconds(4000), std::chrono::milliseconds(9000)};
// The walks are fast: they are stopped early to meet them running.
const std::vector<std::chrono::milliseconds> kEarlyStops = {
    std::chrono::milliseconds(20), std::chrono::milliseconds(100), std::chrono::milliseconds(250),
    std::chrono::milliseconds(500)};

void BM_StopBuild(benchmark::State& state) {
    FilterSet set;
    select(set, cat::kOddEven, {1, 2, 3, 4, 5});
    select(set, cat::kSum, {3, 4, 5, 6, 7, 8});
    const DrawList none;
    for (auto _ : state) {
        BuildRun run;
        ScriptedPrompt prompt;
        Worker w;
        w.start = [&](std::function<void()> finished) {
            run.finish(prompt, lottery());
            set.lines.clear();
            BuildEnvironment env;
            env.catalogue = &catalogue();
            env.draws = &none;
            env.threads = 1;  // a busy machine: one core
            BuildCallbacks cb;
            cb.finished = std::move(finished);
            if (run.start(set, BuildMode::Normal, env, std::move(cb)) != BuildStart::Started)
                std::printf("the build did not start\n");
        };
        w.stop = [&] { run.stop(); };
        w.end = [&] { run.finish(prompt, lottery()); };
        std::string each;
        report(state, "build of 6/59", stopLatency(w, kEarlyStops, each), each);
    }
}

void BM_StopCount(benchmark::State& state) {
    FilterChoice set;
    select(set, cat::kSum, {4, 5, 6, 7});
    select(set, cat::kOddEven, {2, 3, 4});
    select(set, cat::kLowHigh, {2, 3, 4});
    select(set, cat::kConsecutive, {0, 1});
    const DrawList none;
    for (auto _ : state) {
        // The counter reports no end after Stop: its last act is the worker's
        // return, which the destructor's join waits for.
        double longest = 0;
        std::string each;
        for (auto delay : kEarlyStops) {
            auto counter = std::make_unique<LineCounter>();
            std::promise<void> counted;
            LineCounterCallbacks cb;
            cb.counted = [&](std::int64_t) { counted.set_value(); };
            counter->start(set, catalogue(), none, 0, cb, 1);
            if (!counter->counting()) std::printf("the count did not start\n");
            if (counted.get_future().wait_for(delay) == std::future_status::ready) {
                each += " (ended by itself)";
                continue;
            }
            const auto stopAt = Clock::now();
            counter->stop();
            counter.reset();  // joins the stopped count
            const double ms = msSince(stopAt);
            longest = std::max(longest, ms);
            char buf[32];
            std::snprintf(buf, sizeof buf, " %.0f", ms);
            each += buf;
        }
        report(state, "line counter over 6/59", longest, each);
    }
}

void BM_StopStandard(benchmark::State& state) {
    everyLine();
    for (auto _ : state) {
        StandardReduction run;
        LineList full;
        Worker w;
        w.start = [&](std::function<void()> finished) {
            full.copyFrom(everyLine());
            StandardReductionSettings s;
            s.highestNumber = kHighest;
            s.numbersCorrect = 3;
            s.passes = 100;
            s.seed = 1;
            s.progressInterval = std::chrono::milliseconds(200);
            run.start(full, s, {}, std::move(finished));
        };
        w.stop = [&] { run.stop(); };
        w.end = [&] {
            run.wait();
            run.takeResult();
        };
        std::string each;
        report(state, "standard reduction of 45,057,474 lines", stopLatency(w, kStops, each), each);
    }
}

void BM_StopMinimum(benchmark::State& state) {
    everyLine();
    for (auto _ : state) {
        MinimumListReduction run;
        LineList full;
        Worker w;
        w.start = [&](std::function<void()> finished) {
            full.copyFrom(everyLine());
            MinimumListSettings s;
            s.highestNumber = kHighest;
            s.numbersCorrect = 3;
            s.progressInterval = std::chrono::milliseconds(200);
            MinimumListCallbacks callbacks;
            callbacks.finished = std::move(finished);
            run.start(full, s, std::move(callbacks), nullptr);
        };
        w.stop = [&] { run.stop(); };
        w.end = [&] {
            run.wait();
            run.takeResult();
        };
        std::string each;
        report(state, "minimum list of 45,057,474 lines", stopLatency(w, kStops, each), each);
    }
}

void BM_StopCheck(benchmark::State& state) {
    everyLine();
    const DrawList history = draws(100);
    for (auto _ : state) {
        CheckTask run;
        Worker w;
        w.start = [&](std::function<void()> finished) {
            TaskCallbacks cb;
            cb.finished = std::move(finished);
            run.start(lottery(), history, 100, everyLine(), nullptr, std::move(cb));
        };
        w.stop = [&] { run.stop(); };
        w.end = [&] { run.finish(nullptr); };
        std::string each;
        report(state, "check of 45,057,474 lines against 100 draws", stopLatency(w, kStops, each),
               each);
    }
}

void BM_StopImprove(benchmark::State& state) {
    LineList full;
    full.assign(testing::randomLines(1000000, 6, kHighest, 11));
    std::vector<Line> start;
    {
        MinimumListReduction m;
        LineList copy;
        copy.copyFrom(full);
        MinimumListSettings s;
        s.highestNumber = kHighest;
        s.numbersCorrect = 3;
        m.start(copy, s, {}, nullptr);
        m.wait();
        start = m.takeResult().minimumListCopy;
    }
    for (auto _ : state) {
        CoveringImprovement run;
        Worker w;
        w.start = [&](std::function<void()> finished) {
            CoveringSettings s;
            s.highestNumber = kHighest;
            s.numbersCorrect = 3;
            s.seed = 1;
            s.timeBudget = std::chrono::milliseconds(60000);
            TaskCallbacks callbacks;
            callbacks.finished = std::move(finished);
            run.start(full, start, s, std::move(callbacks));
        };
        w.stop = [&] { run.stop(); };
        w.end = [&] {
            run.wait();
            run.takeResult();
        };
        std::string each;
        report(state, "improvement of a minimum list of 1,000,000 lines",
               stopLatency(w, kStops, each), each);
    }
}

BENCHMARK(BM_StopBuild)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopCount)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopStandard)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopMinimum)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopCheck)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopImprove)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
