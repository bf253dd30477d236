/*
 * Works out what each column of a results table holds: dates, draw of the day, main and bonus
 * numbers, prizes or numbers without a place. Detector settles the header row first, then lets
 * each search claim columns whose role is still Ignore, so an earlier search takes a column away
 * from later ones. Cell contents are measured as shares of the filled cells, and header words
 * break ties or rule columns out. Doubts become questions and findings become notes in the layout.
 * The same roles can be written and read as a column list, and rowDate applies a finished layout
 * to one row.
 */
#include "core/results/results_layout.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <map>
#include <set>

#include "core/base/numbered_strings.h"
#include "core/lottery/prize_categories.h"
#include "core/results/results_prizes.h"

namespace sorvanta {
namespace {

constexpr size_t kHeaderLook = 10;  // rows looked at for a header
constexpr size_t kBelowLook = 30;   // rows below a header candidate that judge it
constexpr int kHighestBall = 99;    // no lottery draws a number of three digits

// Gives an empty view for a negative column or one beyond the end of a short row, so callers can
// treat a missing cell and a blank one alike. The view points into the row and lasts only as long
// as its cells.
std::string_view cellAt(const ResultsFileRow& row, int c) {
    return c >= 0 && static_cast<size_t>(c) < row.cells.size()
               ? std::string_view(row.cells[static_cast<size_t>(c)])
               : std::string_view{};
}

// Looks only at the first character after at most one opening sign, so "(12", "+5" and "12 Jan
// 2024" all count as numeric while "Jan 12" and "-5" do not. That is enough to tell header words
// from data.
bool startsNumeric(std::string_view t) {
    t = trimCell(t);
    if (t.empty()) return false;
    if (t[0] == '(' || t[0] == '+' || t[0] == '[' || t[0] == '"') t.remove_prefix(1);
    return !t.empty() && t[0] >= '0' && t[0] <= '9';
}

bool anyWord(std::string_view words, std::initializer_list<const char*> list) {
    for (const char* w : list)
        if (hasWord(words, w)) return true;
    return false;
}

// ---- Dates ------------------------------------------------------------------

enum class DateShape { None, Numeric, Named, Compact };

// Classifies the form of a cell without deciding which part is the day, since that needs the whole
// column. findDate counts these shapes to choose a column, and only afterwards settles the order
// of day and month.
DateShape dateShape(std::string_view text) {
    const DateParts p = dateParts(text);
    if (p.otherText) return DateShape::None;
    if (p.namedMonth) return p.numbers.size() == 2 ? DateShape::Named : DateShape::None;
    const auto& n = p.numbers;
    const auto& d = p.digits;
    // Eight digits are split by division: 20240315 gives year 2024, month 3 and day 15. The range
    // checks keep eight-digit amounts or serial numbers from passing as dates unless their digits
    // happen to fit.
    if (n.size() == 1 && d[0] == 8) {
        const int y = n[0] / 10000, m = n[0] / 100 % 100, day = n[0] % 100;
        return y >= 1900 && y <= 2100 && m >= 1 && m <= 12 && day >= 1 && day <= 31
                   ? DateShape::Compact
                   : DateShape::None;
    }
    // Three numbers need a date separator between them, so a cell such as "5 12 2024" or a list of
    // balls parted by spaces is not taken for a date.
    if (n.size() != 3 || text.find_first_of("/.-") == std::string_view::npos)
        return DateShape::None;
    if (d[0] == 4 && d[1] <= 2 && d[2] <= 2) return DateShape::Numeric;
    if (d[0] <= 2 && d[1] <= 2 && (d[2] == 4 || d[2] == 2)) return DateShape::Numeric;
    return DateShape::None;
}

// Each word list counts once, however many of its words appear. "Draw date" scores 2, a header
// without known words 0, and "claim deadline date" 2 - 5 = -3, so a claim deadline loses even to a
// date column with no helpful header.
int dateHeaderScore(std::string_view words) {
    int score = 0;
    if (anyWord(words, {"date", "datum", "data", "fecha", "dated", "drawn", "draw"})) score += 2;
    if (anyWord(words, {"forclusion", "claim", "claims", "expiry", "expires", "expire", "deadline",
                        "closing", "close", "until", "valid", "payment", "paid"}))
        score -= 5;
    return score;
}

// The right reading of a column gives few weekdays, while swapping day and month scatters the
// draws over the week. findDate compares this count for both readings.
int distinctWeekdays(const std::vector<CalendarDate>& dates) {
    std::set<int> days;
    for (const auto& d : dates) days.insert(weekdayOf(d));
    return static_cast<int>(days.size());
}

// ---- Column statistics ------------------------------------------------------

struct NumberStats {
    // The base for the shares tested later. It includes cells that are no ball value, whereas
    // `balls`, the extremes and `distinct` cover only values up to kHighestBall.
    int nonEmpty = 0;
    int balls = 0;
    // Starts at the top so that the first ball lowers it. numberStats sets it to 0 when the column
    // has no ball, so INT_MAX never reaches a caller.
    int minValue = INT_MAX;
    int maxValue = 0;
    int distinct = 0;
    int steps = 0;      // consecutive pairs of values
    int unitSteps = 0;  // pairs one apart, all in one direction
    int zeros = 0;
};

// Reads one column over the given rows in file order. The order matters for the step counts, which
// reveal a running number. Blank cells are skipped without breaking the run, so 5, blank, 6 is
// still one step up.
NumberStats numberStats(const std::vector<const ResultsFileRow*>& rows, int c) {
    NumberStats s;
    std::bitset<1000> seen;
    int previous = -1;
    int up = 0, down = 0;
    for (const ResultsFileRow* r : rows) {
        const std::string_view t = trimCell(cellAt(*r, c));
        if (t.empty()) continue;
        ++s.nonEmpty;
        // A value of more than two digits is no ball of any lottery: it counts
        // against the column as a word does, so that one bad value among
        // thousands leaves the column a column of numbers (and its row refused).
        const auto v = ballValue(t);
        if (!v || *v > kHighestBall) {
            // Ends the run, so that the values on either side of an unreadable cell are not
            // compared as neighbours.
            previous = -1;
            continue;
        }
        ++s.balls;
        s.zeros += *v == 0;
        s.minValue = std::min(s.minValue, *v);
        s.maxValue = std::max(s.maxValue, *v);
        seen.set(static_cast<size_t>(*v));
        if (previous >= 0) {
            ++s.steps;
            up += *v == previous + 1;
            down += *v == previous - 1;
        }
        previous = *v;
    }
    s.distinct = static_cast<int>(seen.count());
    // Takes the better direction, not the sum. The values 1, 2, 1, 2, 1 have four steps, two up
    // and two down, giving 2 of 4, while a true counter moves one way throughout.
    s.unitSteps = std::max(up, down);
    if (s.balls == 0) s.minValue = 0;
    return s;
}

// Header words of columns that never hold balls.
bool neverBalls(std::string_view words) {
    return anyWord(words, {"id",      "seq",      "sequence",   "product",   "game",      "machine",
                           "set",     "drum",     "week",       "weekday",   "year",      "month",
                           "day",     "jour",     "annee",      "tirage",    "cycle",     "draw",
                           "draws",   "index",    "row",        "line",      "page",      "sorteo",
                           "ziehung", "concurso", "multiplier", "megaplier", "powerplay", "winners",
                           "prize",   "jackpot"});
}
// Tested before the bonus and main words when a candidate gets its kind, so "bonus plus" is one of
// these. Such columns stay candidates and end as Extra, which lets describe() report them instead
// of dropping them silently.
bool otherNumbers(std::string_view words) {
    return anyWord(words, {"superzahl", "joker", "jokerplus", "plus", "extra", "second", "2nd",
                           "kicker", "spiel", "super", "bis"});
}
// Besides naming the bonus columns, a match here overrides neverBalls: a header holding both
// "draw" and "powerball" is still examined as a column of numbers.
bool bonusNumbers(std::string_view words) {
    return anyWord(
        words,
        {"bonus",          "bonusball",      "bonusnumber", "supp",      "supps",  "supplementary",
         "supplementaire", "complementaire", "compl",       "chance",    "etoile", "etoiles",
         "star",           "stars",          "lucky",       "luckystar", "euro",   "euros",
         "eurozahl",       "eurozahlen",     "zusatzzahl",  "powerball", "pb",     "megaball",
         "mega",           "additional",     "special",     "sb",        "bb"});
}
bool mainNumbers(std::string_view words) {
    return anyWord(words, {"num",    "number", "numbers", "ball", "balls",  "boule",  "boules",
                           "n",      "no",     "nr",      "zahl", "zahlen", "numero", "numeros",
                           "liczba", "liczby", "winning", "main", "drawn",  "lz",     "wn"});
}

// Turns zero-based columns into the counting from 1 that users see, joining neighbours: {1, 2, 3,
// 5} gives "2-4, 6". The list must be ascending for runs to be found. columnSpecOf splits the
// result at its commas, so the separator matters beyond messages.
std::string rangeText(const std::vector<int>& cols) {
    if (cols.empty()) return "none";
    std::string out;
    size_t i = 0;
    while (i < cols.size()) {
        size_t j = i;
        while (j + 1 < cols.size() && cols[j + 1] == cols[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += j > i ? strprintf("%d-%d", cols[i] + 1, cols[j] + 1) : strprintf("%d", cols[i] + 1);
        i = j + 1;
    }
    return out;
}

// Serves one table and one call of run(), which moves the layout out at the end. It keeps
// references to the table, the lottery and the options, so these must outlive it.
class Detector {
public:
    Detector(const ResultsTable& table, const LotteryDefinition& lot,
             const ResultsLayoutOptions& options)
        : table_(table), lot_(lot), o_(options) {
        layout_.thisYear = options.thisYear;
        layout_.columns.resize(static_cast<size_t>(table.columns));
    }

    // The order of the searches is part of the result. Data rows are known only after the header,
    // findNumbers filters rows by date through the layout that findDate filled in, and prize
    // columns must be claimed before small counts of winners can pass for balls.
    ResultsLayout run() {
        findHeader();
        for (size_t r = static_cast<size_t>(layout_.firstDataRow); r < table_.rows.size(); ++r)
            data_.push_back(&table_.rows[r]);
        if (layout_.headerRow >= 0) {
            const auto& h = table_.rows[static_cast<size_t>(layout_.headerRow)].cells;
            for (size_t c = 0; c < h.size() && c < layout_.columns.size(); ++c) {
                layout_.columns[c].header = h[c];
                words_.push_back(headerWords(h[c]));
            }
        }
        // Fills up with empty strings when there is no header or its row is shorter than the
        // table, so that every column can be looked up by index in the searches below.
        words_.resize(layout_.columns.size());
        // Chosen columns replace the searches for dates, draw of the day and numbers altogether.
        // Only prizes may still be looked for, from within applyChoices.
        if (o_.columns) {
            applyChoices();
        } else {
            findDate();
            findDrawOfDay();
            findPrizes();
            findNumbers();
        }
        describe();
        return std::move(layout_);
    }

private:
    void findHeader();
    void findDate();
    bool findSplitDate();
    void findDrawOfDay();
    void findPrizes();
    void findNumbers();
    void applyChoices();
    void describe();

    ColumnRole& role(int c) { return layout_.columns[static_cast<size_t>(c)].role; }
    // Ignore doubles as "not claimed yet", which is how the searches keep off each other's
    // columns.
    bool free(int c) const {
        return layout_.columns[static_cast<size_t>(c)].role == ColumnRole::Ignore;
    }
    int columns() const { return static_cast<int>(layout_.columns.size()); }
    void ask(std::string q) { layout_.questions.push_back(std::move(q)); }
    void note(std::string n) { layout_.notes.push_back(std::move(n)); }

    const ResultsTable& table_;
    const LotteryDefinition& lot_;
    const ResultsLayoutOptions& o_;
    ResultsLayout layout_;
    // Pointers into table_.rows from firstDataRow on. They avoid copying rows, and require that
    // the table does not change while the detector runs.
    std::vector<const ResultsFileRow*> data_;
    std::vector<std::string> words_;  // headerWords of each column's header
    // The reason for a date format inferred from weekdays. It is kept until describe() appends it
    // to the note on the dates.
    std::string dateNote_;
};

// Compares each of the first rows with the rows below it: a header is a row of words standing over
// columns of figures. A title line fails because it rarely covers half of those columns, and the
// search moves on to the next row.
void Detector::findHeader() {
    const auto& rows = table_.rows;
    // When the caller rules out a header, both row fields keep their initial values and no title
    // lines are skipped either.
    if (o_.header && !*o_.header) return;
    int found = -1;
    for (size_t r = 0; r < rows.size() && r < kHeaderLook && r + 1 < rows.size(); ++r) {
        int numericColumns = 0, wordsAbove = 0, numbersAbove = 0;
        for (size_t c = 0; c < rows[r].cells.size(); ++c) {
            int below = 0, numeric = 0;
            for (size_t b = r + 1; b < rows.size() && b <= r + kBelowLook; ++b) {
                const std::string_view t = cellAt(rows[b], static_cast<int>(c));
                if (t.empty()) continue;
                ++below;
                numeric += startsNumeric(t);
            }
            // A column counts as figures when at least 80% of its filled cells below start
            // numerically, so a few entries such as "n/a" do not hide it. Whole-number products
            // keep the test exact: 24 of 30 gives 240 against 240 and passes.
            if (below == 0 || numeric * 10 < below * 8) continue;
            ++numericColumns;
            const std::string_view here = rows[r].cells[c];
            if (here.empty()) continue;
            if (startsNumeric(here))
                ++numbersAbove;
            else
                ++wordsAbove;
        }
        // At least two columns of figures are needed, with words over half of them or more. Blank
        // header cells count against the row: with 8 such columns, 4 words suffice and 3 do not.
        // The test comes before the one for data, so an even split of words and numbers is a
        // header.
        if (numericColumns >= 2 && wordsAbove * 2 >= numericColumns) {
            found = static_cast<int>(r);
            break;
        }
        if (numbersAbove * 2 >= numericColumns && numericColumns >= 2) break;  // data begins
    }
    // The caller insists on a header that the words did not reveal, so the first row is taken as
    // one.
    if (found < 0 && o_.header && *o_.header) found = 0;
    layout_.headerRow = found;
    layout_.firstDataRow = found + 1;
    // Without a header, lines of words above the data (a title) are passed over.
    if (found < 0) {
        int r = 0;
        while (static_cast<size_t>(r) < rows.size() && static_cast<size_t>(r) < kHeaderLook) {
            int numeric = 0;
            for (const auto& cell : rows[static_cast<size_t>(r)].cells)
                numeric += startsNumeric(cell);
            // Two numeric cells mark a data row, for instance a date and a number. One is not
            // enough, as a title may begin with a year.
            if (numeric >= 2) break;
            ++r;
        }
        // If no such row turns up within the look-ahead, reading starts at the first row, so that
        // nothing is dropped on a guess.
        layout_.firstDataRow =
            static_cast<size_t>(r) < rows.size() && r < static_cast<int>(kHeaderLook) ? r : 0;
    }
}

// A date column must be filled in at least half of the data rows, and one date shape must cover
// 80% of its filled cells. Among those the header score decides. The format is then settled from
// the firmest evidence to the weakest: the caller's choice, the shape, values that cannot be
// months, weekdays, and last the preference with a question.
void Detector::findDate() {
    int best = -1, bestScore = INT_MIN;
    DateShape bestShape = DateShape::None;
    for (int c = 0; c < columns(); ++c) {
        int nonEmpty = 0;
        std::map<DateShape, int> shapes;
        for (const ResultsFileRow* r : data_) {
            const std::string_view t = cellAt(*r, c);
            if (t.empty()) continue;
            ++nonEmpty;
            ++shapes[dateShape(t)];
        }
        if (nonEmpty == 0 || nonEmpty * 2 < static_cast<int>(data_.size())) continue;
        DateShape shape = DateShape::None;
        int most = 0;
        for (const auto& [s, n] : shapes)
            if (s != DateShape::None && n > most) {
                shape = s;
                most = n;
            }
        if (shape == DateShape::None || most * 10 < nonEmpty * 8) continue;
        const int score = dateHeaderScore(words_[static_cast<size_t>(c)]);
        // Strictly greater, so that among equal scores the leftmost column wins.
        if (score > bestScore) {
            best = c;
            bestScore = score;
            bestShape = shape;
        }
    }
    // The three-column form is tried only when no single column holds dates, and the user is asked
    // only when that fails too.
    if (best < 0) {
        if (!findSplitDate())
            ask("No column of dates was found: choose the column that holds the date of each "
                "draw.");
        return;
    }
    role(best) = ColumnRole::Date;
    if (o_.dateFormat && *o_.dateFormat != DateFormat::Auto) {
        layout_.dateFormat = *o_.dateFormat;
        return;
    }
    if (bestShape == DateShape::Compact) {
        layout_.dateFormat = DateFormat::Compact;
        return;
    }
    // With the month written as a word, day and month cannot be confused, so the preference is
    // enough and no question is raised.
    if (bestShape == DateShape::Named) {
        layout_.dateFormat = o_.preferMonthFirst ? DateFormat::MDY : DateFormat::DMY;
        return;
    }
    // Numbers apart: year first, else day or month first by the values.
    int yearFirst = 0, firstAbove12 = 0, secondAbove12 = 0, numeric = 0;
    for (const ResultsFileRow* r : data_) {
        const DateParts p = dateParts(cellAt(*r, best));
        // Cells of another form are left out of the vote, so the few strays that the 80% rule
        // admits do not sway the order.
        if (p.numbers.size() != 3 || p.namedMonth) continue;
        ++numeric;
        if (p.digits[0] == 4) {
            ++yearFirst;
            continue;
        }
        firstAbove12 += p.numbers[0] > 12;
        secondAbove12 += p.numbers[1] > 12;
    }
    if (yearFirst * 2 > numeric) {
        layout_.dateFormat = DateFormat::YMD;
        return;
    }
    // A number above 12 cannot be a month. One date such as 25/03/2024 is enough to settle day
    // first, provided that no row has a second number above 12.
    if (firstAbove12 > 0 && secondAbove12 == 0) {
        layout_.dateFormat = DateFormat::DMY;
        return;
    }
    if (secondAbove12 > 0 && firstAbove12 == 0) {
        layout_.dateFormat = DateFormat::MDY;
        return;
    }
    // Both or neither: the reading that gives draws on fewest weekdays, when it
    // stands out; lotteries draw on the same days every week.
    std::vector<CalendarDate> dmy, mdy;
    for (const ResultsFileRow* r : data_) {
        if (auto d = dateValue(cellAt(*r, best), DateFormat::DMY, o_.thisYear)) dmy.push_back(*d);
        if (auto d = dateValue(cellAt(*r, best), DateFormat::MDY, o_.thisYear)) mdy.push_back(*d);
    }
    // Values above 12 in both places mean that no single order reads the whole column. The order
    // that yields more real dates wins, day first on a tie, and the user is asked either way
    // because the other rows will not read properly.
    if (firstAbove12 > 0 && secondAbove12 > 0) {
        layout_.dateFormat = dmy.size() >= mdy.size() ? DateFormat::DMY : DateFormat::MDY;
        ask(
            strprintf("Some dates read as day/month/year and others as month/day/year: check the "
                      "date format (%s is used).",
                      dateFormatName(layout_.dateFormat)));
        return;
    }
    const int wd = distinctWeekdays(dmy), wm = distinctWeekdays(mdy);
    // Reached only when no value above 12 gave the order away. One reading must fall on at most 3
    // weekdays and the other on at least 2 more: 2 against 5 decides, 2 against 3 does not. With
    // fewer than 6 rows, few weekdays would prove nothing.
    if (data_.size() >= 6 && wd <= 3 && wm >= wd + 2) {
        layout_.dateFormat = DateFormat::DMY;
        dateNote_ = " (the draws fall on the same weekdays)";
    } else if (data_.size() >= 6 && wm <= 3 && wd >= wm + 2) {
        layout_.dateFormat = DateFormat::MDY;
        dateNote_ = " (the draws fall on the same weekdays)";
    } else {
        layout_.dateFormat = o_.preferMonthFirst ? DateFormat::MDY : DateFormat::DMY;
        ask(
            strprintf("The dates read as day/month/year and as month/day/year alike: check the "
                      "date format (%s is used).",
                      dateFormatName(layout_.dateFormat)));
    }
}

// Claims the day, month and year columns together and returns true, or claims nothing and returns
// false. Year columns are tried from the left, and for each the pair before it comes ahead of the
// pair after it.
bool Detector::findSplitDate() {
    // A year column (four digits, 1900..2100) next to a month and a day column.
    auto share = [&](int c, auto&& test) {
        int nonEmpty = 0, ok = 0;
        for (const ResultsFileRow* r : data_) {
            const std::string_view t = trimCell(cellAt(*r, c));
            if (t.empty()) continue;
            ++nonEmpty;
            ok += test(t) ? 1 : 0;
        }
        // At least 90% of the filled cells must pass the test and at least half of the rows must
        // be filled. A nearly blank column therefore cannot supply part of a date.
        return nonEmpty > 0 && ok * 10 >= nonEmpty * 9 &&
               nonEmpty * 2 >= static_cast<int>(data_.size());
    };
    auto isYear = [](std::string_view t) {
        const auto v = countValue(t);
        return t.size() == 4 && v && *v >= 1900 && *v <= 2100;
    };
    auto isNamedMonth = [](std::string_view t) { return monthOfName(t) != 0; };
    auto isMonth = [](std::string_view t) {
        const auto v = ballValue(t);
        return (v && *v >= 1 && *v <= 12) || monthOfName(t) != 0;
    };
    auto isDay = [](std::string_view t) {
        const auto v = ballValue(t);
        return v && *v >= 1 && *v <= 31;
    };
    // A largest value above 12 shows that a column holds days. Cells that are no ball value are
    // passed over.
    auto maxOf = [&](int c) {
        int m = 0;
        for (const ResultsFileRow* r : data_)
            if (auto v = ballValue(cellAt(*r, c))) m = std::max(m, *v);
        return m;
    };
    for (int y = 0; y < columns(); ++y) {
        if (!share(y, isYear)) continue;
        for (int side : {-1, 1}) {
            // Both partners lie on the same side of the year: columns y-2 and y-1, or y+1 and y+2.
            // A year standing between day and month is not matched.
            const int a = side < 0 ? y - 2 : y + 1, b = side < 0 ? y - 1 : y + 2;
            if (a < 0 || b >= columns() || !free(a) || !free(b)) continue;
            if (!share(a, isMonth) && !share(a, isDay)) continue;
            if (!share(b, isMonth) && !share(b, isDay)) continue;
            int month = -1, day = -1;
            bool sure = true;
            // The cases run from certain to doubtful. A month written by name decides first, then
            // a partner with values above 12, which must be the day. With months up to 12 in `a`
            // and values up to 31 in `b`, `a` is the month.
            if (share(a, isNamedMonth) && share(b, isDay)) {
                month = a;
                day = b;
            } else if (share(b, isNamedMonth) && share(a, isDay)) {
                month = b;
                day = a;
            } else if (share(a, isMonth) && share(b, isDay) && maxOf(b) > 12) {
                month = a;
                day = b;
            } else if (share(b, isMonth) && share(a, isDay) && maxOf(a) > 12) {
                month = b;
                day = a;
            } else if (share(a, isMonth) && share(b, isMonth)) {
                // Both columns could be months, so the values say nothing. A date format given by
                // the caller settles the order; otherwise the preference does and `sure` turns
                // false, which raises the question below.
                const bool given = o_.dateFormat && (*o_.dateFormat == DateFormat::DMY ||
                                                     *o_.dateFormat == DateFormat::MDY);
                const bool monthFirst =
                    given ? *o_.dateFormat == DateFormat::MDY : o_.preferMonthFirst;
                month = monthFirst ? a : b;
                day = monthFirst ? b : a;
                sure = given;
            } else {
                continue;
            }
            role(day) = ColumnRole::Day;
            role(month) = ColumnRole::Month;
            role(y) = ColumnRole::Year;
            if (!sure)
                ask("The day and the month of the dates cannot be told apart: check which column "
                    "holds the day and which the month.");
            return true;
        }
    }
    return false;
}

// Needs both a telling header and matching values, because small whole numbers alone could as well
// be balls or counts of winners. Without a header row no column is found here.
void Detector::findDrawOfDay() {
    for (int c = 0; c < columns(); ++c) {
        const std::string& w = words_[static_cast<size_t>(c)];
        const bool named = (hasWord(w, "1er") && hasWord(w, "2eme")) ||
                           (hasWord(w, "draw") && hasWord(w, "day")) ||
                           (hasWord(w, "daily") && hasWord(w, "draw"));
        if (!named || !free(c)) continue;
        const NumberStats s = numberStats(data_, c);
        // The extremes are strict where the share is lenient: up to 10% of the cells may be
        // unreadable, but a single 0 or a value from 10 to 99 rejects the column.
        if (s.nonEmpty > 0 && s.balls * 10 >= s.nonEmpty * 9 && s.minValue >= 1 &&
            s.maxValue <= 9) {
            role(c) = ColumnRole::DrawOfDay;
            return;
        }
    }
}

// Works in two passes. The first gathers columns whose header speaks of prizes and whose cells
// bear it out, and the second gives each a prize category and keeps one column per kind and
// category. Without a header row nothing is found.
void Detector::findPrizes() {
    struct Found {
        int column;
        PrizeHeader header;
    };
    std::vector<Found> found;
    // Must be complete before the second pass, where it decides whether an unranked column may
    // stand for the jackpot.
    bool ranked = false;
    for (int c = 0; c < columns(); ++c) {
        if (!free(c) || words_[static_cast<size_t>(c)].empty()) continue;
        const PrizeHeader h = classifyPrizeHeader(words_[static_cast<size_t>(c)], lot_);
        if (h.kind == PrizeHeader::Kind::None || h.excluded) continue;
        // A prize column holds figures, not words.
        int nonEmpty = 0, figures = 0;
        for (const ResultsFileRow* r : data_) {
            const std::string_view t = trimCell(cellAt(*r, c));
            if (t.empty()) continue;
            ++nonEmpty;
            figures += h.kind == PrizeHeader::Kind::Winners ? countValue(t).has_value()
                                                            : amountValue(t).has_value();
        }
        // A column of blanks passes, since nothing in it contradicts the header. Otherwise 90% of
        // the filled cells must be figures of the right kind: counts for winners, amounts for
        // prizes.
        if (nonEmpty > 0 && figures * 10 < nonEmpty * 9) continue;
        ranked = ranked || h.rank > 0 || h.slot >= 0;
        found.push_back({c, h});
    }
    const std::vector<RankedCategory> ranks = rankedPrizeCategories(lot_);
    std::map<std::pair<int, int>, Found> chosen;  // (kind, slot) -> column
    int unranked = 0;
    for (const Found& f : found) {
        int slot = f.header.slot;
        if (slot < 0 && f.header.rank > 0) {
            // Ranks count from 1, so rank 3 reads entry 2. A list given in the options replaces
            // the lottery's own ranking entirely: a rank beyond its end is counted as not paid and
            // is not looked up in the default list.
            const size_t r = static_cast<size_t>(f.header.rank - 1);
            if (!o_.prizeRanks.empty())
                slot = r < o_.prizeRanks.size() ? o_.prizeRanks[r] : -1;
            else
                slot = r < ranks.size() ? ranks[r].slot : -1;
            if (slot < 0) {
                ++unranked;
                continue;
            }
        }
        if (slot < 0) {
            // No rank or category: the jackpot, in a file without ranked columns.
            if (ranked && !f.header.jackpot) continue;
            slot = kJackpotSlot;
        }
        // The kind is part of the key, so one category can have a column of winners and another of
        // amounts. Between two columns for the same key the first stays, unless only the later one
        // is marked as preferred.
        const std::pair<int, int> key{static_cast<int>(f.header.kind), slot};
        auto it = chosen.find(key);
        if (it == chosen.end())
            chosen.emplace(key, f);
        else if (f.header.preferred && !it->second.header.preferred)
            it->second = f;
    }
    for (const auto& [key, f] : chosen) {
        ResultsColumn& col = layout_.columns[static_cast<size_t>(f.column)];
        col.role = key.first == static_cast<int>(PrizeHeader::Kind::Winners) ? ColumnRole::Winners
                                                                             : ColumnRole::Amount;
        col.slot = key.second;
    }
    if (unranked > 0)
        note(strprintf("%d prize column%s of ranks the lottery does not pay %s not read.", unranked,
                       unranked == 1 ? "" : "s", unranked == 1 ? "is" : "are"));
}

// Gathers columns that look like drawn numbers, gives the main and bonus places to the best
// candidates, and then corrects two special forms: bonus columns in front, and files of bonus
// numbers alone. Roles are written only after these corrections. Candidates left over become
// Extra.
void Detector::findNumbers() {
    // The rows that judge the numbers: those of the date range when one is given.
    std::vector<const ResultsFileRow*> rows;
    for (const ResultsFileRow* r : data_) {
        // A file may span a change of rules, so only rows inside the requested dates may judge the
        // columns. With a range given, a row whose date cannot be read is left out, as it cannot
        // be placed.
        if (o_.from || o_.to) {
            const auto d = rowDate(*r, layout_);
            if (!d) continue;
            const int n = dayNumber(*d);
            if (o_.from && n < dayNumber(*o_.from)) continue;
            if (o_.to && n > dayNumber(*o_.to)) continue;
        }
        rows.push_back(r);
    }
    struct Candidate {
        int column;
        NumberStats stats;
        enum { Plain, Main, Bonus, Other } kind;
    };
    std::vector<Candidate> candidates;
    for (int c = 0; c < columns(); ++c) {
        if (!free(c)) continue;
        const std::string& w = words_[static_cast<size_t>(c)];
        // Drops columns such as "draw number", whose "number" would otherwise make them look like
        // main numbers.
        if (!w.empty() && neverBalls(w) && !bonusNumbers(w)) continue;
        const NumberStats s = numberStats(rows, c);
        // At least 90% of the filled cells must be ball values. A column with no value in the
        // judged rows is no candidate, whatever its header says.
        if (s.nonEmpty == 0 || s.balls * 10 < s.nonEmpty * 9) continue;
        // A column its header names as drawn numbers holds them, even when the
        // same draw repeats or the numbers happen to count up; a column of no
        // such name that does either is a constant or a counter.
        const bool named = !w.empty() && (mainNumbers(w) || bonusNumbers(w)) && !otherNumbers(w);
        if (!named && s.nonEmpty >= 5 && s.distinct < 2) continue;                // a constant
        // For the values 1 to 6 there are 5 steps, all one apart, and 50 against 45 makes it a
        // counter. At least 4 steps are required, so a short file does not lose a column to a
        // chance run.
        if (!named && s.steps >= 4 && s.unitSteps * 10 >= s.steps * 9) continue;  // a counter
        Candidate cand{c, s, Candidate::Plain};
        // The order of these tests settles headers with words from several lists: "bonus number"
        // is Bonus although "number" is a main word, and "bonus plus" is Other.
        if (!w.empty()) {
            if (otherNumbers(w))
                cand.kind = Candidate::Other;
            else if (bonusNumbers(w))
                cand.kind = Candidate::Bonus;
            else if (mainNumbers(w))
                cand.kind = Candidate::Main;
        }
        // No ball is 0: a column with 0 among its numbers is something else
        // (a digit 0-9, a count of winners), unless the zeros are so rare that
        // they are mistakes in a column of balls, refused with their rows.
        if (s.zeros > 0 && s.zeros * 100 >= s.balls && cand.kind != Candidate::Bonus)
            cand.kind = Candidate::Other;
        candidates.push_back(cand);
    }
    const int k = lot_.ballsDrawn, b = lot_.bonusBallsDrawn;
    std::vector<int> mains, bonuses;
    std::set<int> used;
    // Main numbers: named columns first, then plain ones, in column order.
    for (auto kind : {Candidate::Main, Candidate::Plain})
        for (const Candidate& c : candidates)
            if (c.kind == kind && static_cast<int>(mains.size()) < k) {
                mains.push_back(c.column);
                used.insert(c.column);
            }
    // The two passes can put an unnamed column behind named ones that stand to its right. Sorting
    // makes back() the rightmost main column, which the search for unnamed bonus columns relies
    // on.
    std::sort(mains.begin(), mains.end());
    // Bonus numbers: named columns, then plain ones after the main numbers.
    for (const Candidate& c : candidates)
        if (c.kind == Candidate::Bonus && static_cast<int>(bonuses.size()) < b) {
            bonuses.push_back(c.column);
            used.insert(c.column);
        }
    // Unnamed columns fill only the bonus places that named ones left open, and only to the right
    // of the main numbers. An unnamed column left of them stays unused here.
    for (const Candidate& c : candidates)
        if (c.kind == Candidate::Plain && !used.count(c.column) &&
            static_cast<int>(bonuses.size()) < b && (mains.empty() || c.column > mains.back())) {
            bonuses.push_back(c.column);
            used.insert(c.column);
        }
    // Without a header, bonus numbers may stand before the main numbers: when
    // the file holds exactly the lottery's main and bonus numbers in plain
    // columns, the rows tell where the bonus is. Main numbers written in
    // ascending order ascend in the columns after the bonus and not in the
    // first ones; a bonus of a set of its own fits that set only in the first
    // columns.
    if (layout_.headerRow < 0 && b > 0 && rows.size() >= 5 &&
        std::all_of(candidates.begin(), candidates.end(),
                    [](const Candidate& c) { return c.kind == Candidate::Plain; }) &&
        static_cast<int>(candidates.size()) == k + b) {
        std::vector<int> cols;
        cols.reserve(candidates.size());
        for (const Candidate& c : candidates) cols.push_back(c.column);
        // Counts the rows in which the `k` values starting at position `from` rise strictly. A
        // blank or unreadable cell makes its row fail, so damaged rows weaken the evidence and do
        // not add to it.
        auto ascending = [&](size_t from) {
            int n = 0;
            for (const ResultsFileRow* r : rows) {
                bool up = true;
                for (size_t i = from + 1; i < from + static_cast<size_t>(k) && up; ++i) {
                    const auto a = ballValue(cellAt(*r, cols[i - 1]));
                    const auto z = ballValue(cellAt(*r, cols[i]));
                    up = a && z && *a < *z;
                }
                n += up;
            }
            return n;
        };
        // Indexes the candidates by the same positions as `cols`, which was filled from them in
        // the same order.
        auto highestOf = [&](size_t from, size_t count) {
            int m = 0;
            for (size_t i = from; i < from + count; ++i)
                m = std::max(m, candidates[i].stats.maxValue);
            return m;
        };
        const int n = static_cast<int>(rows.size());
        const size_t bs = static_cast<size_t>(b);
        // `last` tests the main numbers as if the bonus stood last, `first` as if it stood first.
        // With 100 rows, first = 100 and last = 20 move the bonus to the front. When both are high
        // the rows do not tell, and the usual order stays.
        const int last = ascending(0), first = ascending(bs);
        const bool sorted = first * 10 >= n * 9 && last * 2 < n;
        // Example with a bonus set up to 10: the first column never exceeds 10 while the last one
        // reaches 47. The last column then cannot hold the bonus and the first one can.
        const bool ownSet = lot_.separateBonusSet && lot_.bonusSetSize > 0 &&
                            lot_.bonusSetSize < lot_.highestNumber &&
                            highestOf(0, bs) <= lot_.bonusSetSize &&
                            highestOf(static_cast<size_t>(k), bs) > lot_.bonusSetSize;
        if (sorted || ownSet) {
            // The two lists swap members but together still cover the same candidates, so `used`
            // needs no change.
            mains.assign(cols.begin() + b, cols.end());
            bonuses.assign(cols.begin(), cols.begin() + b);
            note(strprintf("The bonus number%s stand%s before the main numbers (%s).",
                           b == 1 ? "" : "s", b == 1 ? "s" : "",
                           sorted ? (b == 1 ? "the main numbers ascend after it"
                                            : "the main numbers ascend after them")
                                  : (b == 1 ? "its numbers fit the bonus set"
                                            : "their numbers fit the bonus set")));
        }
    }
    // A file of bonus numbers only (a second file of the same draws).
    const int plainOrNamed = static_cast<int>(
        std::count_if(candidates.begin(), candidates.end(),
                      [](const Candidate& c) { return c.kind != Candidate::Other; }));
    // For a lottery of 5 main and 2 bonus numbers, a file with just two unnamed columns of numbers
    // fits here. A column named as a main number rules it out, since the file is then an
    // incomplete one.
    if (b > 0 && plainOrNamed == b && plainOrNamed < k &&
        std::none_of(candidates.begin(), candidates.end(),
                     [](const Candidate& c) { return c.kind == Candidate::Main; })) {
        // The columns were handed out as main numbers further up, so the earlier result is
        // discarded before they are taken as bonus columns.
        mains.clear();
        bonuses.clear();
        used.clear();
        for (const Candidate& c : candidates)
            if (c.kind != Candidate::Other) {
                bonuses.push_back(c.column);
                used.insert(c.column);
            }
        layout_.bonusOnly = true;
    }
    for (int c : mains) role(c) = ColumnRole::Main;
    for (int c : bonuses) role(c) = ColumnRole::Bonus;
    // The rest hold numbers the lottery has no place for.
    bool unnamedLeft = false;
    // Only candidates are marked as Extra. Columns turned away earlier, such as counters and
    // constants, stay on Ignore and are not reported.
    for (const Candidate& c : candidates) {
        if (used.count(c.column)) continue;
        ResultsColumn& col = layout_.columns[static_cast<size_t>(c.column)];
        col.role = ColumnRole::Extra;
        col.minValue = c.stats.minValue;
        col.maxValue = c.stats.maxValue;
        if (words_[static_cast<size_t>(c.column)].empty()) unnamedLeft = true;
    }
    // Columns of main numbers beyond those the lottery draws (named so, or
    // unnamed numbers in a file without names): the rows hold more main
    // numbers than the lottery does (the file of another lottery).
    if (!layout_.bonusOnly) {
        // Counts the main columns the file appears to have, not just those in use: with 5 drawn
        // and 6 columns named as main numbers, 5 are used, one is surplus and the total is 6.
        layout_.fileMainColumns = static_cast<int>(mains.size());
        for (const Candidate& c : candidates)
            if (!used.count(c.column) &&
                (c.kind == Candidate::Main ||
                 (c.kind == Candidate::Plain && words_[static_cast<size_t>(c.column)].empty())))
                layout_.surplusMainColumns.push_back(c.column);
        layout_.fileMainColumns += static_cast<int>(layout_.surplusMainColumns.size());
    }
    if (!layout_.bonusOnly && static_cast<int>(mains.size()) < k)
        ask(
            strprintf("The file holds %d column%s of numbers and the lottery draws %d main "
                      "numbers: choose the columns of the numbers.",
                      static_cast<int>(mains.size()), mains.size() == 1 ? "" : "s", k));
    // Sets a flag and raises no question, since the layout can still be used for the main numbers.
    if (!layout_.bonusOnly && static_cast<int>(bonuses.size()) < b) layout_.missingBonus = true;
    if (unnamedLeft)
        ask("Some columns hold numbers that the lottery has no place for: check which columns "
            "are the main and the bonus numbers.");
}

// Applies the caller's roles in list order, so a later choice for the same column wins, and passes
// over columns the table does not have. The chosen counts are then checked against the lottery,
// and a mismatch becomes a question without altering the choice.
void Detector::applyChoices() {
    for (const ColumnChoice& ch : *o_.columns) {
        if (ch.column < 0 || ch.column >= columns()) continue;
        ResultsColumn& col = layout_.columns[static_cast<size_t>(ch.column)];
        col.role = ch.role;
        col.slot = ch.slot;
    }
    // One chosen winners or prize column means that the caller has settled the prizes. Otherwise
    // they are found by their headers among the columns still on Ignore, which is why the roles
    // have to be set first.
    const bool prizesChosen =
        std::any_of(o_.columns->begin(), o_.columns->end(), [](const ColumnChoice& c) {
            return c.role == ColumnRole::Winners || c.role == ColumnRole::Amount;
        });
    if (!prizesChosen) findPrizes();
    if (layout_.count(ColumnRole::Date) == 1) {
        // The date format of the chosen column, unless one is given.
        const int c = layout_.columnsOf(ColumnRole::Date)[0];
        // Gathers the same evidence as findDate, but weekdays are not compared. Values above 12 in
        // both places and in neither therefore end alike, in the preferred order with a question.
        int nonEmpty = 0, compact = 0, yearFirst = 0, firstAbove12 = 0, secondAbove12 = 0;
        for (const ResultsFileRow* r : data_) {
            const std::string_view t = cellAt(*r, c);
            if (t.empty()) continue;
            ++nonEmpty;
            const DateShape s = dateShape(t);
            compact += s == DateShape::Compact;
            const DateParts p = dateParts(t);
            if (p.numbers.size() == 3) {
                yearFirst += p.digits[0] == 4;
                firstAbove12 += p.numbers[0] > 12;
                secondAbove12 += p.numbers[1] > 12;
            }
        }
        if (o_.dateFormat && *o_.dateFormat != DateFormat::Auto)
            layout_.dateFormat = *o_.dateFormat;
        else if (compact * 2 > nonEmpty)
            layout_.dateFormat = DateFormat::Compact;
        else if (yearFirst * 2 > nonEmpty)
            layout_.dateFormat = DateFormat::YMD;
        else if (secondAbove12 > 0 && firstAbove12 == 0)
            layout_.dateFormat = DateFormat::MDY;
        else if (firstAbove12 > 0 && secondAbove12 == 0)
            layout_.dateFormat = DateFormat::DMY;
        else {
            layout_.dateFormat = o_.preferMonthFirst ? DateFormat::MDY : DateFormat::DMY;
            ask(
                strprintf("The dates read as day/month/year and as month/day/year alike: "
                          "check the date format (%s is used).",
                          dateFormatName(layout_.dateFormat)));
        }
    }
    if (!layout_.hasDate())
        ask("No column of dates was chosen: choose the column that holds the date of each draw.");
    // Without main columns, exactly the lottery's number of bonus columns makes this a bonus file.
    // One fewer or one more is treated as a wrong count of main numbers. This must be settled
    // before missingBonus, which does not apply to such a file.
    const int mains = layout_.count(ColumnRole::Main), bonuses = layout_.count(ColumnRole::Bonus);
    if (mains == 0 && bonuses == lot_.bonusBallsDrawn && bonuses > 0)
        layout_.bonusOnly = true;
    else if (mains != lot_.ballsDrawn)
        ask(strprintf("%d main number column%s chosen and the lottery draws %d main numbers.",
                      mains, mains == 1 ? " is" : "s are", lot_.ballsDrawn));
    if (!layout_.bonusOnly && bonuses < lot_.bonusBallsDrawn) layout_.missingBonus = true;
    if (bonuses > lot_.bonusBallsDrawn)
        ask(strprintf("%d bonus number column%s chosen and the lottery draws %d bonus numbers.",
                      bonuses, bonuses == 1 ? " is" : "s are", lot_.bonusBallsDrawn));
}

// Runs last, on finished roles, and only adds notes. Automatic and chosen layouts are thus
// described in the same words.
void Detector::describe() {
    const std::vector<int> dates = layout_.columnsOf(ColumnRole::Date);
    if (!dates.empty())
        note(strprintf("Dates: %s in %s%s.", dateFormatName(layout_.dateFormat),
                       columnLabel(layout_, dates[0]).c_str(), dateNote_.c_str()));
    else if (layout_.hasDate())  // one day, one month and one year column
        note(strprintf("Dates: day in %s, month in %s, year in %s.",
                       columnLabel(layout_, layout_.columnsOf(ColumnRole::Day).at(0)).c_str(),
                       columnLabel(layout_, layout_.columnsOf(ColumnRole::Month).at(0)).c_str(),
                       columnLabel(layout_, layout_.columnsOf(ColumnRole::Year).at(0)).c_str()));
    if (layout_.count(ColumnRole::DrawOfDay) > 0)
        note(strprintf("Draw of the day: %s.",
                       columnLabel(layout_, layout_.columnsOf(ColumnRole::DrawOfDay)[0]).c_str()));
    if (layout_.count(ColumnRole::Main) > 0)
        note(strprintf("Main numbers: column%s %s.",
                       layout_.count(ColumnRole::Main) == 1 ? "" : "s",
                       rangeText(layout_.columnsOf(ColumnRole::Main)).c_str()));
    if (layout_.count(ColumnRole::Bonus) > 0)
        note(strprintf("Bonus numbers: column%s %s%s.",
                       layout_.count(ColumnRole::Bonus) == 1 ? "" : "s",
                       rangeText(layout_.columnsOf(ColumnRole::Bonus)).c_str(),
                       layout_.bonusOnly ? " (the file holds bonus numbers only)" : ""));
    const int prizes = layout_.count(ColumnRole::Winners) + layout_.count(ColumnRole::Amount);
    if (prizes > 0) {
        // A set, because winners and amounts of one category share a slot: ten columns may cover
        // just five categories.
        std::set<int> slots;
        for (const auto& c : layout_.columns)
            if (c.role == ColumnRole::Winners || c.role == ColumnRole::Amount) slots.insert(c.slot);
        note(strprintf("Prizes: %d column%s for %d prize categor%s.", prizes,
                       prizes == 1 ? "" : "s", static_cast<int>(slots.size()),
                       slots.size() == 1 ? "y" : "ies"));
    }
    for (int c = 0; c < columns(); ++c) {
        const ResultsColumn& col = layout_.columns[static_cast<size_t>(c)];
        if (col.role != ColumnRole::Extra) continue;
        note(
            strprintf("%s holds numbers (%d to %d) that the lottery has no place for; they are "
                      "not imported.",
                      columnLabel(layout_, c).c_str(), col.minValue, col.maxValue));
    }
}

}  // namespace

// These names are also the syntax of column lists: parseColumnList compares its input with them
// and columnSpecOf writes them. Changing one changes which lists can be read.
const char* columnRoleName(ColumnRole role) {
    switch (role) {
        case ColumnRole::Date:
            return "date";
        case ColumnRole::Day:
            return "day";
        case ColumnRole::Month:
            return "month";
        case ColumnRole::Year:
            return "year";
        case ColumnRole::DrawOfDay:
            return "draw";
        case ColumnRole::Main:
            return "main";
        case ColumnRole::Bonus:
            return "bonus";
        case ColumnRole::Winners:
            return "winners";
        case ColumnRole::Amount:
            return "prize";
        case ColumnRole::Extra:
            return "extra";
        case ColumnRole::Ignore:
            break;
    }
    return "ignore";
}

int ResultsLayout::count(ColumnRole role) const {
    return static_cast<int>(std::count_if(
        columns.begin(), columns.end(), [role](const ResultsColumn& c) { return c.role == role; }));
}

// The result ascends, which rangeText needs to join neighbouring columns.
std::vector<int> ResultsLayout::columnsOf(ColumnRole role) const {
    std::vector<int> out;
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].role == role) out.push_back(static_cast<int>(c));
    return out;
}

// Exactly one column per part is required. Two date columns, or two for the day, count as no date
// because nothing says which to read.
bool ResultsLayout::hasDate() const {
    return count(ColumnRole::Date) == 1 ||
           (count(ColumnRole::Day) == 1 && count(ColumnRole::Month) == 1 &&
            count(ColumnRole::Year) == 1);
}

// Counts from 1 for the reader. A column outside the layout gets its number without a header.
std::string columnLabel(const ResultsLayout& layout, int column) {
    const std::string header = column >= 0 && static_cast<size_t>(column) < layout.columns.size()
                                   ? layout.columns[static_cast<size_t>(column)].header
                                   : std::string();
    return header.empty() ? strprintf("column %d", column + 1)
                          : strprintf("column %d \"%s\"", column + 1, header.c_str());
}

namespace {

// The column of `role` when the layout has exactly one, else -1 (read for
// every row: no list is made).
int onlyColumnOf(const ResultsLayout& layout, ColumnRole role) {
    int found = -1;
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        if (layout.columns[c].role != role) continue;
        // A second column with the role makes the choice ambiguous, which is answered like a
        // missing one.
        if (found >= 0) return -1;
        found = static_cast<int>(c);
    }
    return found;
}

}  // namespace

