#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_runner.h"
#include "core/base/binomial.h"
#include "core/filters/filter_text.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

// Filter sets for 6/49: three odd numbers; bankers 7 and 12; both at once.
const char* kFilterFile =
    "\r\n[Odd3]6.1\r\nCategory 0, group 3\r\n\r\n"
    "[Bankers]6.1\r\nCategory 17, group 7,12\r\n\r\n"
    "[Both]6.1\r\nCategory 0, group 3\r\nCategory 17, group 7,12\r\n\r\n"
    "[Nothing]6.1\r\n\r\n"
    "[LastDraw5]6.1\r\nCategory 8, group 5\r\n\r\n";

// The same for a 5/25 lottery, small enough for every mode to write its lines.
const char* kSmallFilterFile =
    "\r\n[Odd3]5.1\r\nCategory 0, group 3\r\n\r\n"
    "[Bankers]5.1\r\nCategory 17, group 7,12\r\n\r\n"
    "[Both]5.1\r\nCategory 0, group 3\r\nCategory 17, group 7,12\r\n\r\n"
    "[Nothing]5.1\r\n\r\n";

class BuildCommands : public CliTest {
protected:
    void SetUp() override {
        useLottery("test649");
        writeFile(tmp.path() / "t.f49", kFilterFile);
        // A 6/49 lottery of our own whose newest draw is 1 2 3 4 5 6.
        makeDataFolder();
        LotteryDefinition lottery{};
        std::snprintf(lottery.name, sizeof lottery.name, "Test 6/49");
        std::snprintf(lottery.historyFile, sizeof lottery.historyFile, "test649.hst");
        lottery.highestNumber = 49;
        lottery.ballsDrawn = 6;
        lottery.statsRange = 2;
        writeFile(data() / "test649.kel", serializeLotteryRecord(lottery));
        DrawList draws;
        for (int d = 0; d < 2; ++d) {
            DrawRecord r = emptyDrawRecord();
            std::snprintf(r.date, sizeof r.date, "%02d/01/2020", 10 - d);
            for (int i = 0; i < 6; ++i) r.numbers[i] = static_cast<std::int16_t>(1 + i + 10 * d);
            draws.push_back(r);
        }
        writeFile(data() / "test649.hst", serializeHistory(lottery, 1, draws));

        writeFile(tmp.path() / "t.f25", kSmallFilterFile);
        std::snprintf(lottery.historyFile, sizeof lottery.historyFile, "test525.hst");
        lottery.highestNumber = 25;
        lottery.ballsDrawn = 5;
        writeFile(data() / "test525.kel", serializeLotteryRecord(lottery));
    }
    void useLottery(const std::string& stem) {
        options = {"--data", data().string(), "-l", stem, "--json"};
    }
    void useSmallLottery() {
        useLottery("test525");
        filterFile = "t.f25";
        total = binomial(25, 5);
    }
    std::int64_t count(const std::string& set) {
        const CliRun run = cli({"count", "--filters", filterFile, "--set", set});
        EXPECT_EQ(run.status, 0) << run.err;
        const auto j = nlohmann::json::parse(run.out);
        EXPECT_EQ(j["total"], total);
        EXPECT_GE(j["seconds"].get<double>(), 0.0);
        return j["count"];
    }
    std::int64_t build(std::vector<std::string> args) {
        std::vector<std::string> full = {"build", "--filters", filterFile};
        full.insert(full.end(), args.begin(), args.end());
        const CliRun run = cli(full);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.status == 0 ? nlohmann::json::parse(run.out)["count"].get<std::int64_t>() : -1;
    }
    // The lines of section `title` of a line set file.
    std::vector<std::string> section(const std::string& file, const std::string& title) {
        const std::string bytes = fileBytes(tmp.path() / file);
        std::vector<std::string> out;
        const size_t at = bytes.find("[" + title + "]\r\n");
        if (at == std::string::npos) return out;
        size_t pos = bytes.find("\r\n", at) + 2;
        for (;;) {
            const size_t end = bytes.find("\r\n", pos);
            if (end == std::string::npos || end == pos) break;
            out.push_back(bytes.substr(pos, end - pos));
            pos = end + 2;
        }
        return out;
    }
    std::string filterFile = "t.f49";
    std::int64_t total = binomial(49, 6);
};

