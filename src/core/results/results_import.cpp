#include "core/results/results_import.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <tuple>
#include <unordered_map>

#include "core/base/numbered_strings.h"
#include "core/lottery/prize_categories.h"
#include "core/results/results_prizes.h"
#include "core/results/results_values.h"

namespace sorvanta {
namespace {

std::string_view cellAt(const ResultsFileRow& row, int c) {
    return c >= 0 && static_cast<size_t>(c) < row.cells.size()
               ? std::string_view(row.cells[static_cast<size_t>(c)])
               : std::string_view{};
}

std::string rowText(const ResultsFileRow& row, char separator) {
    std::string out;
    const char sep = separator == ' ' ? ' ' : separator;
    for (size_t i = 0; i < row.cells.size(); ++i) {
        if (i) out += sep;
        out += row.cells[i];
    }
    if (out.size() > 200) out = out.substr(0, 200) + "...";
    return out;
}

std::int32_t clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX));
}

std::string isoDate(const CalendarDate& d) {
    return strprintf("%04d-%02d-%02d", d.year, d.month, d.day);
}

// A row's main or bonus numbers, kept in place (a lottery draws at most six
// main and two bonus numbers).
class RowNumbers {
public:
    void push_back(int v) {
        if (count_ < values_.size()) values_[count_++] = v;
    }
    size_t size() const { return count_; }
    int operator[](size_t i) const { return values_[i]; }
    const int* begin() const { return values_.data(); }
    const int* end() const { return values_.data() + count_; }
    operator std::span<const int>() const { return {values_.data(), count_}; }
    RowNumbers& operator=(const std::vector<int>& v) {
        count_ = 0;
        for (const int x : v) push_back(x);
        return *this;
    }

private:
    std::array<int, 8> values_{};
    size_t count_ = 0;
};

// A data row read as a draw, before the rows are compared with each other.
struct Candidate {
    int row = 0;  // index in the table's rows
    CalendarDate date;
    int drawOfDay = 0;  // from a draw-of-day column, else 0
    RowNumbers numbers;
    RowNumbers bonus;
    PrizePair prizes[20] = {};
    bool hasPrizes = false;
};

class Planner {
public:
    Planner(ResultsPlan& plan, const ResultsTable* bonusTable, const ResultsLayoutOptions& options,
            const LotteryDefinition& lot, int dateOrder, const DrawList& history,
            const CalendarDate& today, const Progress& progress)
        : plan_(plan),
          bonusTable_(bonusTable),
          o_(options),
          lot_(lot),
          dateOrder_(dateOrder),
          history_(history),
          today_(today),
          progress_(progress) {}

    void run();

private:
    bool stopped() const { return progress_.stopped(); }
    void refuse(int rowIndex, std::string reason) {
        if (static_cast<int>(plan_.refused.size()) >= kRefusalsKept) {
            ++plan_.moreRefused;
            return;
        }
        const ResultsFileRow& row = plan_.table.rows[static_cast<size_t>(rowIndex)];
        plan_.refused.push_back({row.line, rowText(row, plan_.table.separator), std::move(reason)});
    }
    bool inRange(const CalendarDate& d) const {
        const int day = dayNumber(d);
        return (!o_.from || day >= dayNumber(*o_.from)) && (!o_.to || day <= dayNumber(*o_.to));
    }
    // False (with `problem` set) when the file holds the draws of another
    // lottery, or of two lotteries by date.
    bool checkShape();
    bool readBonusFile();
    // Reads row `r`; false when it was refused or left out.
    bool readRow(int r, Candidate& c);
    bool readNumbers(int r, const ResultsFileRow& row, ColumnRole role, int count, int highest,
                     const char* what, RowNumbers& out);
    void settle(std::vector<Candidate>& candidates);
    DrawRecord recordOf(const Candidate& c) const;

    ResultsPlan& plan_;
    const ResultsTable* bonusTable_;
    const ResultsLayoutOptions& o_;
    const LotteryDefinition& lot_;
    const int dateOrder_;
    const DrawList& history_;
    const CalendarDate today_;
    const Progress& progress_;
    std::map<int, std::vector<int>> bonusByDay_;  // day number -> bonus numbers
    // The layout's columns of main and of bonus numbers (read for every row).
    std::vector<int> mainColumns_, bonusColumns_;
    bool useBonusFile_ = false;
};

