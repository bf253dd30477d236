#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/history/draw_record.h"
#include "core/lines/check_categories.h"
#include "core/lines/line.h"
#include "core/lines/line_list.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// A winning entry of the list: its category, its text
// "date[-n]\tline\tlabel\tvalue" and the position of its draw in the draw list
// (0 = the newest; -1 when not known).
struct WinningEntry {
    int category;
    std::string text;
    int draw = -1;
    Line line{};             // the winning line
    std::int32_t value = 0;  // the draw's recorded prize for it; 0 = not recorded
};

// A category stops being listed once it holds more than this many wins while a
// higher category has a win; its totals still count every win.
inline constexpr int kMaxListedPerCategory = 5000;

// What a check found. Valid from the start of a check until the next one; a
// check stopped after any draw keeps what it found so far.
struct CheckResults {
    std::array<int, kCheckCategoryCount> categoryCount{};
    std::array<double, kCheckCategoryCount> categoryValue{};  // sum of the wins' values
    int unvaluedJackpots = 0;           // jackpot wins whose draw records no amount
    std::array<int, 7> winningDraws{};  // per correct level: draws with a win at that level
    std::array<int, kCheckCategoryCount> listed{};  // 1 while the category's wins are listed
    std::vector<WinningEntry> entries;
    int drawsChecked = 0;
    std::int64_t linesChecked = 0;
    std::array<bool, 7> levelSeenInDraw{};  // per-draw flags behind winningDraws

    CheckResults() { reset(); }
    void reset();
    // Clears the per-draw level flags (before each draw).
    void beginDraw() { levelSeenInDraw.fill(false); }
};

// One line with the number of checked draws in which it won anything.
struct LineWins {
    Line line;
    int wins = 0;
};

// The category a line wins in a draw, or -1: n main numbers of the draw among
// the line's; b bonus numbers matched (separate set: each non-zero line bonus
// found among the draw's bonus numbers; main set: 1 when a line number is a drawn
// bonus number); then the n + b category when it pays, else the plain n one.
int checkCategoryOf(const LotteryDefinition& lottery, const Line& line, const DrawRecord& draw);

// The value text of a win: the draw's winnings of the category (the jackpot
// amount for the jackpot) with moneyText; "" when 0; "Jackpot" for a jackpot
// without an amount.
std::string winValueText(const LotteryDefinition& lottery, const DrawRecord& draw, int category);
// "date" ("-%d" with several draws a day) "\t" line "\t" label "\t" value.
std::string winningEntryText(const LotteryDefinition& lottery, const DrawRecord& draw,
                             const Line& line, int category, const std::string& valueText);

// Counts a win of a paying `category`: count, value, unvalued jackpots, the
// entry list with its listing rule and the per-draw level flags. `drawIndex` is
// the draw's position in the draw list (for the entry).
void recordWin(const LotteryDefinition& lottery, const Line& line, const DrawRecord& draw,
               int category, CheckResults& results, int drawIndex = -1);

// checkCategoryOf followed by recordWin; returns the category or -1. `valueText`
// (when given) receives the win's value text.
int checkOneLine(const LotteryDefinition& lottery, const Line& line, const DrawRecord& draw,
                 CheckResults& results, std::string* valueText = nullptr);

// A check of a list of lines against the newest draws in use, one draw per step
// (so a progress window stays responsive and Stop is seen between draws). The
// lines are tested with 64-bit masks against a few draws at once (a few
// milliseconds of work) on threads that live as long as the check, with the
// wins counted per category in each thread; each step then records one draw,
// exactly as checkOneLine would record its wins in list order.
// The lottery, draws and lines must outlive the check and stay unchanged.
class LineCheck {
public:
    // Checks `lines` against the newest `statsRange` draws (clamped to the draw
    // list). `lineWins`, when given, receives one record per line, reset to 0.
    // `threads` 0 = as many as the machine has.
    LineCheck(const LotteryDefinition& lottery, const DrawList& draws, int statsRange,
              const LineList& lines, std::vector<LineWins>* lineWins = nullptr,
              unsigned threads = 0);
    ~LineCheck();
    LineCheck(const LineCheck&) = delete;
    LineCheck& operator=(const LineCheck&) = delete;

    int drawsToCheck() const { return drawsToCheck_; }
    int drawsRemaining() const { return drawsToCheck_ - results_.drawsChecked; }
    bool finished() const { return outOfMemory_ || drawsRemaining() <= 0; }
    // True when memory ran out during a step: the check ended there and keeps
    // what it had found ("Out of memory." is the caller's to show).
    bool outOfMemory() const { return outOfMemory_; }
    // "Checking draw %d for winning lines...." for the draw the next step checks.
    std::string progressText() const;
    // Checks the next older draw; false when none remained.
    bool step();
    // Checks every remaining draw.
    void run();
    // The per-line wins are counted as the lines are scanned, a few draws ahead
    // of the steps: a check that ends before its last draw (Stop) calls this to
    // leave them with the draws checked. Nothing to do after the last draw.
    void settleLineWins();

    const CheckResults& results() const { return results_; }

private:
    struct Prepared;
    // One draw; false when a scan ran out of memory.
    bool checkDraw();
    LotteryDefinition lottery_;
    const DrawList& draws_;
    const LineList& lines_;
    std::vector<LineWins>* lineWins_;
    unsigned threads_;
    int drawsToCheck_;
    CheckResults results_;
    bool outOfMemory_ = false;
    std::unique_ptr<Prepared> prepared_;
};

// The main numbers of a line as a mask: bit n for each number n (1..63).
std::uint64_t lineMask(const Line& line);

}  // namespace sorvanta
