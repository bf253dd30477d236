#include "core/base/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"

namespace sorvanta {
namespace fs = std::filesystem;

namespace {

void setError(FileError* error, const std::string& name, int err) {
    if (!error) return;
    error->fileName = name;
    error->errorText = err != 0 ? std::strerror(err) : std::string();
}

// Writes every byte to `fd`, again after an interrupted write.
bool writeAll(int fd, std::string_view bytes, const std::string& name, FileError* error) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            setError(error, name, errno);
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool endsWithNoCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    auto tail = s.substr(s.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), suffix.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

class DiskReadableFile : public ReadableFile {
public:
    DiskReadableFile(std::FILE* f, std::string name) : f_(f), name_(std::move(name)) {}
    ~DiskReadableFile() override { std::fclose(f_); }
    size_t read(char* buf, size_t n, FileError* error) override {
        size_t got = std::fread(buf, 1, n, f_);
        if (got < n && std::ferror(f_)) setError(error, name_, errno);
        return got;
    }

private:
    std::FILE* f_;
    std::string name_;
};

// Makes a rename in `folder` last: the folder's entry is on the disk once this
// returns true. A file system that cannot sync a folder (EINVAL) is taken at its word.
bool syncFolder(const std::string& folder, int& err) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    bool ok = true;
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        if (errno != EINVAL && errno != ENOTSUP) {
            err = errno;
            ok = false;
        }
        break;
    }
    ::close(fd);
    return ok;
}

// A temporary file beside its target. While it is open this program holds an
// advisory lock on it, so that a stale one (its writer was killed) can be told
// from one being written (see removeStaleTemporaryFilesOf).
class DiskWritableFile : public WritableFile {
public:
    DiskWritableFile(std::FILE* f, std::string tmp, std::string target, std::string name)
        : f_(f), tmp_(std::move(tmp)), target_(std::move(target)), name_(std::move(name)) {}
    ~DiskWritableFile() override {
        if (!committed_) ::unlink(tmp_.c_str());
        if (f_) std::fclose(f_);
    }
    bool append(std::string_view bytes, FileError* error) override {
        if (!f_) return false;
        if (bytes.empty()) return true;
        if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) {
            setError(error, name_, errno);
            return false;
        }
        return true;
    }
    // Flushes and syncs the file, renames it over the target while the lock is
    // still held, and syncs the folder so that the rename survives a power cut.
    bool commit(FileError* error) override {
        if (!f_) return false;
        bool ok = std::fflush(f_) == 0 && ::fsync(fileno(f_)) == 0;
        int err = ok ? 0 : errno;
        if (ok && std::rename(tmp_.c_str(), target_.c_str()) != 0) {
            ok = false;
            err = errno;
        }
        if (ok) committed_ = true;
        if (std::fclose(f_) != 0 && ok) {
            ok = false;
            err = errno;
        }
        f_ = nullptr;
        if (committed_ && ok) ok = syncFolder(fs::path(target_).parent_path().string(), err);
        if (!ok) {
            setError(error, name_, err);
            return false;
        }
        return true;
    }

private:
    std::FILE* f_;
    std::string tmp_, target_, name_;
    bool committed_ = false;
};

