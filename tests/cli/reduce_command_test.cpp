#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_runner.h"
#include "core/base/file_system.h"
#include "core/base/user_prompt.h"
#include "core/lines/line_set_file.h"
#include "core/lines/line_set_sections.h"
#include "core/lines/line_text.h"
#include "core/lottery/lottery_file.h"
#include "core/reduction/covering_optimiser.h"
#include "core/reduction/minimum_list.h"
#include "core/reduction/reference_reduction.h"
#include "core/reduction/test_lists.h"
#include "support/scripted_prompt.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class ReduceCommand : public CliTest {
protected:
    void SetUp() override {
        options.insert(options.end(), {"-l", "demo649"});
        // A 6/49 lottery file of our own in the data folder.
        makeDataFolder();
        lottery = LotteryDefinition{};
        std::snprintf(lottery.name, sizeof lottery.name, "Test 6/49");
        std::snprintf(lottery.historyFile, sizeof lottery.historyFile, "demo649.hst");
        lottery.highestNumber = 49;
        lottery.ballsDrawn = 6;
        writeFile(data() / "demo649.kel", serializeLotteryRecord(lottery));
    }
    LotteryDefinition lottery{};
    void writeSet(const std::string& file, const std::string& title,
                  const std::vector<Line>& lines) {
        std::string text = "\r\n[" + title + "]\r\n";
        for (const Line& l : lines) text += formatLine(l, lottery) + "\r\n";
        writeFile(tmp.path() / file, text + "\r\n");
    }
    std::vector<Line> readSet(const std::string& file, const std::string& title) {
        LineList out;
        ScriptedPrompt prompt;
        const auto r = readLineSetSection(splitTextLines(fileBytes(tmp.path() / file)), title,
                                          lottery, prompt, out);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.ignored, 0);
        return out.toVector();
    }
    static std::vector<std::int64_t> ints(const nlohmann::json& a) {
        return a.get<std::vector<std::int64_t>>();
    }
    static std::vector<std::int64_t> ints(const std::array<std::int64_t, 5>& a) {
        return {a.begin(), a.end()};
    }
};

TEST_F(ReduceCommand, StandardReductionIsSavedAndItsFiguresHold) {
    const auto full = randomLines(1500, 6, 49, 3);
    writeSet("lines.649", "Full", full);
    const std::vector<std::string> args = {
        "--seed", "7",          "--json",    "reduce",      "--lines",  "lines.649", "--title",
        "Full",   "--standard", "--entries", "2",           "--passes", "10",        "--correct",
        "3",      "--out",      "out.649",   "--out-title", "Reduced"};
    const CliRun run = cli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["full"], 1500);
    const auto reduced = readSet("out.649", "Reduced");
    EXPECT_EQ(j["reduced"].get<size_t>(), reduced.size());
    EXPECT_LT(reduced.size(), full.size());
    EXPECT_TRUE(std::is_sorted(reduced.begin(), reduced.end()));
    const ReductionStats s = reference::stats(full, reduced, 6);
    EXPECT_EQ(ints(j["bestMatch"]), ints(s.bestMatch));
    EXPECT_EQ(ints(j["mostEntries"]), ints(s.mostEntries));
    EXPECT_EQ(ints(j["guaranteed"]), ints(s.guaranteed));
    EXPECT_TRUE(j["levels"].empty());
    EXPECT_TRUE(j["seconds"].is_number());
    for (const Line& x : full) ASSERT_TRUE(reference::coveredBy(reduced, x, 3, 2, 6));
    // The same seed repeats the run exactly.
    std::filesystem::rename(tmp.path() / "out.649", tmp.path() / "first.649");
    ASSERT_EQ(cli(args).status, 0);
    EXPECT_EQ(fileBytes(tmp.path() / "out.649"), fileBytes(tmp.path() / "first.649"));
}

