#pragma once

#include "core/session/workspace.h"

namespace sorvanta {

// The session's own access to a workspace: its state to change, and the
// announcements to its observers. Only files of src/core/session include this
// header (tools/check-layers refuses it elsewhere in src); windows and commands
// change a workspace through the session's operations.
class WorkspaceAccess {
public:
    static WorkspaceState& state(Workspace& ws) { return ws.s_; }
    static const WorkspaceState& state(const Workspace& ws) { return ws.s_; }

    // Asks every observer to pause its line counter; true when any did.
    static bool pauseLineCounter(Workspace& ws, bool withLastDraw);
    static void resumeLineCounter(Workspace& ws);
    static void announceAnalysesChanged(Workspace& ws);
    static void announceLinesChanged(Workspace& ws);
};

// Short form for the operations' bodies.
inline WorkspaceState& st(Workspace& ws) {
    return WorkspaceAccess::state(ws);
}
inline const WorkspaceState& st(const Workspace& ws) {
    return WorkspaceAccess::state(ws);
}

// Pauses the line counter for a change of the draws in use and resumes it when
// it goes out of scope, when it was paused.
class LineCounterPause {
public:
    LineCounterPause(Workspace& ws, bool withLastDraw)
        : ws_(ws), paused_(WorkspaceAccess::pauseLineCounter(ws, withLastDraw)) {}
    ~LineCounterPause() {
        if (paused_) WorkspaceAccess::resumeLineCounter(ws_);
    }
    LineCounterPause(const LineCounterPause&) = delete;
    LineCounterPause& operator=(const LineCounterPause&) = delete;
    bool paused() const { return paused_; }

private:
    Workspace& ws_;
    bool paused_;
};

// Announces linesChanged when it goes out of scope: an operation that may
// change the current lines or the second set opens one first, so that every
// way out of it tells the observers once its state is settled.
class LinesChange {
public:
    explicit LinesChange(Workspace& ws) : ws_(ws) {}
    ~LinesChange() { WorkspaceAccess::announceLinesChanged(ws_); }
    LinesChange(const LinesChange&) = delete;
    LinesChange& operator=(const LinesChange&) = delete;

private:
    Workspace& ws_;
};

}  // namespace sorvanta
