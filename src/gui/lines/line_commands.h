#pragma once

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// The line-set commands: Load Line Set (the Filters window comes to the front
// when lines were loaded), Save Current Lines and Delete Line Set, on the
// lottery's line set file.
class LineCommands final : public CommandProvider {
public:
    void start(CommandContext& context) override;
};

}  // namespace sorvanta::gui
