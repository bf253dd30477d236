#include "core/engine/parallel_walk.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/base/cpu_count.h"

namespace sorvanta {

namespace {

// Runs task t into the piece; false when stopped.
bool runTask(const CombinationWalker& walker, size_t t, const ParallelWalkOptions& options,
             WalkPiece& piece) {
    bool done;
    std::int64_t count;
    if (options.collect) {
        const size_t before = piece.lines.size();
        CollectingSink sink{walker.balls(), &piece.lines};
        done = options.complement ? walker.run<true>(t, sink, options.running)
                                  : walker.run<false>(t, sink, options.running);
        count = static_cast<std::int64_t>(piece.lines.size() - before);
    } else {
        CountingSink sink;
        done = options.complement ? walker.run<true>(t, sink, options.running)
                                  : walker.run<false>(t, sink, options.running);
        count = sink.count;
    }
    if (!done) return false;
    if (options.collect && options.format) {
        options.format(std::span<const Line>(piece.lines.data() + (piece.lines.size() - count),
                                             static_cast<size_t>(count)),
                       piece.text);
        piece.textEnds.push_back(piece.text.size());
    }
    piece.ends.push_back(piece.lines.size());
    piece.counts.push_back(count);
    return true;
}

// Pieces of earlier walks, kept with their buffers so that the next walk does not
// fault in fresh memory for them.
constexpr size_t kMaxSparePieces = 16;
std::mutex& spareMutex() {
    static auto* mutex = new std::mutex();  // never destroyed, like the spares
    return *mutex;
}
std::vector<std::unique_ptr<WalkPiece>>& sparePieces() {
    static auto* spare = new std::vector<std::unique_ptr<WalkPiece>>();  // never destroyed
    return *spare;
}

std::unique_ptr<WalkPiece> takePiece() {
    {
        std::lock_guard lock(spareMutex());
        auto& spare = sparePieces();
        if (!spare.empty()) {
            auto p = std::move(spare.back());
            spare.pop_back();
            p->clear();
            return p;
        }
    }
    return std::make_unique<WalkPiece>();
}

void givePiece(std::unique_ptr<WalkPiece> p) {
    if (!p) return;
    std::lock_guard lock(spareMutex());
    auto& spare = sparePieces();
    if (spare.size() < kMaxSparePieces) spare.push_back(std::move(p));
}

}  // namespace

int walkThreadCount(int threads) {
    return resolveThreadCount(threads);
}

bool runInOrder(size_t count, int threads, const std::function<bool(size_t, WalkPiece&)>& work,
                const std::function<void(size_t, WalkPiece&)>& join) {
    if (threads <= 1) {
        auto piece = takePiece();
        bool complete = true;
        for (size_t i = 0; i < count && complete; ++i) {
            piece->clear();
            complete = work(i, *piece);
            join(i, *piece);
        }
        givePiece(std::move(piece));
        return complete;
    }
    // A piece's results wait in its slot until the join reaches it; a piece is
    // taken only while it is less than `window` pieces ahead of the join.
    struct Slot {
        std::unique_ptr<WalkPiece> piece;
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
            std::unique_ptr<WalkPiece> piece;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock,
                             [&] { return abandon || next >= count || next < joined + window; });
                if (abandon || next >= count) return;
                i = next++;
            }
            piece = takePiece();
            const bool done = work(i, *piece);
            std::lock_guard lock(mutex);
            slots[i].piece = std::move(piece);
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
        join(i, *slot.piece);
        complete = slot.done;
        givePiece(std::move(slot.piece));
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
        [&](size_t i, WalkPiece& piece) {
            for (size_t t = start[i]; t < start[i + 1]; ++t)
                if (!runTask(walker, t, options, piece)) return false;
            return true;
        },
        [&](size_t i, WalkPiece& piece) {
            size_t begin = 0, textBegin = 0;
            for (size_t j = 0; j < piece.ends.size(); ++j) {
                WalkTaskResult r;
                r.lines = std::span<const Line>(piece.lines.data() + begin, piece.ends[j] - begin);
                r.count = piece.counts[j];
                if (j < piece.textEnds.size()) {
                    r.text = std::string_view(piece.text.data() + textBegin,
                                              piece.textEnds[j] - textBegin);
                    textBegin = piece.textEnds[j];
                }
                join(start[i] + j, r);
                begin = piece.ends[j];
            }
        });
}

}  // namespace sorvanta
