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

// An old spelling of option `newName`, kept working for one release: hidden from
// --help; using it writes a note on stderr. It sets `target` as the new option
// does (an empty name like "FILE" is a positional argument).
CLI::Option* addOldSpelling(CLI::App* cmd, const std::string& oldName, std::string& target,
                            const std::string& newName);
// `--out FILE`, the plain output file of a command, with its old spelling, a
// FILE argument (hidden). requireOutput, from the command's callback: UserError
// when neither was given.
void addOutputFile(CLI::App* cmd, std::string& target, const std::string& description);
void requireOutput(std::string& target);
// The note addOldSpelling writes.
void noteOldSpelling(const std::string& oldName, const std::string& newName);

struct RegisteredCommand {
    std::string name;
    CommandSetup setup;
    int order;
};
std::vector<RegisteredCommand>& registeredCommands();

}  // namespace sorvanta::cli
