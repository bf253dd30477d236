#include <QApplication>
#include <clocale>
#include <cstdio>

#include "core/base/version.h"
#include "gui/app/app_translations.h"
#include "gui/app/vandor_app.h"
#include "gui/ui/artwork.h"
#include "gui/ui/qt_settings_store.h"

int main(int argc, char** argv) {
    // Read before any window system is needed: --help, --version and a bad
    // command line are answered without one. (Qt's own options, such as
    // -platform, are taken by QApplication first.)
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    using Action = sorvanta::gui::StartCommand::Action;
    const sorvanta::gui::StartCommand early = sorvanta::gui::parseStartCommand(arguments);
    if (early.action == Action::Help || early.action == Action::Version) {
        std::fputs(early.text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    bool qtOption = false;  // "-platform offscreen" and the like
    for (const QString& a : arguments.mid(1))
        qtOption =
            qtOption || (a.startsWith(QLatin1Char('-')) && !a.startsWith(QLatin1String("--")));
    if (early.action == Action::Error && !qtOption) {
        std::fprintf(stderr, "%s\n", early.text.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    const sorvanta::gui::StartCommand command =
        sorvanta::gui::parseStartCommand(QApplication::arguments());
    if (command.action == Action::Error) {
        std::fprintf(stderr, "%s\n", command.text.toLocal8Bit().constData());
        return 1;
    }
    // Qt takes the user's locale for the C library too; numbers in files and
    // reports keep the decimal point whatever the language of the desktop.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Vandor"));
    QApplication::setApplicationName(QStringLiteral("Sorvanta"));
    QApplication::setApplicationVersion(QString::fromLatin1(sorvanta::kVersion));
    QApplication::setWindowIcon(sorvanta::gui::applicationIcon());
    {
        const sorvanta::gui::QtSettingsStore settings;
        sorvanta::gui::installLanguage(sorvanta::gui::programLanguage(settings));
    }
    return sorvanta::gui::runVandorApp(command.options);
}