int bonusHighest(const LotteryDefinition& lot) {
    return lot.separateBonusSet && lot.bonusSetSize > 0 ? lot.bonusSetSize : lot.highestNumber;
}

bool Planner::readBonusFile() {
    const ResultsLayout& bl = plan_.bonusLayout;
    const std::vector<int> cols = bl.columnsOf(ColumnRole::Bonus);
    if (!bl.hasDate() || static_cast<int>(cols.size()) != lot_.bonusBallsDrawn) {
        plan_.problem =
            strprintf("The bonus file holds no date and %d bonus number column%s that can be read.",
                      lot_.bonusBallsDrawn, lot_.bonusBallsDrawn == 1 ? "" : "s");
        return false;
    }
    for (size_t r = static_cast<size_t>(bl.firstDataRow); r < bonusTable_->rows.size(); ++r) {
        const ResultsFileRow& row = bonusTable_->rows[r];
        const auto date = rowDate(row, bl);
        if (!date) continue;
        std::vector<int> values;
        for (int c : cols) {
            const auto v = ballValue(cellAt(row, c));
            if (!v) break;
            values.push_back(*v);
        }
        if (values.size() == cols.size()) bonusByDay_[dayNumber(*date)] = values;
    }
    useBonusFile_ = true;
    return true;
}

// The header row of resultsCsvText (without its line end).
std::string exportHeader(const LotteryDefinition& lot) {
    std::string out = "date";
    if (lot.multipleDailyDraws) out += ",draw of day";
    for (int i = 1; i <= lot.ballsDrawn; ++i) out += strprintf(",n%d", i);
    for (int i = 1; i <= lot.bonusBallsDrawn; ++i) out += strprintf(",bonus %d", i);
    for (const RankedCategory& c : rankedPrizeCategories(lot)) {
        const std::string name =
            c.slot == kJackpotSlot ? "jackpot" : "match " + prizeSlotName(c.slot);
        out += ",winners ";
        out += name;
        out += ",prize ";
        out += name;
    }
    return out;
}

// log C(n, k): how many draws of k numbers out of n there are.
double logDraws(int n, int k) {
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

// Rows (in date order) whose highest main number is `highest`.
struct DatedRow {
    int day;
    int highest;
};

// The era at the start of `rows` whose numbers stay below those of the rest:
// its length, when a lottery of the rest's numbers would draw it only by a
// chance below one in 10^12 (the draws of another lottery), else 0.
size_t lowEra(const std::vector<DatedRow>& rows, int k, int& eraHighest, int& restHighest) {
    constexpr size_t kLeast = 20;
    const double kUnlikely = std::log(1e-12);
    std::vector<int> restMax(rows.size() + 1, 0);
    for (size_t i = rows.size(); i-- > 0;) restMax[i] = std::max(restMax[i + 1], rows[i].highest);
    int before = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= kLeast && rows.size() - i >= kLeast && rows[i].highest > before && before >= k &&
            restMax[i] > before) {
            const double chance =
                static_cast<double>(i) * (logDraws(before, k) - logDraws(restMax[i], k));
            if (chance < kUnlikely) {
                eraHighest = before;
                restHighest = restMax[i];
                return i;
            }
        }
        before = std::max(before, rows[i].highest);
    }
    return 0;
}

