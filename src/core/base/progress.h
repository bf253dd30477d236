#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace sorvanta {

// How long work tells of its progress and learns of Stop, the one shape every
// worker of the engine takes: the worker polls stopped() in its inner loops and
// reports a per cent with a count (lines found, lines counted, the draw under
// way, the best size so far) and, for work made of steps, what it is doing now
// in words. A stage of a chain reports through part(), so that its per cents
// fill its share of the whole bar.
//
// Reports are made on the worker's thread; a front turns them into queued
// signals (gui/ui/task_relay.h) or a progress line (the command line's bar).
// A default Progress reports nothing and is never stopped.
struct Progress {
    Progress() = default;
    explicit Progress(const std::atomic<bool>* flag,
                      std::function<void(int percent, std::int64_t count)> reports = {},
                      std::function<void(const std::string& text)> noteTo = {})
        : running(flag), report(std::move(reports)), notes(std::move(noteTo)) {}

    const std::atomic<bool>* running = nullptr;  // cleared: stop (null: never stopped)
    std::function<void(int percent, std::int64_t count)> report;
    // The step now under way, in words ("Building cold filter lines (pass 1)").
    std::function<void(const std::string& text)> notes;

    bool stopped() const { return running && !running->load(std::memory_order_relaxed); }
    void operator()(int percent, std::int64_t count = 0) const {
        if (report) report(percent, count);
    }
    void note(const std::string& text) const {
        if (notes) notes(text);
    }
    // The same stop flag and notes, with per cents mapped into from..to.
    Progress part(int from, int to) const {
        Progress p{running, {}, notes};
        if (report)
            p.report = [r = report, from, to](int percent, std::int64_t count) {
                r(from + (to - from) * percent / 100, count);
            };
        return p;
    }
};

// What a front hands to the work it starts (a Task, a build, a count): the
// other end of a Progress. Called on the worker's thread.
struct TaskCallbacks {
    // The work's progress, as often as the work reports it. Never called once
    // the work has been stopped (Task::stop() has returned).
    std::function<void(int percent, std::int64_t count)> progress;
    // The step now under way, in words; under the rule of progress.
    std::function<void(const std::string& text)> note;
    // Once per run, whether the work ran to its end or was stopped, as the
    // worker's last act. No callback of the run is called after it. It must not
    // start, join or destroy its own task: it tells the owner, who does.
    std::function<void()> finished;
};

}  // namespace sorvanta
