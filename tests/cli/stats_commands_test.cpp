/*
 * Runs `stats` and `check` through cli() and holds their JSON, text and report files against
 * results worked out again from the draw histories. Tests on real histories first install them,
 * then count draws directly or ask other commands (`classify`, `catalogue`) for a second opinion;
 * they skip themselves when the data is not there. The remaining tests use the demo649 lottery and
 * fixed line sets to cover output files and refusals. Draw positions count from 1 at the newest
 * draw, so position p is draws[p - 1] throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cli_runner.h"
#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/filters/category.h"
#include "core/lines/check_summary.h"
#include "core/lines/line_text.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"
#include "core/stats/stats_report.h"
#include "support/bytes.h"
#include "support/real_data.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class StatsCommands : public CliTest {
protected:
    // The options go along with the arguments of each cli() call, so dates are read and shown day
    // first in every test of this fixture.
    StatsCommands() { options.insert(options.end(), {"--date-order", "dmy"}); }
    std::vector<RealLottery> install() { return installRealHistories(makeDataFolder()); }
};

// The pointer leads into the caller's vector and is good only while that vector lives unchanged.
// An unknown stem gives nullptr, which callers assert against before use.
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
        // Range 0 asks for all draws, and the report must then name the real total as its range,
        // not 0; hence inUse below.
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
            ASSERT_EQ(doc["text"]["lines"].size(), static_cast<size_t>(l->lottery.highestNumber));
            for (const auto& entry : doc["numbers"]) {
                const int n = entry["number"];
                int times = 0;
                std::vector<int> recent;
                // The loop runs over the whole history, not just the range, because the recent
                // positions are not limited by it. With range 1, a number drawn at positions 3 and
                // 8 has times 0 but recent 3, 8, 0, 0, 0.
                for (int pos = 1; pos <= total; ++pos) {
                    const DrawRecord& d = l->draws[static_cast<size_t>(pos - 1)];
                    bool has = false;
                    // Only the first ballsDrawn places of numbers are looked at; a lottery with
                    // fewer balls has no number of its own in the places after them.
                    for (int i = 0; i < l->lottery.ballsDrawn; ++i) has = has || d.numbers[i] == n;
                    if (has && pos <= inUse) ++times;
                    if (has && recent.size() < 5) recent.push_back(pos);
                }
                // The JSON list has five places whatever was found. Padding with zeros makes a
                // number drawn twice, or not at all, compare equal.
                recent.resize(5);
                ASSERT_EQ(entry["times"], times) << n;
                ASSERT_EQ(entry["recent"].get<std::vector<int>>(), recent) << n;
                // The bonus balls, counted apart from the main numbers.
                ASSERT_EQ(entry.contains("bonusTimes"), l->lottery.bonusBallsDrawn > 0);
                if (l->lottery.bonusBallsDrawn == 0) continue;
                int bonusTimes = 0;
                std::vector<int> bonusRecent;
                for (int pos = 1; pos <= total; ++pos) {
                    const DrawRecord& d = l->draws[static_cast<size_t>(pos - 1)];
                    bool has = false;
                    // Bonus balls are held in their own array, so a number that came up as a bonus
                    // ball adds nothing to the main count above, and the other way round.
                    for (int i = 0; i < l->lottery.bonusBallsDrawn; ++i)
                        has = has || d.bonus[i] == n;
                    if (has && pos <= inUse) ++bonusTimes;
                    if (has && bonusRecent.size() < 5) bonusRecent.push_back(pos);
                }
                bonusRecent.resize(5);
                ASSERT_EQ(entry["bonusTimes"], bonusTimes) << n;
                ASSERT_EQ(entry["bonusRecent"].get<std::vector<int>>(), bonusRecent) << n;
            }
        }
    }
}

// A report file holds the text stdout shows, as a text file of the desktop
// program: code page 1252 bytes, CR LF line ends, nothing else.
::testing::AssertionResult isReportFileOf(const std::string& file, const std::string& shown) {
    // Two bytes are the least a file with one line end can have, and the check keeps file.size() -
    // 2 below from wrapping around.
    if (file.size() < 2) return ::testing::AssertionFailure() << "no report in the file";
    // Finds a bare line feed before the byte comparison, so that a wrong line end is reported by
    // its offset. The test for i == 0 comes first because there is no byte before the first one.
    for (size_t i = 0; i < file.size(); ++i)
        if (file[i] == '\n' && (i == 0 || file[i - 1] != '\r'))
            return ::testing::AssertionFailure() << "a line feed without carriage return at " << i;
    if (file.compare(file.size() - 2, 2, "\r\n") != 0)
        return ::testing::AssertionFailure() << "the last line has no line end";
    // Stdout is UTF-8 with plain line feeds, so the expected bytes come from adding the carriage
    // returns and then changing the encoding. The whole file is compared, so extra bytes at either
    // end fail too.
    return sameBytes(file, utf8ToLatin1(toCrLf(shown)));
}

TEST_F(StatsCommands, ReportFileAndTextOutput) {
    std::filesystem::create_directories(data());
    for (const char* report : {"group", "numbers", "draws", "pairs", "triads"}) {
        SCOPED_TRACE(report);
        // The relative --out name lands in tmp.path(), where the file is read back below. Stdout
        // must still carry the full report when --out is given, since the file is compared with
        // it.
        const CliRun run = cli({"-l", "demo649", "stats", "--report", report, "--range", "40",
                                "--out", std::string(report) + ".txt"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(
            isReportFileOf(fileBytes(tmp.path() / (std::string(report) + ".txt")), run.out));
        // Eight characters are the line feed, the six letters and the space, so the report opens
        // with an empty line.
        EXPECT_EQ(run.out.substr(0, 8), "\nVandor ");
        EXPECT_NE(run.out.find("[Last 40 from 313 draws]"), std::string::npos);
    }
    const CliRun sorted =
        cli({"-l", "demo649", "--json", "stats", "--report", "pairs", "--sort", "intervals"});
    ASSERT_EQ(sorted.status, 0);
    const auto doc = nlohmann::json::parse(sorted.out);
    EXPECT_EQ(doc["text"]["header"][1], " Number Pairs     Drawn         Draw History (all draws)");
    // An unknown report name and an unknown lottery both end with status 1.
    EXPECT_EQ(cli({"-l", "demo649", "stats", "--report", "weekly"}).status, 1);
    EXPECT_EQ(cli({"-l", "nosuch", "stats", "--report", "group"}).status, 1);

    // A file that cannot be written is a user error naming it; nothing is left behind.
    const std::string missing = (tmp.path() / "no-such-folder" / "grpstats.txt").string();
    const CliRun unwritable =
        cli({"-l", "demo649", "stats", "--report", "group", "--out", missing});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find(missing), std::string::npos) << unwritable.err;
    // One line feed in all means the message is a single line.
    EXPECT_EQ(std::count(unwritable.err.begin(), unwritable.err.end(), '\n'), 1) << unwritable.err;
    EXPECT_TRUE(unwritable.out.empty());
    // The missing folder must not be created on the way to the failed write.
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "no-such-folder"));
}

// The same on real histories, whose lotteries have bonus balls, a separate bonus
// set and multiple daily draws; the JSON lines are the file's report lines.
TEST_F(StatsCommands, RealReportFilesAreTheShownText) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    const auto all = install();
    for (const char* stem : {"uk659", "euromill", "nytake5"}) {
        for (const char* report : {"group", "numbers", "draws", "pairs", "triads"}) {
            SCOPED_TRACE(std::string(stem) + " " + report);
            const std::string out = std::string(stem) + "-" + report + ".txt";
            const CliRun text =
                cli({"-l", stem, "stats", "--report", report, "--range", "100", "--out", out});
            ASSERT_EQ(text.status, 0) << text.err;
            const std::string file = fileBytes(tmp.path() / out);
            EXPECT_TRUE(isReportFileOf(file, text.out));
            const CliRun json =
                cli({"-l", stem, "--json", "stats", "--report", report, "--range", "100"});
            ASSERT_EQ(json.status, 0) << json.err;
            const auto doc = nlohmann::json::parse(json.out);
            EXPECT_EQ(doc["range"], 100);
            // Rebuilds the report body from the JSON lines in the file's encoding. It is then
            // searched with the empty line before it and the empty line and closing line after it,
            // so a line missing at either end of the JSON would break the match.
            std::string lines;
            for (const auto& line : doc["text"]["lines"])
                lines += utf8ToLatin1(line.get<std::string>()) + "\r\n";
            EXPECT_NE(
                file.find("\r\n\r\n" + lines + "\r\n" + std::string(kReportClosingLine) + "\r\n"),
                std::string::npos);
        }
    }
}

// "Every" is shown as "-" from this many draws on.
constexpr double kEveryNotShown = 100000.0;

// One group line of the group report: " %-11s %10s %6s %7s %3d %5.1f%% history".
struct GroupLine {
    std::string label;
    std::int64_t lines = -1;
    double percent = -1, every = -1;  // every: kEveryNotShown for "-"
    int times = -1;
    double actual = -1;
    std::vector<int> positions;  // the Draw History as draw positions
};

// The label is passed in rather than parsed, since it may hold spaces; the rest is split at white
// space. A line that does not fit comes back with lines at -1, which is what callers test.
GroupLine parseGroupLine(const std::string& line, const std::string& label) {
    GroupLine g;
    g.label = label;
    // "%-11s" pads a short label to 11 characters but does not cut a long one. A label of 5
    // characters puts the next field at offset 12, one of 14 puts it at 15.
    const size_t width = std::max<size_t>(11, label.size());
    if (line.size() < 1 + width || line.compare(1, label.size(), label) != 0) return g;
    std::istringstream in(line.substr(1 + width));
    std::string lines, percent, every, actual;
    in >> lines >> percent >> every >> g.times >> actual;
    // stoll stops at the first comma, so "13,983,816" would be read as 13 if the separators
    // stayed.
    lines.erase(std::remove(lines.begin(), lines.end(), ','), lines.end());
    try {
        g.lines = std::stoll(lines);
        g.percent = std::stod(percent);
        g.every = every == "-" ? kEveryNotShown : std::stod(every);
        // stod stops at the per cent sign, so "12.0%" gives 12.0.
        g.actual = std::stod(actual);
    } catch (const std::exception&) {
        // stoll may have succeeded before a later field threw, so lines has to be set back to mark
        // the failure.
        g.lines = -1;  // not a group line
        return g;
    }
    int position = 0;
    // The history is printed as gaps between draws, and the running sum turns them into positions:
    // gaps 3, 4, 2 become 3, 7, 9.
    for (int gap; in >> gap;) g.positions.push_back(position += gap);
    return g;
}

// The group report of real histories against the catalogue (its expected lines,
// per cent and "every") and against `classify` run on each of the newest draws
// (times in the range, the Draw History).
TEST_F(StatsCommands, GroupReportAgreesWithTheCatalogueAndClassify) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    const auto all = install();
    // More draws are classified than the range covers, so the Draw History is also checked beyond
    // the range, from position 26 to 40.
    const int range = 25, classified = 40;
    for (const char* stem : {"ca649", "euromill"}) {
        SCOPED_TRACE(stem);
        const RealLottery* l = find(all, stem);
        ASSERT_NE(l, nullptr);
        const int k = l->lottery.ballsDrawn;
        // groups[p - 1][c]: the group of the draw at position p in category c.
        std::vector<std::vector<int>> groups;
        for (int p = 1; p <= classified; ++p) {
            const DrawRecord& d = l->draws[static_cast<size_t>(p - 1)];
            std::vector<std::string> args = {"-l", stem, "--json", "classify"};
            for (int i = 0; i < k; ++i) args.push_back(std::to_string(d.numbers[i]));
            const CliRun run = cli(args);
            ASSERT_EQ(run.status, 0) << run.err;
            groups.push_back(nlohmann::json::parse(run.out)["groups"].get<std::vector<int>>());
            // With Last Draw: the numbers shared with the draw before.
            const DrawRecord& before = l->draws[static_cast<size_t>(p)];
            int shared = 0;
            for (int i = 0; i < k; ++i)
                for (int j = 0; j < k; ++j) shared += d.numbers[i] == before.numbers[j];
            // `classify` is given the numbers alone and not their place in the history, so its
            // entry for this category is replaced by the count taken from the right pair of draws.
            groups.back()[cat::kWithLastDraw] = shared;
        }
        const CliRun catalogueRun = cli({"-l", stem, "--json", "catalogue"});
        ASSERT_EQ(catalogueRun.status, 0) << catalogueRun.err;
        const auto catalogue = nlohmann::json::parse(catalogueRun.out);
        const CliRun reportRun = cli(
            {"-l", stem, "--json", "stats", "--report", "group", "--range", std::to_string(range)});
        ASSERT_EQ(reportRun.status, 0) << reportRun.err;
        const auto lines =
            nlohmann::json::parse(reportRun.out)["text"]["lines"].get<std::vector<std::string>>();

        // The report's categories are the catalogue's group categories with groups,
        // in order, each with its labelled groups.
        size_t at = 0;
        // Counted so that a catalogue with few or no matching categories cannot pass by leaving
        // the loop with nothing to compare.
        int categoriesSeen = 0;
        for (const auto& category : catalogue["categories"]) {
            const int c = category["index"];
            if (c >= kGroupCategoryCount || category["groups"].empty()) continue;
            const std::string name = category["name"];
            SCOPED_TRACE(name);
            while (at < lines.size() && lines[at] != "*" + name) ++at;
            // The search only moves forward through the report, so a category that is missing or
            // out of the catalogue's order runs it to the end and fails here.
            ASSERT_LT(at, lines.size()) << "no category line";
            at += 2;  // the name and an empty line
            ++categoriesSeen;
            for (const auto& group : category["groups"]) {
                ASSERT_LT(at, lines.size());
                const int g = group["index"];
                // The index moves on at once, which is why the failure message below prints
                // lines[at - 1].
                const GroupLine line = parseGroupLine(lines[at++], group["label"]);
                SCOPED_TRACE(line.label);
                ASSERT_GE(line.lines, 0) << lines[at - 1];
                EXPECT_EQ(line.lines, group["size"].get<std::int64_t>());
                // The report shows one decimal, so the shown value may be off by half of 0.1:
                // 12.34 appears as 12.3. The 1e-9 leaves room for floating point error at exactly
                // 0.05.
                EXPECT_NEAR(line.percent, group["percent"].get<double>(), 0.05 + 1e-9);
                if (line.every == kEveryNotShown) {
                    // The null test has to come first, as get<double>() throws on a JSON null.
                    EXPECT_TRUE(group["every"].is_null() ||
                                group["every"].get<double>() >= kEveryNotShown);
                } else {
                    EXPECT_NEAR(line.every, group["every"].get<double>(), 0.05 + 1e-9);
                }
                std::vector<int> found;
                int times = 0;
                for (int p = 1; p <= classified; ++p) {
                    if (groups[static_cast<size_t>(p - 1)][static_cast<size_t>(c)] != g) continue;
                    if (p <= range) ++times;
                    // The history shows at most five draws, while times counts every hit in the
                    // range. Hits at 2, 5, 9, 14, 20, 24 and 31 give times 6 and the first five
                    // positions.
                    if (found.size() < 5) found.push_back(p);
                }
                EXPECT_EQ(line.times, times);
                // For example, 3 hits in 25 draws are 12.0 per cent.
                EXPECT_NEAR(line.actual, times * 100.0 / range, 0.05 + 1e-9);
                // The Draw History within the classified draws is what classify found.
                std::vector<int> shown;
                // Positions past the classified draws have nothing to be compared with and are
                // dropped: gaps 10, 20, 15 give 10, 30, 45, and 45 is left out.
                for (int p : line.positions)
                    if (p <= classified) shown.push_back(p);
                EXPECT_EQ(shown, found);
            }
        }
        EXPECT_GE(categoriesSeen, 15);
    }
}

// Builds a line set file with one set: an empty line, the title in brackets, the lines, an empty
// line. Title and lines are written byte for byte, so callers pass them already formatted and in
// the file's encoding.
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
    int valued = 0, unvalued = 0;  // jackpots with and without a recorded amount
    for (const char* stem : {"uk659", "euromill", "ca649", "frloto49"}) {
        SCOPED_TRACE(stem);
        const RealLottery* l = find(all, stem);
        ASSERT_NE(l, nullptr);
        const LotteryDefinition& lot = l->lottery;
        // Used both as the number of lines and as the range, so the lines are checked against
        // exactly the draws they were taken from.
        const int count = 30;
        std::vector<Line> lines;
        std::set<std::string> expectedEntries;
        std::map<std::string, std::int32_t> expectedValues;  // by entry text
        double jackpotValue = 0;
        int jackpotsWithoutAmount = 0;
        for (int i = 0; i < count; ++i) {
            const DrawRecord& d = l->draws[static_cast<size_t>(i)];
            LineValues v{};
            for (int j = 0; j < lot.ballsDrawn; ++j) v[static_cast<size_t>(j)] = d.numbers[j];
            // Places 6 and 7 are filled only when the bonus balls are chosen from a set of their
            // own. A single bonus ball leaves place 7 at 0.
            if (lot.separateBonusSet)
                v[6] = d.bonus[0], v[7] = lot.bonusBallsDrawn == 2 ? d.bonus[1] : 0;
            const Line line = toLine(v);
            lines.push_back(line);
            // Zero stands for no recorded amount: the entry then reads "Jackpot", adds nothing to
            // the total value and is counted as unvalued.
            const std::int32_t amount = d.prizes[19].winnings;
            jackpotValue += amount;
            jackpotsWithoutAmount += amount == 0;
            std::string date = fieldText(d.date);
            if (lot.multipleDailyDraws) date += strprintf("-%d", d.drawOfDay);
            const int jackpot = checkCategoryIndex(lot.ballsDrawn, jackpotBonus(lot.prizeFlags));
            // The entry is put together in code page 1252 from date, line, category and amount
            // with tabs between, and converted once at the end because the JSON text is UTF-8.
            const std::string text =
                latin1ToUtf8(date + "\t" + formatLine(line, lot) + "\t" +
                             checkCategories()[static_cast<size_t>(jackpot)].label + "\t" +
                             (amount ? moneyText(lot, amount, true) : std::string("Jackpot")));
            expectedEntries.insert(text);
            expectedValues[text] = amount;
        }
        // `check` ignores lines out of sequence, and the draws come in order of date. Unsorted,
        // some would be skipped and the line count below would fall short of 30.
        std::sort(lines.begin(), lines.end());
        std::vector<std::string> texts;
        for (const Line& line : lines) texts.push_back(formatLine(line, lot));
        writeFile(tmp.path() / "Kellines.test", lineSetFile("Past draws", texts));

        const CliRun run = cli({"-l", stem, "--json", "check", "--lines", "Kellines.test",
                                "--title", "Past draws", "--range", std::to_string(count)});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto doc = nlohmann::json::parse(run.out);
        EXPECT_EQ(doc["lines"], count);
        EXPECT_EQ(doc["draws"], count);
        std::set<std::string> entries;
        // A line may also win a lesser prize in one of the other 29 draws, so entries beyond the
        // expected ones are allowed. Only the expected ones have a known value to compare.
        for (const auto& e : doc["entries"]) {
            const std::string text = e["text"];
            entries.insert(text);
            // The values beside the text: the amount as a number, the line's
            // numbers as integers, the date in ISO 8601.
            if (expectedValues.count(text)) {
                EXPECT_EQ(e["value"], expectedValues[text]) << text;
            }
            EXPECT_EQ(e["numbers"]["main"].size(), static_cast<size_t>(lot.ballsDrawn));
            EXPECT_EQ(e["date"].get<std::string>().size(), 10u);
            EXPECT_EQ(e["date"].get<std::string>()[4], '-');
        }
        for (const std::string& e : expectedEntries) EXPECT_EQ(entries.count(e), 1u) << e;
        // The table's label is padded with spaces at its end, and the JSON label is not, so the
        // padding is removed before comparing.
        std::string jackpotLabel =
            checkCategories()[static_cast<size_t>(
                                  checkCategoryIndex(lot.ballsDrawn, jackpotBonus(lot.prizeFlags)))]
                .label;
        while (jackpotLabel.back() == ' ') jackpotLabel.pop_back();
        // The starting values 0 and -1 match no valid result, so a missing jackpot category fails
        // the checks after the loop.
        int jackpots = 0;
        double value = -1;
        for (const auto& c : doc["categories"]) {
            if (c["label"] != jackpotLabel) continue;
            jackpots = c["count"];
            value = c["value"];
        }
        EXPECT_EQ(jackpots, count);
        EXPECT_EQ(value, jackpotValue);
        EXPECT_EQ(doc["unvaluedJackpots"], jackpotsWithoutAmount);
        valued += count - jackpotsWithoutAmount;
        unvalued += jackpotsWithoutAmount;
        // The expected winners per line of the formulas, for L = D = count.
        CheckResults none;
        // The comparison allows a difference of only a few units in the last place, so the JSON
        // must carry the value at full precision, not rounded for display.
        EXPECT_DOUBLE_EQ(doc["expectedPerLine"].get<double>(),
                         expectedWinnersPerLine(expectedTable(lot, count, count, none), count));
    }
    // Both kinds of entry were seen.
    EXPECT_GT(valued, 0);
    EXPECT_GT(unvalued, 0);
}

// Each refusal must give status 1, and the accepted runs between them show that the same kind of
// file is otherwise read, so a refusal comes from the one thing changed.
TEST_F(StatsCommands, CheckErrors) {
    std::filesystem::create_directories(data());
    writeFile(tmp.path() / "Kellines.649", lineSetFile("Set", {" 1\t 2\t 3\t 4\t 5\t 6"}));
    const CliRun noTitle =
        cli({"-l", "demo649", "check", "--lines", "Kellines.649", "--title", "Other"});
    EXPECT_EQ(noTitle.status, 1);
    EXPECT_NE(noTitle.err.find("no line set titled \"Other\""), std::string::npos);
    EXPECT_EQ(cli({"-l", "demo649", "check", "--lines", "missing.649", "--title", "Set"}).status,
              1);
    // The 99 is the only difference from the good file; the whole set is refused, not just the
    // line.
    writeFile(tmp.path() / "Kellines.bad", lineSetFile("Set", {" 1\t 2\t 3\t 4\t 5\t99"}));
    const CliRun bad = cli({"-l", "demo649", "check", "--lines", "Kellines.bad", "--title", "Set"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("corrupt"), std::string::npos);
    const CliRun ok = cli({"-l", "demo649", "check", "--lines", "Kellines.649", "--title", "Set"});
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_NE(ok.out.find("Checked 1 lines against"), std::string::npos);
    // Titles are typed as UTF-8 and stored as code page 1252.
    writeFile(tmp.path() / "Kellines.acc", lineSetFile("\xE9t\xE9", {" 1\t 2\t 3\t 4\t 5\t 6"}));
    // Byte E9 in the file and bytes C3 A9 in the argument are the same letter é. In both literals
    // the t ends the hex escape before it, since it is not a hex digit.
    const CliRun accented =
        cli({"-l", "demo649", "check", "--lines", "Kellines.acc", "--title", "\xC3\xA9t\xC3\xA9"});
    EXPECT_EQ(accented.status, 0) << accented.err;
    // Lines out of sequence are skipped and said so, once.
    writeFile(tmp.path() / "Kellines.dup",
              lineSetFile("Set", {" 1\t 2\t 3\t 4\t 5\t 7", " 1\t 2\t 3\t 4\t 5\t 6"}));
    // The line ending in 7 comes first, so the one ending in 6 is behind it in sequence and is
    // dropped, leaving 1 of 2 lines. The run still succeeds.
    const CliRun skipped =
        cli({"-l", "demo649", "--json", "check", "--lines", "Kellines.dup", "--title", "Set"});
    ASSERT_EQ(skipped.status, 0) << skipped.err;
    EXPECT_EQ(nlohmann::json::parse(skipped.out)["lines"], 1);
    // The notice goes to stderr, which keeps stdout a JSON document that can be parsed.
    EXPECT_NE(skipped.err.find("1 duplicate or out of sequence lines were ignored."),
              std::string::npos)
        << skipped.err;
    EXPECT_EQ(std::count(skipped.err.begin(), skipped.err.end(), '\n'), 1) << skipped.err;
}

}  // namespace
}  // namespace sorvanta::testing
