// Line set files at disk speed, each figure against a plain reference in the
// same run:
//  (a) BM_CliBuild: the whole `sorvanta-cli build` process of the 6/49 and 6/60
//      job "odd 2-4, sum 100-200, no run of 3+" (a filter file and user sum
//      range 100-200), against BM_ReferenceBuild: a plain program loop over every
//      combination with the three tests, formatting by hand into a 1 MB buffer
//      and fwrite, producing the same bytes (checked).
//  (b) BM_ReadLineSet: reading the full 6/49 line set (266 MB) with
//      readLineSetSection, against BM_ReferenceRead: fread in 1 MB blocks,
//      numbers parsed by a plain loop, lines appended to a LineList.
//  (c) BM_CliReduce: the peak memory (ru_maxrss of the child) of `reduce
//      --optimum --correct 3` on the full 6/49 list and of `reduce --all
//      --optimum --correct 2` on 6/59; run first, while this process is small.
//  (d) BM_AddLineSet: a set of 4,655,200 lines (6/49, three odd numbers) added
//      to a file holding the full 6/49 set (266 MB) with writeLineSetFile: the
//      old bytes copied into the temporary file, the set streamed after them,
//      synced and renamed. Against BM_ReferenceAddInPlace: the same bytes
//      appended to the same file in place (the unsafe way) and synced.
// The summary after the run gives the ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/lines/line_set_io.h"
#include "core/lines/line_set_sections.h"
#include "core/lines/line_space.h"
#include "core/lottery/lottery_file.h"

extern char** environ;

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

const fs::path& workDir() {
    static const fs::path dir = [] {
        fs::path d =
            fs::temp_directory_path() / ("sorvanta-line-bench-" + std::to_string(::getpid()));
        fs::create_directories(d / "data");
        return d;
    }();
    return dir;
}

struct Child {
    int status = -1;
    double seconds = 0;
    long maxRssKb = 0;
};

// Runs sorvanta-cli with `args` in workDir(), output to /dev/null.
Child runCli(const std::vector<std::string>& args) {
    std::vector<std::string> all = {SORVANTA_CLI_PATH, "--data", (workDir() / "data").string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string cwd = workDir().string();
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    Child c;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        struct rusage usage {};
        int status = 0;
        ::wait4(pid, &status, 0, &usage);
        c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        c.maxRssKb = usage.ru_maxrss;
    }
    c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return c;
}

void writeLottery(const std::string& stem, int highest) {
    LotteryDefinition l{};
    std::snprintf(l.name, sizeof l.name, "Bench 6/%d", highest);
    std::snprintf(l.historyFile, sizeof l.historyFile, "%s.hst", stem.c_str());
    l.highestNumber = highest;
    l.ballsDrawn = 6;
    DiskFileSystem disk((workDir() / "data").string());
    writeLotteryRecordOnly(disk, l);
}

// The lotteries, the user sum range 100-200 and the filter file of the job.
bool prepareJob() {
    static const bool ready = [] {
        for (int n : {49, 59, 60}) writeLottery("b6" + std::to_string(n), n);
        for (int n : {49, 60})
            if (runCli({"-l", "b6" + std::to_string(n), "ranges", "set", "--category", "sum",
                        "--ranges", "100-200"})
                    .status != 0)
                return false;
        for (int n : {49, 60}) {
            std::FILE* f = std::fopen((workDir() / ("job.f" + std::to_string(n))).c_str(), "wb");
            if (!f) return false;
            std::fputs(
                "\r\n[Job]6.1\r\nCategory 0, group 2\r\nCategory 0, group 3\r\n"
                "Category 0, group 4\r\nCategory 3, group 0\r\nCategory 3, group 1\r\n"
                "Category 3, group 2\r\nCategory 3, group 3\r\nCategory 16, group 0\r\n"
                "\r\n",
                f);
            std::fclose(f);
        }
        return true;
    }();
    return ready;
}

// --- (a) build ---------------------------------------------------------------

void BM_CliBuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (!prepareJob()) {
        state.SkipWithError("cannot prepare the job");
        return;
    }
    const fs::path out = workDir() / ("built." + std::to_string(n));
    Child c;
    for (auto _ : state) {
        fs::remove(out);
        c = runCli({"-l", "b6" + std::to_string(n), "build", "--filters",
                    "job.f" + std::to_string(n), "--set", "Job", "--out", out.string(), "--title",
                    "Job"});
        if (c.status != 0) {
            state.SkipWithError("sorvanta-cli build failed");
            return;
        }
        state.SetIterationTime(c.seconds);
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(c.maxRssKb) / 1024.0;
}

char* put2(char* p, int v) {
    *p++ = v < 10 ? ' ' : static_cast<char>('0' + v / 10);
    *p++ = static_cast<char>('0' + v % 10);
    return p;
}

