#pragma once

#include <functional>
#include <vector>

#include "core/session/internal/workspace_access.h"
#include "core/session/workspace.h"

namespace sorvanta::testing {

// Fixtures set up a workspace's state directly, the way the session's
// operations do; the code under test then reads or changes it.
inline WorkspaceState& state(Workspace& ws) {
    return WorkspaceAccess::state(ws);
}

// An observer whose answers the test gives; it adds itself to the workspace
// and removes itself when it goes.
class ScriptedObserver : public WorkspaceObserver {
public:
    explicit ScriptedObserver(Workspace& ws) : ws_(ws) { ws_.addObserver(this); }
    ~ScriptedObserver() override { ws_.removeObserver(this); }
    ScriptedObserver(const ScriptedObserver&) = delete;
    ScriptedObserver& operator=(const ScriptedObserver&) = delete;

    std::function<bool(bool withLastDraw)> onPause;
    std::function<void()> onResume;
    std::function<void()> onAnalysesChanged;
    // What each announced change touched, in order, and the linesChanged calls.
    std::vector<WorkspaceChanges> changes;
    int linesChangedCount = 0;

    bool pauseLineCounter(bool withLastDraw) override { return onPause && onPause(withLastDraw); }
    void resumeLineCounter() override {
        if (onResume) onResume();
    }
    void analysesChanged() override {
        if (onAnalysesChanged) onAnalysesChanged();
    }
    void workspaceChanged(const WorkspaceChanges& c) override { changes.push_back(c); }
    void linesChanged() override { ++linesChangedCount; }

private:
    Workspace& ws_;
};

}  // namespace sorvanta::testing
