#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "support/bytes.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class HistoryCommands : public CliTest {
protected:
    HistoryCommands() { options.insert(options.end(), {"--date-order", "dmy"}); }
};

TEST_F(HistoryCommands, ExportImportRoundTripIntoANewLottery) {
    ASSERT_EQ(cli({"-l", "demo649", "history", "export", "demo.txt", "--json"}).status, 0);
    const std::string text = fileBytes(tmp.path() / "demo.txt");
    ASSERT_NE(text.find("28/12/2024 "), std::string::npos);
    ASSERT_NE(text.find("\r\n"), std::string::npos);
    ASSERT_EQ(cli({"lottery", "new", "--stem", "copy", "--name", "Copy", "--balls", "6",
                   "--highest", "49", "--bonus", "1", "--prizes", "3,4,5,5+1,6"})
                  .status,
              0);
    const CliRun imp = cli({"-l", "copy", "history", "import", "demo.txt", "--json"});
    ASSERT_EQ(imp.status, 0) << imp.err;
    const auto r = nlohmann::json::parse(imp.out);
    EXPECT_EQ(r["imported"], 313);
    EXPECT_EQ(r["replaced"], 0);
    EXPECT_EQ(r["skipped"], 0);
    // Same shape and record form: the history files are identical.
    EXPECT_TRUE(sameBytes(fileBytes(data() / "copy.hst"), fileBytes(data() / "demo649.hst")));
    ASSERT_EQ(cli({"-l", "copy", "history", "export", "again.txt"}).status, 0);
    EXPECT_TRUE(sameBytes(fileBytes(tmp.path() / "again.txt"), text));
}

TEST_F(HistoryCommands, DuplicatesAcceptedOrRejected) {
    ASSERT_EQ(cli({"-l", "demo649", "history", "export", "demo.txt"}).status, 0);
    const std::string before = fileBytes(data() / "demo649.hst");
    // Change the first draw's numbers; accept replaces every date, reject keeps them.
    std::string text = fileBytes(tmp.path() / "demo.txt");
    text.replace(11, 2, "01");
    writeFile(tmp.path() / "changed.txt", text);
    const CliRun rej = cli(
        {"-l", "demo649", "history", "import", "changed.txt", "--duplicates", "reject", "--json"});
    ASSERT_EQ(rej.status, 0) << rej.err;
    EXPECT_EQ(nlohmann::json::parse(rej.out)["skipped"], 313);
    EXPECT_TRUE(sameBytes(fileBytes(data() / "demo649.hst"), before));
    const CliRun acc = cli(
        {"-l", "demo649", "history", "import", "changed.txt", "--duplicates", "accept", "--json"});
    ASSERT_EQ(acc.status, 0) << acc.err;
    EXPECT_EQ(nlohmann::json::parse(acc.out)["replaced"], 313);
    const std::string after = fileBytes(data() / "demo649.hst");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[16], 1);  // the newest draw's first number
    EXPECT_TRUE(sameBytes(after.substr(128), before.substr(128)));
}

