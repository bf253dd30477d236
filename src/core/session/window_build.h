#pragma once

#include "core/engine/build_run.h"

namespace sorvanta {

class Workspace;

// A build of the workspace's current filter set, as the Filters window starts
// and ends it.

// Starts a build in `mode` once the mode is known (after the Advanced Build
// Options dialog, which leaves the lists untouched when cancelled). For a build
// that replaces the current list (Normal, ApplyToCurrent, ExcludeCommon,
// AddPrevious, ListFailing) the second set's lines are freed, the line-set
// title is cleared and the reduction state reset; all of them but ListFailing
// also set the line count to 0. The environment is the workspace's catalogue,
// draws and statsRange.
BuildStart startWindowBuild(Workspace& ws, BuildRun& run, BuildMode mode, BuildCallbacks callbacks,
                            int threads = 0);

// The finished step of such a build, on the user-interface thread once the
// worker has reported `finished`: BuildRun::finish, then after a build that left
// lines the line count becomes the list's count and the line-set title
// "Untitled". (After a build that left none, the line count is 0.)
BuildResult finishWindowBuild(Workspace& ws, BuildRun& run);

}  // namespace sorvanta
