#pragma once

#include <memory>

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

class DrawsCheckOnOpen;

// The history commands: History (the history dialog on an edit session), Export
// and Import History Data (history_transfer_commands.h), Update Draws with the
// check of the results sources when a lottery opens, and the date order of
// Date Format (DD/MM/YYYY, MM/DD/YYYY).
class HistoryCommands final : public CommandProvider {
public:
    HistoryCommands();
    ~HistoryCommands() override;
    void install(CommandContext& context) override;
    void start(CommandContext& context) override;
    void started(CommandContext& context) override;

private:
    DrawsCheckOnOpen* check_ = nullptr;  // a child of the frame
};

}  // namespace sorvanta::gui
