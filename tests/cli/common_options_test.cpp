// What every command that works on a lottery shares: -l STEM, else the desktop
// program's current lottery; no progress bar when stderr is not a terminal; a
// failed command leaves the data folder as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class CommonOptions : public CliTest {
protected:
    void SetUp() override {
        writeFile(tmp.path() / "t.f49",
                  "\r\n[Both]6.1\r\nCategory 0, group 3\r\nCategory 17, group 7,12\r\n\r\n");
        // Two lines with three numbers in common: one of them guarantees 3 correct.
        writeFile(tmp.path() / "lines.649",
                  "\r\n[Set]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n 1\t 2\t 3\t 7\t 8\t 9\r\n\r\n");
        // The first run fills the fresh data folder with the bundled lotteries.
        ASSERT_EQ(cli({"lotteries"}).status, 0);
    }
    void setCurrentLottery(const std::string& file) {
        std::filesystem::create_directories(tmp.path() / "xdg-config" / "Vandor");
        writeFile(tmp.path() / "xdg-config" / "Vandor" / "Sorvanta.conf",
                  "[Settings]\nCurrentLottery=" + file + "\nDateFormat=1\n");
    }
    std::map<std::string, std::string> dataFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(data()))
            files[e.path().filename().string()] = fileBytes(e.path());
        return files;
    }
};

const std::vector<std::vector<std::string>> kLotteryCommands = {
    {"lottery", "show"},
    {"catalogue"},
    {"classify", "1", "2", "3", "4", "5", "6"},
    {"count", "--filters", "t.f49", "--set", "Both"},
    {"build", "--filters", "t.f49", "--set", "Both", "--out", "out.649", "--out-title", "B"},
    {"stats", "--report", "numbers"},
    {"numbers", "--kind", "pairs"},
    {"number-sets", "--hot"},
    {"check", "--lines", "lines.649", "--title", "Set"},
    {"reduce", "--lines", "lines.649", "--title", "Set", "--optimum", "--correct", "3", "--out",
     "out.649", "--out-title", "R"},
    {"history", "export", "--out", "h.txt"},
};

TEST_F(CommonOptions, TheLotteryIsTheCurrentOneUnlessGiven) {
    const auto before = dataFiles();
    for (const auto& command : kLotteryCommands) {
        SCOPED_TRACE(command.front());
        std::vector<std::string> args = command;
        args.push_back("--json");
        const CliRun none = cli(args);
        EXPECT_EQ(none.status, 1);
        // With --json, stdout holds the error document and nothing else.
        const auto error = nlohmann::json::parse(none.out)["error"];
        EXPECT_EQ(error["status"], 1);
        EXPECT_NE(error["message"].get<std::string>().find("no lottery chosen"), std::string::npos);
        EXPECT_NE(none.err.find("no lottery chosen: give one with -l STEM"), std::string::npos)
            << none.err;
        EXPECT_EQ(std::count(none.err.begin(), none.err.end(), '\n'), 1) << none.err;

        args.insert(args.begin(), {"-l", "nosuch"});
        const CliRun unknown = cli(args);
        EXPECT_EQ(unknown.status, 1);
        EXPECT_EQ(unknown.err,
                  "sorvanta-cli: " + (data() / "nosuch.kel").string() + ": no such lottery\n");
    }
    EXPECT_EQ(dataFiles(), before);

    setCurrentLottery("demo649.kel");
    for (const auto& command : kLotteryCommands) {
        SCOPED_TRACE(command.front());
        std::filesystem::remove(tmp.path() / "out.649");
        std::vector<std::string> args = command;
        args.push_back("--json");
        const CliRun run = cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        // Nothing on stderr: no progress bar without a terminal, no remarks.
        EXPECT_EQ(run.err, "");
        const auto doc = nlohmann::json::parse(run.out, nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << run.out;
        if (command.front() == "lottery") {
            EXPECT_EQ(doc["stem"], "demo649");
        } else if (command.front() == "stats") {
            EXPECT_EQ(doc["draws"], 313);
        } else if (command.front() == "reduce") {
            EXPECT_EQ(doc["reduced"], 1);
        }
    }
    // A line set file not in the working folder is read from the data folder.
    std::filesystem::rename(tmp.path() / "lines.649", data() / "Kellines.649");
    for (const char* command : {"check", "reduce"}) {
        SCOPED_TRACE(command);
        std::filesystem::remove(tmp.path() / "out.649");
        std::vector<std::string> args = {command, "--lines", "Kellines.649", "--title", "Set"};
        if (std::string(command) == "reduce")
            args.insert(args.end(),
                        {"--optimum", "--correct", "3", "--out", "out.649", "--out-title", "R"});
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 0) << run.err;
    }
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "out.649"));  // written where it was named
    // -l wins over the setting.
    const CliRun other = cli({"-l", "uk659", "--json", "lottery", "show"});
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(nlohmann::json::parse(other.out)["stem"], "uk659");
}

// A relative --data names the data folder from the working folder; the files of
// the data folder are found in it, not in a folder of the same name inside it.
TEST_F(CommonOptions, ARelativeDataFolderFindsItsFiles) {
    std::filesystem::rename(tmp.path() / "lines.649", data() / "Kellines.649");
    std::filesystem::rename(tmp.path() / "t.f49", data() / "t.f49");
    options = {"--data", "data", "-l", "demo649", "--json"};
    const CliRun count = cli({"count", "--filters", "t.f49", "--set", "Both"});
    ASSERT_EQ(count.status, 0) << count.err;
    const CliRun check = cli({"check", "--lines", "Kellines.649", "--title", "Set"});
    ASSERT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(nlohmann::json::parse(check.out)["lines"], 2);
    const CliRun reduce = cli({"reduce", "--lines", "Kellines.649", "--title", "Set", "--optimum",
                               "--correct", "3", "--out", "out.649", "--out-title", "R"});
    ASSERT_EQ(reduce.status, 0) << reduce.err;
    EXPECT_FALSE(std::filesystem::exists(data() / "data"));
}

}  // namespace
}  // namespace sorvanta::testing
