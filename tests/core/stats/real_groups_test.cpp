#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "core/base/numbered_strings.h"
#include "core/filters/catalogue.h"
#include "core/session/recompute.h"
#include "core/session/workspace.h"
#include "support/memory_file_system.h"
#include "support/real_data.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

class RealGroups : public ::testing::Test {
protected:
    void SetUp() override {
        const auto uk = testing::realLottery("uk659");
        // Skipping in SetUp also keeps the test body from running, so the tests need no check of
        // their own for missing data.
        if (!uk) GTEST_SKIP() << "real draw histories not available";
        setFieldText(testing::state(ws).lottery.historyFile, "uk659.hst");
        testing::state(ws).lottery.highestNumber = 59;
        testing::state(ws).lottery.ballsDrawn = 6;
        testing::state(ws).lottery.bonusBallsDrawn = 1;
        testing::state(ws).lottery.bonusSetSize = 59;
        testing::state(ws).drawList = uk->draws;
        testing::state(ws).catalogue =
            buildCatalogue(testing::state(ws).lottery, testing::state(ws).userFilters);
        ASSERT_TRUE(ws.catalogue().valid());
    }
    // Sees the numbers of one draw and nothing of its neighbours, so a caller that needs category
    // 8, the numbers shared with the draw before, has to fill it in itself.
    LineGroups classify(const DrawRecord& d) const {
        std::uint8_t x[6];
        for (int i = 0; i < 6; ++i) x[i] = static_cast<std::uint8_t>(d.numbers[i]);
        return ws.catalogue().classifier().classify(x);
    }
    static std::uint64_t mask(const DrawRecord& d) {
        std::uint64_t m = 0;
        // Number n sets bit n. The highest number, 59, fits in 64 bits, but the shifted 1 must be
        // 64 bits wide too, since shifting an int that far is undefined.
        for (int i = 0; i < 6; ++i) m |= std::uint64_t{1} << d.numbers[i];
        return m;
    }

    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    Workspace ws{fs, prompt};
};

// Every group's count and recent positions agree with classifying each draw,
// and its expected texts are the catalogue's.
TEST_F(RealGroups, GroupCountsFollowTheClassificationOfTheDraws) {
    const int total = ws.drawCount();
    for (int range : {25, total}) {
        SCOPED_TRACE(range);
        testing::state(ws).statsRange = range;
        recomputeStatistics(ws);
        const DrawStatistics& s = ws.statistics();
        ASSERT_TRUE(s.hasGroups);
        std::array<std::array<int, 11>, 24> times{};
        std::array<std::array<std::vector<int>, 11>, 24> recent{};
        for (int pos = 1; pos <= total; ++pos) {
            const DrawRecord& d = ws.drawList()[static_cast<size_t>(pos - 1)];
            LineGroups g = classify(d);
            // Since pos counts from 1, index pos is the next older draw. The bits common to both
            // masks are the shared numbers; the oldest draw has nothing to compare with and gets
            // 0.
            g[8] = pos < total
                       ? std::popcount(mask(d) & mask(ws.drawList()[static_cast<size_t>(pos)]))
                       : 0;
            for (size_t c = 0; c < 24; ++c) {
                if (g[c] < 0) continue;
                const auto gi = static_cast<size_t>(g[c]);
                // Counts stop at the range, but positions are collected over the whole history.
                // With range 25, a group last seen at position 40 has times 0 and first position
                // 40.
                if (pos <= range) ++times[c][gi];
                if (recent[c][gi].size() < 5) recent[c][gi].push_back(pos);
            }
        }
        for (int c = 0; c < 24; ++c)
            for (int g = 0; g < 11; ++g) {
                const auto uc = static_cast<size_t>(c), ug = static_cast<size_t>(g);
                const GroupStat& gs = s.group(c, g);
                ASSERT_EQ(gs.times, times[uc][ug]) << c << "/" << g;
                std::vector<int> r = recent[uc][ug];
                r.resize(5);
                ASSERT_EQ(std::vector<int>(gs.recentDraws.begin(), gs.recentDraws.end()), r);
                ASSERT_EQ(s.expectation(c, g).label, ws.catalogue().groupLabel(c, g));
                ASSERT_EQ(s.expectation(c, g).expectedEvery, ws.catalogue().groupEveryText(c, g));
                ASSERT_EQ(s.drawsSince(c, g), r[0] ? r[0] : total);
            }
    }
}

