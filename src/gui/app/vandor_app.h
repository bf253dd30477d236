#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/base/file_system.h"
#include "core/base/settings_store.h"
#include "core/base/user_prompt.h"
#include "core/session/workspace.h"

namespace sorvanta::gui {

class CMainFrame;
class QtPrompt;

// How the program was started.
struct StartOptions {
    QString dataFolder;  // --data DIR; empty: the user's data folder
    QString argument;    // a lottery or history file to open
    bool splash = true;  // --no-splash or SORVANTA_NO_SPLASH=1 skip the splash
};
// The command line, read with QCommandLineParser: --data DIR, --no-splash,
// --help, --version and one optional file. Needs no QApplication (it is read
// before the window system starts).
struct StartCommand {
    enum class Action { Start, Help, Version, Error };
    Action action = Action::Start;
    StartOptions options;
    QString text;  // Help: the usage; Version: the version line; Error: the message
};
StartCommand parseStartCommand(const QStringList& arguments);
// The options of a command line already known to be valid (unknown options and
// extra arguments are ignored here).
StartOptions parseStartOptions(const QStringList& arguments);

// The user's data folder: the generic data location + "/Vandor/Sorvanta".
QString defaultDataFolderPath();

// The program: fixes the data folder (creating it and installing the bundled
// lotteries on first use), creates the main frame, reads the current lottery,
// shows the splash window, restores the windows and makes the lottery current.
class CVandorApp {
public:
    // `prompt` and `settings` replace the message boxes and the settings file
    // (tests); null uses the real ones.
    explicit CVandorApp(StartOptions options, UserPrompt* prompt = nullptr,
                        SettingsStore* settings = nullptr);
    ~CVandorApp();

    // Runs the start-up. False when the program must end (`exitCode` says how).
    bool start();
    int exitCode() const { return exitCode_; }

    CMainFrame* frame() const { return frame_.get(); }
    Workspace& workspace() { return *workspace_; }
    SettingsStore& settings() { return *settings_; }
    UserPrompt& prompt() { return *prompt_; }
    const QString& dataFolder() const { return dataFolder_; }
    // True when another program held the data folder and the user chose to open
    // it read-only: nothing of the folder is changed.
    bool readOnly() const { return readOnly_; }
    // True when another program of this user ran on the data folder and took
    // this start's file (start() then gave false with exit code 0).
    bool handedOver() const { return handedOver_; }

private:
    bool prepareDataFolder();
    // Takes the data folder's lock; when another program holds it, hands the
    // start's file to that program when it is this user's desktop program (false,
    // handedOver), else asks whether to open the folder read-only or quit. False
    // for quit.
    bool lockDataFolder();

    StartOptions options_;
    std::unique_ptr<QtPrompt> ownPrompt_;
    std::unique_ptr<SettingsStore> ownSettings_;
    UserPrompt* prompt_;
    SettingsStore* settings_;
    QString dataFolder_;
    std::unique_ptr<DiskFileSystem> fs_;
    std::unique_ptr<Workspace> workspace_;
    std::unique_ptr<CMainFrame> frame_;
    int exitCode_ = 0;
    std::unique_ptr<QLockFile> lock_;
    bool readOnly_ = false;
    bool handedOver_ = false;
};

// The whole run: start-up, the event loop, and the exit code.
int runVandorApp(const StartOptions& options);

}  // namespace sorvanta::gui
