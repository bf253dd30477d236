#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/base/task.h"
#include "core/filters/catalogue.h"
#include "core/filters/filter_set.h"
#include "core/history/draw_record.h"

namespace sorvanta {

// The counter's reports, called on its worker thread; they must not call back
// into the counter. After stop() has returned none is called again.
//   progress: every C(N, k) div 20 lines of the walk, the per cent done (5, 10,
//             ...) and the count so far.
//   finished: the worker's last act, whether the count ended or was stopped.
struct LineCounterCallbacks : TaskCallbacks {
    // At the end of a count that was not stopped.
    std::function<void(std::int64_t count)> counted;
};

// The background line counter: counts the lines that pass a filter set, on its
// own copy of the set, with the build's tests and order, without storing them.
// Every filter edit stops it and starts a new count, so neither start() nor
// stop() waits for a stopped count: it ends on its own and is joined at a later
// start() or stop(), or by the destructor.
//
// Use from one thread (the user interface).
class LineCounter {
public:
    LineCounter() = default;
    ~LineCounter();  // stops the count and joins every count still ending
    LineCounter(const LineCounter&) = delete;
    LineCounter& operator=(const LineCounter&) = delete;

    // stop(), then counts on a copy of `choice` (nothing with an invalid
    // catalogue). The catalogue and draws are read before start returns.
    // threads: the walk's threads (0: one per hardware thread).
    void start(const FilterChoice& choice, const Catalogue& catalogue, const DrawList& draws,
               int statsRange, LineCounterCallbacks callbacks, int threads = 0);
    // Clears the counting flag and returns without waiting for the count to end
    // (at most for a report in progress); no report is made after it. Joins the
    // stopped counts that have ended.
    void stop();
    // A count was started and has neither ended nor been stopped.
    bool counting() const;

private:
    std::unique_ptr<Task> task_;  // the current count
    TaskReaper stopped_;          // stopped counts still ending
};

// countMatchingDraws: how many of the `statsRange` newest draws pass the filter
// set (With Last Draw compares each with the newest draw), and in `positions`
// the positions (1 = newest) of the first five that do, 0 where there are fewer.
// The walk goes on past statsRange until five are found.
int countMatchingDraws(const FilterChoice& choice, const Catalogue& catalogue,
                       const DrawList& draws, int statsRange, std::array<int, 5>& positions);

}  // namespace sorvanta
