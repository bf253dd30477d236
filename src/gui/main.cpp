#include <QApplication>

#include "gui/app/vandor_app.h"
#include "gui/ui/artwork.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vandor"));
    QApplication::setApplicationName(QStringLiteral("Sorvanta"));
    QApplication::setApplicationVersion(QStringLiteral(SORVANTA_VERSION));
    QApplication::setWindowIcon(sorvanta::gui::applicationIcon());
    return sorvanta::gui::runVandorApp(sorvanta::gui::parseStartOptions(QApplication::arguments()));
}
