#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "cli_runner.h"
#include "core/app/numbered_strings.h"
#include "core/app/text_codec.h"
#include "core/lines/check_summary.h"
#include "core/lines/line_text.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"
#include "support/bytes.h"
#include "support/real_data.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class StatsCommands : public ::testing::Test {
protected:
    TempDir tmp;
    std::filesystem::path data() const { return tmp.path() / "data"; }
    CliRun cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", data().string(), "--date-order", "dmy"});
        return runCli(args, tmp.path());
    }
    std::vector<RealLottery> install() {
        std::filesystem::create_directories(data());
        return installRealHistories(data());
    }
};

const RealLottery* find(const std::vector<RealLottery>& all, const std::string& stem) {
    for (const RealLottery& l : all)
        if (l.stem == stem) return &l;
    return nullptr;
}

// Counts and recent positions of `stats --json --report numbers` against a direct
// count over each converted history, for several ranges.
TEST_F(StatsCommands, NumberReportMatchesADirectCountOfRealHistories) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    const auto all = install();
    for (const char* stem : {"uk659", "ca649", "euromill", "nytake5"}) {
        const RealLottery* l = find(all, stem);
        ASSERT_NE(l, nullptr) << stem;
        const int total = static_cast<int>(l->draws.size());
        for (int range : {1, 50, 365, 0}) {
            SCOPED_TRACE(std::string(stem) + " " + std::to_string(range));
            const CliRun run = cli({"-l", stem, "--json", "stats", "--report", "numbers", "--range",
                                    std::to_string(range)});
            ASSERT_EQ(run.status, 0) << run.err;
            const auto doc = nlohmann::json::parse(run.out);
            const int inUse = range == 0 ? total : range;
            EXPECT_EQ(doc["range"], inUse);
            EXPECT_EQ(doc["draws"], total);
            ASSERT_EQ(doc["numbers"].size(), static_cast<size_t>(l->lottery.highestNumber));
            ASSERT_EQ(doc["lines"].size(), static_cast<size_t>(l->lottery.highestNumber));
            for (const auto& entry : doc["numbers"]) {
                const int n = entry["number"];
                int times = 0;
                std::vector<int> recent;
                for (int pos = 1; pos <= total; ++pos) {
                    const DrawRecord& d = l->draws[static_cast<size_t>(pos - 1)];
                    bool has = false;
                    for (int i = 0; i < l->lottery.ballsDrawn; ++i) has = has || d.numbers[i] == n;
                    if (has && pos <= inUse) ++times;
                    if (has && recent.size() < 5) recent.push_back(pos);
                }
                recent.resize(5);
                ASSERT_EQ(entry["times"], times) << n;
                ASSERT_EQ(entry["recent"].get<std::vector<int>>(), recent) << n;
            }
        }
    }
}