TEST_F(BuildCommands, CountsMatchTheCatalogueTheBankersAndTheBuild) {
    const std::int64_t odd = count("Odd3");
    EXPECT_EQ(odd, binomial(25, 3) * binomial(24, 3));  // 25 odd and 24 even numbers
    const std::int64_t bankers = count("Bankers");
    EXPECT_EQ(bankers, binomial(47, 4));

    EXPECT_EQ(build({"--set", "Bankers", "--out", "lines.649", "--title", "B"}), bankers);
    const auto lines = section("lines.649", "B");
    ASSERT_EQ(static_cast<std::int64_t>(lines.size()), bankers);
    EXPECT_EQ(lines.front(), " 1\t 2\t 3\t 4\t 7\t12");
    EXPECT_EQ(lines.back(), " 7\t12\t46\t47\t48\t49");
    EXPECT_EQ(fileBytes(tmp.path() / "lines.649").substr(0, 5), "\r\n[B]");

    // With Last Draw reads the newest draw of the history.
    EXPECT_EQ(count("LastDraw5"), 6 * 43);

    // The same set on the clipboard form.
    writeFile(tmp.path() / "odd.txt", "[Odd3]6.1\nCategory 0, group 3\n");
    const CliRun text = cli({"count", "--filter-text", "odd.txt"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(nlohmann::json::parse(text.out)["count"], odd);
}

TEST_F(BuildCommands, ModesCombineWithThePreviousLines) {
    useSmallLottery();
    const std::int64_t odd = count("Odd3"), bankers = count("Bankers"), both = count("Both");
    ASSERT_EQ(build({"--set", "Bankers", "--out", "prev.649", "--title", "P"}), bankers);
    const std::vector<std::string> previous = {"--lines", "prev.649", "--title", "P"};
    auto combined = [&](const std::string& mode, const std::string& title) {
        std::vector<std::string> args = {"--set", "Odd3",    "--mode",      mode,
                                         "--out", "out.649", "--out-title", title};
        args.insert(args.end(), previous.begin(), previous.end());
        return build(args);
    };
    EXPECT_EQ(combined("and", "and"), both);
    EXPECT_EQ(combined("or", "or"), odd + bankers - both);
    EXPECT_EQ(combined("xor", "xor"), odd + bankers - 2 * both);
    // The old spellings still work, with a note on stderr.
    const CliRun old =
        cli({"build", "--filters", filterFile, "--set", "Odd3", "--mode", "and", "--previous",
             "prev.649", "--previous-title", "P", "--out", "out.649", "--title", "old and"});
    ASSERT_EQ(old.status, 0) << old.err;
    EXPECT_EQ(nlohmann::json::parse(old.out)["count"], both);
    for (const char* note : {"--previous is an old spelling; use --lines",
                             "--previous-title is an old spelling; use --title", "use --out-title"})
        EXPECT_NE(old.err.find(note), std::string::npos) << old.err;
    EXPECT_EQ(build({"--set", "Bankers", "--mode", "fail", "--out", "out.649", "--title", "not"}),
              total - bankers);
    EXPECT_EQ(static_cast<std::int64_t>(section("out.649", "or").size()), odd + bankers - both);
}

// A set without filters passes every line: count counts them all and build
// writes them all, in the order of lines.
TEST_F(BuildCommands, AnEmptySetBuildsTheWholeSpaceAsItCounts) {
    useSmallLottery();
    ASSERT_EQ(count("Nothing"), total);
    ASSERT_EQ(build({"--set", "Nothing", "--out", "all.525", "--title", "All"}), total);
    const auto lines = section("all.525", "All");
    ASSERT_EQ(static_cast<std::int64_t>(lines.size()), total);
    EXPECT_EQ(lines.front(), " 1\t 2\t 3\t 4\t 5");
    EXPECT_EQ(lines[1], " 1\t 2\t 3\t 4\t 6");
    EXPECT_EQ(lines.back(), "21\t22\t23\t24\t25");
}

TEST_F(BuildCommands, RefusalsChangeNothing) {
    ASSERT_EQ(build({"--set", "Bankers", "--out", "lines.649", "--title", "B"}), binomial(47, 4));
    const std::string before = fileBytes(tmp.path() / "lines.649");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"build", "--filters", "t.f49", "--set", "Odd3", "--out", "lines.649", "--out-title", "B"},
         "This title has already been used."},
        {{"build", "--filters", "t.f49", "--set", "Missing", "--out", "lines.649", "--out-title",
          "C"},
         "no filter set"},
        {{"build", "--filters", "t.f49", "--set", "Nothing", "--mode", "fail", "--out", "lines.649",
          "--out-title", "C"},
         "selects no filters"},
        {{"build", "--filters", "t.f49", "--set", "Odd3", "--mode", "and", "--out", "lines.649",
          "--out-title", "C"},
         "--lines"},
        {{"build", "--filters", "t.f49", "--set", "Odd3", "--mode", "or", "--lines", "lines.649",
          "--title", "Nope", "--out", "lines.649", "--out-title", "C"},
         "no line set"},
        // Titles the file cannot hold as they are (a "]" made two sets of one).
        {{"build", "--filters", "t.f49", "--set", "Odd3", "--out", "lines.649", "--out-title",
          "Cons33]x"},
         "may not hold \"[\" or \"]\""},
        {{"build", "--filters", "t.f49", "--set", "Odd3", "--out", "lines.649", "--out-title",
          "A\r\n[B]"},
         "may not hold"},
        {{"build", "--filters", "t.f49", "--set", "Odd3", "--out", "lines.649", "--out-title",
          "\xE6\x97\xA5\xE6\x9C\xAC"},
         "code page 1252"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(fileBytes(tmp.path() / "lines.649"), before);
    }
}

