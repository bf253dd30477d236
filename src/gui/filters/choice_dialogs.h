#pragma once

#include <functional>

namespace sorvanta::gui {

class QtPrompt;

// Shows the filter-set and line-set choices of the engine (Select Filter Set,
// Select File, Loaded Filters, Select Line Set, Load lines, Advanced Build
// Options) in their own dialogs instead of plain message boxes.
// `help` opens the help on the Filters window (the advanced dialog's "Help").
void registerChoiceDialogs(QtPrompt& prompt, std::function<void()> help = {});

}  // namespace sorvanta::gui
