// Results files whose shape is not the lottery's, rows with one bad value,
// the reader's limits, the CSV export read back, and the cell readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/base/numbered_strings.h"
#include "core/results/results_import.h"
#include "core/results/results_values.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

constexpr CalendarDate kToday{1, 6, 2024};

std::string iso(const CalendarDate& d) {
    return strprintf("%04d-%02d-%02d", d.year, d.month, d.day);
}

// Draws of one shape on consecutive Saturdays (weeks apart) from `start`.
struct Era {
    int count;
    int k;
    int n;
    int bonus = 1;  // bonus numbers from the same set
};

// A file of eras of draws (oldest first), "date,n1..nk,bonus" rows with
// ascending numbers; `first` receives the date of each era's first draw.
// A bonus before the main numbers when `bonusFirst`.
std::string erasFile(const std::vector<Era>& eras, bool header, std::vector<CalendarDate>* first,
                     bool bonusFirst = false) {
    std::uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n)) + 1;
    };
    std::string out;
    if (header) {
        out = "date";
        for (int i = 1; i <= eras[0].k; ++i) out += strprintf(",n%d", i);
        out += ",bonus\n";
    }
    int day = dayNumber(CalendarDate{6, 1, 1990});
    for (const Era& e : eras) {
        if (first) first->push_back(dateOfDayNumber(day));
        for (int d = 0; d < e.count; ++d, day += 7) {
            std::vector<int> picked;
            // The first draw of an era shows its highest number.
            if (d == 0) picked.push_back(e.n);
            while (static_cast<int>(picked.size()) < e.k + e.bonus) {
                const int v = next(e.n);
                if (std::find(picked.begin(), picked.end(), v) == picked.end()) picked.push_back(v);
            }
            std::sort(picked.begin(), picked.begin() + e.k);
            std::string row = iso(dateOfDayNumber(day));
            if (bonusFirst)
                for (int b = 0; b < e.bonus; ++b) row += strprintf(",%d", picked[e.k + b]);
            for (int i = 0; i < e.k; ++i) row += strprintf(",%d", picked[i]);
            if (!bonusFirst)
                for (int b = 0; b < e.bonus; ++b) row += strprintf(",%d", picked[e.k + b]);
            out += row + "\n";
        }
    }
    return out;
}

ResultsPlan planText(const std::string& text, const LotteryDefinition& lottery,
                     ResultsImportRequest request = {}, const DrawList& history = {}) {
    MemoryFileSystem fs;
    fs.files["r.csv"] = text;
    request.path = "r.csv";
    request.layout.thisYear = 2024;
    return planResultsImport(fs, request, lottery, kDayFirst, history, kToday);
}

const LotteryDefinition kTake5 = testing::makeLottery("nytake5", "Take 5", 39, 5, 0);
const LotteryDefinition kUk649 = testing::makeLottery("uk649", "UK 6/49", 49, 6, 1);
const LotteryDefinition kUk659 = testing::makeLottery("uk659", "UK 6/59", 59, 6, 1);

