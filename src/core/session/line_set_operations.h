#pragma once

#include <memory>
#include <optional>

#include "core/base/task.h"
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

// The same Load and Save with the file work on a Task, for the desktop program:
//
//   auto save = LineSetSaveJob::ask(ws, dialog);       // the dialog, on this thread
//   if (save) save->start(callbacks);                  // writes on the task
//   ... progress and Stop through the task; when `finished` has arrived:
//   save->finish(ws);                                  // messages, the title
//
// While a job runs the workspace's current lines must not change (the progress
// dialog is modal); Stop leaves the file and the lines as they were.
class LineSetSaveJob {
public:
    // Nullopt (after any message) when there is nothing to write.
    static std::unique_ptr<LineSetSaveJob> ask(Workspace& ws, const SaveLineSetDialog& dialog);
    void start(TaskCallbacks callbacks);
    void stop() { task_.stop(); }
    // REQUIRES: the task has finished. True when the set was saved.
    bool finish(Workspace& ws);
    std::int64_t lineCount() const { return lineCount_; }

private:
    LineSetSavePlan plan_;
    FileSystem* fs_ = nullptr;
    std::string fileName_;
    const LineList* lines_ = nullptr;
    LotteryDefinition lottery_{};
    std::int64_t lineCount_ = 0;
    LineSetWriteResult result_;
    Task task_;  // last: joined before the members its body uses go
};

class LineSetLoadJob {
public:
    static std::unique_ptr<LineSetLoadJob> ask(Workspace& ws);
    void start(TaskCallbacks callbacks);
    void stop() { task_.stop(); }
    // REQUIRES: the task has finished. Puts the lines read in place (nothing
    // changes after Stop) and shows the messages.
    LoadLineSetResult finish(Workspace& ws);
    const std::string& title() const { return plan_.title; }

private:
    LineSetLoadPlan plan_;
    FileSystem* fs_ = nullptr;
    std::string fileName_;
    LotteryDefinition lottery_{};
    LineList read_;
    ReadLineSetResult result_;
    Task task_;
};

}  // namespace sorvanta
