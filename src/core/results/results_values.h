#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/draw_date.h"

namespace sorvanta {

// Reading the cells of a results file: ball numbers, counts, amounts, dates and
// header names. Every function reads one cell's text (code page 1252) and
// never throws.

// The text without blanks (spaces, tabs, non-breaking spaces) at either end.
std::string_view trimCell(std::string_view text);

// A ball number: one to three digits, possibly in brackets or after a "+"
// ("07", "(51)", "+4"). nullopt for anything else (empty, signs, letters).
std::optional<int> ballValue(std::string_view text);

// A whole number of up to 18 digits, with blanks, "," "." or "'" grouping the
// thousands allowed ("1 234", "12,345"). nullopt for anything else.
std::optional<std::int64_t> countValue(std::string_view text);

// An amount of money: digits with thousands grouping, a decimal part after
// `decimal` ("," or "."), currency signs and letters around it ignored
// ("£4,061,448.00", "2236394,8", "EUR 12"). Rounded to whole units. nullopt when
// no digit is there. `decimal` 0: the last "," or "." followed by one or two
// digits at the end is the decimal point.
std::optional<std::int64_t> amountValue(std::string_view text, char decimal = 0);

// The forms a date of a results file can take.
enum class DateFormat : std::uint8_t {
    Auto,     // detect (never the result of a detection)
    DMY,      // day, month, year: 21/08/2021, 21.08.21, 21 Aug 2021, Sat 21-Aug-2021
    MDY,      // month, day, year: 08/21/2021, Aug 21, 2021
    YMD,      // year, month, day: 2021-08-21
    Compact,  // yyyymmdd: 20210821
};
// "d/m/y", "m/d/y", "y-m-d", "yyyymmdd" (and "auto").
const char* dateFormatName(DateFormat f);
// Reads the names above and the words dmy, mdy, ymd; nullopt for others.
std::optional<DateFormat> parseDateFormatName(std::string_view name);

// What a cell that may hold a date is made of: its numbers in order and a
// month given by name. Day names and other words are passed over.
// Up to three small numbers, kept in place (a date cell is read for every row).
class DateNumbers {
public:
    size_t size() const { return count_; }
    int operator[](size_t i) const { return values_[i]; }
    void push_back(int v) { values_[count_++] = v; }
    const int* begin() const { return values_.data(); }
    const int* end() const { return values_.data() + count_; }

private:
    std::array<int, 3> values_{};
    size_t count_ = 0;
};

struct DateParts {
    DateNumbers numbers;     // at most three, each up to 8 digits
    DateNumbers digits;      // the digit count of each number
    int namedMonth = 0;      // 1..12 when a month name was there
    bool otherText = false;  // words that are neither day nor month names
};
DateParts dateParts(std::string_view text);

// A year of two digits as a full year: the latest year ending in those digits
// that is not after `thisYear`. Other years are returned as they are.
int fullYear(int year, int digits, int thisYear);

// The date a cell holds in format `f` (not Auto), or nullopt when the cell is
// no date of that form or names a day that does not exist (31/02/2019).
// `impossible` (when given) is set when the text has a date's form but no such
// day exists.
std::optional<CalendarDate> dateValue(std::string_view text, DateFormat f, int thisYear,
                                      bool* impossible = nullptr);

// The month of a name ("Aug", "August", "août", "Mär"), 0 when it is none.
int monthOfName(std::string_view word);
// True for an English, French or German day name or its usual abbreviation.
bool isDayName(std::string_view word);

// A header cell made comparable: lower case, accents and "_" "-" "." "#" and
// other signs turned into single spaces, digits kept and set apart from the
// letters ("Num1" -> "num 1", "rapport_du_rang1" -> "rapport du rang 1").
std::string headerWords(std::string_view header);
// True when `words` (a headerWords text) holds `word` as a whole word.
bool hasWord(std::string_view words, std::string_view word);
// The first whole number in a headerWords text, or -1.
int firstNumberIn(std::string_view words);

}  // namespace sorvanta
