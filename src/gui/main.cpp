#include <QApplication>
#include <clocale>

#include "gui/app/vandor_app.h"
#include "gui/ui/artwork.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library too; numbers in files and
    // reports keep the decimal point whatever the language of the desktop.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Vandor"));
    QApplication::setApplicationName(QStringLiteral("Sorvanta"));
    QApplication::setApplicationVersion(QStringLiteral(SORVANTA_VERSION));
    QApplication::setWindowIcon(sorvanta::gui::applicationIcon());
    return sorvanta::gui::runVandorApp(sorvanta::gui::parseStartOptions(QApplication::arguments()));
}
