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

bool runInOrder(size_t count, int threads, const std::function<bool(size_t, ChunkResults&)>& work,
                const std::function<void(size_t, ChunkResults&)>& join) {
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) {
            ChunkResults r;
            const bool done = work(i, r);
            join(i, r);
            if (!done) return false;
        }
        return true;
    }
    // A piece's results wait in its slot until the join reaches it; a piece is
    // taken only while it is less than `window` pieces ahead of the join.
    struct Slot {
        ChunkResults results;
        bool ready = false;
        bool done = false;
    };
    const size_t window = static_cast<size_t>(threads) * 3;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Slot> slots(count);
    size_t next = 0, joined = 0;
    bool abandon = false;

    auto worker = [&] {
        for (;;) {
            size_t i;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return abandon || next >= count || next < joined + window; });
                if (abandon || next >= count) return;
                i = next++;
            }
            ChunkResults results;
            const bool done = work(i, results);
            std::lock_guard lock(mutex);
            slots[i].results = std::move(results);
            slots[i].done = done;
            slots[i].ready = true;
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);

    bool complete = true;
    for (size_t i = 0; i < count && complete; ++i) {
        Slot slot;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return slots[i].ready; });
            slot = std::move(slots[i]);
        }
        join(i, slot.results);
        complete = slot.done;
        std::lock_guard lock(mutex);
        joined = i + 1;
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

bool walkInOrder(const CombinationWalker& walker, const ParallelWalkOptions& options,
                 const std::function<void(size_t, WalkTaskResult&)>& join) {
    const auto& tasks = walker.tasks();
    const int threads = walkThreadCount(options.threads);
    // Consecutive tasks are grouped into pieces of similar size, so that the
    // threads meet about a hundred times per walk rather than once per task.
    const std::int64_t pieceLines =
        std::max<std::int64_t>(1, walker.totalLines() / (static_cast<std::int64_t>(threads) * 48));
    std::vector<size_t> start{0};
    std::int64_t lines = 0;
    for (size_t t = 0; t < tasks.size(); ++t) {
        lines += tasks[t].lines;
        if (lines >= pieceLines && t + 1 < tasks.size()) {
            start.push_back(t + 1);
            lines = 0;
        }
    }
    start.push_back(tasks.size());
    return runInOrder(
        start.size() - 1, threads,
        [&](size_t piece, ChunkResults& out) {
            for (size_t t = start[piece]; t < start[piece + 1]; ++t) {
                WalkTaskResult r;
                if (!runTask(walker, t, options, r)) return false;
                out.push_back(std::move(r));
            }
            return true;
        },
        [&](size_t piece, ChunkResults& results) {
            for (size_t i = 0; i < results.size(); ++i) join(start[piece] + i, results[i]);
        });
}

}  // namespace sorvanta
