#pragma once

#include "cli/cli_session.h"
#include "core/lines/check_summary.h"

namespace sorvanta::cli {

// Prints the report of a check (`check`, `line-stats`): as text, the wins per
// prize category, the expected against the actual winners, the expected
// winners per line, the value and the winning entries (or "Sorry, no winning
// lines found!"); with --json the document of README's `check` row.
void printCheckReport(const Session& session, const LotteryDefinition& lottery,
                      const CheckReport& report);

}  // namespace sorvanta::cli
