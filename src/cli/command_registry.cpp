#include "cli/command_registry.h"

namespace sorvanta::cli {

std::vector<RegisteredCommand>& registeredCommands() {
    static std::vector<RegisteredCommand> commands;
    return commands;
}

bool registerCommand(std::string name, CommandSetup setup, int order) {
    registeredCommands().push_back({std::move(name), std::move(setup), order});
    return true;
}

}  // namespace sorvanta::cli
