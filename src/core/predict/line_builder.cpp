#include "core/predict/line_builder.h"

#include <algorithm>
#include <atomic>

#include "core/engine/build_plan.h"
#include "core/engine/combination_walker.h"
#include "core/engine/parallel_walk.h"
#include "core/engine/test_order.h"
#include "core/engine/walk_plan.h"

namespace sorvanta {

std::optional<LineList> buildPassingLines(const FilterChoice& choice, const Catalogue& catalogue,
                                          const DrawList& draws, int statsRange,
                                          const Progress& progress, int threads,
                                          bool* outOfMemory) {
    LineList out;
    if (!catalogue.valid()) return out;
    FilterSet set;
    set.copyChoiceFrom(choice);
    prepareTests(set, catalogue, draws, statsRange);
    const CombinationWalker walker(makeWalkPlan(set, catalogue));
    std::atomic<bool> walking{true};
    ParallelWalkOptions options;
    options.threads = threads;
    options.running = &walking;
    const std::int64_t total = std::max<std::int64_t>(walker.totalLines(), 1);
    std::int64_t done = 0;
    int lastPercent = -1;
    bool full = false;
    const bool complete = walkInOrder(walker, options, [&](size_t t, WalkTaskResult& r) {
        if (!full && !r.lines.empty() && !out.append(r.lines.data(), r.lines.size())) {
            full = true;
            walking = false;
        }
        if (progress.stopped()) walking = false;
        done += walker.tasks()[t].lines;
        const int percent = static_cast<int>(done * 100 / total);
        if (percent != lastPercent) {
            lastPercent = percent;
            progress(percent, out.count());
        }
    });
    if (outOfMemory) *outOfMemory = full;
    if (!complete || full || progress.stopped()) return std::nullopt;
    return out;
}

namespace {

// The order of lines by their main numbers alone.
std::uint64_t numbersKey(const Line& line) {
    return Line::key(line) >> 16;
}

bool inNumbersOrder(const LineList& lines) {
    std::uint64_t last = 0;
    for (const Line& line : lines) {
        const std::uint64_t key = numbersKey(line);
        if (key < last) return false;
        last = key;
    }
    return true;
}

constexpr std::int64_t kChunkLines = 1 << 15;
// A list longer than this share of all lines is met with the walk.
constexpr std::int64_t kWalkShare = 16;

// Every line tested alone with the plan, chunks of the list on the threads.
std::optional<LineList> filterEachLine(const LineList& lines, const WalkPlan& plan, int threads,
                                       const Progress& progress) {
    LineList out;
    const std::int64_t count = lines.count();
    const auto chunks = static_cast<size_t>((count + kChunkLines - 1) / kChunkLines);
    const LineList::const_iterator in = lines.begin();
    const std::int64_t total = std::max<std::int64_t>(count, 1);
    bool full = false;
    int lastPercent = -1;
    const bool complete = runInOrder(
        chunks, walkThreadCount(threads),
        [&](size_t c, WalkPiece& piece) {
            if (progress.stopped()) return false;
            const std::int64_t begin = static_cast<std::int64_t>(c) * kChunkLines;
            const std::int64_t end = std::min(count, begin + kChunkLines);
            for (auto it = in + begin; it != in + end; ++it)
                if (planAcceptsLine(plan, it->numbers)) piece.lines.push_back(*it);
            return true;
        },
        [&](size_t c, WalkPiece& piece) {
            if (full || progress.stopped()) return;
            if (!piece.lines.empty() && !out.append(piece.lines.data(), piece.lines.size())) {
                full = true;
                return;
            }
            const std::int64_t done =
                std::min(count, static_cast<std::int64_t>(c + 1) * kChunkLines);
            const int percent = static_cast<int>(done * 100 / total);
            if (percent != lastPercent) {
                lastPercent = percent;
                progress(percent, out.count());
            }
        });
    if (!complete || full || progress.stopped()) return std::nullopt;
    return out;
}

// The walk of the whole lottery with the plan, each line it finds met with the
// list (in the walk's order, the order of the numbers): the list's lines with
// those numbers are kept.
std::optional<LineList> filterByWalk(const LineList& lines, const WalkPlan& plan, int threads,
                                     const Progress& progress) {
    LineList out;
    const CombinationWalker walker(plan);
    std::atomic<bool> walking{true};
    ParallelWalkOptions options;
    options.threads = threads;
    options.running = &walking;
    LineList::const_iterator in = lines.begin();
    const LineList::const_iterator inEnd = lines.end();
    const std::int64_t total = std::max<std::int64_t>(walker.totalLines(), 1);
    std::int64_t done = 0;
    int lastPercent = -1;
    bool full = false;
    const bool complete = walkInOrder(walker, options, [&](size_t t, WalkTaskResult& r) {
        if (progress.stopped()) walking = false;
        for (const Line& found : r.lines) {
            if (in == inEnd) break;
            const std::uint64_t key = numbersKey(found);
            while (in != inEnd && numbersKey(*in) < key) ++in;
            for (; in != inEnd && numbersKey(*in) == key; ++in)
                if (!full && !out.append(*in)) {
                    full = true;
                    walking = false;
                }
        }
        if (in == inEnd) walking = false;  // the rest of the walk can keep nothing
        done += walker.tasks()[t].lines;
        const int percent = static_cast<int>(done * 100 / total);
        if (percent != lastPercent) {
            lastPercent = percent;
            progress(percent, out.count());
        }
    });
    if (full || progress.stopped()) return std::nullopt;
    if (!complete && in != inEnd) return std::nullopt;
    return out;
}

}  // namespace

std::optional<LineList> filterLines(const LineList& lines, const FilterChoice& choice,
                                    const Catalogue& catalogue, const DrawList& draws,
                                    int statsRange, const Progress& progress, int threads,
                                    LineFilterWay way) {
    if (!catalogue.valid()) return LineList{};
    FilterSet set;
    set.copyChoiceFrom(choice);
    prepareTests(set, catalogue, draws, statsRange);
    const WalkPlan plan = makeWalkPlan(set, catalogue);
    if (way == LineFilterWay::Fastest) {
        // The walk costs about as much as testing a fixed share of all the
        // lottery's lines alone; a longer list in line order is met with it.
        const std::int64_t all = CombinationWalker(plan).totalLines();
        way = lines.count() * kWalkShare >= all && inNumbersOrder(lines) ? LineFilterWay::Walk
                                                                         : LineFilterWay::EachLine;
    } else if (way == LineFilterWay::Walk && !inNumbersOrder(lines)) {
        way = LineFilterWay::EachLine;
    }
    std::optional<LineList> out = way == LineFilterWay::Walk
                                      ? filterByWalk(lines, plan, threads, progress)
                                      : filterEachLine(lines, plan, threads, progress);
    if (out) progress(100, out->count());
    return out;
}

}  // namespace sorvanta
