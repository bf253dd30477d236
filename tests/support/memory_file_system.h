#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/file_system.h"

namespace sorvanta {

// An in-memory file system for tests. Failures can be injected: a write that
// fails after a number of bytes, an open that fails, a failing rename, a read
// that fails partway through the file.
class MemoryFileSystem : public FileSystem {
public:
    std::map<std::string, std::string> files;

    // The next writes to `name` fail once `afterBytes` bytes were appended.
    void failWritesTo(const std::string& name, size_t afterBytes = 0) {
        failWrite_[name] = afterBytes;
    }
    void failOpen(const std::string& name) { failOpen_[name] = true; }
    // Every byte of the next writes to `name` is accepted, and the commit's
    // rename of the finished file over `name` fails: `name` keeps its bytes.
    void failRenameTo(const std::string& name) { failRename_[name] = true; }
    // Reads of `name` give its first `afterBytes` bytes, then fail with an
    // input/output error.
    void failReadsOf(const std::string& name, size_t afterBytes) { failRead_[name] = afterBytes; }
    void clearFailures() {
        failWrite_.clear();
        failOpen_.clear();
        failRename_.clear();
        failRead_.clear();
    }

    std::unique_ptr<ReadableFile> openRead(const std::string& name,
                                           FileError* error = nullptr) override;
    std::unique_ptr<WritableFile> openWrite(const std::string& name,
                                            FileError* error = nullptr) override;
    bool exists(const std::string& name) override;
    std::optional<std::uint64_t> size(const std::string& name) override;
    bool remove(const std::string& name, FileError* error = nullptr) override;
    std::vector<std::string> list(std::string_view suffix) override;

private:
    friend class MemoryWritableFile;
    std::map<std::string, size_t> failWrite_;
    std::map<std::string, bool> failOpen_;
    std::map<std::string, bool> failRename_;
    std::map<std::string, size_t> failRead_;
};

}  // namespace sorvanta
