#include "core/session/history_import.h"

#include "core/session/draws_in_use.h"
#include "core/session/internal/workspace_access.h"

namespace sorvanta {

HistoryImportResult importHistoryText(Workspace& ws, const std::string& path,
                                      const CalendarDate& today, const std::string& fileLabel) {
    // The draws change only at the end of a successful import; the background
    // counter is held meanwhile when it reads them.
    WorkspaceState& s = st(ws);
    const int drawCountBefore = ws.drawCount();
    LineCounterPause pause(ws, true);
    HistoryImportResult result = importHistoryText(
        HistoryImportTarget{ws.fs(), ws.prompt(), s.lottery, s.dateOrder, s.drawList}, path, today,
        fileLabel);
    if (result.outcome == HistoryImportResult::Outcome::Imported)
        afterHistoryChange(ws, drawCountBefore);
    return result;
}

}  // namespace sorvanta
