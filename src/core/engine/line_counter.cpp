#include "core/engine/line_counter.h"

#include "core/engine/build_plan.h"
#include "core/engine/combination_walker.h"
#include "core/engine/parallel_walk.h"
#include "core/engine/test_order.h"

namespace sorvanta {

// One count: shared by the counter and its thread, so a thread left to end on
// its own after a stop still has everything it uses.
struct LineCounter::Job {
    std::unique_ptr<CombinationWalker> walker;
    LineCounterCallbacks callbacks;
    int threads = 0;
    std::atomic<bool> counting{true};
    std::mutex mutex;  // held while reporting, so that stop() ends the reports
    bool reporting = true;
    std::condition_variable ended;
    bool done = false;
    std::thread thread;

    void run() {
        const std::int64_t step = walker->totalLines() / 20;
        std::int64_t count = 0, sinceStep = 0;
        int percent = 0;
        ParallelWalkOptions options;
        options.collect = false;
        options.threads = threads;
        options.running = &counting;
        const bool complete = walkInOrder(*walker, options, [&](size_t t, WalkTaskResult& r) {
            count += r.count;
            if (step <= 0) return;
            sinceStep += walker->tasks()[t].lines;
            while (sinceStep >= step) {
                sinceStep -= step;
                percent += 5;
                report([&] {
                    if (callbacks.counting) callbacks.counting(std::min(percent, 100), count);
                });
            }
        });
        if (complete)
            report([&] {
                if (callbacks.counted) callbacks.counted(count);
            });
        std::lock_guard lock(mutex);
        done = true;
        ended.notify_all();
    }
    template <class F>
    void report(F&& f) {
        std::lock_guard lock(mutex);
        if (reporting) f();
    }
};

void LineCounter::start(const FilterChoice& choice, const Catalogue& catalogue, const DrawList& draws,
                        int statsRange, LineCounterCallbacks callbacks, int threads) {
    stop();
    if (!catalogue.valid()) return;
    FilterSet copy;
    copy.copyChoiceFrom(choice);
    prepareTests(copy, catalogue, draws, statsRange);
    auto job = std::make_shared<Job>();
    job->walker = std::make_unique<CombinationWalker>(makeWalkPlan(copy, catalogue));
    job->callbacks = std::move(callbacks);
    job->threads = threads;
    job->thread = std::thread([job] { job->run(); });
    job_ = std::move(job);
}

void LineCounter::stop(std::chrono::milliseconds wait) {
    if (!job_) return;
    std::shared_ptr<Job> job = std::move(job_);
    job->counting = false;
    bool ended;
    {
        std::unique_lock lock(job->mutex);
        job->reporting = false;
        ended = job->ended.wait_for(lock, wait, [&] { return job->done; });
    }
    if (ended)
        job->thread.join();
    else
        job->thread.detach();  // it holds its own share of the job
}

bool LineCounter::counting() const {
    if (!job_) return false;
    std::lock_guard lock(job_->mutex);
    return !job_->done;
}

int countMatchingDraws(const FilterChoice& choice, const Catalogue& catalogue, const DrawList& draws,
                       int statsRange, std::array<int, 5>& positions) {
    positions.fill(0);
    if (!catalogue.valid()) return 0;
    FilterSet set;
    set.copyChoiceFrom(choice);
    prepareTests(set, catalogue, draws, statsRange);
    const int active = set.activeCategoryCount();
    const int n = catalogue.highest(), k = catalogue.balls();
    int count = 0, noted = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        const bool inRange = static_cast<int>(i) < statsRange;
        if (!inRange && noted == 5) break;
        // A record whose numbers are not a line of this lottery matches nothing.
        bool valid = true;
        for (int j = 0; j < 6; ++j) {
            const int x = draws[i].numbers[j];
            const bool ok = j < k ? x >= 1 && x <= n && (j == 0 || x > draws[i].numbers[j - 1]) : x == 0;
            valid = valid && ok;
            set.currentLine[static_cast<size_t>(j)] = static_cast<std::uint8_t>(ok ? x : 0);
        }
        if (!valid || !lineAccepted(set, active)) continue;
        if (inRange) ++count;
        if (noted < 5) positions[static_cast<size_t>(noted++)] = static_cast<int>(i) + 1;
    }
    return count;
}

}  // namespace sorvanta
