#include "gui/ui/window_commands.h"

#include <QToolBar>

#include "core/session/current_lottery.h"
#include "gui/history/draws_tool_bar.h"
#include "gui/ui/child_windows.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"

namespace sorvanta::gui {
namespace {

void toggleStandardToolBar(CommandContext& c) {
    QToolBar* bar = c.frame().standardToolBar();
    bar->setVisible(bar->isHidden());
    c.updateCommands();
}

void toggleDrawsToolBar(CommandContext& c) {
    Workspace& ws = c.workspace();
    DrawsToolBar* drawsBar = c.frame().drawsToolBar();
    const bool show = drawsBar->isHidden();
    drawsBar->setVisible(show);
    if (show) reloadDrawsThroughDateLists(ws);
    c.updateCommands();
}

}  // namespace

void WindowCommands::install(CommandContext& c) {
    CommandTable& table = c.commands();
    table.setHandler(cmd::kCascade, [&c] { c.children().cascade(); });
    table.setHandler(cmd::kTile, [&c] { c.children().tile(); });
    table.setHandler(cmd::kStandardToolBar, [&c] { toggleStandardToolBar(c); });
    table.setHandler(cmd::kDrawsToolBar, [&c] { toggleDrawsToolBar(c); });
}

}  // namespace sorvanta::gui