// Writes straight to a character device or a FIFO (a terminal, /dev/null, a
// pipe): there is no file to replace, so there is no temporary file either.
class DiskStreamFile : public WritableFile {
public:
    DiskStreamFile(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
    ~DiskStreamFile() override { ::close(fd_); }
    bool append(std::string_view bytes, FileError* error) override {
        if (failed_) return false;
        failed_ = !writeAll(fd_, bytes, name_, error);
        return !failed_;
    }
    bool commit(FileError* error) override {
        (void)error;
        return !failed_;
    }

private:
    int fd_;
    std::string name_;
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<WritableFile> FileSystem::openAppend(const std::string& name, FileError* error) {
    std::unique_ptr<ReadableFile> old;
    if (exists(name) && !(old = openRead(name, error))) return nullptr;
    auto f = openWrite(name, error);
    if (!f || !old) return f;
    char buf[65536];
    FileError err;
    for (;;) {
        const size_t n = old->read(buf, sizeof buf, &err);
        if (n == 0) break;
        if (!f->append(std::string_view(buf, n), error)) return nullptr;
    }
    if (!err.errorText.empty()) {
        if (error) *error = err;
        return nullptr;
    }
    return f;
}

bool readWholeFile(FileSystem& fs, const std::string& name, std::string& out, FileError* error) {
    auto f = fs.openRead(name, error);
    if (!f) return false;
    out.clear();
    char buf[65536];
    FileError err;
    for (;;) {
        size_t n = f->read(buf, sizeof buf, &err);
        if (n == 0) break;
        out.append(buf, n);
    }
    if (!err.errorText.empty()) {
        if (error) *error = err;
        return false;
    }
    return true;
}

bool writeWholeFile(FileSystem& fs, const std::string& name, std::string_view bytes,
                    FileError* error) {
    auto f = fs.openWrite(name, error);
    if (!f) return false;
    return f->append(bytes, error) && f->commit(error);
}

bool LineReader::fill() {
    if (eof_) return false;
    if (pos_ > 0) {
        buf_.erase(0, pos_);
        pos_ = 0;
    }
    char tmp[65536];
    FileError err;
    size_t n = file_.read(tmp, sizeof tmp, &err);
    if (n == 0) {
        eof_ = true;
        if (!err.errorText.empty() || !err.fileName.empty()) {
            failed_ = true;
            error_ = err;
        }
        return false;
    }
    buf_.append(tmp, n);
    return true;
}

bool LineReader::next(std::string& line) {
    if (failed_) return false;
    if (!started_) {
        // The byte order mark is looked for once its three bytes are read.
        started_ = true;
        while (buf_.size() < kUtf8Bom.size() && fill()) {
        }
        if (failed_) return false;
        if (startsWithUtf8Bom(buf_)) pos_ = kUtf8Bom.size();
    }
    // Bytes of this line already searched for its end (never searched twice).
    size_t searched = 0;
    for (;;) {
        const size_t end = buf_.find_first_of("\r\n", pos_ + searched);
        const size_t length = (end == std::string::npos ? buf_.size() : end) - pos_;
        if (length > maxLength_) {
            failed_ = true;
            error_.errorText = strprintf(kLineTooLong, lineNumber_ + 1, maxLength_);
            return false;
        }
        // A CR at the end of what was read may be the first half of a CR LF.
        const bool crAtEnd =
            end != std::string::npos && buf_[end] == '\r' && end + 1 == buf_.size();
        if (end != std::string::npos && !(crAtEnd && !eof_)) {
            // CR LF, LF or CR alone ends a line.
            line.assign(buf_, pos_, length);
            pos_ = end + 1;
            if (buf_[end] == '\r' && pos_ < buf_.size() && buf_[pos_] == '\n') ++pos_;
            ++lineNumber_;
            return true;
        }
        searched = length;
        if (!fill()) {
            if (failed_) return false;
            if (end != std::string::npos) continue;  // the CR at the end of the file ends the line
            if (pos_ >= buf_.size()) return false;
            line.assign(buf_, pos_, std::string::npos);
            pos_ = buf_.size();
            ++lineNumber_;
            return true;
        }
    }
}

DiskFileSystem::DiskFileSystem(std::string root) : root_(std::move(root)) {}

std::string DiskFileSystem::resolve(const std::string& name) const {
    fs::path p(name);
    if (p.is_absolute() || root_.empty()) return name;
    return (fs::path(root_) / p).string();
}

std::string DiskFileSystem::displayPath(const std::string& name) const {
    return resolve(name);
}

std::unique_ptr<ReadableFile> DiskFileSystem::openRead(const std::string& name, FileError* error) {
    std::string path = resolve(name);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        setError(error, name, errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        setError(error, name, EISDIR);
        return nullptr;
    }
    return std::make_unique<DiskReadableFile>(f, name);
}

bool DiskFileSystem::refusedWrite(const std::string& name, FileError* error) const {
    if (readOnlyReason_.empty()) return false;
    std::error_code ec;
    const fs::path folder = fs::absolute(resolve(name), ec).lexically_normal().parent_path();
    fs::path root = fs::absolute(root_.empty() ? "." : root_, ec).lexically_normal();
    if (!root.has_filename()) root = root.parent_path();
    if (folder != root) return false;
    if (error) {
        error->fileName = name;
        error->errorText = readOnlyReason_;
    }
    return true;
}

namespace {

// The parts of a temporary file's name: "." + the target's name + ".tmp" + 1 to
// 6 digits. `target` empty: any target.
bool isTemporaryNameOf(std::string_view name, std::string_view target) {
    const size_t tmp = name.rfind(".tmp");
    if (name.size() < 6 || name[0] != '.' || tmp == std::string_view::npos || tmp < 2) return false;
    if (!target.empty() && name.substr(1, tmp - 1) != target) return false;
    const std::string_view digits = name.substr(tmp + 4);
    return !digits.empty() && digits.size() <= 6 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Removes the temporary file `path` when no writer holds it: its lock is taken
// (a writer keeps it from the file's creation to its rename, so a killed
// writer's file is free) and the name still names the file locked.
bool removeIfStale(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        removed = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

int removeStaleTemporaryFilesOf(const std::string& folder, std::string_view target) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!isTemporaryNameOf(name, target) || !entry.is_regular_file(ec)) continue;
        if (removeIfStale(entry.path().string())) ++removed;
    }
    return removed;
}

// Creates a hidden temporary file beside `target` exclusively and locks it
// (see removeIfStale). Returns the open descriptor (and the file's path in
// `tmp`), or -1 with `err`.
int createTemporaryFile(const std::string& target, std::string& tmp, int& err) {
    const fs::path dir = fs::path(target).parent_path();
    const std::string base = fs::path(target).filename().string();
    static thread_local std::mt19937 rng{std::random_device{}()};
    err = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        tmp = (dir / ("." + base + ".tmp" + std::to_string(rng() % 1000000))).string();
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            err = errno;
            if (err != EEXIST) return -1;
            continue;
        }
        // A remover may have taken the new file for a stale one between its
        // creation and the lock: then the name is gone (or names another file).
        struct stat opened {};
        struct stat named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            ::lstat(tmp.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            return fd;
        err = EEXIST;
        ::close(fd);
    }
    return -1;
}

// Copies the whole of `from` to `to` from their current offsets: in the kernel
// where it can (a file system that shares blocks copies nothing), else by
// reading and writing.
bool copyFileBytes(int from, int to, int& err) {
    bool kernel = true;
    for (;;) {
        if (kernel) {
            const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t{1} << 30, 0);
            if (n > 0) continue;
            if (n == 0) return true;
            if (errno == EINTR) continue;
            if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL) {
                err = errno;
                return false;
            }
            kernel = false;
        }
        char buf[1 << 16];
        const ssize_t n = ::read(from, buf, sizeof buf);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        FileError error;
        if (!writeAll(to, std::string_view(buf, static_cast<size_t>(n)), "", &error)) {
            err = errno != 0 ? errno : EIO;
            return false;
        }
    }
}

