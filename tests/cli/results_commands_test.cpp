/*
 * Checks how the history commands read, refuse and export files of draw results. Each test starts
 * the program, reads its JSON or error text and compares the lottery's history file before and
 * after. Imports are followed through a dry run, a real import, a repeat and an export into a
 * second lottery, where equal bytes prove that nothing was lost. One test starts the program
 * through runLimited() instead of cli(), to hold its memory to a multiple of the input size. Tests
 * on real draw histories skip themselves, or their last part, where those files are not at hand.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "support/real_data.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class ResultsCommands : public CliTest {
protected:
    // Added in the constructor, so it is in place for each call of a test, also for the one that
    // copies options by hand for runLimited().
    ResultsCommands() { options.insert(options.end(), {"--date-order", "dmy"}); }
    // Gives the full path as text for the command line. It does not check that the file is there,
    // so callers ask realDataAvailable() first.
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
    // The date given with --from splits the rows: 613 are in the range and new, 2065 are left out.
    EXPECT_EQ(d["new"], 613);
    EXPECT_EQ(d["outsideRange"], 2065);
    EXPECT_EQ(d["first"], "2015-10-10");
    // "added" is reported by a real import. Its absence tells a dry run from an import that added
    // nothing.
    EXPECT_FALSE(d.contains("added"));
    EXPECT_EQ(fileBytes(data() / "uk659.hst"), "");

    const CliRun imp =
        cli({"-l", "uk659", "--json", "history", "import-csv", uk, "--from", "2015-10-10"});
    ASSERT_EQ(imp.status, 0) << imp.err;
    EXPECT_EQ(nlohmann::json::parse(imp.out)["added"], 613);
    // The yardstick for the rest of the test: the repeated import must leave these bytes as they
    // are, and the copied lottery must end up with the same ones.
    const std::string history = fileBytes(data() / "uk659.hst");
    // A second import of the same rows finds them all in the history.
    const CliRun again =
        cli({"-l", "uk659", "--json", "history", "import-csv", uk, "--from", "2015-10-10"});
    EXPECT_EQ(nlohmann::json::parse(again.out)["unchanged"], 613);
    EXPECT_EQ(fileBytes(data() / "uk659.hst"), history);

    ASSERT_EQ(cli({"-l", "uk659", "history", "export-csv", "uk.csv"}).status, 0);
    // The new lottery must have the same balls, bonus and prizes as the first, since the two
    // history files are compared byte for byte.
    ASSERT_EQ(cli({"lottery", "new", "--stem", "copy", "--name", "Copy", "--balls", "6",
                   "--highest", "59", "--bonus", "1", "--prizes", "3,4,5,5+1,6"})
                  .status,
              0);
    // No --from is needed now, because the exported file holds just the 613 draws that were
    // imported.
    const CliRun back = cli({"-l", "copy", "--json", "history", "import-csv", "uk.csv"});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(nlohmann::json::parse(back.out)["added"], 613);
    EXPECT_EQ(fileBytes(data() / "copy.hst"), history);
}

// Errors: one line on stderr, status 1, the history file untouched.
TEST_F(ResultsCommands, ProblemsAndUnsureLayoutsChangeNothing) {
    // The length is given because the text contains zero bytes: 3 control bytes, 3 zeros and 6
    // letters make 12. Without it the string would end at the first zero and hold three bytes.
    writeFile(tmp.path() / "bin.csv", std::string("\x01\x02\x03\0\0\0binary", 12));
    // In each date both leading numbers are 12 or less, so day first and month first both give
    // valid dates. The file alone cannot settle the order.
    writeFile(tmp.path() / "unsure.csv",
              "01/02/2024 3 9 14 22 31 40 41\n01/03/2024 2 8 15 21 33 44 45\n"
              "03/04/2024 1 8 16 21 37 44 45\n");
    ASSERT_EQ(cli({"-l", "demo649", "history", "export", "demo.txt"}).status, 0);
    const std::string before = fileBytes(data() / "demo649.hst");
    // args follows "import-csv", with the file first. The case with main:2-8 names seven columns
    // for a lottery that draws six, and the message has to give that count.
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
    // Read month first, 01/02/2024 is the second of January. Day first would have made it the
    // first of February.
    EXPECT_EQ(nlohmann::json::parse(ok.out)["first"], "2024-01-02");
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with this macro and Clang through __has_feature. The second test
// is nested because a compiler without __has_feature could not parse the call in the same
// condition.
#define SORVANTA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SORVANTA_ASAN 1
#endif
#endif

// Runs sorvanta-cli in `cwd` with its address space limited to `bytes`; the
// exit status and stderr.
[[maybe_unused]] CliRun runLimited(const std::vector<std::string>& args,
                                   const std::filesystem::path& cwd, rlim_t bytes) {
    CliRun run;
    const std::filesystem::path errPath = cwd / ".limited-stderr";
    // The limit is set in the child, so the test process keeps its own address space. It stays in
    // force across execv and so applies to the program.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // 127 stands for any step that fails before the program runs. The cases expect 0 or 1, so
        // a failed setup cannot pass for a refusal. _exit leaves out the exit handlers and
        // buffered output that the child inherited from the test.
        if (!std::freopen(errPath.c_str(), "wb", stderr) ||
            !std::freopen("/dev/null", "wb", stdout))
            ::_exit(127);
        if (::chdir(cwd.c_str()) != 0) ::_exit(127);
        // Sets the soft and the hard limit alike, so an ordinary process cannot raise it again.
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(127);
        ::setenv("XDG_CONFIG_HOME", (cwd / "xdg-config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (cwd / "xdg-data").c_str(), 1);
        // execv wants pointers to writable text and a null at the end. They point into program and
        // copy, so both must stay alive and unchanged until the call.
        std::vector<char*> argv;
        std::string program = SORVANTA_CLI_PATH;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program ended by a signal has no exit status. It is reported as 128, which no case
    // expects.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    // Read after waitpid, when the program has ended and the file is complete.
    run.err = fileBytes(errPath);
    return run;
}

// Files near the size limit built to cost the reader most (one line of "1,",
// millions of two-value lines, valid rows with prizes) are read within 32
// times their size: a refusal or an import, never an exhausted memory.
TEST_F(ResultsCommands, ResultsFilesAreReadWithinASmallMultipleOfTheirSize) {
#ifdef SORVANTA_ASAN
    GTEST_SKIP() << "an address-space limit does not apply under AddressSanitizer";
#else
    // 64 bytes below 16 MiB. The limit of 32 times this size comes to just under 512 MiB for the
    // whole address space of the program.
    constexpr size_t kSize = 16u * 1024 * 1024 - 64;
    // One line with over eight million values. The reader has to give up when it passes 256 and
    // not collect them all first.
    std::string line;
    while (line.size() + 2 < kSize) line += "1,";
    // About four million lines of four bytes, so anything stored per line weighs heavily against
    // the size of the file.
    std::string pairs;
    while (pairs.size() + 4 < kSize) pairs += "1,1\n";
    std::string blanks;
    while (blanks.size() + 3 < kSize) blanks += "1,\n";
    std::string draws = "date,n1,n2,n3,n4,n5,n6,bonus,w1,w2,w3,w4,w5\n";
    // i % 22 + 10 runs from 10 to 31, so the day has two digits and exists in January. A row takes
    // 35 bytes, so the margin of 64 keeps the file under kSize.
    for (int i = 0; draws.size() + 64 < kSize; ++i)
        draws += "2020-01-" + std::to_string(i % 22 + 10) + ",1,2,3,4,5,6,7,1,2,3,4,5\n";
    writeFile(tmp.path() / "line.csv", line);
    writeFile(tmp.path() / "pairs.csv", pairs);
    writeFile(tmp.path() / "blanks.csv", blanks);
    writeFile(tmp.path() / "draws.csv", draws);
    const struct {
        const char* file;
        int status;
        const char* message;
    } cases[] = {
        {"line.csv", 1, "line 1 holds more than 256 values"},
        {"pairs.csv", 1, "No column of dates"},
        {"blanks.csv", 1, "single value"},
        {"draws.csv", 0, ""},
    };
    for (bool json : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.file) + (json ? " --json" : ""));
            // runLimited() passes on just what it is given, so the fixture's options are put in
            // front here.
            std::vector<std::string> args = options;
            if (json) args.push_back("--json");
            // A dry run reads the whole file but leaves the history alone, so the order of the
            // runs does not matter.
            args.insert(args.end(),
                        {"-l", "demo649", "history", "import-csv", c.file, "--dry-run"});
            const CliRun run = runLimited(args, tmp.path(), 32 * kSize);
            EXPECT_EQ(run.status, c.status) << run.err;
            // An empty message is found at the start of any text, so draws.csv is judged by its
            // status alone.
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        }
#endif
}

// A file of another lottery is refused with what it holds; a file of two eras
// names the dates that fit and the options to import them, which then import.
TEST_F(ResultsCommands, AnotherLotterysFileIsRefusedAndTheFittingDatesOffered) {
    std::string eras = "date,n1,n2,n3,n4,n5,n6,bonus\n";
    int day = 0;
    // Appends one draw and moves on by a day. Its argument sets the largest number of the era.
    auto row = [&](int highest) {
        // Months have 28 days and years 336, so each date exists. Row 59 falls on day 4 of month 3
        // and row 60 on the day after, which is where the eras meet in the expected message.
        const int y = 2000 + day / 336, m = day / 28 % 12 + 1, d = day % 28 + 1;
        char date[32];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", y, m, d);
        // a runs from 1 to 7, so the first five numbers go up in steps of 8 to at most 39. The
        // sixth lies at most 2 below the highest, and the bonus a + 4 falls between the first two,
        // so no number repeats in a row.
        const int a = day % 7 + 1;
        eras += std::string(date) + "," + std::to_string(a) + "," + std::to_string(a + 8) + "," +
                std::to_string(a + 16) + "," + std::to_string(a + 24) + "," +
                std::to_string(a + 32) + "," + std::to_string(highest - day % 3) + "," +
                std::to_string(a + 4) + "\n";
        ++day;
    };
    for (int i = 0; i < 60; ++i) row(49);
    // These rows hold 57 to 59 as their last number, so none of them fits a lottery of 49.
    for (int i = 0; i < 40; ++i) row(59);
    writeFile(tmp.path() / "eras.csv", eras);
    ASSERT_EQ(cli({"lottery", "new", "--stem", "l649", "--name", "L", "--balls", "6", "--highest",
                   "49", "--bonus", "1", "--prizes", "3,4,5,5+1,6"})
                  .status,
              0);
    const CliRun refused = cli({"-l", "l649", "history", "import-csv", "eras.csv"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("The draws from 2000-03-05 to 2000-04-16 hold numbers up to 59, "
                               "above this lottery's highest number 49 (it draws 6 of 49); the "
                               "draws from 2000-01-01 to 2000-03-04 fit it. Import the draws "
                               "from 2000-01-01 to 2000-03-04 alone: --from 2000-01-01 --to "
                               "2000-03-04. The history is unchanged."),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(fileBytes(data() / "l649.hst"), "");
    // Uses the options offered by the message as they stand, so the advice itself is tested. It
    // has to bring in exactly the 60 rows of the first era.
    const CliRun fit = cli({"-l", "l649", "--json", "history", "import-csv", "eras.csv", "--from",
                            "2000-01-01", "--to", "2000-03-04"});
    ASSERT_EQ(fit.status, 0) << fit.err;
    EXPECT_EQ(nlohmann::json::parse(fit.out)["added"], 60);

    // The skip comes after the part with the generated file, so that part runs on machines without
    // the real histories too.
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    const struct {
        const char* stem;
        const char* file;
        const char* message;
    } real[] = {
        {"nytake5", "canada-lotto-649/649.csv",
         "The file holds 6 numbers per row, up to 49; this lottery draws 5 of 39: it is a file "
         "of another lottery."},
        {"uk659", "uk-lotto/rawdata.csv",
         "hold no number above 49, and those from 2015-10-10 to 2021-08-21 numbers up to 59"},
        {"ca649", "uk-lotto/rawdata.csv",
         "The draws from 2015-10-10 to 2021-08-21 hold numbers up to 59"},
    };
    for (const auto& r : real) {
        // The local array is also called real and hides the fixture's method, hence this->.
        const CliRun run = cli({"-l", r.stem, "history", "import-csv", this->real(r.file)});
        EXPECT_EQ(run.status, 1) << r.stem;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
        EXPECT_EQ(fileBytes(data() / (std::string(r.stem) + ".hst")), "");
    }
}

}  // namespace
}  // namespace sorvanta::testing
