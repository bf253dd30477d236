// sorvanta-screenshots DATA_DIR OUT_DIR: starts the desktop program on DATA_DIR
// (the bundled lotteries are installed when it holds none) and saves a PNG
// picture of the main window and of each window and dialog into OUT_DIR, at
// 1280x800. The settings are kept in memory, so no settings file is touched.
#include <QApplication>
#include <QDir>
#include <clocale>
#include <cstdio>
#include <map>
#include <string>

#include "core/base/file_system.h"
#include "core/base/version.h"
#include "core/lottery/lottery_file.h"
#include "core/session/lottery_chooser.h"
#include "core/session/window_state.h"
#include "gui/app/data_folder_setup.h"
#include "gui/app/vandor_app.h"
#include "gui/ui/artwork.h"
#include "gui/ui/qt_text.h"
#include "screenshots/screenshots.h"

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

// The settings of a picture run: the main window at 0,0 and 1280x800, and as
// the current lottery the one with the longest history, so that every window
// has figures to show (no chooser is answered here). False when the data folder
// cannot be made.
bool preparePictureSettings(const QString& dataFolder, UserPrompt& prompt,
                            SettingsStore& settings) {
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
    main.right = 1280;
    main.bottom = 800;
    savePlacement(settings, "Main", main);
    return true;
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

}  // namespace
}  // namespace sorvanta::gui

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sorvanta-screenshots DATA_DIR OUT_DIR\n");
        return 2;
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Vandor"));
    QApplication::setApplicationName(QStringLiteral("Sorvanta"));
    QApplication::setApplicationVersion(QString::fromLatin1(sorvanta::kVersion));
    QApplication::setWindowIcon(sorvanta::gui::applicationIcon());
    return sorvanta::gui::run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
