#pragma once

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// The Window menu's commands: Cascade and Tile arrange the child windows; the
// Standard and Draws Tool Bar commands show or hide their bar (showing the
// draws tool bar reloads the draws through its date lists).
class WindowCommands final : public CommandProvider {
public:
    void install(CommandContext& context) override;
};

}  // namespace sorvanta::gui
