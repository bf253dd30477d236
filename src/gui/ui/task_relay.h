#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <tuple>
#include <utility>

#include "core/base/progress.h"

namespace sorvanta::gui {

// The one way the reports of long work reach the user interface. The relay
// lives on the user-interface thread; the callbacks it hands out are called on
// the worker and queue each report to the relay, where it becomes a signal (the
// common reports) or a call (a worker's own, through bind()). A window connects
// the signals once and begins a run for every start of its work: the reports of
// earlier runs still queued are then dropped, so a restarted count or build
// never sees its predecessor's.
//
// The relay must outlive the work it reports for: a child of the window that
// owns the work, or a local declared before the task.
class TaskRelay : public QObject {
    Q_OBJECT
public:
    explicit TaskRelay(QObject* parent = nullptr);

    // Begins a run and returns the callbacks to hand to its work: progress
    // becomes progressed(), note noted() and finished finished().
    TaskCallbacks begin();
    // Drops the reports still queued of every run begun so far.
    void retire() { ++run_; }

    // A report of the worker's own for the run begun last: a function to call on
    // the worker with any values (copied); `slot` is called with them on the
    // relay's thread unless another run has begun since.
    template <class F>
    auto bind(F slot) {
        return [this, run = run_, slot = std::move(slot)](const auto&... values) {
            deliver(run, [slot, args = std::make_tuple(values...)]() mutable {
                std::apply(slot, args);
            });
        };
    }

signals:
    void progressed(int percent, qint64 count);
    void noted(const QString& text);
    void finished();

private:
    // Queues `f` to the relay's thread, where it runs while `run` is current.
    void deliver(quint64 run, std::function<void()> f);

    quint64 run_ = 0;  // read and written on the relay's thread only
};

}  // namespace sorvanta::gui
