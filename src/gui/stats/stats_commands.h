#pragma once

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// The statistics windows' commands: Group, Draws and Number Statistics, Number
// Pairs and Triads bring their child window to the front; the five "Send to
// &File" commands write the window's report to a text file chosen with the
// save question and open it with the desktop's viewer.
class StatsCommands final : public CommandProvider {
public:
    void install(CommandContext& context) override;
};

}  // namespace sorvanta::gui
