// A results file of 100,000 rows (ISO date, six numbers, a bonus; five draws a
// day from 1970 in a 6/49+1 lottery with multiple daily draws) imported into
// an empty history on disk:
// - the engine: planResultsImport + commitResultsImport, as `history
//   import-csv` does;
// - the plain reader of the same file: the whole file read, each row's date
//   and numbers read with from_chars into a record, the records ordered newest
//   first and the history file written (the same bytes, checked).
// Each reports the peak of the heap it took (live bytes counted by the global
// operator new of this program) and that peak against the file's size.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <stdexcept>
#include <string>

#include "core/base/file_system.h"
#include "core/base/user_prompt.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/results/results_import.h"

namespace {

// Live heap bytes and their peak since the last reset, while counting (the
// timed runs count nothing).
std::atomic<bool> counting{false};
std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};

void noteAllocated(std::int64_t n) {
    const std::int64_t now = liveBytes.fetch_add(n, std::memory_order_relaxed) + n;
    std::int64_t peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

}  // namespace

// Each block carries its size in front, so that delete knows what it frees
// (0: allocated while not counting). Kept out of line: inlined into the
// standard library's callers, malloc and free look mismatched to the compiler.
[[gnu::noinline]] void* operator new(std::size_t n) {
    auto* p = static_cast<std::size_t*>(std::malloc(n + sizeof(std::max_align_t)));
    if (!p) throw std::bad_alloc();
    *p = counting.load(std::memory_order_relaxed) ? n : 0;
    if (*p) noteAllocated(static_cast<std::int64_t>(n));
    return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}
