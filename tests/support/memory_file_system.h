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
// fails after a number of bytes, an open that fails, a failing rename.
class MemoryFileSystem : public FileSystem {
public:
    std::map<std::string, std::string> files;

    // The next writes to `name` fail once `afterBytes` bytes were appended.
    void failWritesTo(const std::string& name, size_t afterBytes = 0) {
        failWrite_[name] = afterBytes;
    }
    void failOpen(const std::string& name) { failOpen_[name] = true; }
    void clearFailures() {
        failWrite_.clear();
        failOpen_.clear();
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
};

}  // namespace sorvanta
