#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/combination_walker.h"
#include "core/lines/line.h"

namespace sorvanta {

// What one task of a walk found.
struct WalkTaskResult {
    std::span<const Line> lines;  // when collecting, in walk order; valid during the join
    std::int64_t count = 0;       // lines found
    std::string_view text;        // with ParallelWalkOptions::format: the lines as text
};

struct ParallelWalkOptions {
    bool complement = false;  // find the lines that are not accepted
    bool collect = true;      // false: count only
    int threads = 0;          // 0: one per hardware thread
    // Cleared by another thread to stop the walk (polled once per short prefix).
    const std::atomic<bool>* running = nullptr;
    // When set (and collecting), the workers also append each task's lines as
    // text to the string, so that the text comes to the join ready made.
    std::function<void(std::span<const Line> lines, std::string& text)> format;
};

// The results of one piece of work of runInOrder. Pieces are reused, so their
// buffers keep their capacity from one piece to the next.
struct WalkPiece {
    std::vector<Line> lines;           // what the piece found, in order
    std::vector<size_t> ends;          // per finished task: the end of its lines
    std::vector<std::int64_t> counts;  // per finished task: its count
    std::string text;                  // with a format: the lines as text
    std::vector<size_t> textEnds;      // per finished task: the end of its text
    void clear() {
        lines.clear();
        ends.clear();
        counts.clear();
        text.clear();
        textEnds.clear();
    }
};

// Runs work(i, piece) for i = 0 .. count-1 on `threads` threads and hands each
// piece to join(i, piece) on the calling thread, in order of i. work gets a
// cleared piece and returns false when it was stopped before finishing;
// runInOrder then stops too, after joining that piece (with what it finished)
// and everything before it, and returns false. Threads run at most a few pieces
// ahead of the join.
bool runInOrder(size_t count, int threads, const std::function<bool(size_t, WalkPiece&)>& work,
                const std::function<void(size_t, WalkPiece&)>& join);

// The number of worker threads `threads` stands for (0: the hardware's, at least 1).
int walkThreadCount(int threads);

// Runs every task of `walker` on worker threads and hands each task's result to
// `join` on the calling thread, in task order, so that the joined results are
// exactly those of one walk in lexicographic order. Workers run at most a few
// tasks ahead of the join. Returns false when the walk was stopped: `join` has
// then received the tasks before the first one that did not finish.
bool walkInOrder(const CombinationWalker& walker, const ParallelWalkOptions& options,
                 const std::function<void(size_t task, WalkTaskResult& result)>& join);

}  // namespace sorvanta
