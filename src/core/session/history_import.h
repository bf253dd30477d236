#pragma once

#include <string>

#include "core/history/history_text.h"
#include "core/session/workspace.h"

namespace sorvanta {

// Import History Data into the workspace's current lottery (see the
// HistoryImportTarget form), with the background counter held while it runs;
// after a successful import the draws in use and the analyses follow the new
// history (afterHistoryChange).
HistoryImportResult importHistoryText(Workspace& ws, const std::string& path,
                                      const CalendarDate& today, const std::string& fileLabel = {});

}  // namespace sorvanta
