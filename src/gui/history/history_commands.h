#pragma once

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// The history commands: History (the history dialog on an edit session), Export
// and Import History Data (history_transfer_commands.h), and the date order of
// Date Format (DD/MM/YYYY, MM/DD/YYYY).
class HistoryCommands final : public CommandProvider {
public:
    void install(CommandContext& context) override;
};

}  // namespace sorvanta::gui
