// --threads N: accepted by every long command, before or after it, with the
// same results as the default (the CPUs this process may use); refused when not
// a positive count.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "core/base/file_system.h"
#include "support/lottery_fixtures.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

// Sets up one lottery, a filter set and a line set that the commands share. Each test compares or
// inspects JSON, so --json is among the options of every run.
class ThreadsOption : public CliTest {
protected:
    void SetUp() override {
        writeFile(tmp.path() / "t.f49",
                  "\r\n[Both]6.1\r\nCategory 0, group 3\r\nCategory 17, group 7,12\r\n\r\n");
        writeFile(tmp.path() / "lines.649",
                  "\r\n[Set]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n 1\t 2\t 3\t 7\t 8\t 9\r\n"
                  " 4\t 5\t 6\t 7\t 8\t 9\r\n10\t20\t30\t40\t41\t42\r\n\r\n");
        // The lottery and its 60 draws are written straight to the data folder, and must be there
        // before the first cli() call names t649.
        DiskFileSystem fs(makeDataFolder().string());
        const LotteryDefinition lot = makeLottery("t649", "Test", 49, 6);
        const DrawList draws = makeDraws(lot, 60);
        writeLotteryFiles(fs, lot, &draws);
        options.insert(options.end(), {"-l", "t649", "--json"});
    }
    // The command's document without its timing.
    nlohmann::json document(std::vector<std::string> args) {
        // Each run starts without the output of the run before, so build and reduce meet the same
        // state every time. Removing a file that does not exist is no error.
        std::filesystem::remove(tmp.path() / "out.649");  // the built or reduced lines
        const CliRun run = cli(std::move(args));
        EXPECT_EQ(run.status, 0) << run.err;
        // EXPECT_EQ does not stop the function, so a failed run returns a null document here
        // instead of going on to parse its output.
        if (run.status != 0) return {};
        nlohmann::json j = nlohmann::json::parse(run.out);
        // The time taken differs from run to run and would make equal results compare unequal.
        j.erase("seconds");
        return j;
    }
};

TEST_F(ThreadsOption, LongCommandsGiveTheSameResultsOnAnyThreadCount) {
    const std::vector<std::vector<std::string>> commands = {
        {"count", "--filters", "t.f49", "--set", "Both"},
        {"build", "--filters", "t.f49", "--set", "Both", "--out", "out.649", "--title", "B"},
        {"check", "--lines", "lines.649", "--title", "Set"},
        {"line-stats", "--filters", "t.f49", "--set", "Both", "--range", "10"},
        {"hot-cold", "--status", "cold", "--pass", "3,4"},
        {"backtest", "--method", "winning-filters", "--draws", "2", "--basis", "20"},
        {"reduce", "--lines", "lines.649", "--title", "Set", "--optimum", "--correct", "3", "--out",
         "out.649", "--out-title", "R"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        // document() takes its arguments by value, so command stays whole for the two runs below.
        // The null check matters because three failed runs would otherwise compare equal.
        const nlohmann::json byDefault = document(command);
        EXPECT_FALSE(byDefault.is_null());
        std::vector<std::string> before = {"--threads", "1"};
        before.insert(before.end(), command.begin(), command.end());
        EXPECT_EQ(document(before), byDefault) << "--threads 1 before the command";
        std::vector<std::string> after = command;
        after.insert(after.end(), {"--threads", "3"});
        EXPECT_EQ(document(after), byDefault) << "--threads 3 after it";
    }
}

TEST_F(ThreadsOption, ACountThatIsNotPositiveIsRefused) {
    // "1.5" catches a parser that reads the 1 and ignores the rest.
    for (const char* n : {"0", "-2", "many", "1.5"}) {
        SCOPED_TRACE(n);
        const CliRun run = cli({"--threads", n, "count", "--filters", "t.f49", "--set", "Both"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("--threads"), std::string::npos) << run.err;
        // With --json the error is also the document on stdout.
        const auto doc = nlohmann::json::parse(run.out, nullptr, false);
        // With false as its last argument, parse returns a discarded value on bad input instead of
        // throwing. contains() is false for it, so the test fails here and prints the output.
        ASSERT_TRUE(doc.contains("error")) << run.out;
        EXPECT_NE(doc["error"]["message"].get<std::string>().find("--threads"), std::string::npos);
    }
}

}  // namespace
}  // namespace sorvanta::testing