void BM_ReferenceBuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const fs::path ref = workDir() / ("reference." + std::to_string(n));
    std::int64_t lines = 0;
    for (auto _ : state) {
        std::FILE* f = std::fopen(ref.c_str(), "wb");
        std::vector<char> buf(1 << 20);
        size_t used = 0;
        auto put = [&](const char* s, size_t len) {
            if (used + len > buf.size()) {
                std::fwrite(buf.data(), 1, used, f);
                used = 0;
            }
            std::memcpy(buf.data() + used, s, len);
            used += len;
        };
        put("\r\n[Job]\r\n", 9);
        lines = 0;
        int x[6];
        for (x[0] = 1; x[0] <= n - 5; ++x[0])
            for (x[1] = x[0] + 1; x[1] <= n - 4; ++x[1])
                for (x[2] = x[1] + 1; x[2] <= n - 3; ++x[2])
                    for (x[3] = x[2] + 1; x[3] <= n - 2; ++x[3])
                        for (x[4] = x[3] + 1; x[4] <= n - 1; ++x[4])
                            for (x[5] = x[4] + 1; x[5] <= n; ++x[5]) {
                                int odd = 0, sum = 0, run = 1, longest = 1;
                                for (int i = 0; i < 6; ++i) {
                                    odd += x[i] & 1;
                                    sum += x[i];
                                    if (i > 0) {
                                        run = x[i] == x[i - 1] + 1 ? run + 1 : 1;
                                        if (run > longest) longest = run;
                                    }
                                }
                                if (odd < 2 || odd > 4 || sum < 100 || sum > 200 || longest >= 3)
                                    continue;
                                char text[24];
                                char* p = text;
                                for (int i = 0; i < 6; ++i) {
                                    if (i > 0) *p++ = '\t';
                                    p = put2(p, x[i]);
                                }
                                *p++ = '\r';
                                *p++ = '\n';
                                put(text, static_cast<size_t>(p - text));
                                ++lines;
                            }
        put("\r\n", 2);
        std::fwrite(buf.data(), 1, used, f);
        std::fflush(f);
        ::fsync(fileno(f));
        std::fclose(f);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["MB"] = static_cast<double>(fs::file_size(ref)) / 1e6;
    // The same bytes as the program's file, when it was built in this run.
    const fs::path built = workDir() / ("built." + std::to_string(n));
    if (fs::exists(built)) {
        std::string a, b;
        DiskFileSystem disk("");
        readWholeFile(disk, built.string(), a);
        readWholeFile(disk, ref.string(), b);
        state.counters["same_bytes"] = a == b ? 1 : 0;
        if (a != b) state.SkipWithError("the reference bytes differ from the program's");
    }
}

// --- (b) read ------------------------------------------------------------------

// The full 6/49 set, written by the program itself (a build of a filter set
// without filters), so this process stays small: a child's peak memory
// (ru_maxrss) starts from its parent's at the spawn.
const fs::path& fullSet649() {
    static const fs::path path = [] {
        fs::path p = workDir() / "full.649";
        prepareJob();
        std::FILE* f = std::fopen((workDir() / "none.f49").c_str(), "wb");
        if (f) {
            std::fputs("\r\n[None]6.1\r\n\r\n", f);
            std::fclose(f);
        }
        runCli({"-l", "b649", "build", "--filters", "none.f49", "--set", "None", "--out",
                p.string(), "--title", "All"});
        return p;
    }();
    return path;
}

