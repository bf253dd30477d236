#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "core/lottery/lottery_file.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class RangesCommand : public CliTest {
protected:
    void SetUp() override {
        makeDataFolder();
        LotteryDefinition lottery{};
        std::snprintf(lottery.name, sizeof lottery.name, "Test 5/25");
        std::snprintf(lottery.historyFile, sizeof lottery.historyFile, "test525.hst");
        lottery.highestNumber = 25;
        lottery.ballsDrawn = 5;
        writeFile(data() / "test525.kel", serializeLotteryRecord(lottery));
        options.insert(options.end(), {"-l", "test525", "--json"});
        writeFile(tmp.path() / "t.f25",
                  "\r\n[Sum0]5.1\r\nCategory 16, group 0\r\n\r\n"
                  "[Width1]5.1\r\nCategory 15, group 1\r\n\r\n");
    }
    nlohmann::json run(std::vector<std::string> args) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json();
    }
    static std::int64_t linesWith(bool sum, int low, int high) {
        std::int64_t n = 0;
        for (int a = 1; a <= 25; ++a)
            for (int b = a + 1; b <= 25; ++b)
                for (int c = b + 1; c <= 25; ++c)
                    for (int d = c + 1; d <= 25; ++d)
                        for (int e = d + 1; e <= 25; ++e) {
                            const int v = sum ? a + b + c + d + e : e - a;
                            n += v >= low && v <= high;
                        }
        return n;
    }
};

TEST_F(RangesCommand, SetRangesAreStoredAndFilter) {
    const auto none = run({"ranges", "show"});
    EXPECT_EQ(none["sum"]["ranges"].size(), 0u);
    EXPECT_EQ(none["sum"]["domain"], (nlohmann::json{{"low", 15}, {"high", 115}}));
    EXPECT_EQ(none["width"]["domain"], (nlohmann::json{{"low", 4}, {"high", 24}}));

    // Given in any order; stored ascending.
    const auto set = run({"ranges", "set", "--category", "sum", "--ranges", "71-90, 40-70"});
    EXPECT_EQ(set["sum"]["ranges"],
              (nlohmann::json::array({{{"low", 40}, {"high", 70}}, {{"low", 71}, {"high", 90}}})));
    run({"ranges", "set", "--category", "width", "--ranges", "4-10,11-15,20"});
    const auto shown = run({"ranges", "show"});
    EXPECT_EQ(shown["sum"], set["sum"]);
    EXPECT_EQ(shown["width"]["ranges"].size(), 3u);
    EXPECT_EQ(shown["width"]["ranges"][2], (nlohmann::json{{"low", 20}, {"high", 20}}));

    // The new groups filter: a count of the first sum range and the second width range.
    EXPECT_EQ(run({"count", "--filters", "t.f25", "--set", "Sum0"})["count"],
              linesWith(true, 40, 70));
    EXPECT_EQ(run({"count", "--filters", "t.f25", "--set", "Width1"})["count"],
              linesWith(false, 11, 15));

    // Text output; an empty text removes the ranges.
    options = {"--data", data().string(), "-l", "test525"};
    const CliRun text = cli({"ranges", "show", "--category", "sum"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("40-70,71-90"), std::string::npos) << text.out;
    ASSERT_EQ(cli({"ranges", "set", "--category", "sum", "--ranges", ""}).status, 0);
    EXPECT_NE(cli({"ranges", "show", "--category", "sum"}).out.find("(none)"), std::string::npos);
}

TEST_F(RangesCommand, TheDialogsRulesRefuseAndChangeNothing) {
    run({"ranges", "set", "--category", "sum", "--ranges", "40-70"});
    const std::string before = fileBytes(data() / "test525.kel");
    const struct {
        const char* category;
        const char* ranges;
        const char* message;
    } cases[] = {
        {"sum", "40-70,70-80", "overlap"},
        {"sum", "60-50", "low value is above"},
        {"sum", "10-20", "within 15-115"},
        {"width", "20-25", "within 4-24"},
        {"sum", "20-30,x", "is not a range"},
        {"sum", "15,16,17,18,19,20,21,22,23,24,25,26", "at most 11"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli({"ranges", "set", "--category", c.category, "--ranges", c.ranges});
        EXPECT_EQ(r.status, 1) << c.ranges;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(fileBytes(data() / "test525.kel"), before) << c.ranges;
    }
    EXPECT_NE(cli({"ranges", "set", "--category", "both", "--ranges", "1-2"}).status, 0);
}

}  // namespace
}  // namespace sorvanta::testing
