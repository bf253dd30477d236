#include "core/stats/stats_report.h"

#include <gtest/gtest.h>

#include <clocale>

#include "core/base/file_system.h"
#include "core/base/user_prompt.h"
#include "draw_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

using fixtures::draw;
using fixtures::history;

StatsInputs plainInputs(const DrawList& draws, int highest, int range, int bonusBalls = 0) {
    StatsInputs in;
    in.draws = &draws;
    in.highestNumber = highest;
    in.ballsDrawn = 5;
    in.bonusBallsDrawn = bonusBalls;
    in.bonusSetSize = bonusBalls ? 9 : 0;
    in.statsRange = range;
    return in;
}

// Times drawn in the range of 2: 3 and 6 twice; 7 once at 1; 4 and 5 at 1 and 3;
// 1, 2 and 8 at 2 and 3; 9 never.
DrawList numberHistory() {
    return history(
        {draw({3, 4, 5, 6, 7}, {9}), draw({1, 2, 3, 6, 8}, {3}), draw({1, 2, 4, 5, 8}, {9})});
}

std::vector<int> leadingNumbers(const StatsReport& r) {
    std::vector<int> out;
    for (const std::string& l : r.lines) out.push_back(std::stoi(l.substr(0, 3)));
    return out;
}

TEST(StatsReport, NumberReportOrdersAndLines) {
    const DrawList draws = numberHistory();
    DrawStatistics s;
    computeStatistics(s, plainInputs(draws, 9, 2));
    StatsReport r;
    buildNumberReport(s, false, r);
    EXPECT_EQ(leadingNumbers(r), (std::vector<int>{3, 6, 7, 4, 5, 1, 2, 8, 9}));
    EXPECT_EQ(r.lines[0], "  3       2      1    1               ");
    EXPECT_EQ(r.title, "Vandor - Winning Number Statistics [Last 2 from 3 draws]");
    EXPECT_EQ(r.headerLines.size(), 2u);
    buildNumberReport(s, true, r);
    // By intervals: never drawn first, then a single occurrence before longer lists.
    EXPECT_EQ(leadingNumbers(r), (std::vector<int>{9, 7, 3, 6, 4, 5, 1, 2, 8}));

    DrawStatistics none;
    computeStatistics(none, plainInputs(draws, 9, 0));
    buildNumberReport(none, false, r);
    EXPECT_TRUE(r.lines.empty());
}

TEST(StatsReport, NumberReportWithBonusBalls) {
    const DrawList draws = numberHistory();
    DrawStatistics s;
    computeStatistics(s, plainInputs(draws, 9, 2, 1));
    StatsReport r;
    buildNumberReport(s, false, r);
    ASSERT_EQ(r.headerLines.size(), 3u);
    EXPECT_EQ(r.headerLines[0], "                   Winning Entry                       Bonus");
    EXPECT_EQ(r.lines[0], "  3       2      1    1                      1      2");
    EXPECT_EQ(r.lines.back(), "  9       0                                  1      1    2");
}

TEST(StatsReport, PairAndTriadLinesAndTheSortButton) {
    const DrawList draws = numberHistory();
    DrawStatistics s;
    computeStatistics(s, plainInputs(draws, 9, 2));
    StatsReports reports;
    buildAllReports(s, draws, false, reports);
    const StatsReport& pairs = reports[StatsView::PairsStats];
    ASSERT_EQ(pairs.lines.size(), 19u);  // 20 pairs drawn in the range, (3,6) twice
    EXPECT_EQ(pairs.lines[0], "  3, 6              2            1    1");
    EXPECT_EQ(reports[StatsView::TriadsStats].lines[0], "  3, 4, 5           1            1");
    EXPECT_EQ(sortButtonCaption(reports.sortByIntervals), "Draw Intervals");
    const std::vector<std::string> timesOrder = pairs.lines;
    toggleSortOrder(s, reports);
    EXPECT_EQ(sortButtonCaption(reports.sortByIntervals), "Times Drawn");
    EXPECT_NE(reports[StatsView::PairsStats].lines, timesOrder);
    // (4,5) also occurs before the range: by intervals a single occurrence comes first.
    EXPECT_EQ(reports[StatsView::PairsStats].lines[0], "  3, 4              1            1");
    EXPECT_EQ(leadingNumbers(reports[StatsView::NumberStats])[0], 9);
    toggleSortOrder(s, reports);
    EXPECT_EQ(reports[StatsView::PairsStats].lines, timesOrder);
}