void BM_ReadLineSet(benchmark::State& state) {
    const fs::path& path = fullSet649();
    DiskFileSystem disk("");
    LotteryDefinition l{};
    l.ballsDrawn = 6;
    l.highestNumber = 49;
    std::int64_t count = 0;
    for (auto _ : state) {
        LineList lines;
        const ReadLineSetResult r = readLineSetSection(disk, path.string(), "All", l, lines);
        count = r.appended;
        benchmark::DoNotOptimize(lines.count());
    }
    state.counters["lines"] = static_cast<double>(count);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(fs::file_size(path)) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReferenceRead(benchmark::State& state) {
    const fs::path& path = fullSet649();
    std::int64_t count = 0;
    for (auto _ : state) {
        LineList lines;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::vector<char> buf(1 << 20);
        Line line{};
        int value = 0, field = 0;
        bool inNumber = false, inHeader = false, lineStart = true;
        size_t got = 0;
        while ((got = std::fread(buf.data(), 1, buf.size(), f)) > 0) {
            for (size_t i = 0; i < got; ++i) {
                const char c = buf[i];
                if (lineStart && c == '[') inHeader = true;
                lineStart = false;
                if (c >= '0' && c <= '9') {
                    value = value * 10 + (c - '0');
                    inNumber = true;
                    continue;
                }
                if (inNumber && !inHeader && field < 6)
                    line.numbers[field++] = static_cast<std::uint8_t>(value);
                inNumber = false;
                value = 0;
                if (c == '\n') {
                    if (field == 6) lines.append(line);
                    field = 0;
                    inHeader = false;
                    lineStart = true;
                }
            }
        }
        std::fclose(f);
        count = lines.count();
        benchmark::DoNotOptimize(lines.count());
    }
    state.counters["lines"] = static_cast<double>(count);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(fs::file_size(path)) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

// --- (c) memory of reduce ---------------------------------------------------------

void BM_CliReduce(benchmark::State& state) {
    const bool all = state.range(0) != 0;
    if (!prepareJob()) {
        state.SkipWithError("cannot prepare the lotteries");
        return;
    }
    const fs::path out = workDir() / "reduced";
    std::vector<std::string> args;
    if (all)
        args = {"-l", "b659", "reduce", "--all"};
    else
        args = {"-l", "b649", "reduce", "--lines", fullSet649().string(), "--title", "All"};
    args.insert(args.end(), {"--optimum", "--correct", std::to_string(state.range(1)), "--out",
                             out.string(), "--out-title", "R"});
    Child c;
    for (auto _ : state) {
        fs::remove(out);
        c = runCli(args);
        if (c.status != 0) {
            state.SkipWithError("sorvanta-cli reduce failed");
            return;
        }
        state.SetIterationTime(c.seconds);
    }
    state.counters["peak_MB"] = static_cast<double>(c.maxRssKb) / 1024.0;
}

// --- (d) a set added to a large file ---------------------------------------------

// The lines of 6/49 with three odd numbers.
const LineList& oddThree649() {
    static const LineList lines = [] {
        LineList every, odd;
        appendEveryLine(every, 6, 49);
        for (const Line& l : every) {
            int n = 0;
            for (int i = 0; i < 6; ++i) n += l.numbers[i] & 1;
            if (n == 3) odd.append(l);
        }
        return odd;
    }();
    return lines;
}

// A fresh copy of the full set to add to (made outside the timing).
fs::path freshTarget(benchmark::State& state) {
    state.PauseTiming();
    const fs::path target = workDir() / "add.649";
    fs::copy_file(fullSet649(), target, fs::copy_options::overwrite_existing);
    state.ResumeTiming();
    return target;
}

void BM_AddLineSet(benchmark::State& state) {
    LotteryDefinition l{};
    l.ballsDrawn = 6;
    l.highestNumber = 49;
    const LineList& lines = oddThree649();
    DiskFileSystem disk("");
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        const fs::path target = freshTarget(state);
        LineSetSavePlan plan;
        plan.title = "Odd3";
        plan.fileExists = true;
        if (!scanLineSetFile(disk, target.string(), plan.file)) {
            state.SkipWithError("cannot scan the file");
            return;
        }
        if (!writeLineSetFile(disk, target.string(), plan, lines, l).ok) {
            state.SkipWithError("cannot add the set");
            return;
        }
        bytes = fs::file_size(target);
    }
    state.counters["lines"] = static_cast<double>(lines.count());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_ReferenceAddInPlace(benchmark::State& state) {
    LotteryDefinition l{};
    l.ballsDrawn = 6;
    l.highestNumber = 49;
    const LineList& lines = oddThree649();
    DiskFileSystem disk("");
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        const fs::path target = freshTarget(state);
        LineSetFileScan scan;
        if (!scanLineSetFile(disk, target.string(), scan)) {
            state.SkipWithError("cannot scan the file");
            return;
        }
        const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND);
        std::vector<char> buf(1 << 20);
        size_t used = 0;
        auto put = [&](const char* p, size_t n) {
            if (used + n > buf.size()) {
                if (::write(fd, buf.data(), used) != static_cast<ssize_t>(used)) std::abort();
                used = 0;
            }
            std::memcpy(buf.data() + used, p, n);
            used += n;
        };
        put("[Odd3]\r\n", 8);
        for (const Line& x : lines) {
            char text[kMaxLineTextBytes + 2];
            const size_t n = formatLineInto(text, x, l);
            text[n] = '\r';
            text[n + 1] = '\n';
            put(text, n + 2);
        }
        put("\r\n", 2);
        if (::write(fd, buf.data(), used) != static_cast<ssize_t>(used)) std::abort();
        ::fsync(fd);
        ::close(fd);
        bytes = fs::file_size(target);
    }
    state.counters["lines"] = static_cast<double>(lines.count());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// The memory figures first, while this process is small.
BENCHMARK(BM_CliReduce)
    ->Args({0, 3})
    ->Args({1, 2})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliBuild)
    ->Arg(49)
    ->Arg(60)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceBuild)
    ->Arg(49)
    ->Arg(60)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLineSet)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceRead)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddLineSet)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceAddInPlace)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// The ratios of each figure to its reference.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) seconds_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto ratio = [&](const std::string& a, const std::string& b) {
            const auto x = seconds_.find(a), y = seconds_.find(b);
            if (x == seconds_.end() || y == seconds_.end() || y->second <= 0) return;
            std::printf("%-44s %.2fx of %s\n", a.c_str(), x->second / y->second, b.c_str());
        };
        std::printf("\nRatios (wall-clock time):\n");
        for (const char* n : {"49", "60"})
            ratio(std::string("BM_CliBuild/") + n + "/iterations:2/manual_time",
                  std::string("BM_ReferenceBuild/") + n + "/iterations:2/real_time");
        ratio("BM_ReadLineSet/iterations:3/real_time", "BM_ReferenceRead/iterations:3/real_time");
        ratio("BM_AddLineSet/iterations:3/real_time",
              "BM_ReferenceAddInPlace/iterations:3/real_time");
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace
}  // namespace sorvanta

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    sorvanta::Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(sorvanta::workDir(), ec);
    return 0;
}
