#include "core/session/window_build.h"

#include "core/session/internal/workspace_access.h"
#include "core/session/workspace.h"

namespace sorvanta {

BuildStart startWindowBuild(Workspace& ws, BuildRun& run, BuildMode mode, BuildCallbacks callbacks,
                            int threads) {
    const LinesChange announce(ws);
    const int m = static_cast<int>(mode);
    const bool replacesList = m == 1 || m >= 4;
    BuildEnvironment env;
    env.catalogue = &st(ws).catalogue;
    env.draws = &st(ws).drawList;
    env.statsRange = st(ws).statsRange;
    env.threads = threads;
    const BuildStart started = run.start(st(ws).filterSet, mode, env, std::move(callbacks));
    if (started != BuildStart::Started) return started;
    if (replacesList) {
        st(ws).secondSet.lines.clear();
        st(ws).currentLineSetTitle.clear();
        st(ws).reductionState = 0;
        if (m != static_cast<int>(BuildMode::ListFailing)) st(ws).lineCount = 0;
    }
    return started;
}

BuildResult finishWindowBuild(Workspace& ws, BuildRun& run) {
    const LinesChange announce(ws);
    BuildResult result = run.finish(ws.prompt(), st(ws).lottery);
    if (result.mode == BuildMode::Normal) {
        st(ws).lineCount = result.lineCount;
        if (result.lineCount > 0) st(ws).currentLineSetTitle = "Untitled";
    }
    return result;
}

}  // namespace sorvanta
