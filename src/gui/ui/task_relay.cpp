#include "gui/ui/task_relay.h"

namespace sorvanta::gui {

TaskRelay::TaskRelay(QObject* parent) : QObject(parent) {}

TaskCallbacks TaskRelay::begin() {
    ++run_;
    TaskCallbacks callbacks;
    callbacks.progress = bind([this](int percent, std::int64_t count) {
        emit progressed(percent, static_cast<qint64>(count));
    });
    callbacks.note =
        bind([this](const std::string& text) { emit noted(QString::fromStdString(text)); });
    callbacks.finished = bind([this] { emit finished(); });
    return callbacks;
}

void TaskRelay::deliver(quint64 run, std::function<void()> f) {
    QMetaObject::invokeMethod(
        this,
        [this, run, f = std::move(f)] {
            if (run == run_) f();
        },
        Qt::QueuedConnection);
}

}  // namespace sorvanta::gui
