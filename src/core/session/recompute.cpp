#include "core/session/recompute.h"

#include <algorithm>

#include "core/session/workspace.h"
#include "core/filters/catalogue.h"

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
    ws.statsRange = clampedStatsRange(ws.statsRange, ws.drawCount());
    StatsInputs in;
    in.draws = &ws.drawList;
    in.highestNumber = ws.lottery.highestNumber;
    in.ballsDrawn = ws.lottery.ballsDrawn;
    in.bonusBallsDrawn = ws.lottery.bonusBallsDrawn;
    in.bonusSetSize = ws.lottery.bonusSetSize;
    in.statsRange = ws.statsRange;
    in.overduePercent = ws.lottery.overduePercent();
    GroupCatalogueTexts texts;
    if (ws.catalogue.valid()) {
        texts = groupCatalogueTexts(ws.catalogue);
        in.catalogue = &texts;
        in.classify = drawClassifier(ws.catalogue);
    }
    computeStatistics(ws.statistics, in, &ws.prompt());
    buildAllReports(ws.statistics, ws.drawList, ws.lottery.multipleDailyDraws != 0, ws.statsReports,
                    &ws.prompt());
    if (ws.analysesChanged) ws.analysesChanged();
}

}  // namespace sorvanta
