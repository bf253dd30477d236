#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/draw_date.h"
#include "core/lottery/lottery_definition.h"
#include "core/results/results_source.h"
#include "core/results/results_values.h"

namespace sorvanta {

// What each column of a results file holds, found from its header and its
// values for a given lottery shape, or set by the user.

enum class ColumnRole : std::uint8_t {
    Ignore,  // not read
    Date,    // the whole date in one cell
    Day,     // a date written in three cells
    Month,
    Year,
    DrawOfDay,  // the number of the draw within its day (1..9)
    Main,       // a main number
    Bonus,      // a bonus number
    Winners,    // winners of a prize category (slot)
    Amount,     // the amount paid to each winner of a category (slot)
    Extra,      // numbers the lottery has no place for: reported, not read
};
// "date", "day", "month", "year", "draw", "main", "bonus", "winners", "prize",
// "extra", "ignore".
const char* columnRoleName(ColumnRole role);

struct ResultsColumn {
    ColumnRole role = ColumnRole::Ignore;
    int slot = -1;       // Winners and Amount: the prize slot (0..18, kJackpotSlot)
    std::string header;  // the header cell ("" without a header row)
    int minValue = 0;    // Extra: the range of its numbers
    int maxValue = 0;
};

// One user's choice of a column's role (--columns and the dialog).
struct ColumnChoice {
    int column = 0;  // from 0
    ColumnRole role = ColumnRole::Ignore;
    int slot = -1;  // Winners and Amount
};

// Parses --columns: comma-separated ROLE:COLUMNS items, columns counted from 1,
// "N" or "N-M"; winners and prize take "=CATEGORY" ("winners:14=5+1",
// "prize:16=jackpot"). Example: "date:3,main:5-10,bonus:11". On a mistake
// returns nullopt and says why in `error`.
std::optional<std::vector<ColumnChoice>> parseColumnList(std::string_view text,
                                                         const LotteryDefinition& lottery,
                                                         std::string& error);
// The --columns text of a layout's date, draw, number and prize columns.
struct ResultsLayout;
std::string columnSpecOf(const ResultsLayout& layout);

// What detection may be told.
struct ResultsLayoutOptions {
    std::optional<bool> header;                        // the first row is (not) a header
    std::optional<DateFormat> dateFormat;              // dates are in this form
    std::optional<std::vector<ColumnChoice>> columns;  // the date, draw, number and prize columns
    // The prize categories of ranks 1, 2, ... (slots); empty: rankedPrizeCategories.
    std::vector<int> prizeRanks;
    // Numbers are judged only on the rows of these dates (inclusive).
    std::optional<CalendarDate> from;
    std::optional<CalendarDate> to;
    bool preferMonthFirst = false;  // undecidable dates are read month first
    int thisYear = 2024;            // for two-digit years
};

struct ResultsLayout {
    int headerRow = -1;                  // the header's index in the table's rows, -1 without
    int firstDataRow = 0;                // the rows before it are the header and lines above it
    std::vector<ResultsColumn> columns;  // one per column of the table
    DateFormat dateFormat = DateFormat::DMY;
    int thisYear = 2024;
    // The file holds bonus numbers only, by date (a second file of the same draws).
    bool bonusOnly = false;
    // Fewer bonus columns than the lottery draws (another file may hold them).
    bool missingBonus = false;
    // Detected (not chosen) layouts: the columns of main numbers the file's
    // rows hold, and those of them beyond the lottery's main numbers (their
    // role is Extra). A file whose rows hold more main numbers than the lottery
    // draws is the file of another lottery.
    int fileMainColumns = 0;
    std::vector<int> surplusMainColumns;
    // What was found, one remark a line.
    std::vector<std::string> notes;
    // What detection could not settle, one question a line; empty when sure.
    std::vector<std::string> questions;

    int count(ColumnRole role) const;
    // The columns of a role, in order.
    std::vector<int> columnsOf(ColumnRole role) const;
    bool hasDate() const;
};

// Finds the layout of `table` for `lottery`.
ResultsLayout detectResultsLayout(const ResultsTable& table, const LotteryDefinition& lottery,
                                  const ResultsLayoutOptions& options);

// The date a row holds in `layout`. `impossible` tells a date that has the
// form but does not exist (31/02/2019).
std::optional<CalendarDate> rowDate(const ResultsFileRow& row, const ResultsLayout& layout,
                                    bool* impossible = nullptr);

// The column's name for the user: its header, else "column N".
std::string columnLabel(const ResultsLayout& layout, int column);

}  // namespace sorvanta