// The status counts of every draw of the draws report agree with walking back
// through the history from that draw, group by group, with the overdue margin
// of the lottery.
TEST_F(RealGroups, DrawStatusCountsFollowAWalkBackThroughTheHistory) {
    testing::state(ws).lottery.overduePercent() = 30;
    testing::state(ws).statsRange = 0;
    recomputeStatistics(ws);
    const DrawStatistics& s = ws.statistics();
    const int total = ws.drawCount();
    ASSERT_EQ(static_cast<int>(s.drawStatus.size()), total);
    for (int i = 0; i < total; ++i) {
        int counts[4] = {0, 0, 0, 0};  // cold, neutral, overdue, long overdue
        const auto& mine = s.drawGroups[static_cast<size_t>(i)];
        for (size_t c = 0; c < 24; ++c) {
            if (mine[c] < 0) continue;
            int back = 0;
            for (int j = i + 1; j < total && back == 0; ++j)
                if (s.drawGroups[static_cast<size_t>(j)][c] == mine[c]) back = j - i;
            // A group with no earlier occurrence takes the number of older draws, and the oldest
            // draw, which has none, takes the total. With 100 draws, a new group in the newest
            // draw gets 99 and one in the oldest gets 100. In the second oldest it gets 1, which
            // counts as cold.
            if (back == 0) back = i + 1 < total ? total - 1 - i : total;
            const double every = std::strtod(
                ws.catalogue().groupEveryText(static_cast<int>(c), mine[c]).c_str(), nullptr);
            // The factor 130 is 100 plus the margin of 30 set above, and the two must change
            // together. An expected interval of 4.0 becomes 5.2, and one and a half times that is
            // 7.8: 5 draws back is neutral, 6 or 7 overdue, 8 long overdue.
            const double e = every * 130 / 100;
            // The order of the tests matters: 1 draw back is cold whatever the interval, and long
            // overdue is tried before overdue because a value above 1.5 * e is above e as well.
            counts[back == 1 ? 0 : back > 1.5 * e ? 3 : back > e ? 2 : 1]++;
        }
        const DrawStatusCounts& got = s.drawStatus[static_cast<size_t>(i)];
        ASSERT_EQ((std::array<int, 4>{got.cold, got.neutral, got.overdue, got.longOverdue}),
                  (std::array<int, 4>{counts[0], counts[1], counts[2], counts[3]}))
            << "draw " << i + 1;
    }
}

// Over the whole history the actual shares stay near the catalogue's expected
// shares for the common groups, and every draw of the range has a status in each
// category that gives it a group.
TEST_F(RealGroups, ActualSharesMeetTheExpectedOnes) {
    testing::state(ws).statsRange = 0;  // all draws
    recomputeStatistics(ws);
    const DrawStatistics& s = ws.statistics();
    ASSERT_EQ(s.statsRange, ws.drawCount());
    for (int c : {0, 1, 3, 5, 8, 9, 17}) {
        for (int g = 0; g < 11; ++g) {
            const double expected =
                std::strtod(s.expectation(c, g).expectedPercent.c_str(), nullptr);
            if (expected < 10) continue;
            EXPECT_NEAR(s.group(c, g).actualPercent, expected, 5.0) << c << "/" << g;
        }
    }
    for (size_t i = 0; i < s.drawStatus.size(); ++i) {
        const DrawStatusCounts& n = s.drawStatus[i];
        int withGroup = 0;
        for (int g : s.drawGroups[i]) withGroup += g >= 0;
        ASSERT_EQ(n.cold + n.neutral + n.overdue + n.longOverdue, withGroup);
    }
    // The draws report shows each draw's Odd - Even and Low - High labels, sum and width.
    const StatsReport& draws = ws.statsReports()[StatsView::DrawsStats];
    ASSERT_EQ(static_cast<int>(draws.lines.size()), ws.drawCount());
    const DrawRecord& newest = ws.drawList().front();
    const LineGroups g = classify(newest);
    const std::string& line = draws.lines.front();
    EXPECT_EQ(line.substr(0, 13), strprintf(" %s  ", newest.date));
    EXPECT_NE(
        line.find(ws.catalogue().groupLabel(0, g[0]) + "  " + ws.catalogue().groupLabel(1, g[1])),
        std::string::npos);
    // The group report has a section per category with labels, without Outer - Inner.
    const StatsReport& groups = ws.statsReports()[StatsView::GroupStats];
    EXPECT_EQ(std::count(groups.lines.begin(), groups.lines.end(), "*Odd - Even"), 1);
    EXPECT_EQ(std::count(groups.lines.begin(), groups.lines.end(), "*Outer - Inner"), 0);
    EXPECT_EQ(std::count(groups.lines.begin(), groups.lines.end(), "*5th to 6th"), 1);
    // Label, lines and percent at their places; the Every column is at least 7
    // wide, wider on this long history when an Every fills it.
    const std::string head = strprintf(" %-11s %10s %6s ", ws.catalogue().groupLabel(0, 0).c_str(),
                                       ws.catalogue().groupSizeText(0, 0).c_str(),
                                       ws.catalogue().groupPercentText(0, 0).c_str());
    const std::string& row = groups.lines[3];
    ASSERT_EQ(row.substr(0, head.size()), head);
    const size_t everyAt = row.find_first_not_of(' ', head.size());
    EXPECT_EQ(row.substr(everyAt, row.find(' ', everyAt) - everyAt),
              ws.catalogue().groupEveryText(0, 0).substr(
                  ws.catalogue().groupEveryText(0, 0).find_first_not_of(' ')));
    EXPECT_GE(row.find(' ', everyAt) - head.size(), 7U);
}

}  // namespace
}  // namespace sorvanta
