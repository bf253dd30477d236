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
    // The file work runs on a task behind a progress dialog: reading the titles
    // of a large file, then writing or reading the set; the questions come
    // between them and the messages after them.
    table.setHandler(cmd::kLoadLineSet, [&frame, &ws, after] {
        LineSetLoadJob job(ws);
        // Stop while the titles are read ends the command once they are.
        bool stopped = false;
        if (job.largeFile())
            runLineFileWork([&job](TaskCallbacks cb) { job.startScan(std::move(cb)); },
                            [&stopped] { stopped = true; }, QStringLiteral("Loading Lines..."),
                            QStringLiteral("Reading the line sets...."), &frame);
        else
            job.scanNow();
        LoadLineSetResult r;
        if (!stopped && job.ask(ws)) {
            runLineFileJob(job, QStringLiteral("Loading Lines..."),
                           QStringLiteral("Reading line set \"") + fromCore(job.title()) +
                               QStringLiteral("\"...."),
                           &frame);
            r = job.finish(ws);
        }
        after();
        if (r.loaded) frame.runCommand(cmd::kFiltersWindow);
    });
    table.setHandler(cmd::kSaveCurrentLines, [&frame, &w, &ws, after] {
        LineSetSaveJob job(ws);
        // Stop while the titles are read ends the command once they are.
        bool stopped = false;
        if (job.largeFile())
            runLineFileWork([&job](TaskCallbacks cb) { job.startScan(std::move(cb)); },
                            [&stopped] { stopped = true; }, QStringLiteral("Saving Lines..."),
                            QStringLiteral("Reading the line sets...."), &frame);
        else
            job.scanNow();
        if (!stopped &&
            job.ask(ws, [&w](const SaveLineSetQuery& q) { return CKelSalin::ask(q, &w); })) {
            runLineFileJob(job, QStringLiteral("Saving Lines..."),
                           QStringLiteral("Writing ") + fromCore(groupThousands(job.lineCount())) +
                               QStringLiteral(" lines...."),
                           &frame);
            job.finish(ws);
        }
        after();
    });
    table.setHandler(cmd::kDeleteLineSet, [&ws, after] {
        deleteSavedLineSet(ws);
        after();
    });
}

}  // namespace sorvanta::gui
