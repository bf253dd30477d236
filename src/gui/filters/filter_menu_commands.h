#pragma once

namespace sorvanta::gui {

class CKelFilt;
class CMainFrame;

// The filter-set commands (Remove, Copy, Paste, Load, Save and Delete filter
// set, Open and New Filter File) and the line-set commands (Load, Save and
// Delete Line Set) of the main menu, carried out on the Filters window's sets.
void installFilterMenuCommands(CMainFrame& frame, CKelFilt& window);

}  // namespace sorvanta::gui
