#pragma once

#include <string>
#include <vector>

#include "core/base/desktop_settings.h"

namespace sorvanta {

// The data folder: every lottery, history, filter and line set file of the user
// lives here. The default is $XDG_DATA_HOME (default ~/.local/share) +
// "/Vandor/Sorvanta".
std::string defaultDataFolder(const EnvLookup& env = systemEnv);

// The outcome of preparing a data folder for use.
struct DataFolderStatus {
    bool ok = false;
    bool created = false;                // the folder did not exist
    std::vector<std::string> installed;  // stems of the bundled lotteries installed
    std::string error;                   // why it failed (system error text and path)
};

// First use of a data folder: creates it (with its parents) when missing and,
// when it holds no lottery file (*.kel), installs the bundled lotteries. A
// folder that already holds a lottery file is left as it is.
DataFolderStatus prepareDataFolder(const std::string& folder);

}  // namespace sorvanta
