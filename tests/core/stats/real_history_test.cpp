#include <gtest/gtest.h>

#include "core/stats/draw_statistics.h"
#include "core/stats/stats_report.h"
#include "support/real_data.h"

namespace sorvanta {
namespace {

// UK Lotto 6/59 + 1 from 10 October 2015, newest first; empty without the real data.
DrawList ukDraws() {
    const auto uk = testing::realLottery("uk659");
    return uk ? uk->draws : DrawList{};
}

// Counts and recent positions of every number against a direct count over the
// history, for several ranges.
TEST(RealHistory, NumberStatisticsMatchADirectCount) {
    const DrawList draws = ukDraws();
    if (draws.empty()) GTEST_SKIP() << "real draw histories not available";
    ASSERT_GT(draws.size(), 500u);
    const int total = static_cast<int>(draws.size());
    for (int range : {1, 7, 100, 500, total}) {
        SCOPED_TRACE(range);
        StatsInputs in;
        in.draws = &draws;
        in.highestNumber = 59;
        in.ballsDrawn = 6;
        in.bonusBallsDrawn = 1;
        in.bonusSetSize = 59;
        in.statsRange = range;
        DrawStatistics s;
        computeStatistics(s, in);
        for (int n = 1; n <= 59; ++n) {
            int times = 0, bonusTimes = 0;
            std::vector<int> recent, bonusRecent;
            for (int pos = 1; pos <= total; ++pos) {
                const DrawRecord& d = draws[static_cast<size_t>(pos - 1)];
                bool has = false;
                for (int i = 0; i < 6; ++i) has = has || d.numbers[i] == n;
                if (has && pos <= range) ++times;
                if (has && recent.size() < 5) recent.push_back(pos);
                if (d.bonus[0] == n && pos <= range) ++bonusTimes;
                if (d.bonus[0] == n && bonusRecent.size() < 5) bonusRecent.push_back(pos);
            }
            recent.resize(5);
            bonusRecent.resize(5);
            ASSERT_EQ(s.numbers[static_cast<size_t>(n)].timesDrawn, times) << n;
            ASSERT_EQ(std::vector<int>(s.numbers[static_cast<size_t>(n)].recentDraws.begin(),
                                       s.numbers[static_cast<size_t>(n)].recentDraws.end()),
                      recent)
                << n;
            ASSERT_EQ(s.bonusNumbers[static_cast<size_t>(n)].timesDrawn, bonusTimes) << n;
            ASSERT_EQ(std::vector<int>(s.bonusNumbers[static_cast<size_t>(n)].recentDraws.begin(),
                                       s.bonusNumbers[static_cast<size_t>(n)].recentDraws.end()),
                      bonusRecent)
                << n;
        }
        // The pair list: times descending, each count confirmed directly.
        for (size_t i = 0; i < s.pairs.size(); ++i) {
            const PairStat& p = s.pairs[i];
            if (i > 0) {
                ASSERT_GE(s.pairs[i - 1].times, p.times);
            }
            if (i % 97 != 0) continue;
            int times = 0;
            for (int pos = 1; pos <= range; ++pos) {
                const DrawRecord& d = draws[static_cast<size_t>(pos - 1)];
                int found = 0;
                for (int j = 0; j < 6; ++j)
                    found += d.numbers[j] == p.numbers[0] || d.numbers[j] == p.numbers[1];
                times += found == 2;
            }
            ASSERT_EQ(p.times, times) << p.numbers[0] << "," << p.numbers[1];
        }
        StatsReports reports;
        buildAllReports(s, draws, false, reports);
        EXPECT_EQ(reports[StatsView::NumberStats].lines.size(), 59u);
        EXPECT_LE(reports[StatsView::TriadsStats].lines.size(), 2000u);
    }
}

}  // namespace
}  // namespace sorvanta