// Reads a single date column when there is exactly one, otherwise joins the day, month and year
// columns. An empty result means that no date could be formed. `impossible` separates a readable
// date that does not exist, such as 31 April, from text that is no date.
std::optional<CalendarDate> rowDate(const ResultsFileRow& row, const ResultsLayout& layout,
                                    bool* impossible) {
    // Cleared first, so that a flag reused from row to row does not carry over an earlier result
    // through the early returns.
    if (impossible) *impossible = false;
    if (const int date = onlyColumnOf(layout, ColumnRole::Date); date >= 0)
        return dateValue(cellAt(row, date), layout.dateFormat, layout.thisYear, impossible);
    const int dayColumn = onlyColumnOf(layout, ColumnRole::Day);
    const int monthColumn = onlyColumnOf(layout, ColumnRole::Month);
    const int yearColumn = onlyColumnOf(layout, ColumnRole::Year);
    if (dayColumn < 0 || monthColumn < 0 || yearColumn < 0) return std::nullopt;
    const auto day = ballValue(cellAt(row, dayColumn));
    // A name is tried before a number, cell by cell, so one column may mix "Mar" and "3". Zero
    // stands for unreadable in both attempts.
    int month = monthOfName(trimCell(cellAt(row, monthColumn)));
    if (month == 0) {
        const auto mv = ballValue(cellAt(row, monthColumn));
        month = mv ? *mv : 0;
    }
    const std::string_view yt = trimCell(cellAt(row, yearColumn));
    const auto yv = countValue(yt);
    // The length of the year text matters as well as its value, because fullYear is told how many
    // digits were written. Years of one or three characters are refused.
    if (!day || !yv || month == 0 || (yt.size() != 4 && yt.size() != 2)) return std::nullopt;
    const int year = fullYear(static_cast<int>(*yv), static_cast<int>(yt.size()), layout.thisYear);
    // The month is tested first, so that daysInMonth is not asked about a month above 12. With day
    // 29, month 2 and year 2023 the date is readable but impossible.
    if (month > 12 || *day < 1 || *day > daysInMonth(month, year)) {
        if (impossible) *impossible = true;
        return std::nullopt;
    }
    return CalendarDate{*day, month, year};
}

