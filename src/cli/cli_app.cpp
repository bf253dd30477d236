#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <iostream>

#include "cli/command_registry.h"
#include "core/base/version.h"

namespace sorvanta::cli {

int run(int argc, char** argv) {
    CLI::App app{"sorvanta-cli: the Sorvanta lottery engine on the command line"};
    app.set_version_flag("--version", std::string("sorvanta-cli ") + kVersion,
                         "Print the version and exit");
    app.require_subcommand(1);
    // The common options may also follow the command: "lotteries --json".
    app.fallthrough();
    CommonOptions options;
    app.add_option("--data", options.dataDir, "Data folder (default: the desktop program's)");
    app.add_option("-l,--lottery", options.lottery, "Lottery file stem (default: current lottery)");
    app.add_flag("--json", options.json, "Machine-readable output on stdout");
    app.add_option("--date-order", options.dateOrder, "Date order of dates read and written")
        ->check(CLI::IsMember({"dmy", "mdy"}));
    app.add_option("--seed", options.seed, "Fixes the random generator");
    app.add_option("--threads", options.threads,
                   "Threads for long work (default: the CPUs this process may use)")
        ->check(CLI::Range(1, 1024));

    auto commands = registeredCommands();
    std::stable_sort(commands.begin(), commands.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const auto& c : commands) c.setup(app, options);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help
        std::cerr << "sorvanta-cli: " << e.what() << " (see --help)\n";
        return 1;
    } catch (const PartlyDone& e) {
        std::cerr << "sorvanta-cli: " << e.what() << "\n";
        return kExitPartlyDone;
    } catch (const UserError& e) {
        std::cerr << "sorvanta-cli: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "sorvanta-cli: internal error: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace sorvanta::cli
