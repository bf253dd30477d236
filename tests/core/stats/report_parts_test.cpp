// One report built from only the statistics it needs is the report that the
// full recomputation builds, on real histories of every shape: 6 and 5 balls, no,
// one and two bonus balls, both orders of the sortable reports, several ranges.
#include <gtest/gtest.h>

#include <array>

#include "core/base/numbered_strings.h"
#include "core/filters/catalogue.h"
#include "core/session/recompute.h"
#include "core/stats/draw_statistics.h"
#include "core/stats/group_status.h"
#include "core/stats/stats_report.h"
#include "support/real_data.h"

namespace sorvanta {
namespace {

StatsInputs inputsOf(const testing::RealLottery& l, const Catalogue& catalogue,
                     const GroupCatalogueTexts& texts, int range, unsigned parts) {
    StatsInputs in;
    in.draws = &l.draws;
    in.highestNumber = l.lottery.highestNumber;
    in.ballsDrawn = l.lottery.ballsDrawn;
    in.bonusBallsDrawn = l.lottery.bonusBallsDrawn;
    in.bonusSetSize = l.lottery.bonusSetSize;
    in.statsRange = range;
    in.overduePercent = l.lottery.overduePercent();
    in.parts = parts;
    if (catalogue.valid()) {
        in.catalogue = &texts;
        in.classify = drawClassifier(catalogue);
    }
    return in;
}

// The draws report's lines as printf wrote them, field by field from the same figures.
std::vector<std::string> printfDrawLines(const DrawStatistics& stats, const DrawList& draws,
                                         bool multipleDailyDraws) {
    std::vector<std::string> lines;
    const size_t shown = std::min({static_cast<size_t>(std::max(stats.statsRange, 0)), draws.size(),
                                   stats.drawStatus.size(), stats.drawGroups.size()});
    for (size_t i = 0; i < shown; ++i) {
        const DrawRecord& d = draws[i];
        const std::string date(fieldText(d.date));
        const std::string dateText = multipleDailyDraws
                                         ? strprintf("%s-%d", date.c_str(), d.drawOfDay)
                                         : strprintf("%s  ", date.c_str());
        std::string bonus = "       ";
        if (stats.bonusBallsDrawn == 1) bonus = strprintf("(%02d)   ", d.bonus[0]);
        if (stats.bonusBallsDrawn == 2) bonus = strprintf("(%02d,%02d)", d.bonus[0], d.bonus[1]);
        const int k = stats.ballsDrawn == 5 ? 5 : 6;
        int sum = 0;
        for (int j = 0; j < k; ++j) sum += d.numbers[j];
        const int width = d.numbers[k - 1] - d.numbers[0];
        const auto label = [&](int c) -> std::string {
            const int g = stats.drawGroups[i][static_cast<size_t>(c)];
            return g >= 0 && g < kStatsGroups ? stats.expectation(c, g).label : std::string();
        };
        const DrawStatusCounts& s = stats.drawStatus[i];
        if (k == 6)
            lines.push_back(strprintf(
                " %s %02hd %02hd %02hd %02hd %02hd %02hd %s %s  %s  %3d   "
                "%3d     %2d    %2d      %2d      %2d",
                dateText.c_str(), d.numbers[0], d.numbers[1], d.numbers[2], d.numbers[3],
                d.numbers[4], d.numbers[5], bonus.c_str(), label(0).c_str(), label(1).c_str(), sum,
                width, s.cold, s.neutral, s.overdue, s.longOverdue));
        else
            lines.push_back(
                strprintf(" %s %02hd %02hd %02hd %02hd %02hd %s    %s  %s  %3d   %3d "
                          "    %2d    %2d      %2d      %2d",
                          dateText.c_str(), d.numbers[0], d.numbers[1], d.numbers[2], d.numbers[3],
                          d.numbers[4], bonus.c_str(), label(0).c_str(), label(1).c_str(), sum,
                          width, s.cold, s.neutral, s.overdue, s.longOverdue));
    }
    return lines;
}

TEST(ReportParts, EachReportAloneIsTheReportOfTheFullRecomputation) {
    if (!testing::realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    int checked = 0;
    for (const char* stem : {"ca649", "uk659", "nytake5", "euromill", "pl649"}) {
        SCOPED_TRACE(stem);
        const auto l = testing::realLottery(stem);
        ASSERT_TRUE(l.has_value());
        ASSERT_GT(l->draws.size(), 500u);
        const Catalogue catalogue = buildCatalogue(l->lottery, UserFilterBlock{});
        const GroupCatalogueTexts texts = groupCatalogueTexts(catalogue);
        const int total = static_cast<int>(l->draws.size());
        for (int range : {1, 100, total}) {
            SCOPED_TRACE(range);
            DrawStatistics all;
            computeStatistics(all, inputsOf(*l, catalogue, texts, range, kPartAll));
            StatsReports reports;
            buildAllReports(all, l->draws, l->lottery.multipleDailyDraws != 0, reports);
            EXPECT_EQ(reports[StatsView::DrawsStats].lines,
                      printfDrawLines(all, l->draws, l->lottery.multipleDailyDraws != 0));
            // Each draw's status counts: every group's status by pastDrawStatus.
            const auto back = drawsBackToSameGroup(all.drawGroups);
            ASSERT_EQ(all.drawStatus.size(), static_cast<size_t>(range));
            for (size_t i = 0; i < all.drawStatus.size(); ++i) {
                std::array<int, 4> counts{};
                for (int c = 0; c < kStatsCategories; ++c) {
                    const int g = all.drawGroups[i][static_cast<size_t>(c)];
                    if (g < 0 || g >= kStatsGroups) continue;
                    ++counts[static_cast<size_t>(pastDrawStatus(all.expectedEvery(c, g),
                                                                back[i][static_cast<size_t>(c)],
                                                                l->lottery.overduePercent()))];
                }
                const DrawStatusCounts& d = all.drawStatus[i];
                ASSERT_EQ(counts, (std::array<int, 4>{d.cold, d.neutral, d.overdue, d.longOverdue}))
                    << i;
            }
            for (bool intervals : {false, true}) {
                if (intervals) toggleSortOrder(all, reports);
                for (int v = 0; v < kStatsViewCount; ++v) {
                    const auto view = static_cast<StatsView>(v);
                    SCOPED_TRACE(statsViewInfo(view).name);
                    DrawStatistics part;
                    computeStatistics(part,
                                      inputsOf(*l, catalogue, texts, range, statsPartsOf(view)));
                    StatsReport alone;
                    buildReport(view, part, l->draws, l->lottery.multipleDailyDraws != 0, intervals,
                                alone);
                    EXPECT_EQ(reportFileText(alone), reportFileText(reports[view]));
                    EXPECT_EQ(reportText(alone) + "", [&] {
                        std::string lf = reportFileText(reports[view]);
                        std::erase(lf, '\r');
                        return lf;
                    }());
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 5 * 3 * 2 * kStatsViewCount);
}

}  // namespace
}  // namespace sorvanta
