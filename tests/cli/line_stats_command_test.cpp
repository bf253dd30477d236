#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "support/real_data.h"

namespace sorvanta::testing {
namespace {

class LineStatsCommand : public CliTest {
protected:
    LineStatsCommand() { options.insert(options.end(), {"--date-order", "dmy", "--json"}); }
};

// "Line S&tats" on the command line: the lines passing a filter set, checked as
// the walk finds them, report what `check` reports for the same lines built
// into a line set, on a real history.
TEST_F(LineStatsCommand, ReportsWhatCheckReportsOfTheBuiltList) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    makeDataFolder();
    installRealHistories(data());
    writeFile(tmp.path() / "t.f49",
              "\r\n[Balanced]6.1\r\nCategory 0, group 3\r\nCategory 1, group 3\r\n"
              "Category 3, group 1\r\n\r\n");
    const CliRun build = cli({"-l", "uk649", "build", "--filters", "t.f49", "--set", "Balanced",
                              "--out", "lines.649", "--title", "Balanced"});
    ASSERT_EQ(build.status, 0) << build.err;
    const auto built = nlohmann::json::parse(build.out);
    ASSERT_GT(built["count"].get<std::int64_t>(), 1000);

    for (const char* range : {"1", "250"}) {
        SCOPED_TRACE(range);
        const CliRun check = cli({"-l", "uk649", "check", "--lines", "lines.649", "--title",
                                  "Balanced", "--range", range});
        ASSERT_EQ(check.status, 0) << check.err;
        const CliRun stats = cli({"-l", "uk649", "line-stats", "--filters", "t.f49", "--set",
                                  "Balanced", "--range", range});
        ASSERT_EQ(stats.status, 0) << stats.err;
        auto a = nlohmann::json::parse(check.out);
        auto b = nlohmann::json::parse(stats.out);
        EXPECT_EQ(a["lines"], built["count"]);
        // The entries come in draw order either way; within a draw, in line order.
        for (auto* doc : {&a, &b}) {
            auto& e = (*doc)["entries"];
            std::stable_sort(e.begin(), e.end(), [](const auto& x, const auto& y) {
                return x["date"].template get<std::string>() <
                       y["date"].template get<std::string>();
            });
        }
        EXPECT_EQ(a, b);
    }
}

// Without a filter set every line of the lottery is checked.
TEST_F(LineStatsCommand, WithoutFiltersEveryLineIsChecked) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    makeDataFolder();
    installRealHistories(data());
    const CliRun run = cli({"-l", "tx544", "line-stats", "--range", "20"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto doc = nlohmann::json::parse(run.out);
    EXPECT_EQ(doc["lines"], 1086008);  // C(44, 5)
    EXPECT_EQ(doc["draws"], 20);
    // Every draw is someone's jackpot.
    EXPECT_EQ(doc["expected"][0]["actual"], 20);
}

}  // namespace
}  // namespace sorvanta::testing
