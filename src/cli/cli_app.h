#pragma once

namespace sorvanta::cli {

// Runs the command-line tool; returns the exit status (0 success, 1 user error,
// 2 internal failure).
int run(int argc, char** argv);

}  // namespace sorvanta::cli
