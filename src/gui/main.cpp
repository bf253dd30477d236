#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vandor"));
    QApplication::setApplicationName(QStringLiteral("Sorvanta"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Sorvanta"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
