#include "core/session/data_folder.h"

#include <filesystem>
#include <system_error>

#include "core/base/file_system.h"
#include "core/session/bundled_lotteries.h"

namespace sorvanta {

std::string defaultDataFolder(const EnvLookup& env) {
    std::string base;
    if (auto xdg = env("XDG_DATA_HOME"))
        base = *xdg;
    else
        base = userHomeFolder(env) + "/.local/share";
    return base + "/Vandor/Sorvanta";
}

DataFolderStatus prepareDataFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    DataFolderStatus status;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        if (fs::exists(folder, ec)) {
            status.error = folder + ": not a folder";
            return status;
        }
        fs::create_directories(folder, ec);
        if (ec) {
            status.error = folder + ": " + ec.message();
            return status;
        }
        status.created = true;
    }
    DiskFileSystem disk(folder);
    if (disk.list(".kel").empty()) {
        InstallResult installed = installBundledLotteries(disk);
        status.installed = installed.installed;
        if (!installed.ok) {
            status.error = disk.displayPath(installed.error.fileName) + ": " +
                           (installed.error.errorText.empty() ? "cannot be written"
                                                              : installed.error.errorText);
            return status;
        }
    }
    status.ok = true;
    return status;
}

}  // namespace sorvanta
