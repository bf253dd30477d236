#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace sorvanta::testing {
namespace {

class TextInput : public CliTest {
protected:
    TextInput() { options.insert(options.end(), {"--date-order", "dmy"}); }
};

// Ill-formed UTF-8 in an argument: one '?' for each ill-formed part, nothing
// else lost or changed (a truncated sequence took the next letter along, an
// overlong slash became '/').
TEST_F(TextInput, IllFormedUtf8InANameBecomesOneReplacementPerPart) {
    const std::pair<const char*, const char*> cases[] = {
        {"My\xE2\x82Lotto", "My?Lotto"},
        {"A\xC0\xAF"
         "B",
         "A??B"},
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},
    };
    int n = 0;
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(shown);
        const std::string stem = "utf" + std::to_string(++n);
        const CliRun run = cli({"lottery", "new", "--stem", stem, "--name", name, "--balls", "6",
                                "--highest", "49", "--prizes", "3,4,5,6", "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["name"], shown);
    }
}

// A text input without line ends is refused once its first line passes the
// limit, naming the file and the line, instead of being read to its end.
TEST_F(TextInput, AFileWithoutLineEndsIsRefusedWithTheLineNumber) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    const std::string endless(std::size_t{3} << 20, '1');
    writeFile(tmp.path() / "big.f49", "\r\n" + endless);
    writeFile(tmp.path() / "big.txt", endless);
    const std::string history = fileBytes(data() / "demo649.hst");

    const CliRun build = cli({"-l", "demo649", "build", "--filters", "big.f49", "--set", "S",
                              "--out", "x.649", "--title", "T"});
    EXPECT_EQ(build.status, 1);
    EXPECT_NE(build.err.find("big.f49: line 2 is longer than 1048576 characters"),
              std::string::npos)
        << build.err;

    const CliRun import = cli({"-l", "demo649", "history", "import", "big.txt"});
    EXPECT_NE(import.status, 0);
    EXPECT_NE(import.err.find("line 1 is longer than 1048576 characters"), std::string::npos)
        << import.err;
    EXPECT_EQ(fileBytes(data() / "demo649.hst"), history);
}

// Line set files with a byte order mark, and the Windows program's files with the
// win counts of a check after each line, are read.
TEST_F(TextInput, LineSetFilesWithAMarkOrWinCountsAreRead) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    writeFile(tmp.path() / "mark.649",
              "\xEF\xBB\xBF[S]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n[T]\r\n 2\t 3\t 4\t 5\t 6\t 7\r\n");
    writeFile(tmp.path() / "checked.649",
              "\r\n[S]\r\n 1\t 2\t 3\t 4\t 5\t 6\t\t  3\r\n 7\t 8\t 9\t10\t11\t12\t\t  0\r\n\r\n");
    for (const auto& [file, lines] : {std::pair{"mark.649", 1}, std::pair{"checked.649", 2}}) {
        SCOPED_TRACE(file);
        const CliRun run = cli({"-l", "demo649", "--json", "lines", "export-csv", "--lines", file,
                                "--title", "S", std::string(file) + ".csv"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["lines"], lines);
    }
}

}  // namespace
}  // namespace sorvanta::testing