// The file a symbolic link names (the link stays and that file is replaced,
// with the temporary file beside it); `target` itself when it is no link.
std::string followLinks(std::string target) {
    struct stat linkStatus {};
    for (int hops = 0;
         hops < 40 && ::lstat(target.c_str(), &linkStatus) == 0 && S_ISLNK(linkStatus.st_mode);
         ++hops) {
        std::error_code ec;
        const fs::path to = fs::read_symlink(target, ec);
        if (ec) break;
        target = (to.is_absolute() ? to : fs::path(target).parent_path() / to)
                     .lexically_normal()
                     .string();
    }
    return target;
}

}  // namespace

std::unique_ptr<WritableFile> DiskFileSystem::openWrite(const std::string& name, FileError* error) {
    if (refusedWrite(name, error)) return nullptr;
    const std::string target = followLinks(resolve(name));
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        // A terminal, /dev/null or a pipe is written as it is; a folder, a disk
        // or a socket is not written at all.
        if (!S_ISCHR(existing.st_mode) && !S_ISFIFO(existing.st_mode)) {
            setError(error, name, S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
            return nullptr;
        }
        const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            setError(error, name, errno);
            return nullptr;
        }
        return std::make_unique<DiskStreamFile>(fd, name);
    }
    // What a killed save of this file left beside it goes first (outside the
    // data folder no start-up clears it).
    removeStaleTemporaryFilesOf(fs::path(target).parent_path().string(),
                                fs::path(target).filename().string());
    std::string tmp;
    int err = 0;
    const int fd = createTemporaryFile(target, tmp, err);
    if (fd < 0) {
        setError(error, name, err);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        err = errno;
        ::unlink(tmp.c_str());
        ::close(fd);
        setError(error, name, err);
        return nullptr;
    }
    // Keep the permissions of the file we replace, made writable for its owner.
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) ::fchmod(fd, (st.st_mode & 07777) | S_IWUSR);
    return std::make_unique<DiskWritableFile>(f, tmp, target, name);
}

