#pragma once

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// Zorvex > Language...: the language dialog, whose choice is kept in the
// settings for the next start.
class LanguageCommands final : public CommandProvider {
public:
    void install(CommandContext& context) override;
};

}  // namespace sorvanta::gui
