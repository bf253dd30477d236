#include <QApplication>
#include <clocale>
#include <cstdio>
#include <string_view>

#include "core/base/version.h"
#include "gui/app/vandor_app.h"
#include "gui/ui/artwork.h"

namespace {

constexpr const char* kUsage =
    "Usage: sorvanta [--data DIR] [--no-splash] [FILE]\n"
    "The Sorvanta desktop program: lottery draw histories, statistics, filters,\n"
    "line lists, reductions and play slips.\n"
    "\n"
    "  FILE         a lottery (.kel) or history (.hst) file of the data folder to open\n"
    "  --data DIR   the data folder (default: ~/.local/share/Vandor/Sorvanta)\n"
    "  --no-splash  start without the splash window\n"
    "  --version    print the version and exit\n"
    "  --help       print this text and exit\n"
    "\n"
    "sorvanta-cli offers the same engine on the command line.\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before any window system is needed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a(argv[i]);
        if (a == "--version") {
            std::printf("sorvanta %s\n", sorvanta::kVersion);
            return 0;
        }
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library too; numbers in files and
    // reports keep the decimal point whatever the language of the desktop.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Vandor"));
    QApplication::setApplicationName(QStringLiteral("Sorvanta"));
    QApplication::setApplicationVersion(QString::fromLatin1(sorvanta::kVersion));
    QApplication::setWindowIcon(sorvanta::gui::applicationIcon());
    return sorvanta::gui::runVandorApp(sorvanta::gui::parseStartOptions(QApplication::arguments()));
}