TEST_F(ReduceCommand, MinimumListWithLevelsAndText) {
    const auto full = randomLines(3000, 6, 49, 4);
    writeSet("lines.649", "Full", full);
    const CliRun run =
        cli({"--json", "reduce", "--lines", "lines.649", "--title", "Full", "--optimum",
             "--correct", "3", "--out", "lines.649", "--out-title", "Min"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    const auto reduced = readSet("lines.649", "Min");
    EXPECT_EQ(readSet("lines.649", "Full"), full);  // the full set is still there
    const auto ref = reference::minimumList(full, 49, 6, 3, OptimiseFor::MinimumEntries);
    auto sortedRef = ref.minimum;
    std::sort(sortedRef.begin(), sortedRef.end());
    EXPECT_EQ(reduced, sortedRef);
    ASSERT_EQ(j["levels"].size(), ref.levels.size());
    EXPECT_EQ(j["levels"].back()["percent"], 100.0);
    EXPECT_EQ(j["levels"].back()["lineCount"].get<size_t>(), reduced.size());
    EXPECT_EQ(ints(j["guaranteed"]), ints(reference::stats(full, reduced, 6).guaranteed));

    const CliRun text = cli({"reduce", "--lines", "lines.649", "--title", "Full", "--optimum",
                             "--correct", "3", "--out", "lines.649", "--out-title", "Min2"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Lines in full list:"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("3,000"), std::string::npos);
    EXPECT_NE(text.out.find("Guaranteed minimum win: "), std::string::npos);
    EXPECT_NE(text.out.find("100.00%"), std::string::npos);
}

TEST_F(ReduceCommand, MinimumListKeepsALevelAndOptimisesForReturns) {
    const auto full = randomLines(3000, 6, 49, 4);
    writeSet("lines.649", "Full", full);
    const auto ref = reference::minimumList(full, 49, 6, 3, OptimiseFor::MinimumEntries);
    ASSERT_GE(ref.levels.size(), 2u);
    // Level 2: the first lines built up to it, sorted, with their own figures.
    const CliRun run =
        cli({"--json", "reduce", "--lines", "lines.649", "--title", "Full", "--optimum",
             "--correct", "3", "--keep-level", "2", "--out", "lines.649", "--out-title", "L2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    std::vector<Line> first(ref.minimum.begin(), ref.minimum.begin() + ref.levels[1].lineCount);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(readSet("lines.649", "L2"), first);
    EXPECT_EQ(j["level"].get<int>(), 1);
    EXPECT_EQ(j["reduced"].get<size_t>(), first.size());
    EXPECT_EQ(ints(j["guaranteed"]), ints(reference::stats(full, first, 6).guaranteed));
    EXPECT_EQ(j["levels"].size(), ref.levels.size());

    const CliRun beyond =
        cli({"reduce", "--lines", "lines.649", "--title", "Full", "--optimum", "--correct", "3",
             "--keep-level", "99", "--out", "lines.649", "--out-title", "L99"});
    EXPECT_NE(beyond.status, 0);
    EXPECT_NE(beyond.err.find("--keep-level must be 1.."), std::string::npos) << beyond.err;
    const CliRun standard =
        cli({"reduce", "--lines", "lines.649", "--title", "Full", "--standard", "--correct", "3",
             "--keep-level", "1", "--out", "lines.649", "--out-title", "S"});
    EXPECT_NE(standard.status, 0);

    // Maximum returns for the minimum list: the engine's scores.
    const CliRun returns =
        cli({"--json", "reduce", "--lines", "lines.649", "--title", "Full", "--optimum",
             "--optimise", "returns", "--correct", "3", "--out", "lines.649", "--out-title", "R"});
    ASSERT_EQ(returns.status, 0) << returns.err;
    auto refReturns = reference::minimumList(full, 49, 6, 3, OptimiseFor::MaximumReturns).minimum;
    std::sort(refReturns.begin(), refReturns.end());
    EXPECT_EQ(readSet("lines.649", "R"), refReturns);
}

TEST_F(ReduceCommand, UserErrorsChangeNothing) {
    writeSet("lines.649", "Full", randomLines(50, 6, 49, 5));
    const std::string before = fileBytes(tmp.path() / "lines.649");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--title", "Nope", "--standard", "--correct", "3", "--out-title", "R"},
         "no line set titled"},
        {{"--title", "Full", "--optimum", "--passes", "10", "--correct", "3", "--out-title", "R"},
         "--passes applies to --standard only"},
        {{"--title", "Full", "--standard", "--correct", "6", "--out-title", "R"}, "--correct"},
        {{"--title", "Full", "--standard", "--entries", "4", "--correct", "3", "--out-title", "R"},
         "--entries"},
        {{"--title", "Full", "--correct", "3", "--out-title", "R"},
         "one of --standard and --optimum"},
        {{"--title", "Full", "--standard", "--correct", "3", "--out-title", "Full"},
         "already exists"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"reduce", "--lines", "lines.649", "--out", "lines.649"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(fileBytes(tmp.path() / "lines.649"), before) << c.message;
    }
}

// Lines the old check passed and the reading read otherwise (a number three
// times, a three-digit field): the set is corrupt, nothing is reduced (the
// minimum list crashed on them).
TEST_F(ReduceCommand, ACorruptLineStopsTheReductionBeforeItStarts) {
    for (const char* bad : {"7\t7\t7\t7\t7\t7", " 1\t 2\t 3\t 4\t 5\t100", "001 2 3 4 5 6"}) {
        SCOPED_TRACE(bad);
        writeFile(tmp.path() / "bad.649",
                  std::string("\r\n[Full]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n") + bad + "\r\n\r\n");
        for (const char* mode : {"--optimum", "--standard"}) {
            const CliRun run = cli({"reduce", "--lines", "bad.649", "--title", "Full", mode,
                                    "--correct", "3", "--out", "out.649", "--out-title", "R"});
            EXPECT_EQ(run.status, 1) << mode << run.err;
            EXPECT_NE(run.err.find("bad.649"), std::string::npos) << run.err;
            EXPECT_FALSE(std::filesystem::exists(tmp.path() / "out.649"));
        }
    }
}

TEST_F(ReduceCommand, AListThatCannotBeReducedIsSaidSo) {
    writeSet("lines.649", "Full",
             {makeLine({1, 2, 3, 4, 5, 6}), makeLine({1, 7, 8, 9, 10, 11}),
              makeLine({2, 7, 12, 13, 14, 15})});
    const CliRun run =
        cli({"reduce", "--lines", "lines.649", "--title", "Full", "--standard", "--passes", "10",
             "--correct", "2", "--out", "out.649", "--out-title", "R"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("This list cannot be reduced."), std::string::npos) << run.err;
    EXPECT_EQ(readSet("out.649", "R").size(), 3u);
}

// --all reduces the lottery's whole space as a line set holding every line does.
TEST_F(ReduceCommand, AllIsTheWholeSpace) {
    lottery.highestNumber = 25;
    lottery.ballsDrawn = 5;
    writeFile(data() / "demo649.kel", serializeLotteryRecord(lottery));
    std::vector<Line> every;
    for (int a = 1; a <= 25; ++a)
        for (int b = a + 1; b <= 25; ++b)
            for (int c = b + 1; c <= 25; ++c)
                for (int d = c + 1; d <= 25; ++d)
                    for (int e = d + 1; e <= 25; ++e)
                        every.push_back(toLine({a, b, c, d, e, 0, 0, 0}));
    writeSet("every.525", "Every", every);
    const CliRun all = cli({"--json", "reduce", "--all", "--optimum", "--correct", "3", "--out",
                            "out.525", "--out-title", "A"});
    ASSERT_EQ(all.status, 0) << all.err;
    const CliRun set = cli({"--json", "reduce", "--lines", "every.525", "--title", "Every",
                            "--optimum", "--correct", "3", "--out", "out.525", "--out-title", "S"});
    ASSERT_EQ(set.status, 0) << set.err;
    const auto a = nlohmann::json::parse(all.out);
    EXPECT_EQ(a["full"], 53130);
    EXPECT_EQ(a["reduced"], nlohmann::json::parse(set.out)["reduced"]);
    EXPECT_EQ(readSet("out.525", "A"), readSet("out.525", "S"));

    for (const auto& args : std::vector<std::vector<std::string>>{
             {"reduce", "--all", "--lines", "every.525", "--optimum", "--correct", "3", "--out",
              "o", "--out-title", "X"},
             {"reduce", "--optimum", "--correct", "3", "--out", "o", "--out-title", "X"},
             {"reduce", "--lines", "every.525", "--optimum", "--correct", "3", "--out", "o",
              "--out-title", "X"}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("--"), std::string::npos) << run.err;
    }
}

// --improve-steps with --seed: the minimum list, then the optimiser's result for
// that seed and budget, its guarantee recounted on every line.
TEST_F(ReduceCommand, ImproveShrinksTheMinimumListAndChecksTheGuarantee) {
    lottery.highestNumber = 25;
    writeFile(data() / "demo649.kel", serializeLotteryRecord(lottery));
    const CliRun run =
        cli({"--seed", "5", "--json", "reduce", "--all", "--optimum", "--correct", "3",
             "--improve-steps", "80", "--from-all", "--out", "out.625", "--out-title", "I"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    const auto& im = j["improve"];
    EXPECT_EQ(j["full"], 177100);
    EXPECT_LT(im["improved"].get<int>(), im["minimumList"].get<int>());
    EXPECT_EQ(j["reduced"], im["improved"]);
    EXPECT_EQ(im["guaranteeHolds"], true);
    EXPECT_EQ(im["linesChecked"], 177100);
    EXPECT_EQ(im["steps"], 80);
    EXPECT_EQ(im["seed"], 5);
    EXPECT_TRUE(j["levels"].empty());
    EXPECT_EQ(j["level"], -1);

    // The engine's own run from the same minimum list, seed and budget.
    const std::vector<Line> every = allLines(6, 25);
    LineList full;
    full.assign(every);
    MinimumListSettings ms;
    ms.highestNumber = 25;
    auto minimum = MinimumListRun::prepare(full, ms, nullptr);
    std::atomic<bool> running{true};
    const MinimumListResult m = minimum->execute(Progress{&running});
    EXPECT_EQ(im["minimumList"], m.minimumListCopy.size());
    CoveringSettings cs;
    cs.highestNumber = 25;
    cs.seed = 5;
    cs.stepBudget = 80;
    const CoveringResult direct =
        improveCovering(m.fullList, m.minimumListCopy, cs, Progress{&running});
    const std::vector<Line> saved = readSet("out.625", "I");
    EXPECT_EQ(saved, direct.lines);
    for (const Line& x : every) {
        bool covered = false;
        for (const Line& y : saved) covered = covered || reference::common(x, y, 6) >= 3;
        ASSERT_TRUE(covered);
    }

    const CliRun text = cli({"--seed", "5", "reduce", "--all", "--optimum", "--correct", "3",
                             "--improve-steps", "20", "--out", "out.625", "--out-title", "T"});
    ASSERT_EQ(text.status, 0) << text.err;
    for (const char* field : {"Minimum list:", "Improved:", "seed 5", "Guarantee:"})
        EXPECT_NE(text.out.find(field), std::string::npos) << field << "\n" << text.out;
}

// --from-list: the improved lines are lines of the list, the same as the
// engine's run with lines only from the list for the same seed and steps.
TEST_F(ReduceCommand, ImproveFromListKeepsToTheLinesOfTheList) {
    lottery.highestNumber = 25;
    writeFile(data() / "demo649.kel", serializeLotteryRecord(lottery));
    const std::vector<Line> lines = randomLines(900, 6, 25, 8);
    writeSet("lines.625", "Some", lines);
    const CliRun run = cli({"--seed", "4", "--json", "reduce", "--lines", "lines.625", "--title",
                            "Some", "--optimum", "--correct", "3", "--improve-steps", "120",
                            "--from-list", "--out", "out.625", "--out-title", "L"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto im = nlohmann::json::parse(run.out)["improve"];
    EXPECT_EQ(im["linesFrom"], "list");
    EXPECT_EQ(im["guaranteeHolds"], true);
    EXPECT_EQ(im["construction"], false);
    const std::vector<Line> saved = readSet("out.625", "L");
    EXPECT_EQ(im["improved"], saved.size());
    for (const Line& l : saved)
        EXPECT_TRUE(std::binary_search(lines.begin(), lines.end(), l)) << "not a line of the list";

    LineList full;
    full.assign(lines);
    MinimumListSettings ms;
    ms.highestNumber = 25;
    auto minimum = MinimumListRun::prepare(full, ms, nullptr);
    std::atomic<bool> running{true};
    const MinimumListResult m = minimum->execute(Progress{&running});
    CoveringSettings cs;
    cs.highestNumber = 25;
    cs.seed = 4;
    cs.stepBudget = 120;
    cs.linesFromList = true;
    const CoveringResult direct =
        improveCovering(m.fullList, m.minimumListCopy, cs, Progress{&running});
    EXPECT_EQ(saved, direct.lines);
    EXPECT_EQ(im["searchStart"], direct.searchStartSize);
    EXPECT_EQ(im["lowerBound"], direct.lowerBound);
    EXPECT_EQ(im["optimal"], direct.optimal);

    const CliRun text = cli({"--seed", "4", "reduce", "--lines", "lines.625", "--title", "Some",
                             "--optimum", "--correct", "3", "--improve-steps", "20", "--from-list",
                             "--out", "out.625", "--out-title", "T"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("lines of the list only"), std::string::npos) << text.out;
}

TEST_F(ReduceCommand, ImproveOptionsAreChecked) {
    writeSet("lines.649", "Full", randomLines(50, 6, 49, 5));
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--standard", "--improve", "5"}, "apply to --optimum only"},
        {{"--optimum", "--from-all"}, "go with --improve"},
        {{"--optimum", "--from-list"}, "go with --improve"},
        {{"--optimum", "--improve", "5", "--from-all", "--from-list"}, "exclude each other"},
        {{"--standard", "--from-list"}, "apply to --optimum only"},
        {{"--optimum", "--improve", "5", "--keep-level", "1"}, "exclude each other"},
        {{"--optimum", "--improve", "-1"}, "must not be negative"},
        {{"--optimum", "--improve", "1", "--improve-threads", "0"}, "--improve-threads"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"reduce",  "--lines",     "lines.649", "--title",
                                         "Full",    "--correct",   "3",         "--out",
                                         "out.649", "--out-title", "R"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(tmp.path() / "out.649")) << c.message;
    }
}

}  // namespace
}  // namespace sorvanta::testing