// Reads lists such as "date:1,main:2-6,winners:8=5+1" into one entry per column, numbered from 0:
// "main:2-6" gives columns 1 to 5. The first bad item ends the parse with a message in `error`; on
// success `error` is left untouched.
std::optional<std::vector<ColumnChoice>> parseColumnList(std::string_view text,
                                                         const LotteryDefinition& lottery,
                                                         std::string& error) {
    std::vector<ColumnChoice> out;
    size_t i = 0;
    // The comparison includes the end so that the last item is handled without a comma after it;
    // `i` then moves one past the end and stops the loop. Blank items, as after a trailing comma,
    // are skipped.
    while (i <= text.size()) {
        size_t j = text.find(',', i);
        if (j == std::string_view::npos) j = text.size();
        const std::string item(trimCell(text.substr(i, j - i)));
        i = j + 1;
        if (item.empty()) continue;
        const size_t colon = item.find(':');
        if (colon == std::string::npos) {
            error = "\"" + item + "\" is not ROLE:COLUMNS";
            return std::nullopt;
        }
        const std::string name = item.substr(0, colon);
        std::string cols = item.substr(colon + 1);
        int slot = -1;
        ColumnRole role = ColumnRole::Ignore;
        // Extra is absent, as it is a finding of the detector and not something to ask for.
        // "extra:3" is reported as an unknown role.
        static const ColumnRole kRoles[] = {
            ColumnRole::Date,      ColumnRole::Day,   ColumnRole::Month, ColumnRole::Year,
            ColumnRole::DrawOfDay, ColumnRole::Main,  ColumnRole::Bonus, ColumnRole::Winners,
            ColumnRole::Amount,    ColumnRole::Ignore};
        bool known = false;
        for (ColumnRole r : kRoles)
            if (name == columnRoleName(r)) {
                role = r;
                known = true;
            }
        if (!known) {
            error = "unknown role \"" + name +
                    "\" (date, day, month, year, draw, main, bonus, winners, prize, ignore)";
            return std::nullopt;
        }
        if (role == ColumnRole::Winners || role == ColumnRole::Amount) {
            // The category is cut off before the columns are read. It comes after "=", so
            // "winners:8=5+1" leaves "8" for the range and "5+1" for the slot. Without "=" the
            // item is refused before resize() could see a missing position.
            const size_t eq = cols.find('=');
            const auto s = eq == std::string::npos ? std::nullopt
                                                   : parsePrizeSlot(cols.substr(eq + 1), lottery);
            if (!s) {
                error = "\"" + item + "\" needs =CATEGORY, such as =5+1, =6 or =jackpot";
                return std::nullopt;
            }
            slot = *s;
            cols.resize(eq);
        }
        // A missing dash makes substr take the whole text, and the last column then equals the
        // first. "2-6" gives 2 and 6.
        const size_t dash = cols.find('-');
        const auto first = countValue(cols.substr(0, dash));
        const auto last = dash == std::string::npos ? first : countValue(cols.substr(dash + 1));
        // Refuses 0, reversed ranges and columns above 1000. The upper limit also bounds the
        // number of entries a single item can add. Whether the table has the column is checked
        // later, in applyChoices.
        if (!first || !last || *first < 1 || *last < *first || *last > 1000) {
            error = "\"" + item + "\": columns are numbers from 1, N or N-M";
            return std::nullopt;
        }
        for (auto c = *first; c <= *last; ++c) out.push_back({static_cast<int>(c - 1), role, slot});
    }
    if (out.empty()) {
        error = "no columns given";
        return std::nullopt;
    }
    return out;
}

