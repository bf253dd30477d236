#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/test_paths.h"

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

// The fixture of the tests that run sorvanta-cli: a temporary folder of the
// test's own to run it in, with the data folder data() inside it.
//
//   class StatsCommands : public CliTest { ... options = {"--date-order", "dmy"} ... };
//   const CliRun run = cli({"-l", "uk659", "stats", "--json"});
class CliTest : public ::testing::Test {
protected:
    // Runs sorvanta-cli in tmp with `options`, then `args`.
    CliRun cli(std::vector<std::string> args,
               const std::map<std::string, std::string>& env = {}) const;
    // The same with the arguments of `line`, split at blanks.
    CliRun cliLine(const std::string& line) const;

    // Not made until the program or the test makes it (see makeDataFolder()).
    std::filesystem::path data() const { return tmp.path() / "data"; }
    // Makes data(), when missing, and returns it.
    std::filesystem::path makeDataFolder() const;

    TempDir tmp;
    // Given before the arguments of every run: the data folder unless the test
    // says otherwise, and whatever else all its runs share (-l STEM, --json, ...).
    std::vector<std::string> options = {"--data", data().string()};
};

}  // namespace sorvanta::testing
