#pragma once

// A check of many lines against many draws on threads that live as long as the
// check: the lines are cut into blocks, each block is scanned against every
// draw of a pass, the wins are counted by match key in each worker and merged,
// and only the wins the entry list can still keep are picked out. For the
// files of core/lines alone.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/history/draw_record.h"
#include "core/lines/internal/check_scan.h"
#include "core/lines/line.h"
#include "core/lines/line_check.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta::check_scan {

// Worker threads that wait between runs. Use from one thread at a time.
class ScanPool {
public:
    // `threads` counts the calling thread: threads - 1 helpers are started (fewer
    // when the system refuses more).
    explicit ScanPool(int threads);
    ~ScanPool();
    ScanPool(const ScanPool&) = delete;
    ScanPool& operator=(const ScanPool&) = delete;

    int threads() const;
    // Runs job(j, worker) for every j in [0, jobs) on the helpers and the calling
    // thread (worker 0 .. threads() - 1) and returns when every job is done.
    // `job` must not throw.
    void run(std::size_t jobs, const std::function<void(std::size_t job, int worker)>& job);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The lines of a pass, in check order.
struct PassLines {
    std::int64_t count = 0;
    // The lines in scan form, or null: then `fill` makes them block by block.
    const std::uint64_t* masks = nullptr;
    const std::uint16_t* bonus = nullptr;  // null without a separate bonus set
    // Writes lineMask and packBonus of lines [begin, end) to the two arrays.
    std::function<void(std::int64_t begin, std::int64_t end, std::uint64_t* masks,
                       std::uint16_t* bonus)>
        fill;
    std::function<const Line&(std::int64_t)> line;  // for the entries
    LineWins* wins = nullptr;                       // one per line, or null
};

// The lines scanned against draws [first, last) at once, then recorded one draw
// at a time: recordDraw records in `results` what the lines win in the next
// draw, exactly as recordWin records each win taken line by line (counts,
// values, unvalued jackpots, the entry list with its listing rule, the entries
// getting the draw's position, and winningDraws).
class PassScan {
public:
    // Scans the lines (all threads of `pool`); `results` are those the draws
    // will be recorded in, as they stand now. `lines` must outlive the scan's
    // use. Throws std::bad_alloc.
    void scan(ScanPool& pool, const LotteryDefinition& lottery, const DrawList& draws, int first,
              int last, const PassLines& lines, const CheckResults& results);
    // The next draw to record; last() when all are.
    int next() const { return next_; }
    int last() const { return last_; }
    // Records draw next() and moves on. `levelsWon` is the draw's byte: bit l is
    // set once a line won at level l in it (in this pass or one over other
    // lines); the draw counts in winningDraws at a level the first time. Throws
    // std::bad_alloc, keeping the wins recorded until then.
    void recordDraw(const LotteryDefinition& lottery, const DrawList& draws, CheckResults& results,
                    std::uint8_t& levelsWon);
    // Takes the draws not yet recorded out of the per-line wins (which the scan
    // counted for every draw) and ends the scan there.
    void dropUnrecordedWins();

    struct Picked {
        std::int32_t draw;  // position in the draw list
        std::int32_t category;
        std::int64_t index;
    };

private:
    const PassLines* lines_ = nullptr;
    int first_ = 0, last_ = 0, next_ = 0;
    std::vector<std::int64_t> tallies_;  // per draw of the pass, kMatchKeys counts
    std::vector<Picked> picked_;         // in draw order, then line order
    std::size_t pickedAt_ = 0;           // the first of draw next()
    std::vector<DrawKey> keys_;          // per draw of the pass
};

// Scans and records every draw of [first, last); `levelsWon` has one byte per
// draw of the pass.
void checkPass(ScanPool& pool, const LotteryDefinition& lottery, const DrawList& draws, int first,
               int last, const PassLines& lines, CheckResults& results, std::uint8_t* levelsWon);

}  // namespace sorvanta::check_scan
