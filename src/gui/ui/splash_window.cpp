#include "gui/ui/splash_window.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "core/base/version.h"
#include "gui/ui/artwork.h"

namespace sorvanta::gui {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(splashPicture(QString::fromLatin1(kVersion),
                             QGuiApplication::primaryScreen()
                                 ? QGuiApplication::primaryScreen()->devicePixelRatio()
                                 : 1.0)) {
    setObjectName(QStringLiteral("splashWindow"));
    setFixedSize(picture_.deviceIndependentSize().toSize());
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(width() / 2, height() / 2));
}

void SplashWindow::showFor(int milliseconds) {
    show();
    raise();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (dismissed_) loop.quit();
    });
    poll.start(50);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    hide();
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
    dismissed_ = true;
}

}  // namespace sorvanta::gui
