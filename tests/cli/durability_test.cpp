// Kills sorvanta-cli at random moments while it imports, builds and reduces
// (seeded, a few dozen trials) and checks that every file of the data folder is
// its old or its new version, and that no temporary file survives the next
// writer's start. The same for every write of a line set file (a new file, a
// set added, replaced or deleted) and for output outside the data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "cli_runner.h"
#include "core/base/file_system.h"
#include "core/lines/line_set_sections.h"
#include "core/lines/line_space.h"
#include "core/session/data_folder.h"
#include "support/lottery_fixtures.h"
#include "support/scripted_prompt.h"

namespace sorvanta::testing {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// The files of a folder by name, without the lock file and the temporary files.
Files filesOf(const fs::path& folder) {
    Files out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == kDataFolderLockName || name.find(".tmp") != std::string::npos) continue;
        out[name] = fileBytes(entry.path());
    }
    return out;
}

int temporaryFiles(const fs::path& folder) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) ++n;
    return n;
}

void restore(const fs::path& folder, const Files& files) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    for (const auto& [name, bytes] : files) writeFile(folder / name, bytes);
}

class Durability : public CliTest {
protected:
    // Runs the program with `args` (or, when `body` is given, runs it in a child
    // process of this one) and kills it after `delay`, or lets it end.
    void runAndKill(const std::vector<std::string>& args,
                    std::optional<std::chrono::microseconds> delay,
                    const std::function<void()>& body = {}) {
        std::vector<std::string> all = options;
        all.insert(all.end(), args.begin(), args.end());
        const pid_t pid = ::fork();
        if (pid == 0 && body) {
            body();
            ::_exit(0);
        }
        if (pid == 0) {
            std::FILE* null = std::fopen("/dev/null", "wb");
            if (null) {
                ::dup2(fileno(null), STDOUT_FILENO);
                ::dup2(fileno(null), STDERR_FILENO);
            }
            if (::chdir(tmp.path().c_str()) != 0) ::_exit(127);
            ::setenv("XDG_CONFIG_HOME", (tmp.path() / "xdg-config").c_str(), 1);
            ::setenv("XDG_DATA_HOME", (tmp.path() / "xdg-data").c_str(), 1);
            std::vector<char*> argv;
            std::string program = SORVANTA_CLI_PATH;
            argv.push_back(program.data());
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        if (delay) {
            std::this_thread::sleep_for(*delay);
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
};

TEST_F(Durability, AKilledWriterLeavesEveryFileOldOrNew) {
    options.insert(options.end(), {"--date-order", "dmy", "--seed", "7"});
    ASSERT_EQ(cli({"-l", "demo649", "history", "export", "demo.txt"}).status, 0);
    // A 5/25 lottery: builds and reductions of a moment.
    ASSERT_EQ(cli({"lottery", "new", "--stem", "small", "--name", "Small", "--balls", "5",
                   "--highest", "25"})
                  .status,
              0);
    writeFile(tmp.path() / "odd.f25", "\r\n[Odd3]5.1\r\nCategory 0, group 3\r\n\r\n");
    ASSERT_EQ(cli({"-l", "small", "build", "--filters", "odd.f25", "--set", "Odd3", "--out",
                   "data/Kellines.525", "--title", "Odd"})
                  .status,
              0);
    // The history import adds 1,680 draws of earlier years.
    std::string older;
    for (int y = 2000; y < 2005; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 28; ++d) {
                char line[64];
                std::snprintf(line, sizeof line, "%02d/%02d/%d %d 12 23 34 45 %d 10\r\n", d, m, y,
                              1 + d % 9, 46 + m % 4);
                older += line;
            }
    writeFile(tmp.path() / "changed.txt", older);

    struct Job {
        const char* what;
        std::vector<std::string> args;
    };
    const Job jobs[] = {
        {"import", {"-l", "demo649", "history", "import", "changed.txt", "--duplicates", "accept"}},
        {"build",
         {"-l", "small", "build", "--filters", "odd.f25", "--set", "Odd3", "--out",
          "data/Kellines.525", "--title", "Again"}},
        {"reduce",
         {"-l", "small", "reduce", "--lines", "data/Kellines.525", "--title", "Odd", "--standard",
          "--passes", "3", "--correct", "3", "--out", "data/Kellines.525", "--out-title",
          "Reduced"}},
    };
    const Files before = filesOf(data());
    std::mt19937 random(20261215);
    constexpr int kTrialsPerJob = 8;
    int trials = 0;
    int interrupted = 0;
    int temporaryFilesLeft = 0;
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.what);
        // The new version of every file, and how long a whole run takes.
        restore(data(), before);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(cli(job.args).status, 0);
        const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        const Files after = filesOf(data());
        for (int trial = 0; trial < kTrialsPerJob; ++trial, ++trials) {
            restore(data(), before);
            std::uniform_int_distribution<long> at(0, whole.count());
            runAndKill(job.args, std::chrono::microseconds(at(random)));
            const Files now = filesOf(data());
            for (const auto& [name, bytes] : now) {
                const auto old = before.find(name);
                const auto made = after.find(name);
                const bool isOld = old != before.end() && old->second == bytes;
                const bool isNew = made != after.end() && made->second == bytes;
                EXPECT_TRUE(isOld || isNew) << name << " after a kill in trial " << trial;
            }
            for (const auto& [name, bytes] : before)
                EXPECT_TRUE(now.count(name)) << name << " lost in trial " << trial;
            if (now != after) ++interrupted;
            // The next writer's start removes what the killed one left (checked
            // on every other trial, to keep the test short).
            if (trial % 2 == 1) {
                const int left = temporaryFiles(data());
                temporaryFilesLeft += left;
                writeFile(tmp.path() / "empty.txt", "");
                ASSERT_EQ(cli({"-l", "demo649", "history", "import", "empty.txt"}).status, 0);
                EXPECT_EQ(temporaryFiles(data()), 0)
                    << "trial " << trial << ", " << left << " left";
            }
        }
    }
    EXPECT_EQ(trials, 3 * kTrialsPerJob);
    // Some kills came before the end of their run (else the test proves little).
    EXPECT_GT(interrupted, 0);
    std::printf(
        "%d trials: %d killed before the end of their run, %d temporary files left "
        "and removed at the next start\n",
        trials, interrupted, temporaryFilesLeft);
}

// Every write of a line set file, and an export outside the data folder, killed
// at random moments: the file is the old one or the whole new one (a set added
// to a file used to be appended in place, and a kill left part of it, read
// later as a whole set), and the temporary file a kill leaves beside an output
// goes at the next write of that output.
TEST_F(Durability, AKilledLineSetWriteLeavesTheOldFileOrTheWholeNewOne) {
    // A 6/36 lottery: sets of several hundred thousand lines, written in a
    // fraction of a second.
    ASSERT_EQ(
        cli({"lottery", "new", "--stem", "mid", "--name", "Mid", "--balls", "6", "--highest", "36"})
            .status,
        0);
    writeFile(tmp.path() / "odd.f36",
              "\r\n[Odd3]6.1\r\nCategory 0, group 3\r\n\r\n"
              "[Odd2]6.1\r\nCategory 0, group 2\r\n\r\n");
    options.insert(options.end(), {"-l", "mid"});
    for (const char* set : {"Odd3", "Odd2"})
        ASSERT_EQ(cli({"build", "--filters", "odd.f36", "--set", set, "--out", "data/Kellines.636",
                       "--title", set})
                      .status,
                  0);
    std::filesystem::create_directory(tmp.path() / "out");

    const std::string data = this->data().string();
    const LotteryDefinition lottery = lotteryShape(6, 36);
    LineList replacement;
    ASSERT_TRUE(appendEveryLine(replacement, 6, 30));  // 593,775 lines
    // The desktop program's Update current set and Delete Line Set, run in a
    // child process on the data folder.
    const auto replaceSet = [&] {
        DiskFileSystem disk(data);
        LineSetSavePlan plan;
        plan.title = plan.oldTitle = "Odd3";
        plan.update = true;
        plan.fileExists = true;
        if (!scanLineSetFile(disk, "Kellines.636", plan.file)) ::_exit(1);
        if (!writeLineSetFile(disk, "Kellines.636", plan, replacement, lottery).ok) ::_exit(1);
    };
    const auto deleteSet = [&] {
        DiskFileSystem disk(data);
        ScriptedPrompt prompt;
        prompt.queueChoice(0);  // Odd3, the first set
        prompt.queue(Answer::Ok);
        std::string title;
        LineSetContext ctx{disk, prompt, lottery, "Kellines.636", title};
        if (!deleteLineSet(ctx)) ::_exit(1);
    };

    struct Job {
        const char* what;
        std::vector<std::string> args;
        std::function<void()> body;
    };
    const std::vector<Job> jobs = {
        {"new file",
         {"build", "--filters", "odd.f36", "--set", "Odd3", "--out", "data/Fresh.636", "--title",
          "Odd3"},
         {}},
        {"added set",
         {"build", "--filters", "odd.f36", "--set", "Odd3", "--out", "data/Kellines.636", "--title",
          "Again"},
         {}},
        {"replaced set", {}, replaceSet},
        {"deleted set", {}, deleteSet},
        {"output outside the data folder",
         {"lines", "export-csv", "--lines", "data/Kellines.636", "--title", "Odd3", "out/odd3.csv"},
         {}},
    };
    const auto allFiles = [&] {
        Files all;
        for (const char* folder : {"data", "out"})
            for (auto& [name, bytes] : filesOf(tmp.path() / folder))
                all[std::string(folder) + "/" + name] = std::move(bytes);
        return all;
    };
    const auto restoreAll = [&](const Files& files) {
        for (const char* folder : {"data", "out"}) {
            Files part;
            const std::string prefix = std::string(folder) + "/";
            for (const auto& [name, bytes] : files)
                if (name.rfind(prefix, 0) == 0) part[name.substr(prefix.size())] = bytes;
            restore(tmp.path() / folder, part);
        }
    };
    const Files before = allFiles();
    std::mt19937 random(20270104);
    constexpr int kTrialsPerJob = 8;
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.what);
        restoreAll(before);
        const auto start = std::chrono::steady_clock::now();
        runAndKill(job.args, std::nullopt, job.body);
        const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        const Files after = allFiles();
        ASSERT_NE(after, before) << "the job changed nothing";
        int oldFiles = 0, newFiles = 0, temporaryFilesLeft = 0;
        for (int trial = 0; trial < kTrialsPerJob; ++trial) {
            restoreAll(before);
            std::uniform_int_distribution<long> at(0, whole.count());
            runAndKill(job.args, std::chrono::microseconds(at(random)), job.body);
            const Files now = allFiles();
            for (const auto& [name, bytes] : now) {
                const auto old = before.find(name);
                const auto made = after.find(name);
                const bool isOld = old != before.end() && old->second == bytes;
                const bool isNew = made != after.end() && made->second == bytes;
                EXPECT_TRUE(isOld || isNew)
                    << name << " is neither old nor new after a kill in trial " << trial << " ("
                    << bytes.size() << " bytes)";
            }
            for (const auto& [name, bytes] : before)
                EXPECT_TRUE(now.count(name)) << name << " lost in trial " << trial;
            (now == after ? newFiles : oldFiles) += 1;
            // The next write of the same file removes what the killed one left
            // beside it, in the data folder and outside it.
            const int left = temporaryFiles(data) + temporaryFiles(tmp.path() / "out");
            temporaryFilesLeft += left;
            if (now != after) {
                runAndKill(job.args, std::nullopt, job.body);
                EXPECT_EQ(allFiles(), after) << "trial " << trial;
            }
            EXPECT_EQ(temporaryFiles(data) + temporaryFiles(tmp.path() / "out"), 0)
                << "trial " << trial << ", " << left << " left";
        }
        std::printf(
            "%s: %d trials in a run of %.2f s: %d left the old files, %d the new; %d "
            "temporary files left and removed by the next write\n",
            job.what, kTrialsPerJob, static_cast<double>(whole.count()) / 1e6, oldFiles, newFiles,
            temporaryFilesLeft);
    }
}

}  // namespace
}  // namespace sorvanta::testing
