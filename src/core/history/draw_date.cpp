#include "core/history/draw_date.h"

#include <cstdio>
#include <ctime>

#include "core/base/numbered_strings.h"

namespace sorvanta {
namespace {
bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int daysInYear(int y) {
    return isLeap(y) ? 366 : 365;
}
}  // namespace

int daysInMonth(int month, int year) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isLeap(year)) return 29;
    return kDays[month - 1];
}

int dayNumber(const CalendarDate& d) {
    // Leap days in the years 1..y-1, Gregorian rule.
    auto leapsBefore = [](long y) { return (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400; };
    long n = 365L * (d.year - 1960) + leapsBefore(d.year) - leapsBefore(1960);
    for (int m = 1; m < d.month && m <= 12; ++m) n += daysInMonth(m, d.year);
    return static_cast<int>(n + d.day);
}

CalendarDate dateOfDayNumber(int n) {
    CalendarDate d{0, 1, 1960};
    while (n > daysInYear(d.year)) n -= daysInYear(d.year++);
    while (n > daysInMonth(d.month, d.year)) n -= daysInMonth(d.month++, d.year);
    d.day = n;
    return d;
}

int weekdayOf(const CalendarDate& date) {
    // 1 January 1960 (day 1) was a Friday (5).
    return (dayNumber(date) + 4) % 7;
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The three fields of a date as "%d%*c%d%*c%d" reads them. A stored date
// ("DD/MM/YYYY": two digits, any other character, two digits, another, four
// digits and no digit after them) is read directly, every other text by sscanf.
// False when the text holds fewer than three fields.
bool dateFields(std::string_view text, int& a, int& b, int& y) {
    if (text.size() >= 10 && isDigit(text[0]) && isDigit(text[1]) && !isDigit(text[2]) &&
        text[2] != '\0' && isDigit(text[3]) && isDigit(text[4]) && !isDigit(text[5]) &&
        text[5] != '\0' && isDigit(text[6]) && isDigit(text[7]) && isDigit(text[8]) &&
        isDigit(text[9]) && (text.size() == 10 || !isDigit(text[10]))) {
        a = (text[0] - '0') * 10 + (text[1] - '0');
        b = (text[3] - '0') * 10 + (text[4] - '0');
        y = (text[6] - '0') * 1000 + (text[7] - '0') * 100 + (text[8] - '0') * 10 + (text[9] - '0');
        return true;
    }
    const std::string s(text);
    a = b = y = 0;
    return std::sscanf(s.c_str(), "%d%*c%d%*c%d", &a, &b, &y) == 3;
}

void putTwoDigits(char* out, int v) {
    out[0] = static_cast<char>('0' + v / 10);
    out[1] = static_cast<char>('0' + v % 10);
}

// "%02d/%02d/%04d" of three fields.
std::string threeFields(int first, int second, int year) {
    if (first < 0 || first > 99 || second < 0 || second > 99 || year < 0 || year > 9999)
        return strprintf("%02d/%02d/%04d", first, second, year);
    std::string out(10, '/');
    putTwoDigits(out.data(), first);
    putTwoDigits(out.data() + 3, second);
    putTwoDigits(out.data() + 6, year / 100);
    putTwoDigits(out.data() + 8, year % 100);
    return out;
}

}  // namespace

CalendarDate parseDateText(std::string_view text, int dateOrder) {
    int a = 0, b = 0, y = 0;
    if (!dateFields(text, a, b, y)) return {};
    if (y < 100) y += y >= 60 ? 1900 : 2000;
    return dateOrder == kMonthFirst ? CalendarDate{b, a, y} : CalendarDate{a, b, y};
}

std::string formatDate(const CalendarDate& d, int dateOrder) {
    return dateOrder == kMonthFirst ? threeFields(d.month, d.day, d.year)
                                    : threeFields(d.day, d.month, d.year);
}

int dateKey(std::string_view dateText, int drawOfDay, int dateOrder) {
    if (drawOfDay < 0 || drawOfDay > 9) return -1;
    CalendarDate d = parseDateText(dateText, dateOrder);
    if (d.year < 1960) return -1;
    if (d.year > 9999 || d.day < 1 || d.day > daysInMonth(d.month, d.year)) return -1;
    return dayNumber(d) * 10 + drawOfDay;
}

std::string toOtherDateOrder(std::string_view dateText) {
    int a = 0, b = 0, y = 0;
    dateFields(dateText, a, b, y);
    return threeFields(b, a, y);
}

CalendarDate today() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900};
}

}  // namespace sorvanta
