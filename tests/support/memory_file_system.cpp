#include "support/memory_file_system.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace sorvanta {
namespace {

bool endsWithNoCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    auto tail = s.substr(s.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), suffix.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

class MemoryReadableFile : public ReadableFile {
public:
    // With `failAfter`, a read past that many bytes fails.
    MemoryReadableFile(std::string name, std::string data, std::optional<size_t> failAfter)
        : name_(std::move(name)), data_(std::move(data)), failAfter_(failAfter) {}
    size_t read(char* buf, size_t n, FileError* error) override {
        const size_t end = failAfter_ ? std::min(*failAfter_, data_.size()) : data_.size();
        if (failAfter_ && pos_ >= end && pos_ < data_.size()) {
            if (error) *error = FileError{"Input/output error", name_};
            return 0;
        }
        size_t got = std::min(n, end - pos_);
        std::memcpy(buf, data_.data() + pos_, got);
        pos_ += got;
        return got;
    }

private:
    std::string name_;
    std::string data_;
    std::optional<size_t> failAfter_;
    size_t pos_ = 0;
};

}  // namespace

class MemoryWritableFile : public WritableFile {
public:
    MemoryWritableFile(MemoryFileSystem& fs, std::string name) : fs_(fs), name_(std::move(name)) {}
    bool append(std::string_view bytes, FileError* error) override {
        auto it = fs_.failWrite_.find(name_);
        if (it != fs_.failWrite_.end() && data_.size() + bytes.size() > it->second) {
            data_.append(bytes.substr(0, it->second - std::min(it->second, data_.size())));
            if (error) *error = FileError{"No space left on device", name_};
            failed_ = true;
            return false;
        }
        data_.append(bytes);
        return true;
    }
    bool commit(FileError* error) override {
        if (failed_) {
            if (error) *error = FileError{"No space left on device", name_};
            return false;
        }
        if (fs_.failRename_.count(name_)) {
            if (error) *error = FileError{"Device or resource busy", name_};
            return false;
        }
        fs_.files[name_] = data_;
        return true;
    }

private:
    MemoryFileSystem& fs_;
    std::string name_;
    std::string data_;
    bool failed_ = false;
};

std::unique_ptr<ReadableFile> MemoryFileSystem::openRead(const std::string& name,
                                                         FileError* error) {
    auto it = files.find(name);
    if (it == files.end() || failOpen_.count(name)) {
        if (error) *error = FileError{"No such file or directory", name};
        return nullptr;
    }
    const auto failRead = failRead_.find(name);
    return std::make_unique<MemoryReadableFile>(
        name, it->second,
        failRead == failRead_.end() ? std::nullopt : std::optional<size_t>(failRead->second));
}

std::unique_ptr<WritableFile> MemoryFileSystem::openWrite(const std::string& name,
                                                          FileError* error) {
    if (failOpen_.count(name)) {
        if (error) *error = FileError{"Permission denied", name};
        return nullptr;
    }
    return std::make_unique<MemoryWritableFile>(*this, name);
}

bool MemoryFileSystem::exists(const std::string& name) {
    return files.count(name) > 0;
}

std::optional<std::uint64_t> MemoryFileSystem::size(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second.size();
}

bool MemoryFileSystem::remove(const std::string& name, FileError* error) {
    if (files.erase(name) == 0) {
        if (error) *error = FileError{"No such file or directory", name};
        return false;
    }
    return true;
}

std::vector<std::string> MemoryFileSystem::list(std::string_view suffix) {
    std::vector<std::string> out;
    for (const auto& [n, _] : files)
        if (n.find('/') == std::string::npos && endsWithNoCase(n, suffix)) out.push_back(n);
    return out;
}

}  // namespace sorvanta
