#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace sorvanta {

// Runs two jobs side by side: one on a helper thread that lives as long as the
// runner, one on the calling thread. Without a helper (one core, or disabled) both
// run on the calling thread, the helper's job first. Exceptions of the helper's
// job are rethrown by run().
class PairRunner {
public:
    // threads: 0 = as many as the machine has (at most 2); 1 = no helper; 2 = helper.
    explicit PairRunner(int threads = 0);
    ~PairRunner();
    PairRunner(const PairRunner&) = delete;
    PairRunner& operator=(const PairRunner&) = delete;

    bool parallel() const { return helper_.joinable(); }
    // Runs `helperJob` on the helper and `ownJob` here; returns when both are done.
    void run(const std::function<void()>& helperJob, const std::function<void()>& ownJob);
    // Runs job(0) on the helper and job(1) here.
    void runHalves(const std::function<void(int)>& job) {
        run([&] { job(0); }, [&] { job(1); });
    }

private:
    void loop();

    std::thread helper_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void()>* job_ = nullptr;
    bool finished_ = false;
    bool quit_ = false;
    std::exception_ptr error_;
};

// The number of worker threads to use for `requested` (0 = the machine's).
int resolveThreads(int requested);

}  // namespace sorvanta