// A file whose rows hold more main numbers than the lottery draws, or numbers
// above its highest in most rows, is another lottery's: refused with what it
// holds. When its numbers tell two eras apart, the dates that fit are offered,
// and with them the file imports.
TEST(ResultsShape, AnotherLotterysFileIsRefusedWithWhatItHolds) {
    std::vector<CalendarDate> starts;
    const std::string twoEras = erasFile({{200, 6, 49}, {150, 6, 59}}, true, &starts);
    const CalendarDate last649 = dateOfDayNumber(dayNumber(starts[1]) - 7);
    const CalendarDate last659 = dateOfDayNumber(dayNumber(starts[1]) + 149 * 7);
    const struct {
        const char* name;
        std::string text;
        const LotteryDefinition& lottery;
        const char* problem;
        std::optional<CalendarDate> fitFrom, fitTo;
    } cases[] = {
        {"named columns", erasFile({{300, 6, 49}}, true, nullptr), kTake5,
         "The file holds 6 numbers per row, up to 49; this lottery draws 5 of 39: it is a file "
         "of another lottery.",
         std::nullopt, std::nullopt},
        {"no header", erasFile({{300, 6, 49}}, false, nullptr), kTake5,
         "The file holds 7 numbers per row, up to 49; this lottery draws 5 of 39", std::nullopt,
         std::nullopt},
        {"most rows above the highest", erasFile({{300, 6, 59}}, true, nullptr), kUk649,
         "The file holds 6 numbers per row, up to 59; this lottery draws 6 of 49", std::nullopt,
         std::nullopt},
        {"an era above the highest", twoEras, kUk649,
         "hold numbers up to 59, above this lottery's highest number 49", starts[0], last649},
        {"an era far below the highest", twoEras, kUk659, "hold no number above 49, and those from",
         starts[1], last659},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ResultsPlan p = planText(c.text, c.lottery);
        EXPECT_NE(p.problem.find(c.problem), std::string::npos) << p.problem;
        EXPECT_TRUE(p.draws.empty());
        ASSERT_EQ(p.fitFrom.has_value(), c.fitFrom.has_value());
        if (!c.fitFrom) continue;
        EXPECT_EQ(iso(*p.fitFrom), iso(*c.fitFrom));
        EXPECT_EQ(iso(*p.fitTo), iso(*c.fitTo));
        const std::string offered = strprintf("Import the draws from %s to %s alone.",
                                              iso(*c.fitFrom).c_str(), iso(*c.fitTo).c_str());
        EXPECT_NE(p.problem.find(offered), std::string::npos) << p.problem;
        // The dates offered import.
        ResultsImportRequest r;
        r.layout.from = p.fitFrom;
        r.layout.to = p.fitTo;
        const ResultsPlan fit = planText(c.text, c.lottery, r);
        EXPECT_EQ(fit.problem, "");
        EXPECT_EQ(fit.fresh, c.lottery.highestNumber == 49 ? 200 : 150);
        EXPECT_TRUE(fit.refused.empty());
    }
    // Told the columns, the user imports what they name.
    ResultsImportRequest r;
    std::string error;
    r.layout.columns = parseColumnList("date:1,main:2-6", kTake5, error);
    const ResultsPlan named = planText(erasFile({{300, 6, 49}}, true, nullptr), kTake5, r);
    EXPECT_EQ(named.layout.count(ColumnRole::Main), 5);
    EXPECT_EQ(named.problem.find("numbers per row"), std::string::npos) << named.problem;
    EXPECT_GT(named.fresh, 0);
}

// One bad value among hundreds of good rows refuses its row, with its line,
// whatever the value; the other rows import.
TEST(ResultsShape, OneBadValueRefusesItsRowOnly) {
    const std::string good = erasFile({{300, 6, 49}}, true, nullptr);
    for (const char* bad : {"100", "50", "99999999999", "0", "x"}) {
        SCOPED_TRACE(bad);
        // Line 151: the 150th draw; its fourth number made bad.
        std::string text = good;
        size_t at = 0;
        for (int line = 1; line < 151; ++line) at = text.find('\n', at) + 1;
        size_t cell = at;
        for (int c = 0; c < 4; ++c) cell = text.find(',', cell) + 1;
        text.replace(cell, text.find(',', cell) - cell, bad);
        const ResultsPlan p = planText(text, kUk649);
        ASSERT_EQ(p.problem, "");
        EXPECT_EQ(p.layout.count(ColumnRole::Main), 6);
        EXPECT_EQ(p.fresh, 299);
        ASSERT_EQ(p.refused.size(), 1u);
        EXPECT_EQ(p.refused[0].line, 151);
    }
}

