#include "core/session/line_set_operations.h"

#include "core/session/internal/workspace_access.h"

namespace sorvanta {
namespace {

LineSetContext lineSetContext(Workspace& ws) {
    WorkspaceState& s = st(ws);
    return LineSetContext{ws.fs(), ws.prompt(), s.lottery, s.lineSetFileName,
                          s.currentLineSetTitle};
}

void applyLoad(WorkspaceState& s, const LoadLineSetResult& r) {
    if (r.replaced) s.reductionState = 0;
    if (r.loaded) s.lineCount = r.lineCount;
}

FileWorkProgress progressOf(Task::Control& control) {
    FileWorkProgress p;
    p.running = &control.flag();
    p.progress = [&control](int percent) { control.progress(percent, 0); };
    return p;
}

}  // namespace

LoadLineSetResult loadCurrentLines(Workspace& ws) {
    WorkspaceState& s = st(ws);
    LineSetContext ctx = lineSetContext(ws);
    const LoadLineSetResult r = loadLineSet(ctx, s.filterSet.lines, s.secondSet.lines);
    applyLoad(s, r);
    return r;
}

bool saveCurrentLines(Workspace& ws, const SaveLineSetDialog& dialog) {
    LineSetContext ctx = lineSetContext(ws);
    return saveLineSet(ctx, st(ws).filterSet.lines, dialog);
}

bool deleteSavedLineSet(Workspace& ws) {
    LineSetContext ctx = lineSetContext(ws);
    return deleteLineSet(ctx);
}

std::unique_ptr<LineSetSaveJob> LineSetSaveJob::ask(Workspace& ws,
                                                    const SaveLineSetDialog& dialog) {
    LineSetContext ctx = lineSetContext(ws);
    auto plan = askLineSetSave(ctx, dialog);
    if (!plan) return nullptr;
    auto job = std::make_unique<LineSetSaveJob>();
    job->plan_ = std::move(*plan);
    job->fs_ = &ws.fs();
    job->fileName_ = ws.lineSetFileName();
    job->lines_ = &ws.filterSet().lines;
    job->lottery_ = ws.lottery();
    job->lineCount_ = job->lines_->count();
    return job;
}

void LineSetSaveJob::start(TaskCallbacks callbacks) {
    task_.start(
        [this](Task::Control& control) {
            result_ =
                writeLineSetFile(*fs_, fileName_, plan_, *lines_, lottery_, progressOf(control));
        },
        std::move(callbacks));
}

bool LineSetSaveJob::finish(Workspace& ws) {
    task_.join();
    LineSetContext ctx = lineSetContext(ws);
    return finishLineSetSave(ctx, plan_, result_);
}

std::unique_ptr<LineSetLoadJob> LineSetLoadJob::ask(Workspace& ws) {
    LineSetContext ctx = lineSetContext(ws);
    auto plan = askLineSetLoad(ctx, !ws.filterSet().lines.empty());
    if (!plan) return nullptr;
    auto job = std::make_unique<LineSetLoadJob>();
    job->plan_ = std::move(*plan);
    job->fs_ = &ws.fs();
    job->fileName_ = ws.lineSetFileName();
    job->lottery_ = ws.lottery();
    return job;
}

void LineSetLoadJob::start(TaskCallbacks callbacks) {
    task_.start(
        [this](Task::Control& control) {
            result_ = readLineSetSection(*fs_, fileName_, plan_.title, lottery_, read_,
                                         progressOf(control));
            // After a Stop nothing is loaded, however far the reading came.
            if (!control.running() && !result_.stopped) result_.stopped = true;
        },
        std::move(callbacks));
}

LoadLineSetResult LineSetLoadJob::finish(Workspace& ws) {
    task_.join();
    WorkspaceState& s = st(ws);
    LineSetContext ctx = lineSetContext(ws);
    const LoadLineSetResult r =
        finishLineSetLoad(ctx, plan_, read_, result_, s.filterSet.lines, s.secondSet.lines);
    applyLoad(s, r);
    return r;
}

}  // namespace sorvanta
