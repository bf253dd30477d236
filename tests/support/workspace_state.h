#pragma once

#include <functional>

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

    bool pauseLineCounter(bool withLastDraw) override { return onPause && onPause(withLastDraw); }
    void resumeLineCounter() override {
        if (onResume) onResume();
    }
    void analysesChanged() override {
        if (onAnalysesChanged) onAnalysesChanged();
    }

private:
    Workspace& ws_;
};

}  // namespace sorvanta::testing
