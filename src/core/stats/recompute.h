#pragma once

namespace sorvanta {

class Workspace;

// The number of draws in use for a history of `drawCount` draws: a value of 0 or
// above the total becomes the total (0 for an empty history).
int clampedStatsRange(int statsRange, int drawCount);

// Recomputes the statistics of the draws in use (ws.statsRange, clamped) from
// scratch and rebuilds the five reports, keeping the chosen report order; then
// tells the observers (ws.analysesChanged).
void recomputeStatistics(Workspace& ws);

}  // namespace sorvanta