bool Planner::checkShape() {
    const ResultsLayout& layout = plan_.layout;
    const int k = lot_.ballsDrawn, n = lot_.highestNumber;
    std::vector<int> mains = layout.columnsOf(ColumnRole::Main);
    std::vector<DatedRow> rows;
    int highest = 0;  // of every column of main numbers
    for (size_t r = static_cast<size_t>(layout.firstDataRow); r < plan_.table.rows.size(); ++r) {
        const ResultsFileRow& row = plan_.table.rows[r];
        const auto date = rowDate(row, layout);
        if (!date || !inRange(*date)) continue;
        int rowHighest = 0;
        bool whole = true;
        for (int c : mains) {
            const auto v = ballValue(cellAt(row, c));
            whole = whole && v.has_value();
            if (v) rowHighest = std::max(rowHighest, *v);
        }
        highest = std::max(highest, rowHighest);
        for (int c : layout.surplusMainColumns)
            if (const auto v = ballValue(cellAt(row, c))) highest = std::max(highest, *v);
        if (whole) rows.push_back({dayNumber(*date), rowHighest});
    }
    const std::string shape =
        strprintf("The file holds %d numbers per row, up to %d; this lottery draws %d of %d",
                  std::max(layout.fileMainColumns, k), highest, k, n);
    if (layout.fileMainColumns > k) {
        plan_.problem = shape +
                        ": it is a file of another lottery. Choose the columns to import "
                        "from it all the same.";
        return false;
    }
    if (rows.empty()) return true;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DatedRow& a, const DatedRow& b) { return a.day < b.day; });
    auto iso = [](int day) { return isoDate(dateOfDayNumber(day)); };
    auto offer = [&](int fromDay, int toDay, const std::string& what) {
        plan_.fitFrom = dateOfDayNumber(fromDay);
        plan_.fitTo = dateOfDayNumber(toDay);
        plan_.problem = what + strprintf(" Import the draws from %s to %s alone.",
                                         iso(fromDay).c_str(), iso(toDay).c_str());
    };
    // Rows with numbers above the lottery's highest.
    size_t above = 0, firstAbove = rows.size(), lastAbove = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].highest > n) {
            ++above;
            firstAbove = std::min(firstAbove, i);
            lastAbove = i;
        }
    // A few stray values are refused with their rows; most rows, or an era of
    // them, are the draws of another lottery.
    constexpr size_t kEra = 10;
    if (above >= kEra) {
        // Even a lottery of more numbers draws rows that fit a smaller one (a
        // third of its draws, or more): an era holds rows above the highest
        // number all through, stray values do not.
        const size_t span = lastAbove - firstAbove + 1;
        if (above * 4 < span) return true;
        const size_t before = firstAbove, after = rows.size() - lastAbove - 1;
        if (before < kEra && after < kEra) {
            plan_.problem = shape + ": it is a file of another lottery.";
            return false;
        }
        int eraHighest = 0;
        for (size_t i = firstAbove; i <= lastAbove; ++i)
            eraHighest = std::max(eraHighest, rows[i].highest);
        std::string what = strprintf(
            "The draws from %s to %s hold numbers up to %d, above this lottery's highest "
            "number %d (it draws %d of %d); ",
            iso(rows[firstAbove].day).c_str(), iso(rows[lastAbove].day).c_str(), eraHighest, n, k,
            n);
        if (before >= kEra && after >= kEra)
            what += strprintf("the draws from %s to %s and from %s to %s fit it.",
                              iso(rows.front().day).c_str(), iso(rows[firstAbove - 1].day).c_str(),
                              iso(rows[lastAbove + 1].day).c_str(), iso(rows.back().day).c_str());
        else if (before >= kEra)
            what += strprintf("the draws from %s to %s fit it.", iso(rows.front().day).c_str(),
                              iso(rows[firstAbove - 1].day).c_str());
        else
            what += strprintf("the draws from %s to %s fit it.",
                              iso(rows[lastAbove + 1].day).c_str(), iso(rows.back().day).c_str());
        if (before >= kEra && before >= after)
            offer(rows.front().day, rows[firstAbove - 1].day, what);
        else
            offer(rows[lastAbove + 1].day, rows.back().day, what);
        return false;
    }
    // An era at either end whose numbers stay far below the rest's: the draws
    // of a smaller lottery (the lottery grew, or shrank, on a date).
    // The program's own export of this lottery's history holds the history's
    // draws, whatever eras they came from: it reads back as it was written.
    if (layout.headerRow >= 0) {
        const std::string header = exportHeader(lot_);
        std::string cells;
        for (std::string_view c : plan_.table.rows[static_cast<size_t>(layout.headerRow)].cells) {
            if (!cells.empty()) cells += ',';
            cells += c;
        }
        if (cells == header) return true;
    }
    // (Rows refused for numbers above the highest take no part.)
    std::vector<DatedRow> fitting;
    for (const DatedRow& r : rows)
        if (r.highest <= n) fitting.push_back(r);
    for (bool reversed : {false, true}) {
        std::vector<DatedRow> ordered = fitting;
        if (reversed) std::reverse(ordered.begin(), ordered.end());
        int low = 0, high = 0;
        const size_t era = lowEra(ordered, k, low, high);
        if (era == 0) continue;
        const DatedRow& a = ordered[0];
        const DatedRow& z = ordered[era - 1];
        const DatedRow& a2 = ordered[era];
        const DatedRow& z2 = ordered.back();
        const int lowFrom = std::min(a.day, z.day), lowTo = std::max(a.day, z.day);
        const int highFrom = std::min(a2.day, z2.day), highTo = std::max(a2.day, z2.day);
        offer(highFrom, highTo,
              strprintf("The draws from %s to %s hold no number above %d, and those from %s to "
                        "%s numbers up to %d: the file holds the draws of two lotteries (this "
                        "one draws %d of %d).",
                        iso(lowFrom).c_str(), iso(lowTo).c_str(), low, iso(highFrom).c_str(),
                        iso(highTo).c_str(), high, k, n));
        return false;
    }
    return true;
}

