#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "core/filters/catalogue.h"
#include "core/filters/filter_set.h"
#include "core/history/draw_record.h"

namespace sorvanta {

// The counter's reports, called on its thread; they must not call back into the
// counter. After stop() has returned none is called again.
struct LineCounterCallbacks {
    // Every C(N, k) div 20 lines of the walk: the per cent done (5, 10, ...) and
    // the count so far.
    std::function<void(int percent, std::int64_t count)> counting;
    // At the end of a count that was not stopped.
    std::function<void(std::int64_t count)> counted;
};

// The background line counter: counts the lines that pass a filter set, on its
// own copy of the set, with the build's tests and order, without storing them.
// Every filter edit stops it and starts a new count.
//
// Use from one thread (the user interface).
class LineCounter {
public:
    LineCounter() = default;
    ~LineCounter() { stop(); }
    LineCounter(const LineCounter&) = delete;
    LineCounter& operator=(const LineCounter&) = delete;

    // startLineCounter: stops a running count first, then counts on a copy of
    // `choice`. The catalogue and draws are read before start returns.
    void start(const FilterChoice& choice, const Catalogue& catalogue, const DrawList& draws,
               int statsRange, LineCounterCallbacks callbacks, int threads = 0);
    // stopLineCounter: clears the counting flag and waits at most `wait` for the
    // thread to end (a thread that takes longer is left to end on its own).
    void stop(std::chrono::milliseconds wait = std::chrono::milliseconds(1000));
    bool counting() const;

private:
    struct Job;
    std::shared_ptr<Job> job_;
};

// countMatchingDraws: how many of the `statsRange` newest draws pass the filter
// set (With Last Draw compares each with the newest draw), and in `positions`
// the positions (1 = newest) of the first five that do, 0 where there are fewer.
// The walk goes on past statsRange until five are found.
int countMatchingDraws(const FilterChoice& choice, const Catalogue& catalogue, const DrawList& draws,
                       int statsRange, std::array<int, 5>& positions);

}  // namespace sorvanta
