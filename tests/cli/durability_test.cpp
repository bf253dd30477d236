// Kills sorvanta-cli at random moments while it imports, builds and reduces
// (seeded, a few dozen trials) and checks that every file of the data folder is
// its old or its new version, and that no temporary file survives the next
// writer's start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "cli_runner.h"
#include "core/session/data_folder.h"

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
    // Runs the program with `args` and kills it after `delay` (or lets it end).
    void runAndKill(const std::vector<std::string>& args, std::chrono::microseconds delay) {
        std::vector<std::string> all = options;
        all.insert(all.end(), args.begin(), args.end());
        const pid_t pid = ::fork();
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
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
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

}  // namespace
}  // namespace sorvanta::testing
