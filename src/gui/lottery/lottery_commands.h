#pragma once

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// The File menu's lottery commands: Open Lottery, New Lottery, Edit Lottery
// (each leaves Selected Draws mode first; a refusal only refreshes) and Exit.
class LotteryCommands final : public CommandProvider {
public:
    void install(CommandContext& context) override;
};

}  // namespace sorvanta::gui