GroupCatalogueTexts sectionCatalogue() {
    GroupCatalogueTexts t;
    t.categoryNames[0] = "Odd - Even";
    t.categoryNames[2] = "Outer - Inner";
    t.categoryNames[17] = "1st to 2nd";
    t.categoryNames[22] = "Width of Line";
    t.groups[0][3] = {"3 - 2", "10", " 10.0%", "    4.0"};
    t.groups[0][4] = {"4 - 1", "5", "  5.0%", "     -"};
    t.groups[2][1] = {"1 - 4", "5", "  5.0%", "    4.0"};
    t.groups[17][0] = {"0", "7", "  7.0%", "   14.3"};
    return t;
}

TEST(StatsReport, GroupReportSectionsAndLines) {
    const DrawList draws = history({draw({1, 3, 5, 8, 10}), draw({2, 4, 6, 8, 11})});
    const GroupCatalogueTexts cat = sectionCatalogue();
    StatsInputs in = plainInputs(draws, 12, 2);
    in.catalogue = &cat;
    in.classify = [](const DrawRecord& d, DrawGroups& g) {
        g[0] = d.numbers[0] % 2 ? 3 : 0;
        g[17] = d.numbers[1] - d.numbers[0] - 1;
    };
    DrawStatistics s;
    computeStatistics(s, in);
    StatsReport r;
    buildGroupReport(s, r);
    EXPECT_EQ(r.title, "Vandor  -  Group Statistics [Last 2 from 2 draws]");
    const std::vector<std::string> expected = {
        "",
        "*Odd - Even",
        "",
        " 3 - 2               10  10.0%     4.0   1  50.0%    1",
        " 4 - 1                5   5.0%       -   0   0.0% ",
        "",
        "*                          Spacing filters",
        "",
        "*1st to 2nd",
        "",
        " 0                    7   7.0%    14.3   0   0.0% ",
        "",
        "*                          User defined filters",
    };
    EXPECT_EQ(r.lines, expected);

    // With inner/outer data the "Outer - Inner" section appears.
    GroupCatalogueTexts withOuter = cat;
    withOuter.outerInnerAvailable = true;
    in.catalogue = &withOuter;
    computeStatistics(s, in);
    buildGroupReport(s, r);
    EXPECT_EQ(r.lines[6], "*Outer - Inner");
}

TEST(StatsReport, GroupColumnsWidenForFiguresThatFillThem) {
    // 120 draws all in one group, and an Every that fills its seven places: the
    // Times and Every columns widen so that no figure runs into the next, and
    // the header follows them.
    std::vector<DrawRecord> list;
    for (int i = 0; i < 120; ++i) list.push_back(draw({1, 3, 5, 8, 10}));
    const DrawList draws = history(list);
    GroupCatalogueTexts cat;
    cat.categoryNames[0] = "Odd - Even";
    cat.groups[0][3] = {"3 - 2", "10", " 10.0%", "    4.0"};
    cat.groups[0][4] = {"4 - 1", "5", "  0.0%", "14782.0"};
    StatsInputs in = plainInputs(draws, 12, 120);
    in.catalogue = &cat;
    in.classify = [](const DrawRecord&, DrawGroups& g) { g[0] = 3; };
    DrawStatistics s;
    computeStatistics(s, in);
    StatsReport r;
    buildGroupReport(s, r);
    ASSERT_GE(r.lines.size(), 5u);
    EXPECT_EQ(r.lines[3].substr(0, 53), " 3 - 2               10  10.0%      4.0  120 100.0%  ");
    EXPECT_EQ(r.lines[4].substr(0, 51), " 4 - 1                5   0.0%  14782.0    0   0.0%");
    ASSERT_EQ(r.headerLines.size(), 2u);
    EXPECT_EQ(r.headerLines[0], "                         Expected             Actual");
    EXPECT_EQ(r.headerLines[1],
              "  Group           Lines     %    Every   Times   %   Draw History (all draws)");
    // Each header word stands over the end of its column.
    EXPECT_EQ(r.headerLines[1].find("Every") + 5, r.lines[4].find("14782.0") + 7 - 1);
}

