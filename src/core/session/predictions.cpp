#include "core/session/predictions.h"

#include <algorithm>

#include "core/session/draws_in_use.h"
#include "core/session/filter_commands.h"
#include "core/session/filter_editing.h"
#include "core/session/internal/workspace_access.h"
#include "core/session/recompute.h"
#include "core/session/workspace.h"

namespace sorvanta {

WorkspaceHistory::WorkspaceHistory(const Workspace& ws)
    : groups_(classifyHistory(ws.catalogue(), ws.drawList())), history_{ws.drawList(), groups_} {}

std::vector<WinningFilterSet> findWinningFilters(const Workspace& ws, const Progress& progress) {
    const WorkspaceHistory h(ws);
    return searchWinningFilters(h.history(), ws.winningFilterDraws(),
                                WinningFilterTolerance::of(ws.filterSet()), progress);
}

bool setWinningFilterDraws(Workspace& ws, int basis) {
    const int most = std::min(ws.drawCount(), kMaxWinningFilterDraws);
    if (most < kMinWinningFilterDraws) return false;
    basis = std::clamp(basis, kMinWinningFilterDraws, most);
    if (basis == st(ws).winningFilterDraws) return false;
    st(ws).winningFilterDraws = basis;
    st(ws).lottery.winningFilterDraws = basis;
    return true;
}

bool setOverduePercent(Workspace& ws, int percent) {
    percent = std::clamp(percent, -50, 100);
    if (st(ws).lottery.overduePercent() == percent) return false;
    st(ws).lottery.overduePercent() = percent;
    recomputeStatistics(ws);
    return true;
}

bool loadStatusFilters(Workspace& ws, FilterSetCommands& commands, PassKind kind, int* selected) {
    if (!commands.replaceOrAdd(true)) return false;
    const WorkspaceHistory h(ws);
    FilterChoice choice = ws.filterSet().choice();
    const int n = selectStatusGroups(
        choice, statusGroups(ws.catalogue(), h.history(), ws.lottery().overduePercent(), kind));
    if (selected) *selected = n;
    replaceFilterChoice(ws, choice, "Untitled", true);
    return true;
}

void applyPassChoice(Workspace& ws, const PassChoice& choice) {
    const FilterSet& set = ws.filterSet();
    applyBuildOptionsToCurrentSet(ws, BuildOptions{set.setFailMax, set.setFailMin,
                                                   choice.failTolerance, choice.passCountAllowed});
}

bool beginOneClick(Workspace& ws, FilterSetCommands& commands) {
    (void)ws;
    return commands.confirmDiscard(true);
}

void finishOneClick(Workspace& ws, FilterSetCommands& commands, LineList full, LineList reduced,
                    int correct) {
    const LinesChange announce(ws);
    commands.removeCurrentFilters();
    WorkspaceState& s = st(ws);
    full.sort();
    reduced.sort();
    s.secondSet.lines = std::move(full);
    s.filterSet.lines = std::move(reduced);
    s.lineCount = s.filterSet.lines.count();
    s.reductionState = correct;
    s.currentLineSetTitle = "Untitled";
}

}  // namespace sorvanta
