#include "gui/lines/line_commands.h"

#include "core/lines/line_set_commands.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_set_dialogs.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"

namespace sorvanta::gui {
namespace {

LineSetContext lineSetContext(Workspace& ws) {
    return LineSetContext{ws.fs(), ws.prompt(), ws.lottery, ws.lineSetFileName,
                          ws.currentLineSetTitle};
}

}  // namespace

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
        LineSetContext ctx = lineSetContext(ws);
        const LoadLineSetResult r = loadLineSet(ctx, ws.filterSet.lines, ws.secondSet.lines);
        if (r.replaced) ws.reductionState = 0;
        if (r.loaded) ws.lineCount = r.lineCount;
        after();
        if (r.loaded) frame.runCommand(cmd::kFiltersWindow);
    });
    table.setHandler(cmd::kSaveCurrentLines, [&w, &ws, after] {
        LineSetContext ctx = lineSetContext(ws);
        saveLineSet(ctx, ws.filterSet.lines,
                    [&w](const SaveLineSetQuery& q) { return CKelSalin::ask(q, &w); });
        after();
    });
    table.setHandler(cmd::kDeleteLineSet, [&ws, after] {
        LineSetContext ctx = lineSetContext(ws);
        deleteLineSet(ctx);
        after();
    });
}

}  // namespace sorvanta::gui
