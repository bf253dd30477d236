#pragma once

#include "core/lines/line_set_commands.h"
#include "core/session/workspace.h"

namespace sorvanta {

// The line set menu commands on the workspace's current lines and the current
// lottery's line set file (see line_set_commands.h for the dialogs and texts).

// Load Line Set into the current lines (Replace also empties the second set and
// ends a reduction); the line count follows what was read.
LoadLineSetResult loadCurrentLines(Workspace& ws);
// Save Current Lines under a title asked through `dialog`.
bool saveCurrentLines(Workspace& ws, const SaveLineSetDialog& dialog);
// Delete Line Set from the current lottery's line set file.
bool deleteSavedLineSet(Workspace& ws);

}  // namespace sorvanta
