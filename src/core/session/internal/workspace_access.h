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
    // An operation that changes the workspace begins and ends; the outermost
    // end tells the observers what the operations changed (workspaceChanged,
    // then linesChanged when the lines changed).
    static void beginChange(Workspace& ws, const WorkspaceChanges& changes);
    static void endChange(Workspace& ws);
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

// Announces what an operation changes when it goes out of scope: an operation
// opens one first, so that every way out of it tells the observers once its
// state is settled. Operations run inside another are announced with it.
class WorkspaceChange {
public:
    WorkspaceChange(Workspace& ws, const WorkspaceChanges& changes) : ws_(ws) {
        WorkspaceAccess::beginChange(ws, changes);
    }
    ~WorkspaceChange() { WorkspaceAccess::endChange(ws_); }
    WorkspaceChange(const WorkspaceChange&) = delete;
    WorkspaceChange& operator=(const WorkspaceChange&) = delete;

private:
    Workspace& ws_;
};

// An operation that may change the current lines or the second set.
class LinesChange : public WorkspaceChange {
public:
    explicit LinesChange(Workspace& ws) : WorkspaceChange(ws, {.lines = true}) {}
};

}  // namespace sorvanta
