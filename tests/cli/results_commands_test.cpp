/*
 * Runs the history import and export commands end to end and judges them by exit status, JSON or
 * error output, and the bytes of the history file. The real-data test goes from dry run to import,
 * repeat import, export and import into a second lottery, each step relying on the state the one
 * before left in the data folder. The error test compares the history file with a copy of its
 * bytes taken before the failing imports.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "support/real_data.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class ResultsCommands : public CliTest {
protected:
    ResultsCommands() { options.insert(options.end(), {"--date-order", "dmy"}); }
    std::string real(const char* relative) const { return (realDataDir() / relative).string(); }
};

// A real file with several eras: --dry-run shows the layout and changes
// nothing; the import of one era, then its CSV export read back into a new
// lottery of the same shape, give the same history file.
TEST_F(ResultsCommands, DryRunImportAndExportRoundTrip) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    const std::string uk = real("uk-lotto/rawdata.csv");
    const CliRun dry = cli({"-l", "uk659", "--json", "history", "import-csv", uk, "--from",
                            "2015-10-10", "--dry-run"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    const auto d = nlohmann::json::parse(dry.out);
    EXPECT_EQ(d["detected"]["columnSpec"],
              "day:3,month:4,year:5,main:6-11,bonus:12,prize:13=jackpot,winners:14=jackpot");
    EXPECT_EQ(d["detected"]["order"], "newest first");
    EXPECT_EQ(d["new"], 613);
    EXPECT_EQ(d["outsideRange"], 2065);
    EXPECT_EQ(d["first"], "2015-10-10");
    EXPECT_FALSE(d.contains("added"));
    EXPECT_EQ(fileBytes(data() / "uk659.hst"), "");

    const CliRun imp =
        cli({"-l", "uk659", "--json", "history", "import-csv", uk, "--from", "2015-10-10"});
    ASSERT_EQ(imp.status, 0) << imp.err;
    // The dry run gave 613 under "new" and had no "added" key; the real import has to add that
    // same number.
    EXPECT_EQ(nlohmann::json::parse(imp.out)["added"], 613);
    const std::string history = fileBytes(data() / "uk659.hst");
    // A second import of the same rows finds them all in the history.
    const CliRun again =
        cli({"-l", "uk659", "--json", "history", "import-csv", uk, "--from", "2015-10-10"});
    EXPECT_EQ(nlohmann::json::parse(again.out)["unchanged"], 613);
    EXPECT_EQ(fileBytes(data() / "uk659.hst"), history);

    ASSERT_EQ(cli({"-l", "uk659", "history", "export-csv", "uk.csv"}).status, 0);
    // Six balls up to 59 and one bonus ball repeat the shape of uk659, which the byte for byte
    // comparison at the end relies on.
    ASSERT_EQ(cli({"lottery", "new", "--stem", "copy", "--name", "Copy", "--balls", "6",
                   "--highest", "59", "--bonus", "1", "--prizes", "3,4,5,5+1,6"})
                  .status,
              0);
    const CliRun back = cli({"-l", "copy", "--json", "history", "import-csv", "uk.csv"});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(nlohmann::json::parse(back.out)["added"], 613);
    EXPECT_EQ(fileBytes(data() / "copy.hst"), history);
}

// Errors: one line on stderr, status 1, the history file untouched.
TEST_F(ResultsCommands, ProblemsAndUnsureLayoutsChangeNothing) {
    // The length 12 is needed because the text holds zero bytes: 3 control bytes, 3 zeros and 6
    // letters. Without it the string would end at the first zero.
    writeFile(tmp.path() / "bin.csv", std::string("\x01\x02\x03\0\0\0binary", 12));
    // Day and month are both 12 or less in each row, so the dates read either way. Each row has
    // seven numbers, hence the complaint about main:2-8.
    writeFile(tmp.path() / "unsure.csv",
              "01/02/2024 3 9 14 22 31 40 41\n01/03/2024 2 8 15 21 33 44 45\n"
              "03/04/2024 1 8 16 21 37 44 45\n");
    ASSERT_EQ(cli({"-l", "demo649", "history", "export", "demo.txt"}).status, 0);
    // Read after the export command, so whatever that command does to the data folder is already
    // part of the baseline.
    const std::string before = fileBytes(data() / "demo649.hst");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"bin.csv"}, "not a text file"},
        {{"unsure.csv"}, "check the date format"},
        {{"unsure.csv", "--columns", "date:1,main:2-8"}, "7 columns of main numbers"},
        {{"unsure.csv", "--date-format", "q/r/s"}, "--date-format q/r/s"},
        {{"unsure.csv", "--from", "someday"}, "--from someday"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"-l", "demo649", "history", "import-csv"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(fileBytes(data() / "demo649.hst"), before);
    }
    // Told the date format, the file imports: two new draws, day first.
    const CliRun ok = cli({"-l", "demo649", "--json", "history", "import-csv", "unsure.csv",
                           "--date-format", "m/d/y"});
    ASSERT_EQ(ok.status, 0) << ok.err;
    // As month/day, 01/02/2024 is 2 January; read day first it would be 2024-02-01.
    EXPECT_EQ(nlohmann::json::parse(ok.out)["first"], "2024-01-02");
}

}  // namespace
}  // namespace sorvanta::testing
