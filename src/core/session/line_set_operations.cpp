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

}  // namespace

LoadLineSetResult loadCurrentLines(Workspace& ws) {
    const LinesChange announce(ws);
    WorkspaceState& s = st(ws);
    LineSetContext ctx = lineSetContext(ws);
    const LoadLineSetResult r = loadLineSet(ctx, s.filterSet.lines, s.secondSet.lines);
    applyLoad(s, r);
    return r;
}

Expected<bool> saveCurrentLines(Workspace& ws, const SaveLineSetDialog& dialog) {
    const LinesChange announce(ws);  // the title of the current lines
    LineSetContext ctx = lineSetContext(ws);
    return saveLineSet(ctx, st(ws).filterSet.lines, dialog);
}

bool deleteSavedLineSet(Workspace& ws) {
    const LinesChange announce(ws);  // the title of the current lines
    LineSetContext ctx = lineSetContext(ws);
    return deleteLineSet(ctx);
}

namespace {

// Above this size reading the titles goes on the task.
constexpr std::uint64_t kLargeLineSetFile = std::uint64_t{8} << 20;

bool isLarge(FileSystem& fs, const std::string& name) {
    return fs.size(name).value_or(0) > kLargeLineSetFile;
}

}  // namespace

LineSetSaveJob::LineSetSaveJob(Workspace& ws)
    : fs_(ws.fs()),
      fileName_(ws.lineSetFileName()),
      lines_(&ws.filterSet().lines),
      lottery_(ws.lottery()),
      largeFile_(isLarge(fs_, fileName_)) {}

void LineSetSaveJob::startScan(TaskCallbacks callbacks) {
    task_.start([this](Task::Control&) { scanNow(); }, std::move(callbacks));
}

void LineSetSaveJob::scanNow() {
    file_ = readLineSetTitles(fs_, fileName_);
}

Expected<bool> LineSetSaveJob::ask(Workspace& ws, const SaveLineSetDialog& dialog) {
    task_.join();
    LineSetContext ctx = lineSetContext(ws);
    auto plan = askLineSetSave(ctx, dialog, &file_);
    if (!plan) return plan.problem();
    if (!*plan) return false;
    plan_ = std::move(**plan);
    return true;
}

void LineSetSaveJob::start(TaskCallbacks callbacks) {
    task_.start(
        [this](Task::Control& control) {
            result_ =
                writeLineSetFile(fs_, fileName_, plan_, *lines_, lottery_, control.reporter());
        },
        std::move(callbacks));
}

Expected<bool> LineSetSaveJob::finish(Workspace& ws) {
    const LinesChange announce(ws);  // the title of the current lines
    task_.join();
    LineSetContext ctx = lineSetContext(ws);
    return finishLineSetSave(ctx, plan_, result_);
}

LineSetLoadJob::LineSetLoadJob(Workspace& ws)
    : fs_(ws.fs()),
      fileName_(ws.lineSetFileName()),
      lottery_(ws.lottery()),
      largeFile_(isLarge(fs_, fileName_)),
      current_(&ws.filterSet().lines) {}

void LineSetLoadJob::startScan(TaskCallbacks callbacks) {
    task_.start([this](Task::Control&) { scanNow(); }, std::move(callbacks));
}

void LineSetLoadJob::scanNow() {
    file_ = readLineSetTitles(fs_, fileName_);
}

bool LineSetLoadJob::ask(Workspace& ws) {
    task_.join();
    LineSetContext ctx = lineSetContext(ws);
    auto plan = askLineSetLoad(ctx, !ws.filterSet().lines.empty(), &file_);
    if (!plan) return false;
    plan_ = std::move(*plan);
    return true;
}

void LineSetLoadJob::start(TaskCallbacks callbacks) {
    task_.start(
        [this](Task::Control& control) {
            result_ = readLineSetSection(fs_, fileName_, plan_.title, lottery_, read_,
                                         control.reporter());
            // After a Stop nothing is loaded, however far the reading came.
            if (!control.running() && !result_.stopped) result_.stopped = true;
            // Add: the current lines and those read joined here, so that the
            // window only swaps lists (when memory allows; else it appends).
            if (!result_.stopped && result_.found && !plan_.replace && !current_->empty()) {
                LineList joined;
                if (joined.copyFrom(*current_)) {
                    // On allocation failure the lines that fitted stay, as in a read.
                    if (!joined.appendAll(read_)) result_.outOfMemory = true;
                    read_.moveFrom(joined);
                    combined_ = true;
                }
            }
        },
        std::move(callbacks));
}

LoadLineSetResult LineSetLoadJob::finish(Workspace& ws) {
    const LinesChange announce(ws);
    task_.join();
    WorkspaceState& s = st(ws);
    LineSetContext ctx = lineSetContext(ws);
    if (combined_) s.filterSet.lines.clear();  // read_ holds them, followed by the new ones
    const LoadLineSetResult r =
        finishLineSetLoad(ctx, plan_, read_, result_, s.filterSet.lines, s.secondSet.lines);
    applyLoad(s, r);
    return r;
}

}  // namespace sorvanta
