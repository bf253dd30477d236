#include "core/session/recompute.h"

#include <algorithm>

#include "core/filters/catalogue.h"
#include "core/session/internal/workspace_access.h"
#include "core/session/workspace.h"

namespace sorvanta {

GroupCatalogueTexts groupCatalogueTexts(const Catalogue& catalogue) {
    GroupCatalogueTexts t;
    t.outerInnerAvailable = catalogue.outerInnerAvailable();
    for (int c = 0; c < kStatsCategories; ++c) {
        const auto uc = static_cast<size_t>(c);
        t.categoryNames[uc] = std::string(catalogue.categoryName(c));
        for (int g = 0; g < kStatsGroups; ++g) {
            GroupExpectation& e = t.groups[uc][static_cast<size_t>(g)];
            e.label = catalogue.groupLabel(c, g);
            e.expectedLines = catalogue.groupSizeText(c, g);
            e.expectedPercent = catalogue.groupPercentText(c, g);
            e.expectedEvery = catalogue.groupEveryText(c, g);
        }
    }
    return t;
}

DrawClassifier drawClassifier(const Catalogue& catalogue) {
    return [&catalogue](const DrawRecord& d, DrawGroups& groups) {
        const int k = catalogue.balls() == 5 ? 5 : 6;
        std::uint8_t x[6] = {0, 0, 0, 0, 0, 0};
        for (int i = 0; i < k; ++i) {
            if (d.numbers[i] < 1 || d.numbers[i] > catalogue.highest()) return;
            x[i] = static_cast<std::uint8_t>(d.numbers[i]);
        }
        const LineGroups g = catalogue.classifier().classify(x);
        std::copy(g.begin(), g.end(), groups.begin());
    };
}

int clampedStatsRange(int statsRange, int drawCount) {
    return statsRange <= 0 || statsRange > drawCount ? drawCount : statsRange;
}

void recomputeStatistics(Workspace& ws) {
    st(ws).statsRange = clampedStatsRange(st(ws).statsRange, ws.drawCount());
    StatsInputs in;
    in.draws = &st(ws).drawList;
    in.highestNumber = st(ws).lottery.highestNumber;
    in.ballsDrawn = st(ws).lottery.ballsDrawn;
    in.bonusBallsDrawn = st(ws).lottery.bonusBallsDrawn;
    in.bonusSetSize = st(ws).lottery.bonusSetSize;
    in.statsRange = st(ws).statsRange;
    in.overduePercent = st(ws).lottery.overduePercent();
    GroupCatalogueTexts texts;
    if (st(ws).catalogue.valid()) {
        texts = groupCatalogueTexts(st(ws).catalogue);
        in.catalogue = &texts;
        in.classify = drawClassifier(st(ws).catalogue);
    }
    computeStatistics(st(ws).statistics, in, &ws.prompt());
    buildAllReports(st(ws).statistics, st(ws).drawList, st(ws).lottery.multipleDailyDraws != 0,
                    st(ws).statsReports, &ws.prompt());
    WorkspaceAccess::announceAnalysesChanged(ws);
}

StatsReport statsReportOfDrawsInUse(const Workspace& ws, StatsView view, bool sortByIntervals,
                                    DrawStatistics& stats, UserPrompt* prompt) {
    const LotteryDefinition& lottery = ws.lottery();
    StatsInputs in;
    in.draws = &ws.drawList();
    in.highestNumber = lottery.highestNumber;
    in.ballsDrawn = lottery.ballsDrawn;
    in.bonusBallsDrawn = lottery.bonusBallsDrawn;
    in.bonusSetSize = lottery.bonusSetSize;
    in.statsRange = clampedStatsRange(ws.statsRange(), ws.drawCount());
    in.overduePercent = lottery.overduePercent();
    in.parts = statsPartsOf(view);
    GroupCatalogueTexts texts;
    if ((in.parts & (kPartGroups | kPartDrawStatus)) != 0 && ws.catalogue().valid()) {
        texts = groupCatalogueTexts(ws.catalogue());
        in.catalogue = &texts;
        in.classify = drawClassifier(ws.catalogue());
    }
    computeStatistics(stats, in, prompt);
    StatsReport report;
    buildReport(view, stats, ws.drawList(), lottery.multipleDailyDraws != 0, sortByIntervals,
                report, prompt);
    return report;
}

void setReportOrder(Workspace& ws, bool sortByIntervals) {
    WorkspaceState& s = st(ws);
    if (s.statsReports.sortByIntervals == sortByIntervals) return;
    toggleSortOrder(s.statistics, s.statsReports, &ws.prompt());
    WorkspaceAccess::announceAnalysesChanged(ws);
}

}  // namespace sorvanta