bool Planner::readNumbers(int r, const ResultsFileRow& row, ColumnRole role, int count, int highest,
                          const char* what, RowNumbers& out) {
    const std::vector<int>& cols = role == ColumnRole::Main ? mainColumns_ : bonusColumns_;
    if (static_cast<int>(cols.size()) < count) return false;
    for (int i = 0; i < count; ++i) {
        const int c = cols[static_cast<size_t>(i)];
        const std::string_view text = trimCell(cellAt(row, c));
        if (text.empty()) {
            refuse(r, strprintf("no %s number in %s", what, columnLabel(plan_.layout, c).c_str()));
            return false;
        }
        const auto v = ballValue(text);
        if (!v) {
            refuse(r, strprintf("\"%s\" in %s is no number", std::string(text).c_str(),
                                columnLabel(plan_.layout, c).c_str()));
            return false;
        }
        if (*v < 1 || *v > highest) {
            refuse(r, strprintf("%s number %d is out of range 1-%d", what, *v, highest));
            return false;
        }
        if (std::find(out.begin(), out.end(), *v) != out.end()) {
            refuse(r, strprintf("%s number %d appears twice", what, *v));
            return false;
        }
        out.push_back(*v);
    }
    return true;
}

bool Planner::readRow(int r, Candidate& c) {
    const ResultsFileRow& row = plan_.table.rows[static_cast<size_t>(r)];
    const ResultsLayout& layout = plan_.layout;
    c.row = r;
    bool impossible = false;
    const auto date = rowDate(row, layout, &impossible);
    if (!date) {
        refuse(r, impossible ? "the date does not exist" : "no date of the chosen format");
        return false;
    }
    c.date = *date;
    const int day = dayNumber(c.date);
    if (o_.from && day < dayNumber(*o_.from)) {
        ++plan_.outsideRange;
        return false;
    }
    if (o_.to && day > dayNumber(*o_.to)) {
        ++plan_.outsideRange;
        return false;
    }
    if (c.date.year < 1960) {
        refuse(r, "dates before 1960 cannot be stored");
        return false;
    }
    if (std::make_tuple(c.date.year, c.date.month, c.date.day) >
        std::make_tuple(today_.year, today_.month, today_.day)) {
        refuse(r, "the date is in the future");
        return false;
    }
    if (!readNumbers(r, row, ColumnRole::Main, lot_.ballsDrawn, lot_.highestNumber, "main",
                     c.numbers))
        return false;
    if (useBonusFile_) {
        const auto it = bonusByDay_.find(day);
        if (it == bonusByDay_.end()) {
            refuse(r, "the bonus file holds no numbers of this date");
            return false;
        }
        c.bonus = it->second;
        for (int b : c.bonus)
            if (b < 1 || b > bonusHighest(lot_)) {
                refuse(r, strprintf("bonus number %d is out of range 1-%d", b, bonusHighest(lot_)));
                return false;
            }
    } else if (!readNumbers(r, row, ColumnRole::Bonus, lot_.bonusBallsDrawn, bonusHighest(lot_),
                            "bonus", c.bonus)) {
        return false;
    }
    if (const RepeatedNumber twice = findRepeatedNumber(c.numbers, c.bonus, lot_); twice.found) {
        refuse(r, repeatedNumberText(twice));
        return false;
    }
    for (size_t col = 0; col < layout.columns.size(); ++col) {
        const ResultsColumn& rc = layout.columns[col];
        const std::string_view text = trimCell(cellAt(row, static_cast<int>(col)));
        if (text.empty()) continue;
        switch (rc.role) {
            case ColumnRole::Extra:
                if (ballValue(text)) ++plan_.extraNumbers;
                break;
            case ColumnRole::DrawOfDay:
                if (const auto v = ballValue(text)) c.drawOfDay = *v;
                break;
            case ColumnRole::Winners:
                if (rc.slot >= 0 && rc.slot < 20)
                    if (const auto v = countValue(text)) {
                        c.prizes[rc.slot].winners = clamp32(*v);
                        c.hasPrizes = true;
                    }
                break;
            case ColumnRole::Amount:
                if (rc.slot >= 0 && rc.slot < 20)
                    if (const auto v = amountValue(text)) {
                        c.prizes[rc.slot].winnings = clamp32(*v);
                        c.hasPrizes = true;
                    }
                break;
            default:
                break;
        }
    }
    if (lot_.multipleDailyDraws && c.drawOfDay > 9) {
        refuse(r, strprintf("draw %d of the day: at most 9 draws a day are kept", c.drawOfDay));
        return false;
    }
    return true;
}

