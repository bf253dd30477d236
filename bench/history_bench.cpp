// Loading and re-importing a long history: 20,000 draws stored oldest first
// against the same draws stored newest first (the order the program writes),
// and a history text import of all 20,000 draws over themselves (every draw a
// duplicate, accepted) against the import into an empty history. Both pairs
// should take about the same time: neither path walks the list once per draw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "core/history/history_file.h"
#include "core/history/history_text.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

constexpr int kDraws = 20000;

LotteryDefinition lottery() {
    LotteryDefinition l{};
    setFieldText(l.name, "Bench");
    setFieldText(l.historyFile, "bench.hst");
    l.highestNumber = 49;
    l.ballsDrawn = 6;
    l.bonusBallsDrawn = 1;
    l.bonusSetSize = 49;
    return l;
}

// kDraws draws, one a day from 1 January 1970, newest first.
DrawList draws() {
    DrawList out;
    int day = 1, month = 1, year = 1970;
    for (int i = 0; i < kDraws; ++i) {
        DrawRecord r = emptyDrawRecord();
        char date[40];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", day, month, year);
        setFieldText(r.date, date);
        for (int k = 0; k < 6; ++k) r.numbers[k] = static_cast<std::int16_t>(1 + (i + 7 * k) % 49);
        std::sort(r.numbers, r.numbers + 6);  // distinct: 7k mod 49 differs for k < 7
        r.bonus[0] = 49;
        out.push_back(r);
        if (++day > 28) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    std::reverse(out.begin(), out.end());
    return out;
}

void BM_LoadHistory(benchmark::State& state) {
    const bool oldestFirst = state.range(0) != 0;
    const LotteryDefinition lot = lottery();
    DrawList list = draws();
    if (oldestFirst) std::reverse(list.begin(), list.end());
    std::string bytes;
    for (const DrawRecord& r : list) bytes += serializeDrawRecord(r, false);
    MemoryFileSystem fs;
    fs.files["bench.hst"] = bytes;
    ScriptedPrompt prompt;
    for (auto _ : state) {
        DrawList loaded;
        loadHistory(fs, prompt, lot, 1, {}, loaded);
        benchmark::DoNotOptimize(loaded.data());
    }
    state.SetLabel(oldestFirst ? "oldest first" : "newest first (reference)");
}
BENCHMARK(BM_LoadHistory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ImportHistoryText(benchmark::State& state) {
    const bool over = state.range(0) != 0;
    const LotteryDefinition lot = lottery();
    const DrawList all = draws();
    const std::string text = historyText(all, lot);
    for (auto _ : state) {
        state.PauseTiming();
        MemoryFileSystem fs;
        ScriptedPrompt prompt;
        prompt.queueChoice(kDuplicateAcceptAll);
        fs.files["in.txt"] = text;
        DrawList held = over ? all : DrawList{};
        if (over) static_cast<void>(saveHistory(fs, prompt, lot, 1, held));
        state.ResumeTiming();
        const HistoryImportResult r = importHistoryText(
            HistoryImportTarget{fs, prompt, lot, 1, held}, "in.txt", CalendarDate{1, 1, 2030});
        if (r.imported != kDraws) state.SkipWithError("not every draw was imported");
    }
    state.SetLabel(over ? "over the same draws" : "into an empty history (reference)");
}
BENCHMARK(BM_ImportHistoryText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