// Filter sets the readers used to accept and the build could not run: more
// number sets than a build tests (it aborted), and a clipboard text with CR
// line ends (read as an empty set that passed every line).
TEST_F(BuildCommands, FilterSetsABuildCannotRunAreRefusedAtRead) {
    std::string many = "\r\n[Many]6.1\r\n";
    for (int i = 1; i <= 65; ++i)
        many += "Category 18, group " + std::to_string(i) + ",6,0,1,2,3\r\n";
    writeFile(tmp.path() / "many.f49", many + "\r\n");
    writeFile(tmp.path() / "cr.txt", "[Odd3]6.1\rCategory 0, group 3\r");
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"count", "--filters", "many.f49", "--set", "Many"},
                                               {"build", "--filters", "many.f49", "--set", "Many",
                                                "--out", "m.649", "--title", "M"}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 1) << args[0] << run.err;
        EXPECT_NE(run.err.find("is not valid for the current lottery: " + numberSetLimitText(65)),
                  std::string::npos)
            << run.err;
    }
    // The clipboard form says the same.
    std::string text = "[Many]6.1\n";
    for (int i = 1; i <= 65; ++i)
        text += "Category 18, group " + std::to_string(i) + ",6,0,1,2,3\n";
    writeFile(tmp.path() / "many.txt", text);
    const CliRun pasted = cli({"count", "--filter-text", "many.txt"});
    EXPECT_EQ(pasted.status, 1);
    EXPECT_NE(pasted.err.find(numberSetLimitText(65)), std::string::npos) << pasted.err;
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "m.649"));
    writeFile(tmp.path() / "odd.txt", "[Odd3]6.1\nCategory 0, group 3\n");
    const CliRun lf = cli({"count", "--filter-text", "odd.txt"});
    const CliRun cr = cli({"count", "--filter-text", "cr.txt"});
    ASSERT_EQ(lf.status, 0) << lf.err;
    ASSERT_EQ(cr.status, 0) << cr.err;
    EXPECT_EQ(nlohmann::json::parse(cr.out)["count"], nlohmann::json::parse(lf.out)["count"]);
}

}  // namespace
}  // namespace sorvanta::testing
