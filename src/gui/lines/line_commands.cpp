#include "gui/lines/line_commands.h"

#include "core/lottery/lottery_file.h"
#include "core/session/line_set_operations.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_file_progress.h"
#include "gui/lines/line_set_dialogs.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
void LineCommands::start(CommandContext& c) {
    CMainFrame& frame = c.frame();
    CKelFilt& w = *frame.filtersWindow();
    CommandTable& table = c.commands();
    Workspace& ws = c.workspace();
    auto after = [&frame, &w] {
        w.refreshEntries();
        frame.refreshTitleAndStatus();
        frame.updateCommands();
    };
    // The file work runs on a task behind a progress dialog; the questions come
    // before it and the messages after it.
    table.setHandler(cmd::kLoadLineSet, [&frame, &ws, after] {
        auto job = LineSetLoadJob::ask(ws);
        LoadLineSetResult r;
        if (job) {
            runLineFileJob(*job, QStringLiteral("Loading Lines..."),
                           QStringLiteral("Reading line set \"") + fromCore(job->title()) +
                               QStringLiteral("\"...."),
                           &frame);
            r = job->finish(ws);
        }
        after();
        if (r.loaded) frame.runCommand(cmd::kFiltersWindow);
    });
    table.setHandler(cmd::kSaveCurrentLines, [&frame, &w, &ws, after] {
        auto job = LineSetSaveJob::ask(
            ws, [&w](const SaveLineSetQuery& q) { return CKelSalin::ask(q, &w); });
        if (job) {
            runLineFileJob(*job, QStringLiteral("Saving Lines..."),
                           QStringLiteral("Writing ") + fromCore(groupThousands(job->lineCount())) +
                               QStringLiteral(" lines...."),
                           &frame);
            job->finish(ws);
        }
        after();
    });
    table.setHandler(cmd::kDeleteLineSet, [&ws, after] {
        deleteSavedLineSet(ws);
        after();
    });
}

}  // namespace sorvanta::gui
