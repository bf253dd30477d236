// sorvanta-screenshots [--first-start] [--dark] DATA_DIR OUT_DIR: starts the
// desktop program on DATA_DIR (the bundled lotteries are installed when it
// holds none) and saves a PNG picture of the main window and of each window and
// dialog into OUT_DIR, the main window filling the screen. The settings are
// kept in memory, so no settings file is touched.
//
//   --first-start  what a new user sees on a fresh data folder: the screen with
//                  the main window where a first start puts it and the Select
//                  Lottery dialog (first-start.png), then the windows once its
//                  choice is taken (first-start-lottery.png); no other pictures
//   --dark         the Fusion style with a dark palette, as a dark desktop theme
//                  gives it
//   --language L   the program in language L ("de", "pt_BR"; "en" English),
//                  whatever the locale (without it: English)
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/version.h"
#include "core/lottery/lottery_file.h"
#include "core/session/lottery_chooser.h"
#include "core/session/window_state.h"
#include "gui/app/app_translations.h"
#include "gui/app/data_folder_setup.h"
#include "gui/app/vandor_app.h"
#include "gui/ui/artwork.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"
#include "screenshots/screenshots.h"
#include "screenshots/shooter.h"

namespace sorvanta::gui {
namespace {

// The settings of a picture run, kept in memory only.
class PictureSettings : public SettingsStore {
public:
    std::optional<std::string> readText(std::string_view section,
                                        std::string_view key) const override {
        const auto it = values_.find(keyOf(section, key));
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void writeText(std::string_view section, std::string_view key,
                   std::string_view value) override {
        values_[keyOf(section, key)] = std::string(value);
    }
    void remove(std::string_view section, std::string_view key) override {
        values_.erase(keyOf(section, key));
    }

private:
    static std::string keyOf(std::string_view section, std::string_view key) {
        return std::string(section) + '/' + std::string(key);
    }
    std::map<std::string, std::string> values_;
};

// The settings of a picture run: the main window filling the screen, and as
// the current lottery the one with the longest history, so that every window
// has figures to show (no chooser is answered here). False when the data folder
// cannot be made.
bool preparePictureSettings(const QString& dataFolder, UserPrompt& prompt,
                            SettingsStore& settings) {
    // The guided tour has its own pictures: it does not open over the others.
    stopTourAtStartUp(settings);
    if (!setUpDataFolder(dataFolder)) return false;
    DiskFileSystem fs(toUtf8(dataFolder));
    const ChooserEntry* best = nullptr;
    std::uint64_t bestSize = 0;
    const std::vector<ChooserEntry> entries = loadChooserEntries(fs, prompt, 1);  // dates unused
    for (const ChooserEntry& e : entries) {
        if (e.separator) continue;
        const std::string stem = e.fileName.substr(0, e.fileName.rfind('.'));
        const std::uint64_t size = fs.size(stem + ".hst").value_or(0);
        if (!best || size > bestSize) {
            best = &e;
            bestSize = size;
        }
    }
    if (best) recordCurrentLotteryChoice(settings, fs, best->record);
    WindowPlacement main;
    const QSize screen = screenSize();
    main.right = screen.width();
    main.bottom = screen.height();
    savePlacement(settings, "Main", main);
    return true;
}

// The dark palette a dark desktop theme gives the Fusion style.
QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x37, 0x3B), base(0x24, 0x26, 0x29), text(0xE8, 0xE8, 0xE8);
    const QColor disabled(0x7F, 0x7F, 0x7F);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xFF));
    p.setColor(QPalette::LinkVisited, QColor(0xB0, 0x8C, 0xFF));
    p.setColor(QPalette::Highlight, QColor(0x2F, 0x6F, 0xD0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(120));
    p.setColor(QPalette::Dark, window.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, window.lighter(130));
    return p;
}

int run(const QString& dataDir, const QString& outDir) {
    PictureSettings settings;
    StartOptions options;
    options.dataFolder = QDir::cleanPath(QDir(dataDir).absolutePath());
    options.splash = false;
    CVandorApp program(options, nullptr, &settings);
    if (!preparePictureSettings(options.dataFolder, program.prompt(), settings) ||
        !program.start()) {
        std::fprintf(stderr, "The program did not start on %s\n", qPrintable(dataDir));
        return 1;
    }
    return takeScreenshots(*program.frame(), outDir);
}

// A first start on a fresh data folder: no settings at all, so the program
// places its main window itself and asks for a lottery; the pictures show the
// whole screen as the user sees it.
int runFirstStart(const QString& dataDir, const QString& outDir) {
    PictureSettings settings;
    stopTourAtStartUp(settings);  // the tour has its own pictures
    StartOptions options;
    options.dataFolder = QDir::cleanPath(QDir(dataDir).absolutePath());
    options.splash = false;
    CVandorApp program(options, nullptr, &settings);
    Shooter shoot(outDir);
    bool asked = false;
    ModalWatcher watcher([&](QWidget* modal) {
        if (asked) return;
        asked = true;
        QTimer::singleShot(0, modal, [&, modal] {
            shoot.saveScreen({program.frame(), modal}, QStringLiteral("first-start"));
            // OK: the lottery the dialog chose for a new user.
            if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("okButton")))
                ok->click();
            else if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
        });
    });
    if (!program.start()) {
        std::fprintf(stderr, "The program did not start on %s\n", qPrintable(dataDir));
        return 1;
    }
    if (!asked) std::fprintf(stderr, "No Select Lottery dialog on a first start\n");
    shoot.saveScreen({program.frame()}, QStringLiteral("first-start-lottery"));
    return asked && !shoot.failed() ? 0 : 1;
}

}  // namespace
}  // namespace sorvanta::gui

int main(int argc, char** argv) {
    bool firstStart = false, dark = false;
    std::string language;
    std::vector<QString> paths;
    bool bad = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--first-start")
            firstStart = true;
        else if (a == "--dark")
            dark = true;
        else if (a == "--language" && i + 1 < argc)
            language = argv[++i];
        else if (a.starts_with("--"))
            bad = true;
        else
            paths.push_back(QString::fromLocal8Bit(argv[i]));
    }
    if (paths.size() != 2 || bad) {
        std::fprintf(stderr,
                     "usage: sorvanta-screenshots [--first-start] [--dark] [--language L] "
                     "DATA_DIR OUT_DIR\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(sorvanta::gui::darkPalette());
    }
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Vandor"));
    QApplication::setApplicationName(QStringLiteral("Sorvanta"));
    QApplication::setApplicationVersion(QString::fromLatin1(sorvanta::kVersion));
    QApplication::setWindowIcon(sorvanta::gui::applicationIcon());
    if (language != "en" && !language.empty() && !sorvanta::gui::installLanguage(language)) {
        std::fprintf(stderr, "No translation into %s was found\n", language.c_str());
        return 1;
    }
    return firstStart ? sorvanta::gui::runFirstStart(paths[0], paths[1])
                      : sorvanta::gui::run(paths[0], paths[1]);
}
