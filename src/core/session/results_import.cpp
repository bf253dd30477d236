#include "core/session/results_import.h"

#include "core/base/file_error.h"
#include "core/session/draws_in_use.h"
#include "core/session/internal/workspace_access.h"

namespace sorvanta {

ResultsPlan planResultsFile(Workspace& ws, const ResultsImportRequest& request,
                            const CalendarDate& today, const Progress& progress) {
    return planResultsImport(ws.fs(), request, ws.lottery(), ws.dateOrder(), ws.drawList(), today,
                             progress);
}

ResultsImportResult importResultsPlan(Workspace& ws, const ResultsPlan& plan,
                                      HistoryMerge::Duplicates duplicates) {
    // The draws change only at the end; the background counter is held meanwhile.
    WorkspaceState& s = st(ws);
    const int drawCountBefore = ws.drawCount();
    LineCounterPause pause(ws, true);
    ResultsImportResult result = commitResultsImport(
        HistoryImportTarget{ws.fs(), ws.prompt(), s.lottery, s.dateOrder, s.drawList}, plan,
        duplicates);
    if (result.outcome == ResultsImportResult::Outcome::Imported)
        afterHistoryChange(ws, drawCountBefore);
    return result;
}

Expected<void> exportResultsFile(Workspace& ws, const std::string& path) {
    FileError error;
    if (writeWholeFile(ws.fs(), path, resultsCsvText(ws.lottery(), ws.drawList(), ws.dateOrder()),
                       &error))
        return {};
    if (error.fileName.empty()) error.fileName = path;
    return fileProblem(error);
}

}  // namespace sorvanta
