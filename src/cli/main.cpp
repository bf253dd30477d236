#include "cli/cli_app.h"

int main(int argc, char** argv) {
    return sorvanta::cli::run(argc, argv);
}
