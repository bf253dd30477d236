#pragma once

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// The Filters window's commands: Filters Window brings it to the front (also
// when the window asks for it, after a load or paste); the filter-set commands
// (Remove Current Filters, Copy, Paste, Load, Save and Delete filter set, Open
// and New Filter File) are carried out on the window's filter set.
class FilterCommands final : public CommandProvider {
public:
    void install(CommandContext& context) override;
    void start(CommandContext& context) override;
};

}  // namespace sorvanta::gui
