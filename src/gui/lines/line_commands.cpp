#include "gui/lines/line_commands.h"

#include "core/session/line_set_operations.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_set_dialogs.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"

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
    table.setHandler(cmd::kLoadLineSet, [&frame, &ws, after] {
        const LoadLineSetResult r = loadCurrentLines(ws);
        after();
        if (r.loaded) frame.runCommand(cmd::kFiltersWindow);
    });
    table.setHandler(cmd::kSaveCurrentLines, [&w, &ws, after] {
        saveCurrentLines(ws, [&w](const SaveLineSetQuery& q) { return CKelSalin::ask(q, &w); });
        after();
    });
    table.setHandler(cmd::kDeleteLineSet, [&ws, after] {
        deleteSavedLineSet(ws);
        after();
    });
}

}  // namespace sorvanta::gui
