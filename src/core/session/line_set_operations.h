#pragma once

#include <memory>
#include <optional>

#include "core/base/task.h"
#include "core/lines/line_set_sections.h"
#include "core/session/workspace.h"

namespace sorvanta {

// The line set menu commands on the workspace's current lines and the current
// lottery's line set file (see line_set_sections.h for the dialogs and texts).

// Load Line Set into the current lines (Replace also empties the second set and
// ends a reduction); the line count follows what was read.
LoadLineSetResult loadCurrentLines(Workspace& ws);
// Save Current Lines under a title asked through `dialog` (as saveLineSet).
Expected<bool> saveCurrentLines(Workspace& ws, const SaveLineSetDialog& dialog);
// Delete Line Set from the current lottery's line set file.
bool deleteSavedLineSet(Workspace& ws);

// The same Load and Save with the file work on a Task, for the desktop program:
//
//   LineSetSaveJob save(ws);
//   save.startScan(callbacks) ... or save.scanNow();  // the titles of the file
//   if (succeeded(prompt, save.ask(ws, dialog))) {   // the dialog, on this thread
//       save.start(callbacks);                        // writes on the task
//       ... progress and Stop through the task; once `finished` has arrived:
//       succeeded(prompt, save.finish(ws));           // the title, or the problem
//   }
//
// While a job runs the workspace's current lines must not change (the progress
// dialog is modal); Stop leaves the file and the lines as they were.
class LineSetSaveJob {
public:
    explicit LineSetSaveJob(Workspace& ws);
    // True when the line set file is big enough that reading its titles is
    // long work (more than a few megabytes).
    bool largeFile() const { return largeFile_; }
    // Reads the titles on the task, or at once.
    void startScan(TaskCallbacks callbacks);
    void scanNow();
    // REQUIRES: the scan has ended. The Save Line Set dialog; false when it was
    // cancelled, the problem when the file cannot be read or created.
    Expected<bool> ask(Workspace& ws, const SaveLineSetDialog& dialog);
    void start(TaskCallbacks callbacks);
    void stop() { task_.stop(); }
    // REQUIRES: the task has finished. True when the set was saved, false after
    // a Stop, the problem of a failed write.
    Expected<bool> finish(Workspace& ws);
    std::int64_t lineCount() const { return lines_->count(); }

private:
    FileSystem& fs_;
    std::string fileName_;
    const LineList* lines_;
    LotteryDefinition lottery_;
    bool largeFile_ = false;
    LineSetFileRead file_;
    LineSetSavePlan plan_;
    LineSetWriteResult result_;
    Task task_;  // last: joined before the members its body uses go
};

class LineSetLoadJob {
public:
    explicit LineSetLoadJob(Workspace& ws);
    bool largeFile() const { return largeFile_; }
    void startScan(TaskCallbacks callbacks);
    void scanNow();
    // REQUIRES: the scan has ended. The Select Line Set list and the Replace/Add
    // question; false when cancelled or the file cannot be read (reported).
    bool ask(Workspace& ws);
    void start(TaskCallbacks callbacks);
    void stop() { task_.stop(); }
    // REQUIRES: the task has finished. Puts the lines read in place (nothing
    // changes after Stop) and shows the messages.
    LoadLineSetResult finish(Workspace& ws);
    const std::string& title() const { return plan_.title; }

private:
    FileSystem& fs_;
    std::string fileName_;
    LotteryDefinition lottery_;
    bool largeFile_ = false;
    LineSetFileRead file_;
    LineSetLoadPlan plan_;
    const LineList* current_ = nullptr;  // the workspace's current lines (read by the task on Add)
    LineList read_;
    bool combined_ = false;  // read_ holds the current lines followed by those read
    ReadLineSetResult result_;
    Task task_;
};

}  // namespace sorvanta