TEST_F(HistoryCommands, AnInvalidLineCancelsTheImportAndChangesNothing) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    const std::string before = fileBytes(data() / "demo649.hst");
    writeFile(tmp.path() / "bad.txt",
              "Date and numbers\r\n01/01/2020 1 2 3 4 5 6 7\r\n02/01/2020 1 2 3 4 5 50 7\r\n");
    const CliRun run = cli({"-l", "demo649", "history", "import", "bad.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("bad.txt:3: invalid numbers; import cancelled, history unchanged"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(sameBytes(fileBytes(data() / "demo649.hst"), before));

    const CliRun missing = cli({"-l", "demo649", "history", "import", "nofile.txt"});
    EXPECT_EQ(missing.status, 1);
}

TEST_F(HistoryCommands, LinesThatAreNoDrawsRefuseTheImport) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    const std::string before = fileBytes(data() / "demo649.hst");
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"00/01/2024 1 2 3 4 5 6 7", "invalid date"},
        {"0/01/2024 1 2 3 4 5 6 7", "invalid date"},
        {"00/00/2024 1 2 3 4 5 6 7", "invalid date"},
        {"31/02/2024 1 2 3 4 5 6 7", "invalid date"},
        {"03/01/2024 1 2 3 4 5 6 6", "invalid numbers"},  // the bonus is a main number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        writeFile(tmp.path() / "one.txt", std::string(c.line) + "\r\n");
        const CliRun run = cli({"-l", "demo649", "history", "import", "one.txt"});
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.err.find(std::string("one.txt:1: ") + c.reason), std::string::npos)
            << run.err;
        EXPECT_TRUE(sameBytes(fileBytes(data() / "demo649.hst"), before));
    }
    // The same draw from a results file: refused for the same reason.
    writeFile(tmp.path() / "one.csv", "Date,N1,N2,N3,N4,N5,N6,Bonus\n03/01/2024,1,2,3,4,5,6,6\n");
    const CliRun csv = cli({"-l", "demo649", "history", "import-csv", "one.csv"});
    EXPECT_EQ(csv.status, 1);
    EXPECT_NE(csv.err.find("bonus number 6 is also a main number"), std::string::npos) << csv.err;
    EXPECT_TRUE(sameBytes(fileBytes(data() / "demo649.hst"), before));
}

// The newest record's date overwritten: every other draw still loads, readers
// say so in one line, and a command that writes keeps the file's copy first
// and names it in its one line.
TEST_F(HistoryCommands, ADamagedRecordLeavesOutThatDrawAlone) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    std::string bytes = fileBytes(data() / "demo649.hst");
    bytes[0] = 'x';
    writeFile(data() / "demo649.hst", bytes);
    const std::string hst = (data() / "demo649.hst").string();

    const CliRun list = cli({"lotteries", "--json"});
    ASSERT_EQ(list.status, 0) << list.err;
    const auto listDoc = nlohmann::json::parse(list.out);
    for (const auto& l : listDoc["lotteries"])
        if (l["stem"] == "demo649") {
            EXPECT_EQ(l["draws"], 312);
        }
    EXPECT_NE(list.err.find("sorvanta-cli: The history file " + hst +
                            " is corrupt: 1 damaged record was left out, and the 312 draws that "
                            "could be read are in use. The file is unchanged."),
              std::string::npos)
        << list.err;
    EXPECT_FALSE(std::filesystem::exists(data() / "demo649.hst.damaged"));

    writeFile(tmp.path() / "one.txt", "05/01/2025 01 02 03 04 05 06 07\r\n");
    const CliRun imp = cli({"-l", "demo649", "history", "import", "one.txt"});
    ASSERT_EQ(imp.status, 0) << imp.err;
    EXPECT_EQ(std::count(imp.err.begin(), imp.err.end(), '\n'), 1) << imp.err;
    EXPECT_NE(imp.err.find(hst + " is corrupt: 1 damaged record was left out"), std::string::npos)
        << imp.err;
    EXPECT_NE(imp.err.find("kept as " + hst + ".damaged."), std::string::npos) << imp.err;
    EXPECT_TRUE(sameBytes(fileBytes(data() / "demo649.hst.damaged"), bytes));
    const CliRun after = cli({"lotteries", "--json"});
    const auto afterDoc = nlohmann::json::parse(after.out);
    for (const auto& l : afterDoc["lotteries"])
        if (l["stem"] == "demo649") {
            EXPECT_EQ(l["draws"], 313);
        }
    EXPECT_TRUE(after.err.empty()) << after.err;
}

TEST_F(HistoryCommands, UnwritableExportFileIsAUserError) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    const CliRun run = cli({"-l", "demo649", "history", "export", "--out", "no/such/folder/x.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("x.txt"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
}  // namespace sorvanta::testing
