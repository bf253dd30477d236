#include "screenshots/shooter.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "gui/ui/main_frame.h"

namespace sorvanta::gui {
namespace {

constexpr int kWaitMilliseconds = 60000;
constexpr int kLookMilliseconds = 10;

}  // namespace

QSize screenSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1280, 800);
}

ModalWatcher::ModalWatcher(std::function<void(QWidget*)> onModal) : onModal_(std::move(onModal)) {
    qApp->installEventFilter(this);
}

ModalWatcher::~ModalWatcher() {
    qApp->removeEventFilter(this);
}

bool ModalWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w->isModal()) onModal_(w);
    }
    return false;
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }
}

bool waitUntil(const std::function<bool()>& done) {
    if (done()) return true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    look.start(kLookMilliseconds);
    QTimer::singleShot(kWaitMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

Shooter::Shooter(const QString& folder) : dir_(folder) {
    dir_.mkpath(QStringLiteral("."));
}

void Shooter::save(QWidget* widget, const QString& name) {
    settle();
    const QSize screen = screenSize();
    if (widget->isWindow() &&
        (widget->width() > screen.width() || widget->height() > screen.height()))
        std::fprintf(stderr, "%s is %dx%d, larger than the screen (%dx%d)\n", qPrintable(name),
                     widget->width(), widget->height(), screen.width(), screen.height());
    if (!widget->grab().save(dir_.filePath(name + QStringLiteral(".png")))) fail(name);
}

void Shooter::saveScreen(const std::vector<QWidget*>& windows, const QString& name) {
    settle();
    const QSize screen = screenSize();
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap canvas(screen * dpr);
    canvas.setDevicePixelRatio(dpr);
    {
        QPainter p(&canvas);
        QLinearGradient desktop(0, 0, 0, screen.height());
        desktop.setColorAt(0, QColor(0x2E, 0x3A, 0x4E));
        desktop.setColorAt(1, QColor(0x18, 0x20, 0x2C));
        p.fillRect(QRect(QPoint(0, 0), screen), desktop);
        for (QWidget* w : windows)
            if (w && w->isVisible()) p.drawPixmap(w->geometry().topLeft(), w->grab());
    }
    if (!canvas.save(dir_.filePath(name + QStringLiteral(".png")))) fail(name);
}

void Shooter::commandDialog(CMainFrame& frame, int id, const QString& name) {
    triggeredDialog([&frame, id] { frame.runCommand(id); }, name);
}

void Shooter::triggeredDialog(const std::function<void()>& trigger, const QString& name) {
    bool shot = false;
    ModalWatcher watcher([this, &shot, &name](QWidget* modal) {
        if (shot) return;
        shot = true;
        // Once the dialog's own loop runs: the picture, then Cancel.
        QTimer::singleShot(0, modal, [this, modal, name] {
            save(modal, name);
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
        });
    });
    trigger();
    if (!shot) fail(name);
}

void Shooter::fail(const QString& name) {
    failed_ = true;
    std::fprintf(stderr, "No picture of %s\n", qPrintable(name));
}

}  // namespace sorvanta::gui
