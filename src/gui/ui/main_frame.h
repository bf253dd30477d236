#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/settings_store.h"
#include "core/session/command_rules.h"
#include "core/session/workspace.h"

class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace sorvanta::gui {

class CKelStat;
class ChildWindows;
class CommandContext;
class CommandProvider;
class CommandTable;
class DrawsToolBar;
class CKelFilt;
class HelpWindow;

// What the frame needs from its surroundings; tests replace the file dialog and
// the desktop's file viewer.
struct FrameServices {
    QString dataFolder;
    // The save-as question for a report file: the chosen path, or empty for Cancel.
    std::function<QString(const QString& proposedPath)> chooseSaveFile;
    // The open-file question for a text file that must exist: the chosen path,
    // or empty for Cancel.
    std::function<QString(const QString& title, const QString& filter)> chooseOpenFile;
    // A file dialog with its own title and start: `start` is a folder, or a file
    // path whose name is proposed; `save` asks for a file to write (with
    // `defaultSuffix`), else for one that exists. The chosen path, or empty.
    std::function<QString(const QString& title, const QString& start, const QString& filter,
                          bool save, const QString& defaultSuffix)>
        chooseFile;
    // Opens a written text file with the desktop's viewer.
    std::function<void(const QString& path)> openFile;
    // A mail program is there (xdg-email on PATH).
    bool mailAvailable = false;
    // The short date pattern of the user's locale.
    QString shortDatePattern;
};

// The main window: menus, the standard and draws tool bars, the status bar with
// its three panes, and the six child windows in the workspace area. It owns the
// run's workspace through its caller and routes every command.
class CMainFrame : public QMainWindow, private WorkspaceObserver {
    Q_OBJECT
public:
    CMainFrame(Workspace& ws, SettingsStore& settings, FrameServices services,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // After the window is shown: creates the children in their saved order and
    // places, takes the date order, drops the support mail without a mail
    // program, and makes the lottery current (the chooser when there is none).
    // False when no lottery could be made current; the frame then closes.
    bool startFrame();

    // The frame's minimum size (from the dialog units and the system metrics).
    QSize frameMinimumSize() const;
    // Restores the main window from Display/Main and the bar state from General.
    void restoreWindowState();

    // The surroundings (tests replace the file dialog and the file viewer).
    FrameServices& services() { return services_; }
    Workspace& workspace() { return ws_; }
    CommandTable& commands() { return *commands_; }
    ChildWindows& children() { return *children_; }
    DrawsToolBar* drawsToolBar() const { return drawsBar_; }
    QToolBar* standardToolBar() const { return standardBar_; }
    CKelStat* statWindow(int childIndex) const;
    CKelFilt* filtersWindow() const { return filters_; }
    HelpWindow* helpWindow();
    int helpContext() const { return helpContext_; }
    // The per-user settings the frame was started with.
    SettingsStore& settings() { return settings_; }
    void setHelpContext(int context) { helpContext_ = context; }

    // Runs a command as its menu item would.
    void runCommand(int id);
    // Restores child window `index` when minimised and makes it the active one.
    void activateChild(int index);
    // Rebuilds everything shown from the workspace.
    void refreshAll();
    // Applies the enabling rules and check marks.
    void updateCommands();
    // The title and the status bar's lottery shape and filter file.
    void refreshTitleAndStatus();
    FrameFacts facts();

    // The line analyser of the lines commands: whether its window is open (the
    // menu's check mark) and how a line is sent to it (History's "A&nalyse").
    void setLineAnalyser(std::function<bool()> isOpen, std::function<void(const Line&)> analyse) {
        analyserOpen_ = std::move(isOpen);
        analyseLine_ = std::move(analyse);
    }
    const std::function<void(const Line&)>& analyseLine() const { return analyseLine_; }
    // Long work of a window (a build, a reduction) that closing the program
    // must stop: `stop` stops it at once; the work is over once the Filters
    // window is no longer busy.
    void addWorkStop(std::function<void()> stop) { workStops_.push_back(std::move(stop)); }
    // The close was confirmed while work ran: what would follow the work's end
    // (results, further questions) is left out.
    bool closing() const { return closing_; }

signals:
    // Open Lottery made a chosen lottery current.
    void lotteryOpened();
    // The shutdown sequence has saved everything: the data folder may be let go.
    void shutDownDone();
    // A second start on this data folder handed its file over (a lottery or
    // history file name, as a start-up argument): the lottery commands open it.
    void openFileRequested(const QString& argument);

public:
    // The shutdown sequence (runs once).
    void shutdown();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Asks whether running work is to be stopped; on Yes stops it and waits for
    // its end. False when the user keeps it working.
    bool stopWorkForClose();
    // Watches the application's windows for modal dialogs (see closeModelessOnModal).
    bool eventFilter(QObject* watched, QEvent* event) override;
    // WorkspaceObserver: the statistics windows follow new analyses.
    void analysesChanged() override { refreshStatistics(); }
    // WorkspaceObserver: the title, the status bar, the draws tool bar, the
    // Filters window and the command states follow the operations' changes.
    void workspaceChanged(const WorkspaceChanges& changes) override;

private:
    void buildWindowMenu();
    bool chooseLottery(Workspace& ws);
    void refreshStatistics();
    // A modal dialog has opened: the Filters window's modeless group selection
    // dialog and the winning numbers chart close unchanged, unless the window
    // opened the modal one itself.
    void closeModelessOnModal(QWidget* modal);

    Workspace& ws_;
    SettingsStore& settings_;
    FrameServices services_;
    CommandTable* commands_;
    std::unique_ptr<CommandContext> context_;
    std::vector<std::unique_ptr<CommandProvider>> providers_;
    QMdiArea* area_;
    ChildWindows* children_;
    QToolBar* standardBar_;
    DrawsToolBar* drawsBar_;
    QMenu* windowMenu_ = nullptr;
    QLabel* shapePane_;
    QLabel* filterPane_;
    CKelFilt* filters_ = nullptr;
    std::array<CKelStat*, 6> stats_{};
    QPointer<HelpWindow> help_;
    int helpContext_ = 0;
    bool shutDown_ = false;
    bool closeConfirmed_ = false;  // the filter set was saved or discarded on close
    bool closing_ = false;         // the close stopped the running work
    std::vector<std::function<void()>> workStops_;
    std::function<bool()> analyserOpen_;
    std::function<void(const Line&)> analyseLine_;
};

}  // namespace sorvanta::gui
