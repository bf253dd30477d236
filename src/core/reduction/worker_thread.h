#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace sorvanta {

// A reduction worker: one std::thread running a body that polls a running flag.
// stop() clears the flag (the Stop button); the body notices it at its
// checkpoints and returns; `finished` runs on the worker thread as its last act
// (the front end turns it into the finished message).
class WorkerThread {
public:
    using Body = std::function<void(const std::atomic<bool>& running)>;

    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // REQUIRES: no run in progress (wait() first).
    void start(Body body, std::function<void()> finished = {});
    void stop() { running_.store(false); }
    bool running() const { return running_.load(); }
    // Blocks until the worker thread has ended.
    void wait();

private:
    std::atomic<bool> running_{false};
    std::thread thread_;
};

}  // namespace sorvanta