DrawRecord Planner::recordOf(const Candidate& c) const {
    DrawRecord d = emptyDrawRecord();
    setFieldText(d.date, formatDate(c.date, dateOrder_));
    d.drawOfDay = c.drawOfDay;
    const size_t balls = std::min<size_t>(c.numbers.size(), 6);
    for (size_t i = 0; i < balls; ++i) d.numbers[i] = static_cast<std::int16_t>(c.numbers[i]);
    std::sort(d.numbers, d.numbers + balls);
    for (size_t i = 0; i < c.bonus.size() && i < 2; ++i)
        d.bonus[i] = static_cast<std::int16_t>(c.bonus[i]);
    std::memcpy(d.prizes, c.prizes, sizeof d.prizes);
    return d;
}

bool sameDraw(const DrawRecord& a, const DrawRecord& b, bool withPrizes) {
    return std::memcmp(a.numbers, b.numbers, sizeof a.numbers) == 0 &&
           std::memcmp(a.bonus, b.bonus, sizeof a.bonus) == 0 &&
           (!withPrizes || std::memcmp(a.prizes, b.prizes, sizeof a.prizes) == 0);
}

void Planner::settle(std::vector<Candidate>& candidates) {
    // The order of the rows: draws of one date are numbered in the order they
    // were drawn, oldest first.
    int up = 0, down = 0;
    for (size_t i = 1; i < candidates.size(); ++i) {
        const int a = dayNumber(candidates[i - 1].date), b = dayNumber(candidates[i].date);
        up += b > a;
        down += b < a;
    }
    plan_.order = down == 0        ? ResultsPlan::Order::OldestFirst
                  : up == 0        ? ResultsPlan::Order::NewestFirst
                  : up > 20 * down ? ResultsPlan::Order::OldestFirst
                  : down > 20 * up ? ResultsPlan::Order::NewestFirst
                                   : ResultsPlan::Order::Unordered;
    if (plan_.order == ResultsPlan::Order::NewestFirst)
        std::reverse(candidates.begin(), candidates.end());
    const auto byDate = [](const Candidate& a, const Candidate& b) {
        return dayNumber(a.date) < dayNumber(b.date);
    };
    if (!std::is_sorted(candidates.begin(), candidates.end(), byDate))
        std::stable_sort(candidates.begin(), candidates.end(), byDate);
    plan_.draws.reserve(candidates.size());
    plan_.keys.reserve(candidates.size());

    const bool multi = lot_.multipleDailyDraws != 0;
    const bool drawColumn = plan_.layout.count(ColumnRole::DrawOfDay) > 0;
    // The history's draw of each key (the last one of a key held twice).
    std::unordered_map<int, const DrawRecord*> historyByKey;
    historyByKey.reserve(history_.size());
    for (const DrawRecord& d : history_)
        historyByKey[dateKey(d.date, d.drawOfDay, dateOrder_)] = &d;
    // The draws read for the day of the candidate: the candidates are in date
    // order, so one day's draws are read one after the other.
    std::vector<DrawRecord> sameDay;
    int day = 0;
    for (Candidate& c : candidates) {
        if (!multi) c.drawOfDay = 0;
        DrawRecord d = recordOf(c);
        if (sameDay.empty() || dayNumber(c.date) != day) {
            sameDay.clear();
            day = dayNumber(c.date);
        }
        // A row repeating an earlier one of the same date, number for number.
        const auto repeat = std::find_if(sameDay.begin(), sameDay.end(), [&](const DrawRecord& s) {
            return sameDraw(s, d, false) && (!drawColumn || s.drawOfDay == d.drawOfDay);
        });
        if (repeat != sameDay.end()) {
            ++plan_.repeats;
            continue;
        }
        if (multi && !drawColumn) d.drawOfDay = static_cast<int>(sameDay.size()) + 1;
        if (multi && d.drawOfDay < 1) d.drawOfDay = 1;
        const bool taken = std::any_of(sameDay.begin(), sameDay.end(), [&](const DrawRecord& s) {
            return s.drawOfDay == d.drawOfDay;
        });
        if (taken || (multi && d.drawOfDay > 9)) {
            refuse(c.row, multi ? strprintf("a second draw %d on %s with other numbers",
                                            d.drawOfDay, isoDate(c.date).c_str())
                                : strprintf("a second draw on %s with other numbers (the lottery "
                                            "draws once a day)",
                                            isoDate(c.date).c_str()));
            continue;
        }
        sameDay.push_back(d);
        const int key = dateKey(d.date, d.drawOfDay, dateOrder_);
        const auto held = historyByKey.find(key);
        bool differs = false;
        if (held != historyByKey.end()) {
            if (sameDraw(*held->second, d, c.hasPrizes)) {
                ++plan_.unchanged;
                continue;
            }
            differs = true;
        }
        plan_.draws.push_back(d);
        plan_.keys.push_back(key);
        plan_.differs.push_back(differs);
        ++(differs ? plan_.inHistory : plan_.fresh);
    }
    if (!plan_.draws.empty()) {
        plan_.first = parseDateText(plan_.draws.front().date, dateOrder_);
        plan_.last = parseDateText(plan_.draws.back().date, dateOrder_);
    }
}

