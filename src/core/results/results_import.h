#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/problem.h"
#include "core/base/progress.h"
#include "core/history/draw_date.h"
#include "core/history/draw_record.h"
#include "core/history/history_merge.h"
#include "core/lottery/lottery_definition.h"
#include "core/results/results_layout.h"
#include "core/results/results_source.h"

namespace sorvanta {

// Importing a results file into a lottery's history, in two steps:
//
//   ResultsPlan plan = planResultsImport(fs, request, lottery, dateOrder, draws, today);
//   // show plan.layout, plan counts and plan.refused; nothing has changed
//   ResultsImportResult r = commitResultsImport(target, plan, duplicates);
//
// The plan reads the file, finds (or takes) its layout, turns each data row into
// a draw of the lottery or refuses it with a reason, and compares the draws with
// the history. The commit merges the plan's draws through HistoryMerge: the
// history changes in one step or not at all.

// What the user asks for.
struct ResultsImportRequest {
    std::string path;
    std::string fileLabel;  // the name shown in messages (default: path)
    // A second file with the bonus numbers of the same draws, by date
    // (lotteries that publish main and supplementary numbers apart).
    std::string bonusPath;
    ResultsReadOptions read;
    ResultsLayoutOptions layout;  // columns, date format, from/to
};

// A row that does not become a draw, and why.
struct ResultsRefusal {
    int line = 0;        // the row's line in the file (from 1)
    std::string text;    // the row's cells joined by the separator
    std::string reason;  // "number 52 is out of range 1-49", ...
};

struct ResultsPlan {
    // One clear message when the file cannot be imported at all (unreadable,
    // empty, binary, too large, one column, no date or numbers found); empty
    // otherwise. When set, nothing below is meaningful but `table` and `layout`
    // as far as they were found.
    std::string problem;
    ResultsTable table;
    ResultsLayout layout;
    ResultsLayout bonusLayout;  // of the bonus file, when one was given

    // The draws the file adds, in memory form (dateOrder), oldest first; a
    // draw's dateKey is in `keys`.
    DrawList draws;
    std::vector<int> keys;
    // Per draw: the history holds a draw of that date (and draw of the day)
    // already, with other numbers or prizes (-> Duplicate Date) ...
    std::vector<bool> differs;

    int dataRows = 0;      // rows read as data
    int fresh = 0;         // draws of dates the history does not hold
    int inHistory = 0;     // dates the history holds with another draw (replace or skip)
    int unchanged = 0;     // draws the history holds already, identical (left alone)
    int repeats = 0;       // rows that repeat an earlier row of the file (left out)
    int outsideRange = 0;  // rows outside --from/--to (left out)
    int extraNumbers = 0;  // rows with numbers in columns the lottery has no place for
    // The first kRefusalsKept refused rows, in line order; moreRefused counts
    // the rest (refusedCount() is the whole count).
    std::vector<ResultsRefusal> refused;
    int moreRefused = 0;
    int refusedCount() const { return static_cast<int>(refused.size()) + moreRefused; }
    // When the file holds the draws of two lotteries by date (numbers above the
    // lottery's highest in one era, or an era whose numbers stay far below it),
    // `problem` says so and these are the dates of the draws that fit.
    std::optional<CalendarDate> fitFrom, fitTo;
    enum class Order { OldestFirst, NewestFirst, Unordered };
    Order order = Order::OldestFirst;
    CalendarDate first, last;  // of the draws to import
    bool stopped = false;      // the plan was stopped (`stop` became false)
};

// Refused rows kept in a plan (and listed by the CLI and the dialog).
inline constexpr int kRefusalsKept = 1000;

const char* orderName(ResultsPlan::Order order);

// Reads `request.path` (and its bonus file) and plans the import into `history`
// (newest first) of `lottery` in `dateOrder`. Draws after `today` are refused.
// `progress` gets a per cent now and then; when it is stopped the plan stops
// with `stopped` set.
ResultsPlan planResultsImport(FileSystem& fs, const ResultsImportRequest& request,
                              const LotteryDefinition& lottery, int dateOrder,
                              const DrawList& history, const CalendarDate& today,
                              const Progress& progress = {});

// The same from tables already read (tests, the dialog's preview).
ResultsPlan planResultsTable(ResultsTable table, const ResultsLayout& layout,
                             const ResultsTable* bonusTable, const ResultsLayout* bonusLayout,
                             const ResultsLayoutOptions& options, const LotteryDefinition& lottery,
                             int dateOrder, const DrawList& history, const CalendarDate& today,
                             const Progress& progress = {});

// The summary of a plan, a few lines of text for the CLI and the dialog.
std::string planSummary(const ResultsPlan& plan);

struct ResultsImportResult {
    enum class Outcome { Imported, Nothing, Aborted, SaveFailed, Unreadable };
    Outcome outcome = Outcome::Nothing;
    int added = 0;
    int replaced = 0;
    int skipped = 0;  // dates already held that were left as they were
    int unchanged = 0;
    int refused = 0;
    std::string message;             // the summary shown to the user
    std::optional<Problem> problem;  // of SaveFailed: why the history could not be saved
};

// Merges the plan's draws into the target's history: dates it holds already
// with another draw are settled by `duplicates` (Ask: the Duplicate Date
// question for each), identical draws are left alone. The history is saved
// and changes only when every question was answered and the save succeeded.
ResultsImportResult commitResultsImport(const HistoryImportTarget& target, const ResultsPlan& plan,
                                        HistoryMerge::Duplicates duplicates);

// A plain CSV of a history (newest first in memory, `dateOrder`): a header, then
// one row per draw oldest first: ISO date, the draw of the day (with multiple
// daily draws), one column per main number, one per bonus number, then the
// winners and the prize of each category the lottery pays. planResultsImport
// reads it back unaided.
std::string resultsCsvText(const LotteryDefinition& lottery, const DrawList& draws, int dateOrder);

}  // namespace sorvanta
