#include "gui/app/vandor_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "core/base/numbered_strings.h"
#include "core/base/version.h"
#include "core/session/current_lottery.h"
#include "core/session/data_folder.h"
#include "gui/app/data_folder_setup.h"
#include "gui/app/instance_handoff.h"
#include "gui/filters/choice_dialogs.h"
#include "gui/history/duplicate_date_dialog.h"
#include "gui/online/gui_online.h"
#include "gui/online/not_connected_dialog.h"
#include "gui/transfer/working_file_commands.h"
#include "gui/ui/command_table.h"
#include "gui/ui/help_window.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_prompt.h"
#include "gui/ui/qt_settings_store.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/splash_window.h"

namespace sorvanta::gui {
namespace {
constexpr int kInitialisingError = 307;
constexpr int kNoLotteryFiles = 258;
constexpr int kDataFolderCode = 5;
constexpr int kSplashMilliseconds = 3000;
constexpr int kLockWaitMilliseconds = 2000;
}  // namespace

StartCommand parseStartCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("The data folder (default: %1).")
                                      .arg(QStringLiteral("~/.local/share/Vandor/Sorvanta")),
                                  QStringLiteral("DIR"));
    const QCommandLineOption noSplash(QStringLiteral("no-splash"),
                                      QStringLiteral("Start without the splash window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this text and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Print the version and exit."));
    parser.addOptions({data, noSplash, help, version});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A lottery (.kel) or history (.hst) file of the data folder to open."),
        QStringLiteral("[FILE]"));
    StartCommand c;
    auto fail = [&](const QString& message) {
        c.action = StartCommand::Action::Error;
        c.text = QStringLiteral("sorvanta: %1 (see sorvanta --help)").arg(message);
        return c;
    };
    if (!parser.parse(arguments)) {
        QString message = parser.errorText();
        if (message.endsWith(QLatin1Char('.'))) message.chop(1);
        return fail(message);
    }
    if (parser.isSet(help)) {
        c.action = StartCommand::Action::Help;
        c.text = QStringLiteral(
                     "Usage: sorvanta [--data DIR] [--no-splash] [FILE]\n"
                     "The Sorvanta desktop program: lottery draw histories, statistics, "
                     "filters,\nline lists, reductions and play slips.\n\n") +
                 parser.helpText().section(QLatin1Char('\n'), 2) +
                 QStringLiteral("\nsorvanta-cli offers the same engine on the command line.\n");
        return c;
    }
    if (parser.isSet(version)) {
        c.action = StartCommand::Action::Version;
        c.text = QStringLiteral("sorvanta %1\n").arg(QString::fromLatin1(kVersion));
        return c;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return fail(QStringLiteral("one file at most, not %1").arg(files.join(QLatin1Char(' '))));
    if (parser.isSet(data)) {
        c.options.dataFolder = parser.value(data);
        if (c.options.dataFolder.isEmpty()) return fail(QStringLiteral("--data needs a folder"));
    }
    c.options.splash = !parser.isSet(noSplash);
    if (!files.isEmpty()) c.options.argument = files.front();
    if (qEnvironmentVariableIntValue("SORVANTA_NO_SPLASH") != 0) c.options.splash = false;
    return c;
}

StartOptions parseStartOptions(const QStringList& arguments) {
    return parseStartCommand(arguments).options;
}

QString defaultDataFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vandor/Sorvanta");
}

CVandorApp::CVandorApp(StartOptions options, UserPrompt* prompt, SettingsStore* settings)
    : options_(std::move(options)) {
    if (!prompt) {
        ownPrompt_ = std::make_unique<QtPrompt>();
        registerHistoryChoices(*ownPrompt_);
        registerTransferChoices(*ownPrompt_);
        ownPrompt_->setChoiceDialog(QStringLiteral("not-connected"), &askNotConnected);
        prompt = ownPrompt_.get();
    }
    if (!settings) {
        ownSettings_ = std::make_unique<QtSettingsStore>();
        settings = ownSettings_.get();
    }
    prompt_ = prompt;
    settings_ = settings;
}