void Planner::run() {
    ResultsLayout& layout = plan_.layout;
    if (layout.bonusOnly) {
        plan_.problem =
            "The file holds bonus numbers only: import the file of the main numbers and give "
            "this one as its bonus file.";
        return;
    }
    if (!layout.hasDate()) {
        plan_.problem = "No column of dates was found: choose the column that holds the dates.";
        return;
    }
    if (layout.count(ColumnRole::Main) != lot_.ballsDrawn) {
        plan_.problem = strprintf(
            "The lottery draws %d main numbers and %d column%s of main numbers %s found: "
            "choose the columns.",
            lot_.ballsDrawn, layout.count(ColumnRole::Main),
            layout.count(ColumnRole::Main) == 1 ? "" : "s",
            layout.count(ColumnRole::Main) == 1 ? "was" : "were");
        return;
    }
    if (bonusTable_) {
        if (!readBonusFile()) return;
    } else if (layout.count(ColumnRole::Bonus) < lot_.bonusBallsDrawn) {
        plan_.problem = strprintf(
            "The lottery draws %d bonus number%s and the file holds %d: give the file of the "
            "bonus numbers, or choose the bonus columns.",
            lot_.bonusBallsDrawn, lot_.bonusBallsDrawn == 1 ? "" : "s",
            layout.count(ColumnRole::Bonus));
        return;
    }
    if (!o_.columns && !checkShape()) return;
    mainColumns_ = layout.columnsOf(ColumnRole::Main);
    bonusColumns_ = layout.columnsOf(ColumnRole::Bonus);
    std::vector<Candidate> candidates;
    const int rows = static_cast<int>(plan_.table.rows.size());
    candidates.reserve(static_cast<size_t>(std::max(rows - layout.firstDataRow, 0)));
    for (int r = layout.firstDataRow; r < rows; ++r) {
        if ((r & 1023) == 0) {
            if (stopped()) {
                plan_.stopped = true;
                return;
            }
            progress_(rows > 0 ? r * 100 / rows : 100);
        }
        ++plan_.dataRows;
        Candidate c;
        if (readRow(r, c)) candidates.push_back(c);
    }
    settle(candidates);
    std::sort(plan_.refused.begin(), plan_.refused.end(),
              [](const ResultsRefusal& a, const ResultsRefusal& b) { return a.line < b.line; });
    if (plan_.draws.empty() && plan_.unchanged == 0 && plan_.repeats == 0 &&
        plan_.outsideRange == 0 && !plan_.refused.empty())
        plan_.problem = strprintf("No row of the file is a draw of this lottery (row %d: %s).",
                                  plan_.refused.front().line, plan_.refused.front().reason.c_str());
}

}  // namespace

