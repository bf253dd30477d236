#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/history/draw_record.h"
#include "core/lines/line_check.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

namespace check_scan {
class ScanPool;
}

// The check behind "Line S&tats" of the Filters window: a build in a line
// statistics mode hands every line that passes to it, one by one, and each line
// is checked against the newest `statsRange` draws without the lines being
// kept. The figures (counts, values, unvalued jackpots, winning draws) are those
// a check of the whole list gives (LineCheck); the entries are in draw order,
// the lines of one draw in the order they came, and the listing rule of a
// category sees the wins in the order they are found.
//
// Fed from one thread at a time (the build's worker); read once finish() has run.
class LineStatsCheck {
public:
    // `threads` check each batch of lines (0 = every CPU the process may use).
    LineStatsCheck(const LotteryDefinition& lottery, const DrawList& draws, int statsRange,
                   int threads = 0);
    ~LineStatsCheck();
    LineStatsCheck(const LineStatsCheck&) = delete;
    LineStatsCheck& operator=(const LineStatsCheck&) = delete;

    // Takes a line; the lines are checked in batches.
    void add(const Line& line);
    void add(std::span<const Line> lines);
    // Checks the lines still waiting and puts the entries in draw order.
    void finish();

    const CheckResults& results() const { return results_; }
    // Memory ran out: the lines after that point were not checked.
    bool outOfMemory() const { return outOfMemory_; }

private:
    void checkBatch();

    LotteryDefinition lottery_;
    const DrawList& draws_;
    int drawsToCheck_;
    std::vector<Line> batch_;
    std::vector<std::uint64_t> masks_;
    std::vector<std::uint16_t> bonus_;
    std::vector<std::uint8_t> levelsWon_;  // per draw: bit l set once a line won at level l
    CheckResults results_;
    bool outOfMemory_ = false;
    std::unique_ptr<check_scan::ScanPool> pool_;
};

// The two "Line Set Statistics" questions (OK / Cancel) of "Line S&tats" on a
// list that is not reduced: with filters the lines are assessed as a reduced
// list of the lines that pass them; without, as one of every line of the
// lottery (`totalLines` of them).
inline constexpr const char* kLineStatsCaption = "Line Set Statistics";
std::string lineStatsQuestion(bool withFilters, std::int64_t totalLines);

}  // namespace sorvanta