CVandorApp::~CVandorApp() {
    frame_.reset();
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool CVandorApp::prepareDataFolder() {
    dataFolder_ = options_.dataFolder.isEmpty() ? defaultDataFolderPath() : options_.dataFolder;
    dataFolder_ = QDir::cleanPath(QDir(dataFolder_).absolutePath());
    if (!setUpDataFolder(dataFolder_)) {
        prompt_->inform(
            strprintf("%s <%d>", std::string(numberedString(kInitialisingError)).c_str(),
                      kDataFolderCode),
            MessageIcon::Error);
        return false;
    }
    QDir::setCurrent(dataFolder_);
    return true;
}

bool CVandorApp::lockDataFolder() {
    lock_ = std::make_unique<QLockFile>(dataFolder_ + QLatin1Char('/') +
                                        QString::fromLatin1(kDataFolderLockName));
    // Held for the whole run: never taken for stale by its age alone.
    lock_->setStaleLockTime(0);
    // A command-line writer holds the lock for a moment: wait for it briefly
    // (SORVANTA_LOCK_WAIT_MS sets another wait, as for the command line).
    bool numeric = false;
    const int wait = qEnvironmentVariableIntValue("SORVANTA_LOCK_WAIT_MS", &numeric);
    if (lock_->tryLock(numeric ? wait : kLockWaitMilliseconds)) {
        // No other program writes here now: what an interrupted save left goes.
        removeStaleTemporaryFiles(toUtf8(dataFolder_));
        return true;
    }
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    // Only a lock another program holds is "in use"; a lock file that cannot be
    // made says what stands in the way, as no wait would help.
    const QString lockPath = QDir::toNativeSeparators(dataFolder_ + QLatin1Char('/') +
                                                      QLatin1String(kDataFolderLockName));
    const QFileInfo lockFile(lockPath);
    std::string why;
    if (lockFile.isSymLink())
        why = "is a symbolic link";
    else if (lockFile.exists() && !lockFile.isFile())
        why = "is not a file";
    else if (error == QLockFile::PermissionError)
        why = "cannot be made (no permission, or a read-only file system)";
    else if (error != QLockFile::LockFailedError)
        why = "cannot be made";
    // The program that holds the folder takes this start's file and comes up.
    const QString argument =
        options_.argument.isEmpty() ? QString() : QFileInfo(options_.argument).absoluteFilePath();
    if (why.empty() && handToRunningProgram(dataFolder_, argument)) {
        handedOver_ = true;
        return false;
    }
    const std::string text =
        why.empty() ? "The data folder " + toUtf8(QDir::toNativeSeparators(dataFolder_)) +
                          " is in use by another Sorvanta program. Open it read-only (nothing "
                          "you change is saved), or quit?"
                    : "The data folder's lock file " + toUtf8(lockPath) + " " + why +
                          ", so the folder cannot be locked for this run. Open it read-only "
                          "(nothing you change is saved), or quit?";
    const int chosen =
        prompt_->choose(Choice{"DataFolderInUse", text, {"Open read-only", "Quit"}, 1});
    if (chosen != 0) return false;
    readOnly_ = true;
    return true;
}

bool CVandorApp::start() {
    // Docks and Wayland compositors match the windows to the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vandor.Sorvanta"));
    if (!prepareDataFolder()) {
        exitCode_ = 1;
        return false;
    }
    if (!lockDataFolder()) {
        exitCode_ = 0;
        return false;
    }
    fs_ = std::make_unique<DiskFileSystem>(toUtf8(dataFolder_));
    if (readOnly_)
        fs_->setReadOnly(
            "the data folder is in use by another Sorvanta program (opened read-only)");
    workspace_ = std::make_unique<Workspace>(*fs_, *prompt_);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    FrameServices services;
    services.dataFolder = dataFolder_;
    services.mailAvailable = !QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty();
    services.shortDatePattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    frame_ = std::make_unique<CMainFrame>(*workspace_, *settings_, services);
    if (!readOnly_) {
        // A second start on this folder hands its file to this program.
        auto* listener = new HandoffListener(dataFolder_, frame_.get());
        CMainFrame* frame = frame_.get();
        QObject::connect(listener, &HandoffListener::openRequested, frame,
                         [frame](const QString& argument) {
                             if (frame->isMinimized()) frame->showNormal();
                             frame->raise();
                             frame->activateWindow();
                             emit frame->openFileRequested(argument);
                         });
    }
    // Once the run's work is saved another program may have the folder.
    QObject::connect(frame_.get(), &CMainFrame::shutDownDone, frame_.get(), [this] {
        if (lock_) lock_->unlock();
    });
    auto* online = new GuiOnline(*workspace_, *settings_, frame_.get());
    if (ownPrompt_) {
        ownPrompt_->setParent(frame_.get());
        CMainFrame* frame = frame_.get();
        registerChoiceDialogs(*ownPrompt_, [frame] {
            frame->helpWindow()->showTopic(frame->commands().helpContext(cmd::kHelpFiltersWindow));
        });
    }

    readStartupLottery(*workspace_, *settings_, toUtf8(options_.argument));
    QApplication::restoreOverrideCursor();
    // The update server, when one is set: the connection test and its update file.
    online->startUp();

    if (options_.splash) {
        SplashWindow splash;
        splash.showFor(kSplashMilliseconds);
    }

    frame_->restoreWindowState();
    frame_->show();

    // The lotteries the server offers that are missing here; from now on every
    // lottery that becomes current fetches its new draws.
    online->downloadNewLotteries();
    online->watchLotteries();

    if (fs_->list(".kel").empty()) {
        prompt_->inform(numberedString(kNoLotteryFiles), MessageIcon::Warning);
        exitCode_ = 0;
        frame_->close();
        return false;
    }
    if (!frame_->startFrame()) {
        exitCode_ = 0;
        return false;
    }
    return true;
}

int runVandorApp(const StartOptions& options) {
    CVandorApp app(options);
    if (!app.start()) return app.exitCode();
    return QApplication::exec();
}

}  // namespace sorvanta::gui
