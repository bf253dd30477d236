#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/base/progress.h"

namespace sorvanta {

// Long work on a worker thread of its own: a build, a count, a reduction. The
// body polls the task's running flag at its checkpoints and returns soon after
// stop() has cleared it; it reports progress through its Control.
//
// Use from one thread (the owner); running() and stop() may also be called from
// the worker, e.g. from a progress report. The destructor stops the run and
// joins its thread: a thread is never detached. An owner that must not wait for
// a stopped run hands the task to a TaskReaper.
class Task {
public:
    // What the body sees of its task.
    class Control {
    public:
        // False once stop() has been called.
        bool running() const { return task_.running_.load(std::memory_order_relaxed); }
        // The same flag, for code that polls an atomic of its own.
        const std::atomic<bool>& flag() const { return task_.running_; }
        // Calls TaskCallbacks::progress unless the task has been stopped.
        void progress(int percent, std::int64_t count) {
            report([&] {
                if (task_.callbacks_.progress) task_.callbacks_.progress(percent, count);
            });
        }
        // Calls TaskCallbacks::note unless the task has been stopped.
        void note(const std::string& text) {
            report([&] {
                if (task_.callbacks_.note) task_.callbacks_.note(text);
            });
        }
        // The task's flag, progress and notes as the Progress a worker of the
        // engine takes. Valid while the body runs.
        Progress reporter() {
            return Progress{&task_.running_,
                            [this](int percent, std::int64_t count) { progress(percent, count); },
                            [this](const std::string& text) { note(text); }};
        }
        // Calls `f` (a report of the body's own, e.g. a result) unless the task has
        // been stopped, under the rule of progress: once stop() has returned no
        // report is made. Returns whether `f` was called. `f` may call stop().
        template <class F>
        bool report(F&& f) {
            std::lock_guard lock(task_.reportMutex_);
            if (!running()) return false;
            f();
            return true;
        }

    private:
        friend class Task;
        explicit Control(Task& task) : task_(task) {}
        Task& task_;
    };
    using Body = std::function<void(Control& control)>;

    Task() = default;
    ~Task();  // stop(), then join()
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Joins the previous run (stop it first when it must not be waited for), then
    // runs `body` on a new worker thread with the running flag set. When the body
    // returns the flag is cleared, then `finished` is called.
    // REQUIRES: called by the owner, not by the body.
    void start(Body body, TaskCallbacks callbacks = {});
    // Clears the running flag. When it returns no report (progress or the
    // body's own) is in progress on another thread and none is made again. Does
    // not wait for the body to return.
    void stop();
    // From start() until stop() or the end of the body.
    bool running() const { return running_.load(); }
    // No run was started, or the worker has made its last act: join() waits at
    // most for the thread to exit.
    bool ended() const { return ended_.load(); }
    // Waits until the worker thread has ended. No-op without a run.
    void join();

private:
    std::atomic<bool> running_{false};
    std::atomic<bool> ended_{true};
    std::recursive_mutex reportMutex_;  // held while reporting; a report may call stop()
    TaskCallbacks callbacks_;
    std::thread thread_;
};

// Stopped tasks left to end on their own, for an owner that must not wait for
// them (the line counter, restarted on every filter edit). Each task is joined
// once it has ended, at the next retire() or reap(); the destructor joins those
// left, which a stopped body makes quick.
class TaskReaper {
public:
    TaskReaper() = default;
    ~TaskReaper() = default;  // each Task's destructor joins it
    TaskReaper(const TaskReaper&) = delete;
    TaskReaper& operator=(const TaskReaper&) = delete;

    // Stops `task` (null is ignored) and keeps it until it has ended; then reap().
    void retire(std::unique_ptr<Task> task);
    // Joins and drops the tasks that have ended.
    void reap();
    // The tasks kept, ended or not.
    std::size_t size() const { return tasks_.size(); }

private:
    std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace sorvanta
