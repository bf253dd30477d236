#include "core/session/window_build.h"

#include "core/session/workspace.h"

namespace sorvanta {

BuildStart startWindowBuild(Workspace& ws, BuildRun& run, BuildMode mode, BuildCallbacks callbacks, int threads) {
    const int m = static_cast<int>(mode);
    const bool replacesList = m == 1 || m >= 4;
    BuildEnvironment env;
    env.catalogue = &ws.catalogue;
    env.draws = &ws.drawList;
    env.statsRange = ws.statsRange;
    env.threads = threads;
    const BuildStart started = run.start(ws.filterSet, mode, env, std::move(callbacks));
    if (started != BuildStart::Started) return started;
    if (replacesList) {
        ws.secondSet.lines.clear();
        ws.currentLineSetTitle.clear();
        ws.reductionState = 0;
        if (m != static_cast<int>(BuildMode::ListFailing)) ws.lineCount = 0;
    }
    return started;
}

BuildResult finishWindowBuild(Workspace& ws, BuildRun& run) {
    BuildResult result = run.finish(ws.prompt(), ws.lottery);
    if (result.mode == BuildMode::Normal) {
        ws.lineCount = result.lineCount;
        if (result.lineCount > 0) ws.currentLineSetTitle = "Untitled";
    }
    return result;
}

}  // namespace sorvanta