// Without a header, a bonus column before the main numbers is found from the
// rows: main numbers that ascend after it, or a bonus set of its own whose
// numbers only the first column fits.
TEST(ResultsShape, ABonusBeforeTheMainNumbersIsFound) {
    const LotteryDefinition own = testing::makeLottery("own", "Own", 50, 5, 1, true, 10);
    struct Case {
        const char* name;
        std::string text;
        const LotteryDefinition& lottery;
    };
    std::string ownSet;
    {
        std::uint32_t seed = 7;
        int day = dayNumber(CalendarDate{6, 1, 2000});
        for (int d = 0; d < 40; ++d, day += 7) {
            std::vector<int> m;
            while (m.size() < 5) {
                seed = seed * 1103515245u + 12345u;
                const int v = static_cast<int>((seed >> 8) % 50) + 1;
                if (std::find(m.begin(), m.end(), v) == m.end()) m.push_back(v);
            }
            if (d == 0) m[4] = 50;  // unsorted, as drawn
            ownSet += strprintf("%s,%d,%d,%d,%d,%d,%d\n", iso(dateOfDayNumber(day)).c_str(),
                                (d * 7 + 3) % 10 + 1, m[0], m[1], m[2], m[3], m[4]);
        }
    }
    const Case cases[] = {
        {"ascending main numbers", erasFile({{40, 6, 49}}, false, nullptr, true), kUk649},
        {"a bonus set of its own", ownSet, own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResultsPlan p = planText(c.text, c.lottery);
        ASSERT_EQ(p.problem, "");
        EXPECT_EQ(p.layout.columnsOf(ColumnRole::Bonus), std::vector<int>{1});
        EXPECT_EQ(p.layout.columnsOf(ColumnRole::Main).front(), 2);
        EXPECT_EQ(p.fresh, 40);
        EXPECT_TRUE(p.refused.empty());
        EXPECT_NE(std::find_if(p.layout.notes.begin(), p.layout.notes.end(),
                               [](const std::string& n) {
                                   return n.find("before the main numbers") != std::string::npos;
                               }),
                  p.layout.notes.end());
    }
    // A bonus after the main numbers stays where it is.
    const ResultsPlan after = planText(erasFile({{40, 6, 49}}, false, nullptr), kUk649);
    EXPECT_EQ(after.layout.columnsOf(ColumnRole::Bonus), std::vector<int>{7});
}

// The CSV export reads back unaided into the same draws, also when draws repeat
// five times and more in a row or count up, with several draws a day too.
TEST(ResultsShape, TheExportReadsBackUnaided) {
    LotteryDefinition daily = testing::makeLottery("daily", "Daily", 49, 6, 1);
    daily.multipleDailyDraws = 1;
    auto draw = [](const LotteryDefinition& l, const CalendarDate& d, int drawOfDay,
                   std::vector<int> numbers, int bonus) {
        DrawRecord r = emptyDrawRecord();
        setFieldText(r.date, formatDate(d, kDayFirst));
        r.drawOfDay = l.multipleDailyDraws ? drawOfDay : 0;
        for (size_t i = 0; i < numbers.size(); ++i)
            r.numbers[i] = static_cast<std::int16_t>(numbers[i]);
        if (l.bonusBallsDrawn) r.bonus[0] = static_cast<std::int16_t>(bonus);
        return r;
    };
    auto history = [&](const LotteryDefinition& l, int kind) {
        DrawList out;  // newest first
        int day = dayNumber(CalendarDate{3, 2, 2024});
        for (int i = 0; i < (kind == 3 ? 50 : 8); ++i) {
            const CalendarDate d = dateOfDayNumber(day - 7 * i);
            if (kind == 0) out.push_back(draw(l, d, 1, {1, 2, 3, 4, 5, 6}, 7));
            if (kind == 1)
                out.push_back(draw(l, d, 1, {8 - i, 9 - i, 10 - i, 11 - i, 12 - i, 13 - i}, 20));
            // An era of low numbers before one that reaches 49.
            if (kind == 3)
                out.push_back(draw(l, d, 1,
                                   {i % 4 + 1, i % 5 + 6, 12, 14 + i % 3, 20 + i % 7,
                                    i < 25 ? 40 + i % 10 : 28 + i % 3},
                                   i < 25 ? 33 : 11));
            if (kind == 2)
                for (int k = 3; k >= 1; --k) out.push_back(draw(l, d, k, {1, 2, 3, 4, 5, 6}, 7));
        }
        return out;
    };
    const struct {
        const char* name;
        const LotteryDefinition& lottery;
        int kind;
    } cases[] = {
        {"eight identical draws", kUk649, 0},
        {"draws that count up", kUk649, 1},
        {"identical draws, three a day", daily, 2},
        {"an era of low numbers", kUk649, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawList draws = history(c.lottery, c.kind);
        const ResultsPlan p =
            planText(resultsCsvText(c.lottery, draws, kDayFirst), c.lottery, {}, {});
        ASSERT_EQ(p.problem, "");
        EXPECT_TRUE(p.layout.questions.empty());
        ASSERT_EQ(p.draws.size(), draws.size());
        for (size_t i = 0; i < draws.size(); ++i) {
            const DrawRecord& a = p.draws[draws.size() - 1 - i];  // the plan is oldest first
            EXPECT_STREQ(a.date, draws[i].date);
            EXPECT_EQ(a.drawOfDay, draws[i].drawOfDay);
            EXPECT_EQ(std::memcmp(a.numbers, draws[i].numbers, sizeof a.numbers), 0) << i;
            EXPECT_EQ(std::memcmp(a.bonus, draws[i].bonus, sizeof a.bonus), 0) << i;
        }
    }
    // The same rows under another header are two lotteries' draws.
    std::string text = resultsCsvText(kUk649, history(kUk649, 3), kDayFirst);
    text.replace(0, text.find('\n'), "date,ball 1,ball 2,ball 3,ball 4,ball 5,ball 6,bonus");
    const ResultsPlan other = planText(text, kUk649);
    EXPECT_NE(other.problem.find("hold no number above 30"), std::string::npos) << other.problem;
}

// The reader's limits: a row of more than 256 cells refuses the file with its
// line; lines of a single value are left out and counted; the refused rows
// kept stop at 1000, and the count says how many more.
TEST(ResultsShape, TheReaderKeepsToItsLimits) {
    std::string wide = "date,n1,n2\n2024-01-06,1,2\n";
    for (int i = 0; i < 300; ++i) wide += "1,";
    wide += "\n";
    const ResultsPlan w = planText(wide, kUk649);
    EXPECT_NE(w.problem.find("r.csv: line 3 holds more than 256 values"), std::string::npos)
        << w.problem;

    const ResultsRead single =
        readResultsBytes("Lotto results\ndate,n1,n2\n2024-01-06,1,2\n2019\n2024-01-13,3,4\n");
    ASSERT_EQ(single.problem, ResultsReadProblem::None);
    EXPECT_EQ(single.table.rows.size(), 3u);
    EXPECT_EQ(single.table.singleValueLines, 2);
    EXPECT_EQ(single.table.firstSingleValueLine, 1);
    EXPECT_EQ(readResultsBytes("12\n13\n14\n").problem, ResultsReadProblem::OneColumn);
    // Cells read back as they were, empty ones too.
    ASSERT_EQ(single.table.rows[1].cells.size(), 3u);
    EXPECT_EQ(single.table.rows[1].cells[0], "2024-01-06");
    EXPECT_EQ(single.table.rows[1].cells[2], "2");
    EXPECT_EQ(readResultsBytes("a,,b\n1,,2\n").table.rows[1].cells[1], "");

    std::string bad = erasFile({{20, 6, 49}}, true, nullptr);
    for (int i = 0; i < 2500; ++i) bad += "2024-05-04,1,2,3,4,5,5,7\n";
    const ResultsPlan b = planText(bad, kUk649);
    ASSERT_EQ(b.problem, "");
    EXPECT_EQ(b.refused.size(), static_cast<size_t>(kRefusalsKept));
    EXPECT_EQ(b.moreRefused, 2500 - kRefusalsKept);
    EXPECT_EQ(b.refusedCount(), 2500);
    EXPECT_NE(planSummary(b).find("2500 rows refused."), std::string::npos);
    EXPECT_EQ(b.refused.back().line, 22 + kRefusalsKept - 1);
}

// Amounts round half up with either decimal mark; counts take thousands groups
// only; two-digit years are read by the usual pivot, and a column of them is a
// date column.
TEST(ResultsValues, AmountsCountsAndTwoDigitYears) {
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } amounts[] = {
        {"2.5", 3},
        {"2.49", 2},
        {"1.234,50", 1235},
        {"1,234,567.50", 1234568},
        {"1 234 567,49", 1234567},
        {"£4,061,448.00", 4061448},
        {"EUR", std::nullopt},
    };
    for (const auto& a : amounts) EXPECT_EQ(amountValue(a.text), a.value) << a.text;
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } counts[] = {
        {"1,234", 1234},    {"1 234", 1234},        {"1.234.567", 1234567},
        {"12", 12},         {"1,23", std::nullopt}, {"12.5", std::nullopt},
        {"", std::nullopt}, {"-3", std::nullopt},
    };
    for (const auto& c : counts) EXPECT_EQ(countValue(c.text), c.value) << c.text;

    const auto y99 = dateValue("31/12/99", DateFormat::DMY, 2024);
    ASSERT_TRUE(y99);
    EXPECT_EQ(y99->year, 1999);
    const auto y05 = dateValue("01/02/05", DateFormat::DMY, 2024);
    ASSERT_TRUE(y05);
    EXPECT_EQ(y05->year, 2005);

    const ResultsPlan p = planText(
        "31/12/99,3,11,12,14,41,43,13\n"
        "07/01/00,8,33,36,37,39,41,9\n"
        "14/01/00,1,5,6,18,31,35,3\n"
        "21/01/00,2,20,30,43,44,47,4\n",
        kUk649);
    ASSERT_EQ(p.problem, "");
    EXPECT_EQ(p.layout.columnsOf(ColumnRole::Date), std::vector<int>{0});
    EXPECT_EQ(p.layout.dateFormat, DateFormat::DMY);
    ASSERT_EQ(p.draws.size(), 4u);
    EXPECT_EQ(iso(p.first), "1999-12-31");
    EXPECT_EQ(iso(p.last), "2000-01-21");
}

}  // namespace
}  // namespace sorvanta
