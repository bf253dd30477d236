#pragma once

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// The Help menu's commands: Contents, Index and the topic commands open the
// help window there; Help (F1, anywhere in the program) shows the topic of the
// frame's help context, the contents without one; About shows the about box.
// Without a mail program the support mail leaves the menus.
class HelpCommands final : public CommandProvider {
public:
    void install(CommandContext& context) override;
    void start(CommandContext& context) override;
};

}  // namespace sorvanta::gui