TEST(StatsReport, DrawsReportLines) {
    DrawStatistics s;
    s.statsRange = 1;
    s.totalDraws = 2;
    s.ballsDrawn = 6;
    s.bonusBallsDrawn = 1;
    s.catalogue.groups[0][3].label = "3 - 3";
    s.catalogue.groups[1][5].label = "5 - 1";
    DrawGroups g;
    g.fill(-1);
    g[0] = 3;
    g[1] = 5;
    s.drawGroups = {g, g};
    s.drawStatus = {{1, 2, 3, 4}};
    const DrawList six = history({draw({1, 2, 3, 4, 5, 49}, {7}), draw({1, 2, 3, 4, 5, 6}, {8})});
    StatsReport r;
    buildDrawsReport(s, six, false, r);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(
        r.lines[0],
        " 31/12/2019   01 02 03 04 05 49 (07)    3 - 3  5 - 1   64    48      1     2       3  "
        "     4");

    s.ballsDrawn = 5;
    s.bonusBallsDrawn = 2;
    s.catalogue.groups[0][3].label = "3 - 2";
    s.catalogue.groups[1][5].label = "5 - 0";
    DrawList five = history({draw({1, 2, 3, 4, 5}, {7, 11})});
    five[0].drawOfDay = 2;
    buildDrawsReport(s, five, true, r);
    EXPECT_EQ(
        r.lines[0],
        " 31/12/2019-2 01 02 03 04 05 (07,11)    3 - 2  5 - 0   15     4      1     2       3  "
        "     4");
    s.bonusBallsDrawn = 0;
    buildDrawsReport(s, five, false, r);
    EXPECT_EQ(
        r.lines[0],
        " 31/12/2019   01 02 03 04 05            3 - 2  5 - 0   15     4      1     2       3  "
        "     4");
}

TEST(StatsReport, FileTextIsByteExact) {
    StatsReport r;
    r.title = "Vandor - Winning Number Pairs Statistics [Last 2 from 3 draws]";
    r.headerLines = statsHeaderLines(StatsView::PairsStats, false);
    r.lines = {"  3, 6              2            1    1", "*bold"};
    const std::string rule(83, '_');
    const std::string expected =
        "\r\nVandor - Winning Number Pairs Statistics [Last 2 from 3 draws]\r\n\r\n" + rule +
        "\r\n                  Times\r\n Number Pairs     Drawn         Draw History (all "
        "draws)\r\n" +
        rule + "\r\n\r\n  3, 6              2            1    1\r\n*bold\r\n\r\n" +
        std::string(kReportClosingLine) + "\r\n";
    EXPECT_EQ(reportFileText(r), expected);

    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    ASSERT_TRUE(succeeded(prompt, writeReportFile(fs, "/tmp/prstats.txt", r)));
    EXPECT_EQ(fs.files["/tmp/prstats.txt"], expected);
    fs.failWritesTo("/tmp/prstats.txt", 10);
    EXPECT_FALSE(succeeded(prompt, writeReportFile(fs, "/tmp/prstats.txt", StatsReport{})));
    EXPECT_EQ(fs.files["/tmp/prstats.txt"], expected);  // the old file stays
    ASSERT_EQ(prompt.log.size(), 1u);
    EXPECT_NE(prompt.log[0].text.find("/tmp/prstats.txt"), std::string::npos);
}

// The desktop toolkit puts the user's locale in force at start-up; the report
// texts and the intervals read back from them keep the decimal point.
TEST(StatsReport, NumbersKeepTheDecimalPointUnderACommaLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                             "nl_NL.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_NUMERIC, name) &&
            std::string(std::localeconv()->decimal_point) == ",") {
            comma = true;
            break;
        }
    }
    if (!comma) {
        std::setlocale(LC_NUMERIC, before.c_str());
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    const DrawList draws = history({draw({1, 3, 5, 8, 10}), draw({2, 4, 6, 8, 11})});
    const GroupCatalogueTexts cat = sectionCatalogue();
    StatsInputs in = plainInputs(draws, 12, 2);
    in.catalogue = &cat;
    in.classify = [](const DrawRecord& d, DrawGroups& g) { g[0] = d.numbers[0] % 2 ? 3 : 0; };
    DrawStatistics s;
    computeStatistics(s, in);
    StatsReport r;
    buildGroupReport(s, r);
    const std::string groupLine = r.lines[3];
    const double every = everyFromText("   14.3");
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(groupLine, " 3 - 2               10  10.0%     4.0   1  50.0%    1");
    EXPECT_EQ(every, 14.3);
}

TEST(StatsReport, ViewTable) {
    EXPECT_EQ(statsViewInfo(StatsView::GroupStats).fileName, "grpstats.txt");
    EXPECT_EQ(statsViewInfo(StatsView::NumberStats).fileName, "numstats.txt");
    EXPECT_EQ(statsViewInfo(StatsView::DrawsStats).fileName, "drwstats.txt");
    EXPECT_EQ(statsViewInfo(StatsView::PairsStats).fileName, "prstats.txt");
    EXPECT_EQ(statsViewInfo(StatsView::TriadsStats).fileName, "trdstats.txt");
    EXPECT_EQ(shownReportText("*Odd - Even"), "Odd - Even");
    EXPECT_TRUE(isBoldReportLine("*x"));
    EXPECT_FALSE(isBoldReportLine(" x"));
}

}  // namespace
}  // namespace sorvanta
