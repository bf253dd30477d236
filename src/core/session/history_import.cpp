#include "core/session/history_import.h"

namespace sorvanta {

HistoryImportResult importHistoryText(Workspace& ws, const std::string& path,
                                      const CalendarDate& today, const std::string& fileLabel) {
    return importHistoryText(HistoryImportTarget{ws.fs(), ws.prompt(), ws.lottery, ws.dateOrder, ws.drawList},
                             path, today, fileLabel);
}

}  // namespace sorvanta
