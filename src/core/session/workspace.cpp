#include "core/session/workspace.h"

#include <algorithm>

#include "core/session/internal/workspace_access.h"

namespace sorvanta {

void Workspace::addObserver(WorkspaceObserver* observer) {
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void Workspace::removeObserver(WorkspaceObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Workspace::setInitialDateOrder(int dateOrder) {
    if (s_.drawList.empty()) s_.dateOrder = dateOrder == 2 ? 2 : 1;
}

bool WorkspaceAccess::pauseLineCounter(Workspace& ws, bool withLastDraw) {
    bool paused = false;
    // A copy: an observer may remove itself while it is told.
    const std::vector<WorkspaceObserver*> observers = ws.observers_;
    for (WorkspaceObserver* o : observers) paused = o->pauseLineCounter(withLastDraw) || paused;
    return paused;
}

void WorkspaceAccess::resumeLineCounter(Workspace& ws) {
    const std::vector<WorkspaceObserver*> observers = ws.observers_;
    for (WorkspaceObserver* o : observers) o->resumeLineCounter();
}

void WorkspaceAccess::announceAnalysesChanged(Workspace& ws) {
    const std::vector<WorkspaceObserver*> observers = ws.observers_;
    for (WorkspaceObserver* o : observers) o->analysesChanged();
}

void WorkspaceAccess::beginChange(Workspace& ws, const WorkspaceChanges& changes) {
    ++ws.changeDepth_;
    ws.pending_ |= changes;
}

void WorkspaceAccess::endChange(Workspace& ws) {
    if (--ws.changeDepth_ > 0) return;
    const WorkspaceChanges changes = ws.pending_;
    ws.pending_ = {};
    if (!changes.any()) return;
    const std::vector<WorkspaceObserver*> observers = ws.observers_;
    for (WorkspaceObserver* o : observers) {
        o->workspaceChanged(changes);
        if (changes.lines) o->linesChanged();
    }
}

}  // namespace sorvanta
