#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sorvanta::testing {

// The outcome of one run of the sorvanta-cli program.
struct CliRun {
    int status = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

// Runs sorvanta-cli with `args` in folder `cwd`, with the extra environment
// variables `env` (XDG_CONFIG_HOME and XDG_DATA_HOME always point into `cwd`
// unless given, so no test touches the user's own folders).
CliRun runCli(const std::vector<std::string>& args, const std::filesystem::path& cwd,
              const std::map<std::string, std::string>& env = {});

// The bytes of a file ("" when missing).
std::string fileBytes(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace sorvanta::testing
