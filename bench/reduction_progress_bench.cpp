// How a window sees a reduction of 1,000,000 lines: the longest wait between two
// progress reports, and the time from Stop to the run's end. The window's runs
// (WindowReduction, reports at least every 200 ms) against the same runs with the
// rule of the passes alone (reports only in every D-th pass; the reference).
//
//   standard reduction, 1,000,000 random 6/49 lines, K = 1, M = 3, 1,000 passes
//   (D = 10: nine passes in ten report nothing), stopped after 3 s;
//   minimum list of the same lines, M = 4, stopped after 3 s.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <mutex>
#include <thread>

#include "core/reduction/test_lists.h"
#include "core/session/window_reduction.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLines = 1000000;
constexpr auto kRunFor = std::chrono::seconds(3);

const std::vector<Line>& millionLines() {
    static const std::vector<Line> lines = testing::randomLines(kLines, 6, 49, 17);
    return lines;
}

// The gaps between reports as the worker makes them.
class Gaps {
public:
    void report() {
        std::lock_guard lock(mutex_);
        const auto now = Clock::now();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    double longestMs() const { return std::chrono::duration<double, std::milli>(longest_).count(); }

private:
    std::mutex mutex_;
    Clock::time_point last_ = Clock::now();
    Clock::duration longest_{};
};

struct Figures {
    double longestGapMs = 0;
    double stopMs = 0;
};

// The window's run: WindowReduction on a workspace holding the lines.
Figures windowRun(ReductionMode mode) {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    Workspace ws(fs, prompt);
    WorkspaceState& s = testing::state(ws);
    s.lottery.highestNumber = 49;
    s.lottery.ballsDrawn = 6;
    s.lottery.historyFile[0] = 'T';  // a lottery is current
    s.filterSet.lines.assign(millionLines());
    s.lineCount = kLines;
    WindowReduction r(ws);
    ReductionRequest request;
    request.mode = mode;
    request.numbersCorrect = mode == ReductionMode::Optimum ? 4 : 3;
    request.passes = 1000;
    Gaps gaps;
    std::promise<Clock::time_point> ended;
    WindowReductionCallbacks cb;
    cb.progress = [&](ReductionBar, int) { gaps.report(); };
    cb.minimumProgress = [&](int, std::int64_t) { gaps.report(); };
    cb.finished = [&] { ended.set_value(Clock::now()); };
    if (!r.start(request, cb, 1)) return {};
    std::this_thread::sleep_for(kRunFor);
    gaps.report();
    const auto stopAt = Clock::now();
    r.stop();
    const auto end = ended.get_future().get();
    r.finish();
    return {gaps.longestMs(), std::chrono::duration<double, std::milli>(end - stopAt).count()};
}

// The same runs with the rule of the passes alone (the reference).
Figures referenceRun(ReductionMode mode) {
    LineList full;
    full.assign(millionLines());
    Gaps gaps;
    std::promise<Clock::time_point> ended;
    if (mode == ReductionMode::Standard) {
        StandardReductionSettings s;
        s.highestNumber = 49;
        s.passes = 1000;
        s.seed = 1;
        StandardReductionCallbacks cb;
        cb.progress = [&](ReductionBar, int) { gaps.report(); };
        StandardReduction run;
        run.start(full, s, cb, [&] { ended.set_value(Clock::now()); });
        std::this_thread::sleep_for(kRunFor);
        gaps.report();
        const auto stopAt = Clock::now();
        run.stop();
        const auto end = ended.get_future().get();
        return {gaps.longestMs(), std::chrono::duration<double, std::milli>(end - stopAt).count()};
    }
    MinimumListSettings s;
    s.highestNumber = 49;
    s.numbersCorrect = 4;
    MinimumListCallbacks cb;
    cb.progress = [&](int, std::int64_t) { gaps.report(); };
    cb.finished = [&] { ended.set_value(Clock::now()); };
    MinimumListReduction run;
    if (!run.start(full, s, cb, nullptr)) return {};
    std::this_thread::sleep_for(kRunFor);
    gaps.report();
    const auto stopAt = Clock::now();
    run.stop();
    const auto end = ended.get_future().get();
    return {gaps.longestMs(), std::chrono::duration<double, std::milli>(end - stopAt).count()};
}

void progressBench(benchmark::State& state, ReductionMode mode) {
    millionLines();
    for (auto _ : state) {
        const Figures window = windowRun(mode);
        const Figures reference = referenceRun(mode);
        state.SetIterationTime(window.longestGapMs / 1000.0);
        state.counters["window_gap_ms"] = window.longestGapMs;
        state.counters["window_stop_ms"] = window.stopMs;
        state.counters["rule_gap_ms"] = reference.longestGapMs;
        state.counters["rule_stop_ms"] = reference.stopMs;
        std::printf(
            "\n%s on %d lines: longest wait between reports %.0f ms (passes rule alone %.0f ms);"
            " Stop to end %.0f ms (%.0f ms)\n",
            mode == ReductionMode::Standard ? "standard reduction" : "minimum list", kLines,
            window.longestGapMs, reference.longestGapMs, window.stopMs, reference.stopMs);
    }
}

BENCHMARK_CAPTURE(progressBench, standard_1M, ReductionMode::Standard)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(progressBench, minimum_1M, ReductionMode::Optimum)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
