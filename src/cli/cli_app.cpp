#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <string_view>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/command_registry.h"
#include "core/base/translation.h"
#include "core/base/version.h"

namespace sorvanta::cli {
namespace {

// The options that name a file show FILE (a folder DIR) in --help, which the
// shell completion reads to offer file names there and only there.
void nameFileOptions(CLI::App& app) {
    static const char* const kFileOptions[] = {"--lines",       "--out",        "--filters",
                                               "--filter-text", "--bonus-file", "--clipboard"};
    for (CLI::Option* option : app.get_options()) {
        const std::string name = option->get_name(false, true);
        if (name == "--data") option->type_name("DIR");
        for (const char* file : kFileOptions)
            if (name == file) option->type_name("FILE");
    }
    for (CLI::App* sub : app.get_subcommands({})) nameFileOptions(*sub);
}

// Hidden options (old spellings) are left out of the usage line as well.
class Formatter : public CLI::Formatter {
public:
    std::string make_option_usage(const CLI::Option* option) const override {
        return option->get_group().empty() ? std::string()
                                           : CLI::Formatter::make_option_usage(option);
    }
};

}  // namespace

int run(int argc, char** argv) {
    installLocaleLanguage();
    CLI::App app{"sorvanta-cli: the Sorvanta lottery engine on the command line"};
    app.set_version_flag("--version", std::string("sorvanta-cli ") + kVersion,
                         "Print the version and exit");
    app.formatter(std::make_shared<Formatter>());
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
    nameFileOptions(app);

    // A failure: its line on stderr and, with --json, an error document on
    // stdout (a command that did part of its work has written its own).
    bool json = false;
    for (int i = 1; i < argc; ++i) json = json || std::string_view(argv[i]) == "--json";
    // The engine's messages among them are engine texts (code page 1252).
    auto fail = [json](const std::string& text, int status) {
        const std::string message = utf8(text);
        std::cerr << "sorvanta-cli: " << message << "\n";
        if (json && !documentWritten())
            printJson(std::cout, {{"error", {{"message", message}, {"status", status}}}});
        return status;
    };
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help
        return fail(withArgs(translate("sorvanta-cli", "%1 (see --help)"), {e.what()}), 1);
    } catch (const PartlyDone& e) {
        std::cerr << "sorvanta-cli: " << utf8(e.what()) << "\n";
        return kExitPartlyDone;
    } catch (const UserError& e) {
        return fail(e.what(), 1);
    } catch (const std::exception& e) {
        return fail(withArgs(translate("sorvanta-cli", "internal error: %1"), {e.what()}), 2);
    }
    return 0;
}

}  // namespace sorvanta::cli
