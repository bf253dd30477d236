// Opening the Selected Lottery Lines window on every line of a 6/49 lottery
// (13,983,816 lines): the window's list is a view over the line list, so it
// opens in the time of building its model once, whatever the list's length.
// The reference is a plain list widget filled with the first 100,000 rows'
// texts, one item per row, in the same run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <memory>

#include "core/lines/line_text.h"
#include "gui/lines/line_list_model.h"
#include "gui/lines/selected_lines_dialog.h"
#include "gui/ui/qt_text.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta::gui {
namespace {

LotteryDefinition sixFortyNine() {
    LotteryDefinition l{};
    setFieldText(l.historyFile, "bench.hst");
    setFieldText(l.currencySign, "$");
    l.ballsDrawn = 6;
    l.highestNumber = 49;
    l.prizeFlags = 0x20 | 0x80 | 0x200 | 0x2000;
    return l;
}

// A workspace whose current lines are all 13,983,816 lines of a 6/49 lottery.
struct AllLines {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    Workspace ws{fs, prompt};
    AllLines() {
        auto& s = testing::state(ws);
        s.lottery = sixFortyNine();
        Line l{};
        for (int a = 1; a <= 44; ++a)
            for (int b = a + 1; b <= 45; ++b)
                for (int c = b + 1; c <= 46; ++c)
                    for (int d = c + 1; d <= 47; ++d)
                        for (int e = d + 1; e <= 48; ++e)
                            for (int f = e + 1; f <= 49; ++f) {
                                const int v[6] = {a, b, c, d, e, f};
                                for (int i = 0; i < 6; ++i)
                                    l.numbers[i] = static_cast<std::uint8_t>(v[i]);
                                s.filterSet.lines.append(l);
                            }
        s.lineCount = s.filterSet.lines.count();
        s.currentLineSetTitle = "All lines";
    }
};

AllLines& allLines() {
    static AllLines lines;
    return lines;
}

// The window opened and painted once, on every line.
void BM_OpenSelectedLottery(benchmark::State& state) {
    Workspace& ws = allLines().ws;
    for (auto _ : state) {
        CKelList window(ws);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.model()->rowCount());
    }
    state.counters["lines"] = static_cast<double>(ws.lineCount());
}
BENCHMARK(BM_OpenSelectedLottery)->Unit(benchmark::kMillisecond);

// The window's model built once over the list.
void BM_BuildLinesModel(benchmark::State& state) {
    Workspace& ws = allLines().ws;
    for (auto _ : state) {
        LinesModel model(ws.lottery(), ws.filterSet().lines);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_BuildLinesModel)->Unit(benchmark::kMillisecond);

// Reference: a plain list widget filled with the first 100,000 rows' texts.
void BM_PlainListWidget100k(benchmark::State& state) {
    Workspace& ws = allLines().ws;
    for (auto _ : state) {
        QListWidget list;
        std::int64_t row = 0;
        for (const Line& l : ws.filterSet().lines) {
            if (row++ == 100'000) break;
            list.addItem(fromCore(formatLine(l, ws.lottery())));
        }
        list.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BM_PlainListWidget100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta::gui

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
