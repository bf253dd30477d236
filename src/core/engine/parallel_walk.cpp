#include "core/engine/parallel_walk.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace sorvanta {

namespace {

bool runTask(const CombinationWalker& walker, size_t t, const ParallelWalkOptions& options,
             WalkTaskResult& out) {
    if (options.collect) {
        CollectingSink sink{walker.balls(), &out.lines};
        const bool done = options.complement ? walker.run<true>(t, sink, options.running)
                                             : walker.run<false>(t, sink, options.running);
        out.count = static_cast<std::int64_t>(out.lines.size());
        return done;
    }
    CountingSink sink;
    const bool done = options.complement ? walker.run<true>(t, sink, options.running)
                                         : walker.run<false>(t, sink, options.running);
    out.count = sink.count;
    return done;
}

}  // namespace

int walkThreadCount(int threads) {
    if (threads > 0) return threads;
    const unsigned hw = std::thread::hardware_concurrency();
    return hw == 0 ? 1 : static_cast<int>(hw);
}

bool walkInOrder(const CombinationWalker& walker, const ParallelWalkOptions& options,
                 const std::function<void(size_t, WalkTaskResult&)>& join) {
    const auto& tasks = walker.tasks();
    const int threads = walkThreadCount(options.threads);
    if (threads <= 1) {
        for (size_t t = 0; t < tasks.size(); ++t) {
            WalkTaskResult r;
            if (!runTask(walker, t, options, r)) return false;
            join(t, r);
        }
        return true;
    }

    // Consecutive tasks are grouped into chunks of similar size, so that the
    // threads meet a few hundred times per walk rather than once per task.
    const std::int64_t chunkLines =
        std::max<std::int64_t>(1, walker.totalLines() / (static_cast<std::int64_t>(threads) * 48));
    std::vector<size_t> chunkStart{0};
    std::int64_t lines = 0;
    for (size_t t = 0; t < tasks.size(); ++t) {
        lines += tasks[t].lines;
        if (lines >= chunkLines && t + 1 < tasks.size()) {
            chunkStart.push_back(t + 1);
            lines = 0;
        }
    }
    chunkStart.push_back(tasks.size());
    const size_t chunks = chunkStart.size() - 1;

    // A chunk's results wait in its slot until the join reaches it; a chunk is
    // taken only while it is less than `window` chunks ahead of the join.
    struct Slot {
        std::vector<WalkTaskResult> results;  // the finished tasks, in order
        bool done = false;
        bool complete = false;
    };
    const size_t window = static_cast<size_t>(threads) * 3;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Slot> slots(chunks);
    size_t next = 0, joined = 0;
    bool abandon = false;

    auto worker = [&] {
        for (;;) {
            size_t c;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return abandon || next >= chunks || next < joined + window; });
                if (abandon || next >= chunks) return;
                c = next++;
            }
            std::vector<WalkTaskResult> results;
            bool complete = true;
            for (size_t t = chunkStart[c]; t < chunkStart[c + 1]; ++t) {
                WalkTaskResult r;
                if (!runTask(walker, t, options, r)) {
                    complete = false;
                    break;
                }
                results.push_back(std::move(r));
            }
            std::lock_guard lock(mutex);
            slots[c].results = std::move(results);
            slots[c].complete = complete;
            slots[c].done = true;
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i) pool.emplace_back(worker);

    bool complete = true;
    for (size_t c = 0; c < chunks && complete; ++c) {
        Slot slot;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return slots[c].done; });
            slot = std::move(slots[c]);
        }
        for (size_t i = 0; i < slot.results.size(); ++i) join(chunkStart[c] + i, slot.results[i]);
        complete = slot.complete;
        std::lock_guard lock(mutex);
        joined = c + 1;
        changed.notify_all();
    }
    {
        std::lock_guard lock(mutex);
        abandon = true;
        changed.notify_all();
    }
    for (auto& th : pool) th.join();
    return complete;
}

}  // namespace sorvanta