// The text output is the report file; --out writes it with CR LF.
TEST_F(StatsCommands, ReportFileAndTextOutput) {
    std::filesystem::create_directories(data());
    for (const char* report : {"group", "numbers", "draws", "pairs", "triads"}) {
        SCOPED_TRACE(report);
        const CliRun run = cli({"-l", "demo649", "stats", "--report", report, "--range", "40",
                                "--out", std::string(report) + ".txt"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(sameBytes(fileBytes(tmp.path() / (std::string(report) + ".txt")), toCrLf(run.out)));
        EXPECT_EQ(run.out.substr(0, 8), "\nVandor ");
        EXPECT_NE(run.out.find("[Last 40 from 313 draws]"), std::string::npos);
    }
    const CliRun sorted = cli({"-l", "demo649", "--json", "stats", "--report", "pairs", "--sort",
                               "intervals"});
    ASSERT_EQ(sorted.status, 0);
    const auto doc = nlohmann::json::parse(sorted.out);
    EXPECT_EQ(doc["header"][1], " Number Pairs     Drawn         Draw History (all draws)");
    EXPECT_EQ(cli({"-l", "demo649", "stats", "--report", "weekly"}).status, 1);
    EXPECT_EQ(cli({"-l", "nosuch", "stats", "--report", "group"}).status, 1);
}

std::string lineSetFile(const std::string& title, const std::vector<std::string>& lines) {
    std::string text = "\r\n[" + title + "]\r\n";
    for (const std::string& l : lines) text += l + "\r\n";
    return text + "\r\n";
}

// Past draws checked as lines: each is a jackpot in its own draw with the
// draw's recorded winnings, or "Jackpot" where none is recorded.
TEST_F(StatsCommands, CheckFindsPastDrawsAsJackpots) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    const auto all = install();
    for (const char* stem : {"uk659", "euromill", "ca649", "frloto49"}) {
        SCOPED_TRACE(stem);
        const RealLottery* l = find(all, stem);
        ASSERT_NE(l, nullptr);
        const LotteryDefinition& lot = l->lottery;
        const int count = 30;
        std::vector<Line> lines;
        std::set<std::string> expectedEntries;
        for (int i = 0; i < count; ++i) {
            const DrawRecord& d = l->draws[static_cast<size_t>(i)];
            LineValues v{};
            for (int j = 0; j < lot.ballsDrawn; ++j) v[static_cast<size_t>(j)] = d.numbers[j];
            if (lot.separateBonusSet) v[6] = d.bonus[0], v[7] = lot.bonusBallsDrawn == 2 ? d.bonus[1] : 0;
            const Line line = toLine(v);
            lines.push_back(line);
            const std::int32_t amount = d.prizes[19].winnings;
            std::string date = fieldText(d.date);
            if (lot.multipleDailyDraws) date += strprintf("-%d", d.drawOfDay);
            const int jackpot = checkCategoryIndex(lot.ballsDrawn, jackpotBonus(lot.prizeFlags));
            expectedEntries.insert(latin1ToUtf8(
                date + "\t" + formatLine(line, lot) + "\t" +
                checkCategories()[static_cast<size_t>(jackpot)].label + "\t" +
                (amount ? moneyText(lot, amount, true) : std::string("Jackpot"))));
        }
        std::sort(lines.begin(), lines.end());
        std::vector<std::string> texts;
        for (const Line& line : lines) texts.push_back(formatLine(line, lot));
        writeFile(tmp.path() / "Kellines.test", lineSetFile("Past draws", texts));

        const CliRun run = cli({"-l", stem, "--json", "check", "--lines", "Kellines.test", "--title",
                                "Past draws", "--range", std::to_string(count)});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto doc = nlohmann::json::parse(run.out);
        EXPECT_EQ(doc["lines"], count);
        EXPECT_EQ(doc["draws"], count);
        std::set<std::string> entries;
        for (const auto& e : doc["entries"]) entries.insert(e.get<std::string>());
        for (const std::string& e : expectedEntries) EXPECT_EQ(entries.count(e), 1u) << e;
        std::string jackpotLabel =
            checkCategories()[static_cast<size_t>(
                                  checkCategoryIndex(lot.ballsDrawn, jackpotBonus(lot.prizeFlags)))]
                .label;
        while (jackpotLabel.back() == ' ') jackpotLabel.pop_back();
        int jackpots = 0;
        for (const auto& c : doc["categories"])
            if (c["label"] == jackpotLabel) jackpots = c["count"];
        EXPECT_EQ(jackpots, count);
        // The expected winners per line of the formulas, for L = D = count.
        CheckResults none;
        EXPECT_DOUBLE_EQ(doc["expectedPerLine"].get<double>(),
                         expectedWinnersPerLine(expectedTable(lot, count, count, none), count));
    }
}

TEST_F(StatsCommands, CheckErrors) {
    std::filesystem::create_directories(data());
    writeFile(tmp.path() / "Kellines.649", lineSetFile("Set", {" 1\t 2\t 3\t 4\t 5\t 6"}));
    const CliRun noTitle = cli({"-l", "demo649", "check", "--lines", "Kellines.649", "--title", "Other"});
    EXPECT_EQ(noTitle.status, 1);
    EXPECT_NE(noTitle.err.find("no line set titled \"Other\""), std::string::npos);
    EXPECT_EQ(cli({"-l", "demo649", "check", "--lines", "missing.649", "--title", "Set"}).status, 1);
    writeFile(tmp.path() / "Kellines.bad", lineSetFile("Set", {" 1\t 2\t 3\t 4\t 5\t99"}));
    const CliRun bad = cli({"-l", "demo649", "check", "--lines", "Kellines.bad", "--title", "Set"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("corrupt"), std::string::npos);
    const CliRun ok = cli({"-l", "demo649", "check", "--lines", "Kellines.649", "--title", "Set"});
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_NE(ok.out.find("Checked 1 lines against"), std::string::npos);
}

}  // namespace
}  // namespace sorvanta::testing
