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

}  // namespace sorvanta::gui
