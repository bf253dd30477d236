#pragma once

#include <filesystem>
#include <string>

namespace sorvanta::testing {

// The folder of real draw histories (may be missing: tests that need it skip).
inline std::filesystem::path realDataDir() {
    if (const char* env = std::getenv("SORVANTA_REAL_DATA_DIR")) return env;
    return SORVANTA_REAL_DATA_DIR;
}
inline std::filesystem::path sourceDir() {
    return SORVANTA_SOURCE_DIR;
}

// A fresh empty folder under the system's temporary folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace sorvanta::testing
