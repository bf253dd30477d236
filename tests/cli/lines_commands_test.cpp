#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace sorvanta::testing {
namespace {

class LinesCommands : public CliTest {
protected:
    void SetUp() override {
        // 5/35 with one bonus number of 1..10 chosen for each line.
        ASSERT_EQ(cli({"lottery", "new", "--stem", "t535", "--name", "Test 5/35", "--balls", "5",
                       "--highest", "35", "--bonus", "1", "--bonus-set", "10", "--prizes",
                       "2+1,3,4,5,5+1"})
                      .status,
                  0);
        writeFile(tmp.path() / "lines.535",
                  "\r\n[Mine]\r\n 1\t 5\t 9\t20\t35\t+10\r\n 4\t 8\t15\t16\t23\t+ 2\r\n\r\n");
    }
};

// A line set as CSV: the header, one column per number, the bonus in its own
// column, LF line ends; the JSON names what was written.
TEST_F(LinesCommands, ExportCsvWritesOneColumnPerNumber) {
    const CliRun run = cli({"-l", "t535", "--json", "lines", "export-csv", "--lines", "lines.535",
                            "--title", "Mine", "mine.csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["lines"], 2);
    EXPECT_EQ(j["columns"], nlohmann::json::array({"n1", "n2", "n3", "n4", "n5", "bonus 1"}));
    EXPECT_EQ(j["file"], (tmp.path() / "mine.csv").string());
    EXPECT_EQ(fileBytes(tmp.path() / "mine.csv"),
              "n1,n2,n3,n4,n5,bonus 1\n1,5,9,20,35,10\n4,8,15,16,23,2\n");

    const CliRun text = cli({"-l", "t535", "lines", "export-csv", "--lines", "lines.535", "--title",
                             "Mine", "again.csv"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("exported 2 lines to"), std::string::npos) << text.out;
}

// A missing set or a file that cannot be written: one line on stderr, status 1,
// no file.
TEST_F(LinesCommands, ExportCsvProblems) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--title", "Other", "--out", "out.csv"}, "no line set"},
        {{"--title", "Mine", "--out", "no-such-folder/out.csv"}, "out.csv"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"-l",         "t535",    "lines",
                                         "export-csv", "--lines", "lines.535"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(std::filesystem::exists(tmp.path() / "out.csv"));
    }
}

// A set that stops at a corrupt line after a repeated one: the error line is the
// corrupt line's, not the remark on the ignored repeat shown before it.
TEST_F(LinesCommands, ACorruptSetIsTheErrorEvenAfterIgnoredLines) {
    writeFile(tmp.path() / "bad.535",
              "\r\n[Mine]\r\n 1\t 5\t 9\t20\t35\t+10\r\n"
              " 1\t 5\t 9\t20\t35\t+10\r\n 4\t 8\t15\r\n\r\n");
    const CliRun run = cli({"-l", "t535", "lines", "export-csv", "--lines", "bad.535", "--title",
                            "Mine", "--out", "out.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("bad.535: Line set \"Mine\" is corrupt (line 3)."), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("ignored"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "out.csv"));
}

}  // namespace
}  // namespace sorvanta::testing
