#include "screenshots/shooter.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "gui/ui/main_frame.h"

namespace sorvanta::gui {
namespace {

constexpr int kWaitMilliseconds = 60000;
constexpr int kLookMilliseconds = 10;

// Calls `onModal` with each modal window that is shown while it lives.
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> onModal) : onModal_(std::move(onModal)) {
        qApp->installEventFilter(this);
    }
    ~ModalWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->isModal()) onModal_(w);
        }
        return false;
    }

private:
    std::function<void(QWidget*)> onModal_;
};

}  // namespace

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
    if (!widget->grab().save(dir_.filePath(name + QStringLiteral(".png")))) fail(name);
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
