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

// The lock file of a data folder (a name of the folder). The desktop program
// holds it for its whole run (QLockFile); a command-line command that writes
// holds it while it runs (DataFolderLock). Both lock the file with flock, so
// each sees the other; the file names the holder as QLockFile writes it (process
// id, program name, host name), so a lock left by a killed process is stale.
inline constexpr const char* kDataFolderLockName = "sorvanta.lock";

// The lock of a data folder for one writer, released by the destructor.
class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // Takes the lock of `folder`, trying again for up to `waitMilliseconds`.
    // False when another program holds it all that time (`busy()`), or when
    // the lock file cannot be opened or locked (`error()` names the file and
    // the system's error: a read-only file system, a folder or a symbolic link
    // in its place, ...).
    bool acquire(const std::string& folder, int waitMilliseconds);
    bool held() const { return fd_ >= 0; }
    // The last acquire failed because another program held the lock.
    bool busy() const { return busy_; }
    const std::string& error() const { return error_; }
    void release();

private:
    int fd_ = -1;
    std::string path_;
    std::string error_;
    bool busy_ = false;
};

}  // namespace sorvanta
