#include "core/session/line_editing.h"

#include <algorithm>

#include "core/engine/number_filters.h"
#include "core/session/internal/workspace_access.h"

namespace sorvanta {

bool finishLineEditor(Workspace& ws, const LineEditorList& editor) {
    const LinesChange announce(ws);
    WorkspaceState& s = st(ws);
    if (editor.tooLarge() && editor.lines().empty() && !editor.modified()) return true;
    s.filterSet.lines.clear();
    const std::vector<Line>& lines = editor.lines();
    const bool ok = s.filterSet.lines.append(lines.data(), lines.size(), &ws.prompt());
    if (s.filterSet.lines.empty()) {
        s.currentLineSetTitle.clear();
    } else if (s.currentLineSetTitle.empty() || editor.historyLoaded()) {
        s.currentLineSetTitle = "Untitled";
    }
    s.lineCount = s.filterSet.lines.count();
    if (editor.modified()) {
        s.reductionState = 0;
        s.secondSet.lines.clear();
    }
    return ok;
}

void lineEditorClosed(Workspace& ws) {
    const LinesChange announce(ws);
    if (st(ws).filterSet.lines.empty()) st(ws).currentLineSetTitle.clear();
}

bool giveChosenBonusNumbers(const Workspace& ws, LineList& lines) {
    const LotteryDefinition& lottery = ws.lottery();
    if (!lottery.separateBonusSet || lottery.bonusBallsDrawn < 1) return false;
    return assignBonusNumbers(lines, ws.filterSet(), lottery.bonusBallsDrawn) ==
           BonusAssignment::Assigned;
}

Expected<bool> saveLinesAsLineSet(Workspace& ws, const LineList& lines, bool wholeList,
                                  const SaveLineSetDialog& dialog) {
    WorkspaceState& s = st(ws);
    // A part of the list is always a new set: it cannot update the section of
    // the current lines, and the current lines keep their title.
    std::string title = wholeList ? s.currentLineSetTitle : std::string();
    LineSetContext ctx{ws.fs(), ws.prompt(), s.lottery, s.lineSetFileName, title};
    Expected<bool> saved = saveLineSet(ctx, lines, dialog);
    if (saved && *saved && wholeList) s.currentLineSetTitle = title;
    return saved;
}

BuildMode lineStatsMode(const Workspace& ws) {
    return hasFilters(ws.filterSet()) ? BuildMode::StatsFiltered : BuildMode::StatsAll;
}

}  // namespace sorvanta
