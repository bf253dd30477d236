#include "cli/command_registry.h"

#include <iostream>

#include "cli/cli_language.h"
#include "core/base/translation.h"

namespace sorvanta::cli {

std::vector<RegisteredCommand>& registeredCommands() {
    static std::vector<RegisteredCommand> commands;
    return commands;
}

void noteOldSpelling(const std::string& oldName, const std::string& newName) {
    std::cerr << "sorvanta-cli: note: " << oldName << " is an old spelling; use " << newName
              << " (the old one goes in a later release)\n";
}

CLI::Option* addOldSpelling(CLI::App* cmd, const std::string& oldName, std::string& target,
                            const std::string& newName) {
    return cmd->add_option(oldName, target)
        ->group("")
        ->each([oldName, newName](const std::string&) { noteOldSpelling(oldName, newName); });
}

void addOutputFile(CLI::App* cmd, std::string& target, const std::string& description) {
    cmd->add_option("--out", target, description);
    cmd->add_option("FILE", target)->group("")->each([](const std::string&) {
        noteOldSpelling("the FILE argument", "--out FILE");
    });
}

void requireOutput(std::string& target) {
    if (target.empty()) throw UserError(std::string(translate("sorvanta-cli", "give --out FILE")));
}

bool registerCommand(std::string name, CommandSetup setup, int order) {
    registeredCommands().push_back({std::move(name), std::move(setup), order});
    return true;
}

}  // namespace sorvanta::cli

#include "core/base/translation.h"