#include "core/stats/recompute.h"

#include "core/app/workspace.h"

namespace sorvanta {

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
    computeStatistics(ws.statistics, in, &ws.prompt());
    buildAllReports(ws.statistics, ws.drawList, ws.lottery.multipleDailyDraws != 0, ws.statsReports,
                    &ws.prompt());
    if (ws.analysesChanged) ws.analysesChanged();
}

}  // namespace sorvanta
