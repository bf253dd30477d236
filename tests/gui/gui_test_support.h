#pragma once

// Helpers shared by the desktop program's tests: data folders made of small
// lotteries, a started program with scripted answers, and modal dialogs handled
// as they open.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/base/file_system.h"
#include "core/base/settings_store.h"
#include "core/base/user_prompt.h"
#include "core/history/history_file.h"
#include "gui/app/vandor_app.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_settings_store.h"
#include "support/lottery_fixtures.h"
#include "support/memory_settings_store.h"
#include "support/scripted_prompt.h"
#include "support/test_paths.h"

namespace sorvanta::gui::test {

// A data folder with lotteries written by the test.
class DataFolder {
public:
    DataFolder() : fs_(dir_.str()) {}
    QString path() const { return QString::fromStdString(dir_.str()); }
    DiskFileSystem& fs() { return fs_; }
    // Writes a lottery file and, with draws > 0, its history.
    LotteryDefinition add(const std::string& stem, const std::string& name, int highest = 49,
                          int balls = 6, int bonus = 0, int draws = 0, int openCount = 0) {
        auto lot = sorvanta::testing::makeLottery(stem, name, highest, balls, bonus);
        lot.openCount() = openCount;
        const DrawList list = sorvanta::testing::makeDraws(lot, draws);
        sorvanta::testing::writeLotteryFiles(fs_, lot, draws > 0 ? &list : nullptr);
        return lot;
    }

private:
    sorvanta::testing::TempDir dir_;
    DiskFileSystem fs_;
};

// Runs `handler` on the next modal dialog (or message box) once it is open.
inline void onNextModal(std::function<void(QWidget*)> handler, int attempts = 200) {
    QTimer::singleShot(10, [handler, attempts] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (attempts > 0) onNextModal(handler, attempts - 1);
            return;
        }
        handler(modal);
    });
}

// Runs `handler` on the next modal window with objectName `name` once it is open
// (for a dialog that opens behind a progress dialog or after other modal windows).
inline void onModalNamed(const QString& name, std::function<void(QWidget*)> handler,
                         int attempts = 12000) {
    QTimer::singleShot(10, [name, handler, attempts] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || m->objectName() != name) {
            if (attempts > 0) onModalNamed(name, handler, attempts - 1);
            return;
        }
        handler(m);
    });
}

// A started program on a data folder, with scripted prompts and in-memory settings.
struct Program {
    ScriptedPrompt prompt;
    MemorySettingsStore settings;
    std::unique_ptr<CVandorApp> app;
    bool started = false;

    // With `realSettings` the program keeps its settings in its settings file.
    // The guided tour does not open at start-up unless the test set
    // Settings/Tour itself.
    bool start(const QString& dataFolder, const QString& argument = QString(),
               bool realSettings = false) {
        if (realSettings) {
            QtSettingsStore store;
            skipTour(store);
        } else {
            skipTour(settings);
        }
        StartOptions o;
        o.dataFolder = dataFolder;
        o.argument = argument;
        o.splash = false;
        app = std::make_unique<CVandorApp>(o, &prompt, realSettings ? nullptr : &settings);
        started = app->start();
        return started;
    }
    // Starts on lottery `stem` of `data`: the settings name it as the current
    // lottery, as a previous run leaves them, so no Open Lottery dialog comes up.
    bool startOn(const DataFolder& data, const std::string& stem,
                 const QString& argument = QString()) {
        settings.writeText("Settings", "CurrentLottery", stem + ".kel");
        return start(data.path(), argument);
    }
    static void skipTour(SettingsStore& store) {
        if (!store.readText("Settings", "Tour")) store.writeText("Settings", "Tour", "0");
    }
    CMainFrame& frame() { return *app->frame(); }
    Workspace& ws() { return app->workspace(); }
};

template <typename T>
T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace sorvanta::gui::test