[[gnu::noinline]] void operator delete(void* q) noexcept {
    if (!q) return;
    auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(q) - sizeof(std::max_align_t));
    if (*p) liveBytes.fetch_sub(static_cast<std::int64_t>(*p), std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* q, std::size_t) noexcept {
    operator delete(q);
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete[](void* q) noexcept {
    operator delete(q);
}
void operator delete[](void* q, std::size_t) noexcept {
    operator delete(q);
}

namespace sorvanta {
namespace {

constexpr int kRows = 100000;
constexpr int kDrawsADay = 5;

class SilentPrompt : public UserPrompt {
public:
    void inform(std::string_view, MessageIcon) override {}
    Answer askYesNo(std::string_view) override { return Answer::Yes; }
    Answer askYesNoCancel(std::string_view) override { return Answer::Yes; }
    Answer askOkCancel(std::string_view, MessageIcon) override { return Answer::Ok; }
    int choose(const Choice& choice) override { return choice.defaultIndex; }
};

LotteryDefinition dailyLottery() {
    LotteryDefinition l{};
    setFieldText(l.name, "Daily 6/49");
    setFieldText(l.historyFile, "md649.hst");
    l.highestNumber = 49;
    l.ballsDrawn = 6;
    l.bonusBallsDrawn = 1;
    l.bonusSetSize = 49;
    l.multipleDailyDraws = 1;
    l.prizeFlags = 0x20 | 0x80 | 0x200 | 0x400 | 0x800;
    return l;
}

struct World {
    std::filesystem::path folder;
    std::string csv;  // the results file's path
    std::uint64_t csvBytes = 0;
    LotteryDefinition lottery = dailyLottery();
    World() {
        folder = std::filesystem::temp_directory_path() /
                 ("sorvanta-import-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        csv = (folder / "results.csv").string();
        std::mt19937 rng(5);
        std::string text = "date,n1,n2,n3,n4,n5,n6,bonus\n";
        int day = dayNumber({1, 1, 1970});
        char buf[96];
        for (int i = 0; i < kRows; ++i) {
            int pool[49];
            for (int j = 0; j < 49; ++j) pool[j] = j + 1;
            for (int j = 0; j < 7; ++j)
                std::swap(pool[j], pool[j + static_cast<int>(rng() % (49 - j))]);
            std::sort(pool, pool + 6);
            const CalendarDate d = dateOfDayNumber(day);
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d,%d,%d,%d,%d,%d,%d,%d\n", d.year, d.month,
                          d.day, pool[0], pool[1], pool[2], pool[3], pool[4], pool[5], pool[6]);
            text += buf;
            if (i % kDrawsADay == kDrawsADay - 1) ++day;
        }
        std::ofstream(csv, std::ios::binary) << text;
        csvBytes = text.size();
    }
    ~World() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string historyPath() const { return (folder / "md649.hst").string(); }
    void removeHistory() const {
        std::error_code ec;
        std::filesystem::remove(historyPath(), ec);
    }
};

World& world() {
    static World w;
    return w;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void engineImport(const World& w) {
    DiskFileSystem fs(w.folder.string());
    SilentPrompt prompt;
    DrawList draws;
    ResultsImportRequest request;
    request.path = w.csv;
    const ResultsPlan plan =
        planResultsImport(fs, request, w.lottery, kDayFirst, draws, CalendarDate{31, 12, 2030});
    const HistoryImportTarget target{fs, prompt, w.lottery, kDayFirst, draws};
    const ResultsImportResult r = commitResultsImport(target, plan, HistoryMerge::Duplicates::Ask);
    if (r.added != kRows) throw std::logic_error("the import did not add every row");
}

int number(const char*& p, const char* end) {
    int v = 0;
    const auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc()) throw std::logic_error("not a number");
    p = next + 1;  // past the separator
    return v;
}

void plainImport(const World& w) {
    const std::string text = fileBytes(w.csv);
    DrawList draws;
    const char* p = text.data() + text.find('\n') + 1;
    const char* const end = text.data() + text.size();
    int lastDay = -1, ofDay = 0;
    while (p < end) {
        DrawRecord r = emptyDrawRecord();
        CalendarDate d;
        d.year = number(p, end);
        d.month = number(p, end);
        d.day = number(p, end);
        setFieldText(r.date, formatDate(d, kDayFirst));
        const int day = dayNumber(d);
        ofDay = day == lastDay ? ofDay + 1 : 1;
        lastDay = day;
        r.drawOfDay = ofDay;
        for (int i = 0; i < 6; ++i) r.numbers[i] = static_cast<std::int16_t>(number(p, end));
        r.bonus[0] = static_cast<std::int16_t>(number(p, end));
        draws.push_back(r);
    }
    std::reverse(draws.begin(), draws.end());  // newest first
    std::ofstream(w.historyPath(), std::ios::binary)
        << serializeHistory(w.lottery, kDayFirst, draws);
}

void runImport(benchmark::State& state, void (*importer)(const World&)) {
    World& w = world();
    // One counted run for the memory, then the timed runs.
    w.removeHistory();
    liveBytes = 0;
    peakBytes = 0;
    counting = true;
    importer(w);
    counting = false;
    const std::int64_t peak = peakBytes.load();
    for (auto _ : state) {
        state.PauseTiming();
        w.removeHistory();
        state.ResumeTiming();
        importer(w);
    }
    state.counters["peakMB"] = static_cast<double>(peak) / 1e6;
    state.counters["fileMB"] = static_cast<double>(w.csvBytes) / 1e6;
    state.counters["peak/file"] = static_cast<double>(peak) / static_cast<double>(w.csvBytes);
}

void BM_ImportCsv(benchmark::State& state) {
    runImport(state, engineImport);
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ImportCsvPlainReader(benchmark::State& state) {
    // The plain reader writes the engine's history, byte for byte.
    World& w = world();
    w.removeHistory();
    engineImport(w);
    const std::string engine = fileBytes(w.historyPath());
    w.removeHistory();
    plainImport(w);
    if (fileBytes(w.historyPath()) != engine)
        throw std::logic_error("the plain reader's history differs");
    runImport(state, plainImport);
}
BENCHMARK(BM_ImportCsvPlainReader)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
