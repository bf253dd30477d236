#include "core/stats/winning_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/base/numbered_strings.h"
#include "core/stats/winning_sets.h"
#include "draw_fixtures.h"
#include "support/real_data.h"
#include "support/winning_sets_reference.h"

namespace sorvanta {
namespace {

using fixtures::draw;
using fixtures::history;

ChartRequest request(ChartKind kind, int range, int ball = 0) {
    ChartRequest r;
    r.kind = kind;
    r.range = range;
    r.ballPosition = ball;
    r.highestNumber = 59;
    r.ballsDrawn = 6;
    r.thresholds = {59 / 18, 2 * 59 / 18, 4 * 59 / 18};
    return r;
}

// Every bar of the numbers chart (all balls and each ball position), and the
// 28 pairs and triads, against a direct count over a real history.
TEST(WinningChart, FiguresMatchADirectCountOverARealHistory) {
    const auto uk = testing::realLottery("uk659");
    if (!uk) GTEST_SKIP() << "real draw histories not available";
    const DrawList& draws = uk->draws;
    const int total = static_cast<int>(draws.size());
    for (int range : {1, 10, 150, total}) {
        SCOPED_TRACE(range);
        for (int ball = 0; ball <= 6; ++ball) {
            const ChartFigures f = computeChart(draws, request(ChartKind::Numbers, range, ball));
            ASSERT_EQ(f.bars.size(), 59u);
            for (int n = 1; n <= 59; ++n) {
                int count = 0, last = 0;
                for (int pos = 1; pos <= total; ++pos) {
                    const DrawRecord& d = draws[static_cast<size_t>(pos - 1)];
                    bool has = false;
                    for (int i = 0; i < 6; ++i)
                        has = has || (d.numbers[i] == n && (ball == 0 || i == ball - 1));
                    if (!has) continue;
                    if (pos <= range) ++count;
                    if (last == 0) last = pos;
                }
                const ChartBar& bar = f.bars[static_cast<size_t>(n - 1)];
                EXPECT_EQ(bar.count, count) << n << " ball " << ball;
                EXPECT_EQ(bar.recent[0], last) << n << " ball " << ball;
                EXPECT_EQ(bar.recency, recencyClass(last, f.request.thresholds));
            }
        }
        for (ChartKind kind : {ChartKind::Pairs, ChartKind::Triads}) {
            const int width = kind == ChartKind::Pairs ? 2 : 3;
            const ChartFigures f = computeChart(draws, request(kind, range));
            ASSERT_LE(f.bars.size(), 28u);
            ASSERT_FALSE(f.bars.empty());
            // Direct counts of every pair (triad) of the range.
            std::map<std::array<int, 3>, int> counts;
            for (int pos = 1; pos <= range; ++pos) {
                const DrawRecord& d = draws[static_cast<size_t>(pos - 1)];
                for (int a = 0; a < 6; ++a)
                    for (int b = a + 1; b < 6; ++b) {
                        if (width == 2) {
                            ++counts[{d.numbers[a], d.numbers[b], 0}];
                            continue;
                        }
                        for (int c = b + 1; c < 6; ++c)
                            ++counts[{d.numbers[a], d.numbers[b], d.numbers[c]}];
                    }
            }
            int highest = 0;
            for (const auto& [k, v] : counts) highest = std::max(highest, v);
            EXPECT_EQ(f.bars.front().count, highest);
            EXPECT_EQ(f.maxCount, highest);
            for (size_t i = 0; i < f.bars.size(); ++i) {
                const ChartBar& bar = f.bars[i];
                EXPECT_EQ(bar.width(), width);
                EXPECT_EQ(bar.count, counts[bar.numbers]);
                if (i > 0) {
                    EXPECT_LE(bar.count, f.bars[i - 1].count);
                }
            }
            // No pair (triad) left out counts more than the last one shown.
            if (f.bars.size() == 28u) {
                int above = 0;
                for (const auto& [k, v] : counts) above += v > f.bars.back().count;
                EXPECT_LE(above, 28);
            }
        }
    }
}

TEST(WinningChart, ClassesLegendAndZoomRule) {
    const std::array<int, 3> t{2, 5, 10};  // 6/49
    EXPECT_EQ(recencyClass(0, t), RecencyClass::NotDrawn);
    EXPECT_EQ(recencyClass(1, t), RecencyClass::LastDraw);
    EXPECT_EQ(recencyClass(2, t), RecencyClass::Recent);
    EXPECT_EQ(recencyClass(3, t), RecencyClass::Middle);
    EXPECT_EQ(recencyClass(10, t), RecencyClass::Older);
    EXPECT_EQ(recencyClass(11, t), RecencyClass::LongAgo);
    EXPECT_EQ(legendText(RecencyClass::Recent, t), "Previous draw.");
    EXPECT_EQ(legendText(RecencyClass::Recent, {3, 6, 13}), "Last 2 to 3 draws.");
    EXPECT_EQ(legendText(RecencyClass::Middle, t), "Last 3 to 5 draws.");
    EXPECT_EQ(legendText(RecencyClass::LongAgo, t), "Over 11 draws ago.");
    // The legend shows each class by its front colour: no two classes share one.
    const RecencyClass classes[] = {RecencyClass::LastDraw, RecencyClass::Recent,
                                    RecencyClass::Middle,   RecencyClass::Older,
                                    RecencyClass::LongAgo,  RecencyClass::NotDrawn};
    for (const RecencyClass a : classes)
        for (const RecencyClass b : classes)
            if (a != b) {
                EXPECT_NE(classColours(a)[0], classColours(b)[0]);
            }

    // A range of one draw: the drawn numbers are last-draw bars, every other
    // number of this history was never drawn; counts 0 and 1 leave zoom off.
    const DrawList draws = history({draw({1, 2, 3, 4, 5, 6}), draw({1, 2, 3, 4, 5, 7})});
    ChartRequest r = request(ChartKind::Numbers, 1);
    r.highestNumber = 10;
    r.thresholds = {1, 1, 2};
    const ChartFigures f = computeChart(draws, r);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(f.bars[static_cast<size_t>(n - 1)].recency, RecencyClass::LastDraw);
    EXPECT_EQ(legendClass(f.bars[6], 1), RecencyClass::NotDrawn);  // 7: drawn beyond the range
    EXPECT_FALSE(f.zoomAllowed);
    EXPECT_DOUBLE_EQ(f.expected.at(0), 0.6);
    EXPECT_EQ(chartCaption(ChartKind::Numbers, true, 1, 2),
              "Winning Numbers [Zoom] - Last 1 from 2 Draws");
    EXPECT_EQ(barText(f, f.bars[7], 0.6),
              "Number 8 times. Expected 0.6 times : has not been drawn.");
    EXPECT_EQ(barText(f, f.bars[0], 0.6),
              "Number 1 : drawn 1 times. Expected 0.6 times. Draw history (all draws) 1 2.");
    EXPECT_EQ(rangeItems(3),
              (std::vector<std::string>{"Last Draw", "Last   2 Draws", "All 3 Draws"}));

    // Zoom needs a lowest count of at least 2 below the highest.
    r.range = 2;
    r.highestNumber = 5;
    EXPECT_TRUE(computeChart(history({draw({1, 2, 3, 4, 5, 0}), draw({1, 2, 3, 4, 5, 0}),
                                      draw({1, 2, 3, 4, 5, 0})}),
                             r)
                    .zoomAllowed == false);  // all counts equal
}

TEST(WinningChart, PrintedPageSizes) {
    struct Case {
        double w, h;
        const char* starts;  // "" = fits
    };
    for (const Case& c :
         {Case{287, 200, ""}, Case{200, 287, ""}, Case{276, 181, ""},
          Case{250, 200, "The paper size selected for the printer is too small\nto"},
          Case{180, 250, "The paper size selected for the printer\nis too small"},
          Case{260, 170, "The paper size selected for the printer\nis too small"}}) {
        SCOPED_TRACE(c.w * 1000 + c.h);
        const auto problem = chartPaperProblem(c.w, c.h);
        EXPECT_EQ(problem.value_or("").substr(0, std::string(c.starts).size()), c.starts);
        EXPECT_EQ(problem.has_value(), std::string(c.starts).size() > 0);
    }
    EXPECT_TRUE(chartLargeLayout(287, 200));
    EXPECT_FALSE(chartLargeLayout(200, 287));
    EXPECT_EQ(chartDocumentName(ChartKind::Triads), "Winning Number Triads");
}

TEST(WinningChart, PositionProbabilitiesSumToOne) {
    for (int i = 0; i < 6; ++i) {
        double sum = 0;
        for (int n = 1; n <= 49; ++n) sum += positionProbability(49, 6, i, n);
        EXPECT_NEAR(sum, 1.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(positionProbability(49, 6, 0, 45), 0.0);  // the smallest can't be 45
}

// A crafted history: the same five numbers come up again and again with one
// other number; the search proposes them (with what grows out of them).
TEST(WinningSets, CraftedHistoryGivesTheKnownSets) {
    DrawList d;
    for (int i = 0; i < 8; ++i) d.push_back(draw({1, 2, 3, 4, 5, 10 + i}));
    for (int i = 0; i < 4; ++i) d.push_back(draw({20 + i, 30 + i, 40 + i, 41 + i, 42 + i, 49 - i}));
    d = history(d);
    WinningSetsRequest r{49, 6, static_cast<int>(d.size()), 5, 6};
    const std::vector<NumberSetCandidate> sets = findWinningSets(d, r);
    ASSERT_FALSE(sets.empty());
    // The smallest set: 1..5 with the extras of the draws it grew from; every
    // one of the eight draws holding 1..5 is covered.
    const NumberSetCandidate& first = sets.front();
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(first.members[static_cast<size_t>(n)]);
    EXPECT_GE(first.jackpotsCovered, 8);
    EXPECT_EQ(first.coveredDraws, (std::array<int, 5>{1, 2, 3, 4, 5}));
    for (size_t i = 1; i < sets.size(); ++i) {
        EXPECT_LE(sets[i - 1].size, sets[i].size);
        EXPECT_NE(sets[i - 1].members, sets[i].members);
    }
    EXPECT_EQ(winningSetRow(first).substr(0, 8),
              strprintf("\t%3d\t%3d", first.size, first.jackpotsCovered));
    EXPECT_EQ(sets, testing::referenceWinningSets(d, r));

    // A set covers draws only while its count lies within the limits: with
    // "no more than" 4 none of the draws above (which hold 6 members) is covered.
    r.noMoreThan = 4;
    r.atLeast = 4;
    for (const NumberSetCandidate& s : findWinningSets(d, r))
        for (int p : s.coveredDraws) EXPECT_TRUE(p == 0 || p > 8);
}

TEST(WinningSets, RowsWriteEmptySlotsAsDashes) {
    NumberSetCandidate c;
    c.size = 12;
    c.jackpotsCovered = 3;
    c.coveredDraws = {2, 7, 9, 0, 0};
    EXPECT_EQ(winningSetRow(c), "\t 12\t  3\t  2\t  7\t  9\t  -\t  -");
    EXPECT_EQ(winningSetsCaption(40), "Winning Number Sets (Last 40 Draws)");
}

// The engine against the plain reference on random histories of several
// shapes, limits and ranges (the step-by-step search stops when asked).
TEST(WinningSets, EqualsThePlainReference) {
    struct Case {
        int n, k, range, lo, hi;
    };
    // The ranges of 130 and more span several words of draws, and their
    // coverage is wide enough for the search to stop growing from pairs once
    // every size has its ten sets (limits 1..6 and 2..6).
    for (const Case c : {Case{30, 5, 40, 1, 5}, Case{49, 6, 60, 2, 6}, Case{59, 6, 80, 1, 3},
                         Case{49, 6, 30, 0, 6}, Case{49, 6, 130, 0, 4}, Case{59, 6, 160, 1, 6},
                         Case{59, 6, 180, 2, 6}}) {
        SCOPED_TRACE(c.n * 1000 + c.range);
        const DrawList d = fixtures::randomHistory(static_cast<unsigned>(c.n + c.range),
                                                   std::max(100, c.range), c.n, c.k);
        const WinningSetsRequest r{c.n, c.k, c.range, c.lo, c.hi};
        WinningSetsSearch search(d, r);
        EXPECT_EQ(search.maxSize(), std::min(c.n - 1, 36));
        int steps = 0;
        while (search.step()) ++steps;
        EXPECT_EQ(search.drawsHandled(), c.range);
        EXPECT_EQ(search.sets(), testing::referenceWinningSets(d, r));
    }
}

}  // namespace
}  // namespace sorvanta
