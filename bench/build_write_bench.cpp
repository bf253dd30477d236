// `build` written straight to a line file: the lines of 6/60 with two to four odd
// numbers (40.3 M lines, 766 MB of text), through the build's walk into a file
// that is committed (flushed, synced, renamed), against writing the same bytes
// with write(2) in 1 MiB blocks and fsync, as `dd bs=1M conv=fsync` does, in the
// same run. The engine runs with the lines formatted by the walk's workers (as
// `sorvanta-cli build` does) and, for comparison, with each line formatted on
// the joining thread.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "core/base/file_system.h"
#include "core/engine/build_run.h"
#include "core/filters/catalogue.h"
#include "core/lines/line_set_io.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

// The value-initialised record leaves the bonus fields at zero, so the build and the text
// formatting see a plain six-number lottery.
LotteryDefinition sixSixty() {
    LotteryDefinition l{};
    setFieldText(l.name, "Bench");
    setFieldText(l.historyFile, "bench.hst");
    l.highestNumber = 60;
    l.ballsDrawn = 6;
    return l;
}

// The folder is created on the first call and the path kept for later ones. main calls this too,
// so the folder exists briefly even when a filter ran no benchmark.
const std::string& folder() {
    static const std::string dir = [] {
        const auto d = std::filesystem::temp_directory_path() / "sorvanta-build-write-bench";
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

// The times live in a function-local static, so main can still read them after the benchmarks have
// ended. The map is ordered, which makes the summary come out sorted by name.
std::map<std::string, double>& seconds() {
    static std::map<std::string, double> s;
    return s;
}

// A name met for the first time is stored as it is; a repeated one keeps the smaller time. With
// 2.0 s stored, a later 1.8 s replaces it and a later 2.3 s does not.
void record(const std::string& name, double each) {
    auto [it, fresh] = seconds().try_emplace(name, each);
    if (!fresh) it->second = std::min(it->second, each);
}

double since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// One build into build.lin; the bytes written.
// `discard`: the text is made and dropped (the walk and the formatting alone).
std::uint64_t buildToFile(int threads, bool inWorkers, bool discard = false) {
    // Both are built once, in the first call, and stay alive for the callbacks and the
    // environment's pointer. That call is inside a timed run when no other came before it; keeping
    // the best of several runs drops that cost.
    static const LotteryDefinition lottery = sixSixty();
    static const Catalogue catalogue = buildCatalogue(lottery, UserFilterBlock{});
    DiskFileSystem fs(folder());
    auto file = fs.openWrite("build.lin");
    // Declared after the file it writes into, so it is destroyed first.
    BufferedTextWriter out(*file);
    const DrawList draws;
    BuildEnvironment env;
    env.catalogue = &catalogue;
    env.draws = &draws;
    env.threads = threads;
    BuildCallbacks callbacks;
    callbacks.output = [&](std::span<const Line> lines) {
        for (const Line& l : lines)
            if (!out.writeLine(l, lottery)) return false;
        return true;
    };
    if (inWorkers) {
        callbacks.format = [](std::span<const Line> lines, std::string& text) {
            appendLinesText(lines, lottery, text);
        };
        // With `discard` the condition is already true before out.write is reached, so no text
        // goes to the file and the MB counter has nothing to show for that run.
        callbacks.outputText = [&, discard](std::string_view text, std::int64_t) {
            return discard || out.write(text);
        };
    }
    FilterSet set;
    for (int g : {2, 3, 4}) set.groupSelected[cat::kOddEven][static_cast<size_t>(g)] = 1;
    ScriptedPrompt prompt;
    BuildRun run;
    run.start(set, BuildMode::Normal, env, callbacks);
    run.finish(prompt, lottery);
    // The order matters: finish ends the walk that feeds the writer, flush hands its buffered text
    // to the file, and only then may the file be committed.
    out.flush();
    file->commit();
    return std::filesystem::file_size(std::filesystem::path(folder()) / "build.lin");
}

void BM_BuildToFile(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    // The second argument is a mode: 0 formats on the joining thread, 1 in the workers, 2 in the
    // workers with the text dropped. Mode 2 therefore sets both flags.
    const bool inWorkers = state.range(1) != 0, discard = state.range(1) == 2;
    double best = 1e300;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        const std::uint64_t bytes = buildToFile(threads, inWorkers, discard);
        best = std::min(best, since(t));
        state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    }
    record(std::string(discard     ? "walk and format only, "
                       : inWorkers ? "build, formatted in the workers, "
                                   : "build, formatted when joined, ") +
               std::to_string(threads) + " threads",
           best);
}
// Real time is reported because the work is spread over worker threads and waits for the disk,
// which the calling thread's processor time would miss.
BENCHMARK(BM_BuildToFile)
    ->Args({4, 1})
    ->Args({6, 1})
    ->Args({6, 0})
    ->Args({6, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_WriteAndFsync(benchmark::State& state) {
    std::string bytes;
    {
        // Builds the file afresh, outside the timing, so the reference does not depend on which
        // benchmarks ran before; a discarding run would have left no text to copy.
        buildToFile(6, true);
        DiskFileSystem fs(folder());
        readWholeFile(fs, "build.lin", bytes);
    }
    const std::string path = folder() + "/plain.lin";
    double best = 1e300;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (size_t at = 0; at < bytes.size();) {
            const size_t n = std::min<size_t>(1 << 20, bytes.size() - at);
            const ssize_t w = ::write(fd, bytes.data() + at, n);
            if (w <= 0) break;
            // write may take fewer bytes than asked, so the position moves by what was really
            // written and the next block starts there.
            at += static_cast<size_t>(w);
        }
        ::fsync(fd);
        ::close(fd);
        best = std::min(best, since(t));
        state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    }
    record("reference", best);
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteAndFsync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace sorvanta

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(sorvanta::folder());
    const auto& s = sorvanta::seconds();
    const auto ref = s.find("reference");
    // Without the reference, for example when a filter left it out, no multiple can be formed and
    // the summary is skipped.
    if (ref == s.end()) return 0;
    std::printf("\nbest seconds, and as a multiple of write + fsync of the same bytes:\n");
    std::printf("  write + fsync (1 MiB blocks)                  %7.3f s\n", ref->second);
    for (const auto& [name, secs] : s)
        if (name != "reference")
            std::printf("  %-45s %7.3f s  %.2fx\n", name.c_str(), secs, secs / ref->second);
    return 0;
}
