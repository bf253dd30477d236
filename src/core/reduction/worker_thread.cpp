#include "core/reduction/worker_thread.h"

namespace sorvanta {

WorkerThread::~WorkerThread() {
    stop();
    wait();
}

void WorkerThread::start(Body body, std::function<void()> finished) {
    wait();
    running_.store(true);
    thread_ = std::thread([this, body = std::move(body), finished = std::move(finished)] {
        body(running_);
        running_.store(false);
        if (finished) finished();
    });
}

void WorkerThread::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace sorvanta