// Writes a layout in the form parseColumnList reads, so that a detected layout can be shown,
// edited and given back as choices. Extra and Ignore columns are left out.
std::string columnSpecOf(const ResultsLayout& layout) {
    std::string out;
    auto add = [&](ColumnRole role) {
        const std::vector<int> cols = layout.columnsOf(role);
        if (cols.empty()) return;
        if (!out.empty()) out += ',';
        std::string r = rangeText(cols);
        // Spaces are marked and then erased, turning "2-4, 6" into "2-4,6". The loop below splits
        // this at the comma and repeats the role, giving "main:2-4,main:6", because a list item
        // takes just one range.
        for (char& c : r)
            if (c == ' ') c = '\0';
        r.erase(std::remove(r.begin(), r.end(), '\0'), r.end());
        // rangeText joins runs with ", ": one item per run.
        size_t i = 0;
        bool first = true;
        while (i <= r.size()) {
            size_t j = r.find(',', i);
            if (j == std::string::npos) j = r.size();
            if (!first) out += ',';
            out += std::string(columnRoleName(role)) + ":" + r.substr(i, j - i);
            first = false;
            i = j + 1;
        }
    };
    for (ColumnRole r : {ColumnRole::Date, ColumnRole::Day, ColumnRole::Month, ColumnRole::Year,
                         ColumnRole::DrawOfDay, ColumnRole::Main, ColumnRole::Bonus})
        add(r);
    // Prize columns are written one by one and not as ranges, since each carries its own category
    // after "=".
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        const ResultsColumn& col = layout.columns[c];
        if (col.role != ColumnRole::Winners && col.role != ColumnRole::Amount) continue;
        std::string slot = prizeSlotName(col.slot);
        // Uses the lower-case spelling that the parser's own message gives as an example.
        if (slot == "Jackpot") slot = "jackpot";
        if (!out.empty()) out += ',';
        out += strprintf("%s:%zu=%s", columnRoleName(col.role), c + 1, slot.c_str());
    }
    return out;
}

ResultsLayout detectResultsLayout(const ResultsTable& table, const LotteryDefinition& lottery,
                                  const ResultsLayoutOptions& options) {
    return Detector(table, lottery, options).run();
}

}  // namespace sorvanta
