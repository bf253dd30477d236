#pragma once

#include <memory>
#include <vector>

#include "gui/ui/command_provider.h"

namespace sorvanta::gui {

// The providers of every menu area, in the order the frame installs and starts
// them. A new area adds its provider file and one line to this list.
std::vector<std::unique_ptr<CommandProvider>> makeCommandProviders();

}  // namespace sorvanta::gui
