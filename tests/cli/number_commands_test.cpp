#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace sorvanta::testing {
namespace {

class NumberCommands : public CliTest {
protected:
    NumberCommands() { options.insert(options.end(), {"-l", "demo649", "--json"}); }
    nlohmann::json run(const std::vector<std::string>& args) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out, nullptr, false);
    }
};

// The chart's counts equal the number report's, and the counts of the six ball
// positions add up to the count over all balls.
TEST_F(NumberCommands, NumbersAgreeWithTheNumberReportAndAcrossBallPositions) {
    const auto chart = run({"numbers", "--range", "50"});
    const auto report = run({"stats", "--report", "numbers", "--range", "50"});
    ASSERT_EQ(chart["bars"].size(), 49u);
    EXPECT_EQ(chart["range"], 50);
    EXPECT_EQ(chart["caption"], "Winning Numbers - Last 50 from " +
                                    std::to_string(chart["draws"].get<int>()) + " Draws");
    EXPECT_EQ(chart["legend"][1]["text"], "Previous draw.");
    std::vector<int> byBall(49, 0);
    for (int b = 1; b <= 6; ++b) {
        const auto ball = run({"numbers", "--range", "50", "--ball", std::to_string(b)});
        for (int n = 0; n < 49; ++n)
            byBall[static_cast<size_t>(n)] +=
                ball["bars"][static_cast<size_t>(n)]["count"].get<int>();
    }
    for (size_t n = 0; n < 49; ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(chart["bars"][n]["count"], report["numbers"][n]["times"]);
        EXPECT_EQ(chart["bars"][n]["lastSeen"], report["numbers"][n]["recent"][0]);
        EXPECT_EQ(chart["bars"][n]["count"].get<int>(), byBall[n]);
    }
    const auto pairs = run({"numbers", "--pairs", "--range", "50"});
    EXPECT_EQ(pairs["kind"], "pairs");
    ASSERT_LE(pairs["bars"].size(), 28u);
    EXPECT_EQ(pairs["bars"][0]["numbers"].size(), 2u);
    EXPECT_EQ(pairs["bars"][0]["count"], pairs["max"]);

    const CliRun bad = cli({"numbers", "--ball", "7"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("--ball must lie in 0..6"), std::string::npos);
}

// The line set analysis counts the set's lines: numbers over all balls and at a
// ball position, pairs held by two lines or more; the classes stay the draws'.
TEST_F(NumberCommands, LineSetAnalysisCountsTheLines) {
    writeFile(tmp.path() / "Kellines.649",
              "\r\n[Week]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n 1\t 2\t 9\t31\t44\t49\r\n"
              " 2\t 9\t23\t31\t40\t45\r\n\r\n");
    const auto chart = run({"numbers", "--lines", "Kellines.649", "--title", "Week"});
    const auto draws = run({"numbers", "--range", "0"});
    EXPECT_EQ(chart["caption"], "Analysis of Line Set Week - 3 lines");
    EXPECT_EQ(chart["lines"], 3);
    EXPECT_FALSE(chart.contains("range"));
    ASSERT_EQ(chart["bars"].size(), 49u);
    EXPECT_EQ(chart["bars"][0]["count"], 2);   // 1
    EXPECT_EQ(chart["bars"][1]["count"], 3);   // 2
    EXPECT_EQ(chart["bars"][6]["count"], 0);   // 7
    EXPECT_EQ(chart["bars"][30]["count"], 2);  // 31
    EXPECT_EQ(chart["max"], 3);
    EXPECT_DOUBLE_EQ(chart["expected"].get<double>(), 3.0 * 6 / 49);
    for (size_t n = 0; n < 49; ++n) {
        EXPECT_EQ(chart["bars"][n]["lastSeen"], draws["bars"][n]["lastSeen"]);
        EXPECT_EQ(chart["bars"][n]["class"], draws["bars"][n]["class"]);
    }
    const auto second =
        run({"numbers", "--lines", "Kellines.649", "--title", "Week", "--ball", "2"});
    EXPECT_EQ(second["bars"][1]["count"], 2);  // 2 is the second number of two lines
    EXPECT_EQ(second["bars"][8]["count"], 1);  // 9 of one

    const auto pairs = run({"numbers", "--pairs", "--lines", "Kellines.649", "--title", "Week"});
    // Pairs held by two lines: 1-2, 2-9, 9-31, 2-31.
    ASSERT_EQ(pairs["bars"].size(), 4u);
    for (const auto& bar : pairs["bars"]) EXPECT_EQ(bar["count"], 2);
    const auto triads = run({"numbers", "--triads", "--lines", "Kellines.649", "--title", "Week"});
    ASSERT_EQ(triads["bars"].size(), 1u);  // 2-9-31
    EXPECT_EQ(triads["bars"][0]["numbers"], nlohmann::json({2, 9, 31}));

    const CliRun noTitle = cli({"numbers", "--lines", "Kellines.649"});
    EXPECT_EQ(noTitle.status, 1);
    EXPECT_NE(noTitle.err.find("--lines and --title"), std::string::npos);
    const CliRun withRange =
        cli({"numbers", "--lines", "Kellines.649", "--title", "Week", "--range", "5"});
    EXPECT_EQ(withRange.status, 1);
    const CliRun missing = cli({"numbers", "--lines", "Kellines.649", "--title", "Nothing"});
    EXPECT_EQ(missing.status, 1);
}

TEST_F(NumberCommands, WinningAndHotNumberSets) {
    const auto winning = run(
        {"number-sets", "--winning", "--range", "40", "--at-least", "2", "--no-more-than", "4"});
    EXPECT_EQ(winning["caption"], "Winning Number Sets (Last 40 Draws)");
    ASSERT_FALSE(winning["sets"].empty());
    int previousSize = 0;
    for (const auto& s : winning["sets"]) {
        EXPECT_GE(s["size"].get<int>(), previousSize);
        previousSize = s["size"].get<int>();
        EXPECT_EQ(s["members"].size(), s["size"].get<size_t>());
        EXPECT_GE(s["jackpotsCovered"].get<int>(), 3);
        EXPECT_LE(s["coveredDraws"][0].get<int>(), 40);
    }

    const auto hot = run({"number-sets", "--hot"});
    ASSERT_FALSE(hot["sets"].empty());
    int atLeast = 0;
    for (const auto& s : hot["sets"]) atLeast += s["atLeast"].get<int>();
    EXPECT_LT(atLeast, 6);
    // The clipboard text it prints reads back as the same sets.
    writeFile(tmp.path() / "hot.txt", hot["clipboard"].get<std::string>());
    const auto again = run({"number-sets", "--hot", "--clipboard", "hot.txt"});
    EXPECT_EQ(again["sets"], hot["sets"]);

    writeFile(tmp.path() / "other.txt", "HotNumSets:uk659;2,1,4,5");
    const CliRun wrong = cli({"number-sets", "--hot", "--clipboard", "other.txt"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("other.txt: the hot number sets were made for another lottery"),
              std::string::npos)
        << wrong.err;
    // One line: the error alone, no echo of the desktop program's OK box.
    EXPECT_EQ(std::count(wrong.err.begin(), wrong.err.end(), '\n'), 1) << wrong.err;
    EXPECT_EQ(wrong.err.find("[OK]"), std::string::npos) << wrong.err;
    EXPECT_EQ(cli({"number-sets"}).status, 1);
}

}  // namespace
}  // namespace sorvanta::testing
