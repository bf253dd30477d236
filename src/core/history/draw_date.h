#pragma once

#include <string>
#include <string_view>

namespace sorvanta {

// 1 = day/month/year, 2 = month/day/year.
inline constexpr int kDayFirst = 1;
inline constexpr int kMonthFirst = 2;

struct CalendarDate {
    int day = 0;
    int month = 0;
    int year = 0;
};

// 31, 28 or 29 (Gregorian leap years), 31, 30, ...; 0 for a month outside 1..12.
int daysInMonth(int month, int year);
// Days since 31 December 1959: 1 January 1960 = 1.
int dayNumber(const CalendarDate& date);
// The date of a day number (inverse of dayNumber).
CalendarDate dateOfDayNumber(int dayNumber);
// 0 = Sunday .. 6 = Saturday.
int weekdayOf(const CalendarDate& date);

// The three numbers of a date text in `dateOrder`; a two-digit year becomes 19yy
// from 60 up and 20yy below. nullopt-like: day 0 when the text holds no date.
CalendarDate parseDateText(std::string_view text, int dateOrder);
// "%02d/%02d/%04d" in `dateOrder`.
std::string formatDate(const CalendarDate& date, int dateOrder);

// The ordering key of a draw: dayNumber * 10 + drawOfDay; -1 for a year before
// 1960 or after 9999, for a date that does not exist (no such month, or a day
// the month does not have: 31/02, 29/02 of a common year), and for a draw of the
// day outside 0 to 9 (whose key would be another day's).
int dateKey(std::string_view dateText, int drawOfDay, int dateOrder);

// Exchanges the first two numbers of a date text ("%02d/%02d/%04d").
std::string toOtherDateOrder(std::string_view dateText);

// Today's date from the local clock.
CalendarDate today();

}  // namespace sorvanta
