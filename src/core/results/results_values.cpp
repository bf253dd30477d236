/*
 * Interprets single cells and headers of a results file: ball numbers, counts, money amounts,
 * dates and header words. Text is taken as code page 1252, one byte per character, and the
 * functions keep no state between calls. The number readers trim the cell, check its form and
 * return nullopt when it does not fit, so a caller can try several readings of a column. Dates go
 * through two stages: the text is first broken into numbers and a month name without deciding
 * their order, then a given format assigns day, month and year. Header tests work on a normalised
 * string of lower-case words separated by single blanks.
 */
#include "core/results/results_values.h"

#include <cctype>
#include <cstring>

namespace sorvanta {
namespace {

bool isBlank(char c) {
    // 0xA0 is the no-break space of code page 1252, often used between groups of thousands.
    return c == ' ' || c == '\t' || c == '\xA0' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    // From 0xC0 up the code page holds letters, except the multiplication sign 0xD7 and the
    // division sign 0xF7. Its few letters below 0xC0 do not count here.
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
           (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}

// Lower case without accents, for code page 1252 letters.
char plainLower(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Settles ASCII first, including the zero character, for which strchr below would otherwise
    // find the end of the table.
    if (u < 0x80) return static_cast<char>(std::tolower(u));
    static const char* const kFrom =
        "\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
        "\xD1\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD"
        "\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
        "\xF1\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC\xFD\xFF";
    // Matched to kFrom by position: a letter added to one string needs its counterpart at the same
    // place in the other.
    static const char* const kTo = "aaaaaaceeeeiiiinooooouuuuyaaaaaaceeeeiiiinooooouuuuyy";
    const char* at = std::strchr(kFrom, c);
    if (at) return kTo[at - kFrom];
    // The German sharp s becomes a single "s", so a word keeps its length.
    if (u == 0xDF) return 's';
    return c;
}

std::string lowerWord(std::string_view w) {
    std::string out;
    out.reserve(w.size());
    for (char c : w) out += plainLower(c);
    return out;
}

// Digits of a number written with thousands groups: every separator (blank,
// ",", "." or "'") is followed by exactly three digits. Empty when the text is
// not such a number.
std::string groupedDigits(std::string_view t) {
    std::string digits;
    int sinceSeparator = -1;  // digits since the last separator, -1 before any
    for (char c : t) {
        if (isDigit(c)) {
            digits += c;
            if (sinceSeparator >= 0) ++sinceSeparator;
        } else if (c == ' ' || c == ',' || c == '.' || c == '\'' || c == '\xA0') {
            // A separator needs a digit before it and a full group since the previous one:
            // "1,234,567" passes, "1,23,456" fails at the second comma. The first group may have
            // any length.
            if (digits.empty() || (sinceSeparator >= 0 && sinceSeparator != 3)) return {};
            sinceSeparator = 0;
        } else {
            return {};
        }
    }
    // Checks the last group, which no separator closes: "12,34" and "1,234," are both refused.
    if (sinceSeparator >= 0 && sinceSeparator != 3) return {};
    return digits;
}

}  // namespace

// The result is a view into the caller's text and must not outlive it.
std::string_view trimCell(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> ballValue(std::string_view text) {
    std::string_view t = trimCell(text);
    // Accepts the ways a bonus ball is marked, such as "(7)", "[7]" and "+7". Only one mark is
    // removed, so "(+7)" is no ball.
    if (t.size() >= 2 &&
        ((t.front() == '(' && t.back() == ')') || (t.front() == '[' && t.back() == ']') ||
         (t.front() == '{' && t.back() == '}')))
        t = trimCell(t.substr(1, t.size() - 2));
    else if (!t.empty() && t.front() == '+')
        t = trimCell(t.substr(1));
    // At most three digits, so the result lies in 0..999 and cannot overflow. Whether the lottery
    // has such a ball is left to the caller; "07" reads as 7.
    if (t.empty() || t.size() > 3) return std::nullopt;
    int v = 0;
    for (char c : t) {
        if (!isDigit(c)) return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::optional<std::int64_t> countValue(std::string_view text) {
    const std::string digits = groupedDigits(trimCell(text));
    // Eighteen digits always fit in 64 signed bits, nineteen may not.
    if (digits.empty() || digits.size() > 18) return std::nullopt;
    std::int64_t v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

// Reads "EUR 1.234.567,80" by cutting it to "1.234.567,80", taking the comma as the decimal point
// and rounding to 1234568 whole units. Currency signs and words around the number are ignored, but
// a letter between its digits makes it nullopt.
std::optional<std::int64_t> amountValue(std::string_view text, char decimal) {
    std::string_view t = trimCell(text);
    // The number: from the first digit to the last one.
    const size_t first = t.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::nullopt;
    // A minus sign directly before the first digit rules the amount out.
    if (first > 0 && t[first - 1] == '-') return std::nullopt;
    const size_t last = t.find_last_of("0123456789");
    t = t.substr(first, last - first + 1);
    // The decimal point: `decimal` when given, else a last "," or "." that one
    // or two digits follow.
    size_t point = std::string_view::npos;
    if (decimal == ',' || decimal == '.') {
        // When the given decimal character is absent, the whole text is the integer part.
        point = t.rfind(decimal);
    } else {
        // Three digits after the last separator mean thousands: "1.234" is 1234 here, but 1 when
        // `decimal` is '.'.
        const size_t p = t.find_last_of(",.");
        if (p != std::string_view::npos && t.size() - p - 1 >= 1 && t.size() - p - 1 <= 2)
            point = p;
    }
    std::string_view whole = point == std::string_view::npos ? t : t.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : t.substr(point + 1);
    std::string digits;
    // Separators are skipped without checking the size of the groups, unlike in groupedDigits.
    for (char c : whole) {
        if (isDigit(c))
            digits += c;
        else if (c != ' ' && c != ',' && c != '.' && c != '\'' && c != '\xA0')
            return std::nullopt;
    }
    // Catches a decimal character that does not suit the text: "1,234.50" read with ',' leaves
    // "234.50" as the fraction and is refused.
    for (char c : fraction)
        if (!isDigit(c)) return std::nullopt;
    if (digits.empty()) digits = "0";
    if (digits.size() > 15) return std::nullopt;
    std::int64_t v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    // Rounds half up on the first decimal alone, which is enough for whole units.
    if (!fraction.empty() && fraction[0] >= '5') ++v;
    return v;
}

// parseDateFormatName reads each of these names back to the same format; keep the two in step.
const char* dateFormatName(DateFormat f) {
    switch (f) {
        case DateFormat::DMY:
            return "d/m/y";
        case DateFormat::MDY:
            return "m/d/y";
        case DateFormat::YMD:
            return "y-m-d";
        case DateFormat::Compact:
            return "yyyymmdd";
        case DateFormat::Auto:
            break;
    }
    return "auto";
}

std::optional<DateFormat> parseDateFormatName(std::string_view name) {
    std::string n;
    // Keeps only the letters, so "d/m/y", "D-M-Y" and "dmy" are the same name.
    for (char c : name)
        if (std::isalpha(static_cast<unsigned char>(c)))
            n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "dmy" || n == "ddmmyyyy" || n == "ddmmyy") return DateFormat::DMY;
    if (n == "mdy" || n == "mmddyyyy" || n == "mmddyy") return DateFormat::MDY;
    if (n == "ymd") return DateFormat::YMD;
    // "yyyy-mm-dd" and "yyyymmdd" have the same letters, so the punctuation of the original name
    // decides between them.
    if (n == "yyyymmdd")
        return name.find_first_of("-/.") == std::string_view::npos ? DateFormat::Compact
                                                                   : DateFormat::YMD;
    if (n == "auto") return DateFormat::Auto;
    return std::nullopt;
}

int monthOfName(std::string_view word) {
    const std::string w = lowerWord(word);
    // English, French and German names and their usual abbreviations.
    static const char* const kMonths[12] = {
        " january jan janvier janv januar ",
        " february feb fevrier fevr februar ",
        " march mar mars marz maerz mrz ",
        " april apr avril avr ",
        " may mai ",
        " june jun juin juni ",
        " july jul juillet juil juli ",
        " august aug aout ",
        " september sep sept septembre ",
        " october oct octobre oktober okt ",
        " november nov novembre ",
        " december dec decembre dezember dez ",
    };
    // Shorter words are never months, which leaves two-letter day names such as "ma" to isDayName.
    if (w.size() < 3) return 0;
    // The blanks on both sides force a whole-name match: "janu" is not found inside "january".
    // Names in the table must be lower case, without accents and with a blank at each end.
    const std::string key = " " + w + " ";
    for (int m = 0; m < 12; ++m)
        if (std::strstr(kMonths[m], key.c_str())) return m + 1;
    return 0;
}

bool isDayName(std::string_view word) {
    const std::string w = lowerWord(word);
    static const char* const kDays[] = {
        "monday",   "tuesday", "wednesday", "thursday", "friday",   "saturday", "sunday",
        "mon",      "tue",     "tues",      "wed",      "thu",      "thur",     "thurs",
        "fri",      "sat",     "sun",       "lundi",    "mardi",    "mercredi", "jeudi",
        "vendredi", "samedi",  "dimanche",  "lu",       "ma",       "me",       "je",
        "ve",       "sa",      "di",        "montag",   "dienstag", "mittwoch", "donnerstag",
        "freitag",  "samstag", "sonntag",   "mo",       "mi",       "do",       "fr",
        "so"};
    for (const char* d : kDays)
        if (w == d) return true;
    return false;
}

// Only collects what the text holds: "Sat 21st August 2021" gives the numbers 21 and 2021, their
// lengths 2 and 4, and month 8. Anything that does not belong in a date sets `otherText`, which
// makes dateValue refuse the cell.
DateParts dateParts(std::string_view text) {
    DateParts p;
    std::string_view t = trimCell(text);
    // A time of day after the date ("2021-08-21 20:00:00", "2021-08-21T20:00") is passed over.
    if (const size_t colon = t.find(':'); colon != std::string_view::npos) {
        // Steps back over the hour to the character before it. If that is neither a blank nor "T",
        // nothing is cut, and the colon then counts as other text.
        size_t cut = colon;
        while (cut > 0 && isDigit(t[cut - 1])) --cut;
        if (cut > 0 && (t[cut - 1] == ' ' || t[cut - 1] == 'T')) t = t.substr(0, cut - 1);
    }
    size_t i = 0;
    while (i < t.size()) {
        if (isDigit(t[i])) {
            size_t j = i;
            while (j < t.size() && isDigit(t[j])) ++j;
            // Eight digits are enough for a compact date and fit in an int; a longer run or a
            // fourth number cannot be part of a date.
            if (j - i > 8 || p.numbers.size() >= 3) {
                p.otherText = true;
            } else {
                int v = 0;
                for (size_t k = i; k < j; ++k) v = v * 10 + (t[k] - '0');
                p.numbers.push_back(v);
                // The length is kept because the value loses it: fullYear treats "21" and "0021"
                // differently.
                p.digits.push_back(static_cast<int>(j - i));
            }
            i = j;
        } else if (isLetter(t[i])) {
            size_t j = i;
            while (j < t.size() && isLetter(t[j])) ++j;
            const std::string_view word = t.substr(i, j - i);
            // "1st", "21st", "3rd": the letters after a day's number.
            const bool ordinal = i > 0 && isDigit(t[i - 1]) &&
                                 (word == "st" || word == "nd" || word == "rd" || word == "th");
            // Months are tried before day names. A second month name falls through to the next
            // test and normally marks the text as no date.
            if (const int m = monthOfName(word); m != 0 && p.namedMonth == 0)
                p.namedMonth = m;
            else if (!ordinal && !isDayName(word))
                p.otherText = true;
            i = j;
        } else {
            const char c = t[i];
            if (c != '/' && c != '.' && c != '-' && c != ' ' && c != ',' && c != '\t' &&
                c != '\xA0')
                p.otherText = true;
            ++i;
        }
    }
    return p;
}

// Places a two-digit year in the hundred years that end with `thisYear`: if that is 2025, 25 gives
// 2025 and 26 gives 1926. Longer years are returned unchanged.
int fullYear(int year, int digits, int thisYear) {
    if (digits > 2) return year;
    const int century = thisYear / 100 * 100;
    return century + year <= thisYear ? century + year : century - 100 + year;
}

// There are two kinds of failure: text that does not have the shape of format `f`, and text that
// has it but names a day that does not exist. Only the second sets `*impossible`, as "25/12/2021"
// does when read as m/d/y. The pointer may be null.
std::optional<CalendarDate> dateValue(std::string_view text, DateFormat f, int thisYear,
                                      bool* impossible) {
    if (impossible) *impossible = false;
    const DateParts p = dateParts(text);
    if (p.otherText) return std::nullopt;
    int day = 0, month = 0, year = 0, yearDigits = 4;
    const auto& n = p.numbers;
    const auto& d = p.digits;
    if (f == DateFormat::Compact) {
        if (n.size() != 1 || d[0] != 8 || p.namedMonth) return std::nullopt;
        // 20210821 gives 2021, then 202108 % 100 = 8, then 21.
        year = n[0] / 10000;
        month = n[0] / 100 % 100;
        day = n[0] % 100;
    } else if (p.namedMonth) {
        if (n.size() != 2) return std::nullopt;
        month = p.namedMonth;
        // The year is the number of four digits, else the last (first for y-m-d).
        const bool yearFirst = d[0] == 4 || (f == DateFormat::YMD && d[1] != 4);
        // "21 Aug 05" is 21 August 2005 in d/m/y, but 5 August 2021 in y-m-d. A four-digit number
        // is the year under either format.
        year = yearFirst ? n[0] : n[1];
        yearDigits = yearFirst ? d[0] : d[1];
        day = yearFirst ? n[1] : n[0];
        if ((yearFirst ? d[1] : d[0]) > 2) return std::nullopt;
    } else {
        if (n.size() != 3) return std::nullopt;
        if (f == DateFormat::YMD) {
            // The digit counts keep the formats apart: y-m-d needs its four-digit year in front,
            // the other two need the year at the end.
            if (d[0] != 4 || d[1] > 2 || d[2] > 2) return std::nullopt;
            year = n[0];
            month = n[1];
            day = n[2];
        } else {
            if (d[0] > 2 || d[1] > 2 || (d[2] != 4 && d[2] != 2)) return std::nullopt;
            day = f == DateFormat::DMY ? n[0] : n[1];
            month = f == DateFormat::DMY ? n[1] : n[0];
            year = n[2];
            yearDigits = d[2];
        }
    }
    // The century must be settled before the day is checked, since the length of February depends
    // on the full year.
    year = fullYear(year, yearDigits, thisYear);
    // The month is tested first, so daysInMonth is called only with 1 to 12.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year) || year < 1000) {
        if (impossible) *impossible = true;
        return std::nullopt;
    }
    return CalendarDate{day, month, year};
}

// "Boule1" becomes "boule 1" and "5+1 Winners" becomes "5 + 1 winners": a blank goes in wherever
// letters, digits and plus signs meet, so each can be tested as a word.
std::string headerWords(std::string_view header) {
    std::string out;
    char previous = ' ';  // the class of the last character written: 'a', '0' or ' '
    for (char c : header) {
        char kind;
        if (isDigit(c))
            kind = '0';
        else if (isLetter(c))
            kind = 'a';
        else if (c == '+')
            kind = '+';
        else
            kind = ' ';
        if (kind == ' ') {
            // A run of other characters gives one blank, and none at the start because `previous`
            // begins as a blank.
            if (previous != ' ') out += ' ';
            previous = ' ';
            continue;
        }
        // A plus sign is set apart even from another plus sign, while letters and digits continue
        // their word.
        if (previous != ' ' && (previous != kind || kind == '+')) out += ' ';
        out += kind == 'a' ? plainLower(c) : c;
        previous = kind;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Compares whole words, so "code" is not found in "codes"; callers must list each form they want.
// `words` is expected in the form headerWords returns.
bool hasWord(std::string_view words, std::string_view word) {
    size_t i = 0;
    while (i <= words.size()) {
        size_t j = words.find(' ', i);
        if (j == std::string_view::npos) j = words.size();
        if (words.substr(i, j - i) == word) return true;
        i = j + 1;
    }
    return false;
}

int firstNumberIn(std::string_view words) {
    size_t i = 0;
    while (i < words.size()) {
        size_t j = words.find(' ', i);
        if (j == std::string_view::npos) j = words.size();
        const std::string_view w = words.substr(i, j - i);
        // Words of more than four characters are passed over, which also keeps the sum below
        // small.
        if (!w.empty() && w.size() <= 4 && isDigit(w[0])) {
            int v = 0;
            bool all = true;
            for (char c : w) {
                if (!isDigit(c)) all = false;
                v = v * 10 + (c - '0');
            }
            if (all) return v;
        }
        i = j + 1;
    }
    // -1 stands for no number, because 0 is a possible result.
    return -1;
}

}  // namespace sorvanta
