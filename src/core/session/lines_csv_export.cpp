#include "core/session/lines_csv_export.h"

#include <utility>

#include "core/base/file_error.h"
#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {

LinesCsvExportJob::LinesCsvExportJob(Workspace& ws, std::string path)
    : LinesCsvExportJob(ws, ws.filterSet().lines, std::move(path)) {}

LinesCsvExportJob::LinesCsvExportJob(Workspace& ws, const LineList& lines, std::string path)
    : fs_(ws.fs()), lines_(&lines), lottery_(ws.lottery()), path_(std::move(path)) {}

void LinesCsvExportJob::start(TaskCallbacks callbacks) {
    task_.start(
        [this](Task::Control& control) {
            result_ = writeLinesCsv(fs_, path_, *lines_, lottery_, control.reporter());
        },
        std::move(callbacks));
}

void LinesCsvExportJob::runNow() {
    task_.join();
    result_ = writeLinesCsv(fs_, path_, *lines_, lottery_);
}

Expected<bool> LinesCsvExportJob::finish(Workspace& ws) {
    task_.join();
    if (result_.stopped) return false;
    if (!result_.ok) {
        FileError error = result_.error;
        if (error.fileName.empty()) error.fileName = fs_.displayPath(path_);
        return fileProblem(error);
    }
    ws.prompt().inform(linesCsvWrittenText(result_.lines, fs_.displayPath(path_)));
    return true;
}

std::string linesCsvWrittenText(std::int64_t lines, const std::string& path) {
    return strprintf("%s %s written to %s.", groupThousands(lines).c_str(),
                     lines == 1 ? "line was" : "lines were", path.c_str());
}

}  // namespace sorvanta
