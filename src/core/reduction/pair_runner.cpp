#include "core/reduction/pair_runner.h"

#include "core/base/cpu_count.h"

namespace sorvanta {

int resolveThreads(int requested) {
    if (requested >= 1) return requested >= 2 ? 2 : 1;
    return allowedCpuCount() >= 2 ? 2 : 1;
}

PairRunner::PairRunner(int threads) {
    if (resolveThreads(threads) >= 2) helper_ = std::thread([this] { loop(); });
}

PairRunner::~PairRunner() {
    if (!helper_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    helper_.join();
}

void PairRunner::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || job_ != nullptr; });
        if (quit_) return;
        const std::function<void()>* job = job_;
        lock.unlock();
        std::exception_ptr error;
        try {
            (*job)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        job_ = nullptr;
        error_ = error;
        finished_ = true;
        done_.notify_one();
    }
}

void PairRunner::run(const std::function<void()>& helperJob, const std::function<void()>& ownJob) {
    if (!helper_.joinable()) {
        helperJob();
        ownJob();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &helperJob;
        finished_ = false;
        error_ = nullptr;
    }
    wake_.notify_one();
    std::exception_ptr ownError;
    try {
        ownJob();
    } catch (...) {
        ownError = std::current_exception();
    }
    std::exception_ptr helperError;
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return finished_; });
        helperError = error_;
        error_ = nullptr;
    }
    if (ownError) std::rethrow_exception(ownError);
    if (helperError) std::rethrow_exception(helperError);
}

}  // namespace sorvanta
