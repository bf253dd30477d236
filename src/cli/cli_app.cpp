#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace sorvanta::cli {

int run(int argc, char** argv) {
    CLI::App app{"sorvanta-cli: the Sorvanta lottery engine on the command line"};
    app.require_subcommand(1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 1;
    }
    return 0;
}

}  // namespace sorvanta::cli
