#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sorvanta::cli {

// The options every command shares (see README: common options).
struct CommonOptions {
    std::string dataDir;           // --data; empty = the desktop program's data folder
    std::string lottery;           // -l/--lottery stem; empty = the current lottery setting
    bool json = false;             // --json
    std::string dateOrder;         // --date-order dmy|mdy; empty = setting or locale
    std::optional<unsigned> seed;  // --seed
    int threads = 0;               // --threads; 0 = the CPUs this process may use
};

// A failure the user caused (exit status 1): the message is printed on stderr.
struct UserError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A command of several steps (update) that kept the steps it completed and
// then failed one: exit status 3, the message on stderr as for UserError.
struct PartlyDone : UserError {
    using UserError::UserError;
};
inline constexpr int kExitPartlyDone = 3;

// Adds a command's subcommand(s) to the application. The callback set on a
// subcommand runs the command; it throws UserError for user errors.
using CommandSetup = std::function<void(CLI::App& app, CommonOptions& options)>;

// Registers a command file's setup function; call from a static object:
//   static const bool registered = registerCommand("lotteries", setupLotteries);
// `order` sorts the commands in --help.
bool registerCommand(std::string name, CommandSetup setup, int order = 100);

struct RegisteredCommand {
    std::string name;
    CommandSetup setup;
    int order;
};
std::vector<RegisteredCommand>& registeredCommands();

}  // namespace sorvanta::cli
