#pragma once

#include <optional>
#include <vector>

#include "core/lines/check_summary.h"
#include "core/lines/line_list.h"
#include "core/session/workspace.h"

class QWidget;

namespace sorvanta::gui {

// A check of `lines` against the newest draws in use, as the lines windows run
// it: on a worker behind "Winning Lines", then Winning Entries, or "Sorry, no
// winning lines found!". `lineWins`, when given, receives one record per line.
// The report, or nullopt when nothing was checked (no lines or no draws).
std::optional<CheckReport> runLineCheck(QWidget* parent, Workspace& ws, const LineList& lines,
                                        std::vector<LineWins>* lineWins = nullptr);

// The end of a check whose report is made: Winning Entries when it has
// winning entries (the "Sorry" message was given by finishCheck otherwise).
void showCheckReport(QWidget* parent, const Workspace& ws, const CheckReport& report);

}  // namespace sorvanta::gui
