#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "core/base/problem.h"
#include "core/results/results_import.h"
#include "core/session/workspace.h"

namespace sorvanta {

// Import Results File into the workspace's current lottery: the plan reads the
// file against the current history (nothing changes; it may run on a task, the
// workspace's history must not change meanwhile), the import merges the plan in
// one step and the draws in use and the analyses follow (afterHistoryChange).
ResultsPlan planResultsFile(Workspace& ws, const ResultsImportRequest& request,
                            const CalendarDate& today, const Progress& progress = {});
ResultsImportResult importResultsPlan(Workspace& ws, const ResultsPlan& plan,
                                      HistoryMerge::Duplicates duplicates);

// Export Results File: the current history as a plain CSV (resultsCsvText) at
// `path`; the common file-error report when the file could not be written.
Expected<void> exportResultsFile(Workspace& ws, const std::string& path);

}  // namespace sorvanta