// The old bytes are copied into the temporary file that then takes the new
// ones, so the file is only ever the old one or the whole new one.
std::unique_ptr<WritableFile> DiskFileSystem::openAppend(const std::string& name,
                                                         FileError* error) {
    if (refusedWrite(name, error)) return nullptr;
    const std::string path = resolve(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            setError(error, name, errno);
            return nullptr;
        }
        return openWrite(name, error);
    }
    if (!S_ISREG(st.st_mode)) {
        setError(error, name, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        return nullptr;
    }
    const int from = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        setError(error, name, errno);
        return nullptr;
    }
    const std::string target = followLinks(path);
    removeStaleTemporaryFilesOf(fs::path(target).parent_path().string(),
                                fs::path(target).filename().string());
    std::string tmp;
    int err = 0;
    const int fd = createTemporaryFile(target, tmp, err);
    std::FILE* f = nullptr;
    if (fd >= 0 && copyFileBytes(from, fd, err)) {
        f = ::fdopen(fd, "ab");
        if (!f) err = errno;
    }
    ::close(from);
    if (!f) {
        if (fd >= 0) {
            ::unlink(tmp.c_str());
            ::close(fd);
        }
        setError(error, name, err);
        return nullptr;
    }
    ::fchmod(fd, (st.st_mode & 07777) | S_IWUSR);
    return std::make_unique<DiskWritableFile>(f, tmp, target, name);
}

bool DiskFileSystem::exists(const std::string& name) {
    std::error_code ec;
    return fs::is_regular_file(resolve(name), ec);
}

std::optional<std::uint64_t> DiskFileSystem::size(const std::string& name) {
    std::error_code ec;
    auto s = fs::file_size(resolve(name), ec);
    if (ec) return std::nullopt;
    return s;
}

bool DiskFileSystem::remove(const std::string& name, FileError* error) {
    if (refusedWrite(name, error)) return false;
    if (::unlink(resolve(name).c_str()) != 0) {
        setError(error, name, errno);
        return false;
    }
    return true;
}

std::vector<std::string> DiskFileSystem::list(std::string_view suffix) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_.empty() ? "." : root_, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string n = entry.path().filename().string();
        if (endsWithNoCase(n, suffix)) out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void DiskFileSystem::makeWritable(const std::string& name) {
    std::string path = resolve(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR))
        ::chmod(path.c_str(), st.st_mode | S_IWUSR);
}

std::optional<FileSystem::FileTime> DiskFileSystem::fileTime(const std::string& name) {
    struct stat st {};
    if (::stat(resolve(name).c_str(), &st) != 0) return std::nullopt;
    struct tm t {};
    if (!::localtime_r(&st.st_mtime, &t)) return std::nullopt;
    return FileTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

bool DiskFileSystem::makeParentFolder(const std::string& name) {
    const fs::path folder = fs::path(resolve(name)).parent_path();
    if (folder.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    return !ec;
}

int removeStaleTemporaryFiles(const std::string& folder) {
    return removeStaleTemporaryFilesOf(folder, {});
}

void DiskFileSystem::copyStatus(const std::string& from, const std::string& name) {
    struct stat st {};
    const std::string source = resolve(from);
    const std::string target = resolve(name);
    if (::stat(source.c_str(), &st) != 0) return;
    const struct timeval times[2] = {{st.st_atime, 0}, {st.st_mtime, 0}};
    ::utimes(target.c_str(), times);
    ::chmod(target.c_str(), st.st_mode & 07777);
}

}  // namespace sorvanta
