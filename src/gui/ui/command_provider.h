#pragma once

namespace sorvanta {
class SettingsStore;
class Workspace;
}  // namespace sorvanta

namespace sorvanta::gui {

class CMainFrame;
class ChildWindows;
class CommandTable;
class HelpWindow;
struct FrameServices;

// What the commands of a menu area work with: the frame's workspace, settings
// and surroundings, its command table and child windows, the help window and
// the frame's refreshes. The frame owns it for its whole life, so handlers may
// keep a reference.
class CommandContext {
public:
    CommandContext(CMainFrame& frame, Workspace& ws, SettingsStore& settings);

    // The main window: the parent of the commands' dialogs, with its tool bars
    // and child window contents.
    CMainFrame& frame() { return frame_; }
    Workspace& workspace() { return ws_; }
    SettingsStore& settings() { return settings_; }
    FrameServices& services();
    CommandTable& commands();
    ChildWindows& children();
    // The help window, created on first use.
    HelpWindow& help();

    // Rebuilds everything shown from the workspace.
    void refreshAll();
    // The draws tool bar's Selected Draws mode ends before a command that
    // changes the lottery or its history (the user is asked). False, with
    // everything shown rebuilt, when the user keeps the mode: the command ends.
    bool leaveSelectedDraws();
    // Applies the enabling rules and check marks.
    void updateCommands();

    // The frame's help context (the topic that F1 shows) becomes command `id`'s
    // from the command table. A command that opens a window or dialog calls it
    // when the window opens.
    void useHelpOf(int id);
    // Brings the child window of command `id` (the Filters window or a
    // statistics window) to the front, with the command's help context.
    void activateChildOf(int id);

private:
    CMainFrame& frame_;
    Workspace& ws_;
    SettingsStore& settings_;
};

// The commands of one menu area. The frame creates every provider of
// makeCommandProviders() (command_providers.h), keeps them while it lives and
// calls each of them at three moments; a provider overrides what it needs.
class CommandProvider {
public:
    virtual ~CommandProvider() = default;

    // The frame is built (menus, tool bars, the empty workspace area): sets the
    // handlers of the area's commands. A command without a handler stays disabled.
    virtual void install(CommandContext& context) { (void)context; }

    // The frame starts: its child windows were just created and no lottery is
    // current yet. For the handlers and connections that need a child window's
    // contents.
    virtual void start(CommandContext& context) { (void)context; }

    // The start-up's last step: the lottery is current and the frame is shown.
    // For what a start opens on its own (the guided tour).
    virtual void started(CommandContext& context) { (void)context; }
};

}  // namespace sorvanta::gui