const char* orderName(ResultsPlan::Order order) {
    switch (order) {
        case ResultsPlan::Order::OldestFirst:
            return "oldest first";
        case ResultsPlan::Order::NewestFirst:
            return "newest first";
        case ResultsPlan::Order::Unordered:
            return "not in date order";
    }
    return "";
}

ResultsPlan planResultsTable(ResultsTable table, const ResultsLayout& layout,
                             const ResultsTable* bonusTable, const ResultsLayout* bonusLayout,
                             const ResultsLayoutOptions& options, const LotteryDefinition& lottery,
                             int dateOrder, const DrawList& history, const CalendarDate& today,
                             const Progress& progress) {
    ResultsPlan plan;
    plan.table = std::move(table);
    plan.layout = layout;
    if (bonusLayout) plan.bonusLayout = *bonusLayout;
    Planner(plan, bonusTable, options, lottery, dateOrder, history, today, progress).run();
    return plan;
}

ResultsPlan planResultsImport(FileSystem& fs, const ResultsImportRequest& request,
                              const LotteryDefinition& lottery, int dateOrder,
                              const DrawList& history, const CalendarDate& today,
                              const Progress& progress) {
    const std::string label = request.fileLabel.empty() ? request.path : request.fileLabel;
    ResultsRead read = readResultsFile(fs, request.path, request.read);
    if (read.problem != ResultsReadProblem::None) {
        ResultsPlan plan;
        plan.problem = resultsReadMessage(read, label);
        return plan;
    }
    const ResultsLayout layout = detectResultsLayout(read.table, lottery, request.layout);
    if (request.bonusPath.empty())
        return planResultsTable(std::move(read.table), layout, nullptr, nullptr, request.layout,
                                lottery, dateOrder, history, today, progress);
    ResultsRead bonusRead = readResultsFile(fs, request.bonusPath);
    if (bonusRead.problem != ResultsReadProblem::None) {
        ResultsPlan plan;
        plan.table = std::move(read.table);
        plan.layout = layout;
        plan.problem = resultsReadMessage(bonusRead, request.bonusPath);
        return plan;
    }
    ResultsLayoutOptions bonusOptions;
    bonusOptions.thisYear = request.layout.thisYear;
    const ResultsLayout bonusLayout = detectResultsLayout(bonusRead.table, lottery, bonusOptions);
    return planResultsTable(std::move(read.table), layout, &bonusRead.table, &bonusLayout,
                            request.layout, lottery, dateOrder, history, today, progress);
}

