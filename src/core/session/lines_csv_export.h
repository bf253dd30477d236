#pragma once

#include <cstdint>
#include <string>

#include "core/base/problem.h"
#include "core/base/task.h"
#include "core/lines/line_csv.h"
#include "core/session/workspace.h"

namespace sorvanta {

// Print Lines → "Send to &CSV File" and the Selected Lottery Lines window's
// "E&xport CSV": lines written as a CSV file (line_csv.h) with the file work on
// a Task:
//
//   LinesCsvExportJob job(ws, path);   // the current lines (or a list of its own)
//   job.start(callbacks);              // writes on the task, progress and Stop
//   ... once `finished` has arrived:
//   succeeded(prompt, job.finish(ws)); // the message, or the problem
//
// The lines must not change while the job runs (the progress dialog is modal).
// Stop leaves an existing file as it was.
class LinesCsvExportJob {
public:
    // The workspace's current lines.
    LinesCsvExportJob(Workspace& ws, std::string path);
    // `lines`, which must outlive the job.
    LinesCsvExportJob(Workspace& ws, const LineList& lines, std::string path);

    void start(TaskCallbacks callbacks);
    void stop() { task_.stop(); }
    // The same work at once, on this thread.
    void runNow();
    // REQUIRES: the work has ended. Tells how many lines were written where and
    // gives true; false after a Stop; the problem of a failed write.
    Expected<bool> finish(Workspace& ws);

    std::int64_t lineCount() const { return lines_->count(); }
    const LinesCsvResult& result() const { return result_; }

private:
    FileSystem& fs_;
    const LineList* lines_;
    LotteryDefinition lottery_;
    std::string path_;
    LinesCsvResult result_;
    Task task_;  // last: joined before the members its body uses go
};

// The message after an export: "12,345 lines were written to PATH."
std::string linesCsvWrittenText(std::int64_t lines, const std::string& path);

}  // namespace sorvanta
