#include "core/base/task.h"

namespace sorvanta {

Task::~Task() {
    stop();
    join();
}

void Task::start(Body body, TaskCallbacks callbacks) {
    join();
    callbacks_ = std::move(callbacks);
    ended_.store(false);
    running_.store(true);
    thread_ = std::thread([this, body = std::move(body)] {
        Control control(*this);
        body(control);
        running_.store(false);
        if (callbacks_.finished) callbacks_.finished();
        ended_.store(true);
    });
}

void Task::stop() {
    std::lock_guard lock(reportMutex_);
    running_.store(false);
}

void Task::join() {
    if (thread_.joinable()) thread_.join();
}

void TaskReaper::retire(std::unique_ptr<Task> task) {
    if (task) {
        task->stop();
        tasks_.push_back(std::move(task));
    }
    reap();
}

void TaskReaper::reap() {
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) {
        if (!t->ended()) return false;
        t->join();
        return true;
    });
}

}  // namespace sorvanta
