#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

// What went wrong with a file operation: the system's error text (may be empty)
// and the file name (may be empty). Fed to reportFileError.
struct FileError {
    std::string errorText;
    std::string fileName;
};

// A file opened for reading. Not thread-safe.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    // Reads up to n bytes into buf; returns the number read, 0 at end of file.
    // A read error sets *error (when given) and returns 0.
    virtual size_t read(char* buf, size_t n, FileError* error = nullptr) = 0;
};

// A file being written. Nothing reaches the named file until commit(): the bytes
// go to a temporary file beside it that commit() flushes, syncs and renames over
// the original (and then syncs the folder, so the rename lasts), so a failed or
// killed write never destroys what was there. Destroying an uncommitted file
// discards the temporary file.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    virtual bool append(std::string_view bytes, FileError* error = nullptr) = 0;
    virtual bool commit(FileError* error = nullptr) = 0;
};

// File access of the engine. Names without a folder are relative to the
// file system's root (the data folder); absolute paths are used as they are.
// DiskFileSystem is the real data folder.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::unique_ptr<ReadableFile> openRead(const std::string& name,
                                                   FileError* error = nullptr) = 0;
    virtual std::unique_ptr<WritableFile> openWrite(const std::string& name,
                                                    FileError* error = nullptr) = 0;
    // A file whose existing bytes are kept and new bytes added at its end.
    // Nothing changes unless commit() succeeds: destroying an uncommitted file
    // leaves the file as it was. The file is never extended in place: the old
    // bytes are copied into openWrite's temporary file (DiskFileSystem has the
    // kernel copy them) and the new ones follow, so the file is either the old
    // one or the whole new one whenever the program stops.
    virtual std::unique_ptr<WritableFile> openAppend(const std::string& name,
                                                     FileError* error = nullptr);
    virtual bool exists(const std::string& name) = 0;
    // Size in bytes, or nullopt when the file does not exist.
    virtual std::optional<std::uint64_t> size(const std::string& name) = 0;
    virtual bool remove(const std::string& name, FileError* error = nullptr) = 0;
    // Names (not paths) of the root folder's files whose name ends with `suffix`
    // (compared without regard to case), sorted.
    virtual std::vector<std::string> list(std::string_view suffix) = 0;
    // Clears a read-only state so the owner may write (no-op where there is none).
    virtual void makeWritable(const std::string& name) { (void)name; }
    // The full path of a name, for messages.
    virtual std::string displayPath(const std::string& name) const { return name; }
    // The local time of a file's last change; nullopt when unknown.
    struct FileTime {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    };
    virtual std::optional<FileTime> fileTime(const std::string& name) {
        (void)name;
        return std::nullopt;
    }
    // Gives `name` the times and permissions of `from` (a copy keeps the status of
    // its source; no-op where there is none).
    virtual void copyStatus(const std::string& from, const std::string& name) {
        (void)from;
        (void)name;
    }
    // Makes the folder a file is to be written in, with its parents, when it is
    // missing (a settings file on a fresh profile). False when it cannot be made.
    virtual bool makeParentFolder(const std::string& name) {
        (void)name;
        return true;
    }
    // True when the root folder's files may not be changed (another program
    // holds the data folder): writes and removals in it fail.
    virtual bool readOnly() const { return false; }
};

// Removes the temporary files an interrupted save of this program left in
// `folder` (".<name>.tmp<digits>", see DiskFileSystem::openWrite). A writer
// holds a lock on its temporary file until the rename, so the files of a save
// still running stay. Returns the number removed.
int removeStaleTemporaryFiles(const std::string& folder);

// Reads a whole file. False (with *error) when it cannot be opened or read.
bool readWholeFile(FileSystem& fs, const std::string& name, std::string& out,
                   FileError* error = nullptr);
// Writes a whole file through a temporary file and rename.
bool writeWholeFile(FileSystem& fs, const std::string& name, std::string_view bytes,
                    FileError* error = nullptr);

// The longest text line LineReader reads by default: far more than any line of
// the program's text files, little enough that a file without line ends is
// refused before it fills the memory.
inline constexpr size_t kMaxTextLineLength = size_t{1} << 20;

// The error text of a refused line: its number and the limit.
inline constexpr const char* kLineTooLong =
    "line %d is longer than %zu characters (this is not a text file the program reads)";

// Reads text lines from a ReadableFile; accepts CR LF, LF and CR alone, and skips a
// UTF-8 byte order mark at the start. Reads each byte once and in linear time,
// whatever the lines' lengths. A line longer than `maxLength` ends the reading as
// a read error (kLineTooLong) as soon as that many bytes are read without a line end.
class LineReader {
public:
    explicit LineReader(ReadableFile& file, size_t maxLength = kMaxTextLineLength)
        : file_(file), maxLength_(maxLength) {}
    // False at end of file (or after a read error, see error()).
    bool next(std::string& line);
    bool failed() const { return failed_; }
    const FileError& error() const { return error_; }

private:
    bool fill();
    ReadableFile& file_;
    size_t maxLength_;
    std::string buf_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
    bool started_ = false;
    bool eof_ = false;
    bool failed_ = false;
    FileError error_;
};

// The real file system, rooted at a folder. openWrite first removes the stale
// temporary files of the same target beside it (what a killed save left), as
// removeStaleTemporaryFiles does for a whole folder.
class DiskFileSystem : public FileSystem {
public:
    explicit DiskFileSystem(std::string root);
    const std::string& root() const { return root_; }

    std::unique_ptr<ReadableFile> openRead(const std::string& name,
                                           FileError* error = nullptr) override;
    std::unique_ptr<WritableFile> openWrite(const std::string& name,
                                            FileError* error = nullptr) override;
    std::unique_ptr<WritableFile> openAppend(const std::string& name,
                                             FileError* error = nullptr) override;
    bool exists(const std::string& name) override;
    std::optional<std::uint64_t> size(const std::string& name) override;
    bool remove(const std::string& name, FileError* error = nullptr) override;
    std::vector<std::string> list(std::string_view suffix) override;
    void makeWritable(const std::string& name) override;
    std::string displayPath(const std::string& name) const override;
    std::optional<FileTime> fileTime(const std::string& name) override;
    void copyStatus(const std::string& from, const std::string& name) override;
    bool makeParentFolder(const std::string& name) override;

    std::string resolve(const std::string& name) const;

    // Refuses every write and removal of a file of the root folder with `reason`
    // as the error text (files elsewhere, such as an export, are written).
    void setReadOnly(std::string reason) { readOnlyReason_ = std::move(reason); }
    bool readOnly() const override { return !readOnlyReason_.empty(); }

private:
    bool refusedWrite(const std::string& name, FileError* error) const;

    std::string root_;
    std::string readOnlyReason_;
};

}  // namespace sorvanta
