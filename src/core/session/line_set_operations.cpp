#include "core/session/line_set_operations.h"

#include "core/session/internal/workspace_access.h"

namespace sorvanta {
namespace {

LineSetContext lineSetContext(Workspace& ws) {
    WorkspaceState& s = st(ws);
    return LineSetContext{ws.fs(), ws.prompt(), s.lottery, s.lineSetFileName,
                          s.currentLineSetTitle};
}

}  // namespace

LoadLineSetResult loadCurrentLines(Workspace& ws) {
    WorkspaceState& s = st(ws);
    LineSetContext ctx = lineSetContext(ws);
    const LoadLineSetResult r = loadLineSet(ctx, s.filterSet.lines, s.secondSet.lines);
    if (r.replaced) s.reductionState = 0;
    if (r.loaded) s.lineCount = r.lineCount;
    return r;
}

bool saveCurrentLines(Workspace& ws, const SaveLineSetDialog& dialog) {
    LineSetContext ctx = lineSetContext(ws);
    return saveLineSet(ctx, st(ws).filterSet.lines, dialog);
}

bool deleteSavedLineSet(Workspace& ws) {
    LineSetContext ctx = lineSetContext(ws);
    return deleteLineSet(ctx);
}

}  // namespace sorvanta
