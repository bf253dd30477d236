#pragma once

namespace sorvanta::gui {

class CommandContext;

// Export History Data: the draws written to a text file chosen with the save
// question (nothing without a lottery or draws).
void exportHistory(CommandContext& c);

// Import History Data: after Selected Draws mode is left and the format is
// explained (OK to go on), the draws of a chosen text file are merged into the
// history; the background line counter is held meanwhile.
void importHistory(CommandContext& c);

// Import Results File: a results file chosen with the open question is read
// (CKelResultsImport shows the preview and the settings); OK merges its draws
// in one step and the summary is shown.
void importResultsFile(CommandContext& c);

// Export Results File: the history as a plain CSV results file.
void exportResultsFile(CommandContext& c);

}  // namespace sorvanta::gui
