#include "gui/ui/command_provider.h"

#include "core/session/command_rules.h"
#include "core/session/draws_in_use.h"
#include "gui/ui/command_table.h"
#include "gui/ui/help_window.h"
#include "gui/ui/main_frame.h"

namespace sorvanta::gui {

CommandContext::CommandContext(CMainFrame& frame, Workspace& ws, SettingsStore& settings)
    : frame_(frame), ws_(ws), settings_(settings) {}

FrameServices& CommandContext::services() {
    return frame_.services();
}

CommandTable& CommandContext::commands() {
    return frame_.commands();
}

ChildWindows& CommandContext::children() {
    return frame_.children();
}

HelpWindow& CommandContext::help() {
    return *frame_.helpWindow();
}

void CommandContext::refreshAll() {
    frame_.refreshAll();
}

bool CommandContext::leaveSelectedDraws() {
    if (leaveSelectedDrawModeFor(ws_)) return true;
    refreshAll();
    return false;
}

void CommandContext::updateCommands() {
    frame_.updateCommands();
}

void CommandContext::useHelpOf(int id) {
    frame_.setHelpContext(commands().helpContext(id));
}

void CommandContext::activateChildOf(int id) {
    useHelpOf(id);
    frame_.activateChild(childOfCommand(id));
}

}  // namespace sorvanta::gui
