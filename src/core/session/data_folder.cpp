#include "core/session/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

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

namespace {

// The lock file's text as QLockFile writes it: process id, program, host name.
std::string lockFileText() {
    std::string program = "sorvanta-cli";
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.filename().empty()) program = exe.filename().string();
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    return std::to_string(::getpid()) + "\n" + program + "\n" + host + "\n";
}

}  // namespace

DataFolderLock::~DataFolderLock() {
    release();
}

bool DataFolderLock::acquire(const std::string& folder, int waitMilliseconds) {
    release();
    error_.clear();
    busy_ = false;
    path_ = (std::filesystem::path(folder) / kDataFolderLockName).string();
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            error_ = path_ + ": " + std::strerror(errno);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us may have removed the file after we opened it:
            // the lock counts only on the file that is still there.
            struct stat opened {};
            struct stat named {};
            if (::fstat(fd, &opened) == 0 && ::stat(path_.c_str(), &named) == 0 &&
                opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
                const std::string text = lockFileText();
                if (::ftruncate(fd, 0) == 0 &&
                    ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()))
                    ::fsync(fd);
                fd_ = fd;
                return true;
            }
            ::close(fd);
            continue;
        }
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK) {
            error_ = path_ + ": " + std::strerror(err);
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error_ = "the data folder " + folder + " is in use by another Sorvanta program";
            busy_ = true;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void DataFolderLock::release() {
    if (fd_ < 0) return;
    // Removed while still locked, so no one takes a lock on a file about to go.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace sorvanta