std::string planSummary(const ResultsPlan& plan) {
    if (!plan.problem.empty()) return plan.problem;
    std::string out = strprintf("%d data rows, %s.\n", plan.dataRows, orderName(plan.order));
    out += strprintf("%d new draw%s", plan.fresh, plan.fresh == 1 ? "" : "s");
    if (!plan.draws.empty())
        out += strprintf(" (%s to %s)", isoDate(plan.first).c_str(), isoDate(plan.last).c_str());
    out += ".\n";
    if (plan.inHistory)
        out += strprintf("%d date%s the history holds with another draw.\n", plan.inHistory,
                         plan.inHistory == 1 ? "" : "s");
    if (plan.unchanged)
        out += strprintf("%d draw%s the history holds already.\n", plan.unchanged,
                         plan.unchanged == 1 ? "" : "s");
    if (plan.repeats)
        out +=
            strprintf("%d repeated row%s left out.\n", plan.repeats, plan.repeats == 1 ? "" : "s");
    if (plan.outsideRange)
        out += strprintf("%d row%s outside the date range left out.\n", plan.outsideRange,
                         plan.outsideRange == 1 ? "" : "s");
    if (plan.extraNumbers)
        out += strprintf("%d row%s with numbers the lottery has no place for (not imported).\n",
                         plan.extraNumbers, plan.extraNumbers == 1 ? "" : "s");
    if (plan.refusedCount() > 0)
        out += strprintf("%d row%s refused.\n", plan.refusedCount(),
                         plan.refusedCount() == 1 ? "" : "s");
    out.pop_back();
    return out;
}

ResultsImportResult commitResultsImport(const HistoryImportTarget& target, const ResultsPlan& plan,
                                        HistoryMerge::Duplicates duplicates) {
    ResultsImportResult result;
    result.unchanged = plan.unchanged;
    result.refused = plan.refusedCount();
    if (!plan.problem.empty()) {
        result.outcome = ResultsImportResult::Outcome::Unreadable;
        result.message = plan.problem;
        return result;
    }
    HistoryMerge merge(target);
    merge.setDuplicates(duplicates);
    merge.reserve(plan.draws.size());
    for (size_t i = 0; i < plan.draws.size(); ++i) {
        const DrawRecord& d = plan.draws[i];
        // The date as a question would show it (a draw of a new date asks none).
        std::string shown;
        if (merge.inHistory(plan.keys[i])) {
            shown = fieldText(d.date);
            if (target.lottery.multipleDailyDraws) shown += strprintf("-%d", d.drawOfDay);
        }
        const HistoryMerge::Settled s = merge.settle(plan.keys[i], shown);
        if (s == HistoryMerge::Settled::Stop) {
            result.outcome = ResultsImportResult::Outcome::Aborted;
            result.message = "The import was cancelled: the history is unchanged.";
            return result;
        }
        if (s == HistoryMerge::Settled::Skip) continue;
        merge.add(d, plan.keys[i], s == HistoryMerge::Settled::Replace);
    }
    result.replaced = merge.replacedCount();
    result.added = merge.waitingCount() - result.replaced;
    result.skipped = merge.skippedCount();
    if (merge.waitingCount() > 0) {
        if (auto saved = merge.commit(); !saved) {
            result.problem = saved.problem();
            result.outcome = ResultsImportResult::Outcome::SaveFailed;
            result.message = "The history could not be saved: it is unchanged.";
            return result;
        }
        result.outcome = ResultsImportResult::Outcome::Imported;
    }
    result.message =
        strprintf("%d draw%s added, %d replaced, %d left as they were.", result.added,
                  result.added == 1 ? "" : "s", result.replaced, result.skipped + result.unchanged);
    if (result.refused)
        result.message +=
            strprintf(" %d row%s of the file %s refused.", result.refused,
                      result.refused == 1 ? "" : "s", result.refused == 1 ? "was" : "were");
    return result;
}

std::string resultsCsvText(const LotteryDefinition& lot, const DrawList& draws, int dateOrder) {
    std::vector<int> slots;
    for (const RankedCategory& c : rankedPrizeCategories(lot)) slots.push_back(c.slot);
    std::string out = exportHeader(lot) + "\n";
    for (auto it = draws.rbegin(); it != draws.rend(); ++it) {
        const DrawRecord& d = *it;
        out += isoDate(parseDateText(d.date, dateOrder));
        if (lot.multipleDailyDraws) out += strprintf(",%d", d.drawOfDay);
        for (int i = 0; i < lot.ballsDrawn && i < 6; ++i) out += strprintf(",%d", d.numbers[i]);
        for (int i = 0; i < lot.bonusBallsDrawn && i < 2; ++i) out += strprintf(",%d", d.bonus[i]);
        for (int s : slots) out += strprintf(",%d,%d", d.prizes[s].winners, d.prizes[s].winnings);
        out += "\n";
    }
    return out;
}

}  // namespace sorvanta
