#include "gui/ui/command_providers.h"

#include "gui/lottery/lottery_commands.h"

namespace sorvanta::gui {

std::vector<std::unique_ptr<CommandProvider>> makeCommandProviders() {
    std::vector<std::unique_ptr<CommandProvider>> list;
    list.push_back(std::make_unique<LotteryCommands>());
    return list;
}

}  // namespace sorvanta::gui
