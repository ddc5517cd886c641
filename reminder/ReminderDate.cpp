/*
 * Turns calendar dates into running day numbers and back, so that differences, weekdays and
 * automation dates become plain arithmetic. DayNumber and DateOfDayNumber are inverses, and the
 * other conversions build on them. Neither checks its input, so a date must be real before it is
 * converted.
 */
#include "reminder/ReminderDate.h"

#include <cmath>

namespace ReminderDate {

namespace {

constexpr int kDaysPerMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The day number of 30 December 1899, day 0 of the automation date.
constexpr long kAutomationEpoch = 2415019;
constexpr int kSecondsPerDay = 86400;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int MonthLength(int month, int year) {
  // Length 0 makes DaysInMonth refuse every day of a month outside 1-12, and keeps the table index
  // in range.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDaysPerMonth[month - 1];
}

bool DaysInMonth(int day, int month, int year) { return day >= 1 && day <= MonthLength(month, year); }

long DayNumber(int month, int day, int year) {
  // The year is counted from March, which puts the leap day last: January 2024 becomes month 10 of
  // 2023. (153 * m + 2) / 5 then gives the days before the month: 0, 31 and 61 for March, April
  // and May.
  long m = month;
  long y = year;
  if (m > 2) {
    m -= 3;
  } else {
    m += 9;
    y -= 1;
  }
  const long c = y / 100;
  const long a = y % 100;
  return (146097 * c) / 4 + (1461 * a) / 4 + (153 * m + 2) / 5 + day + 1721119;
}

int NormaliseYear(int year) { return year >= 100 && year <= 1899 ? year + 1900 : year; }

long DayDifference(int month1, int day1, int year1, int month2, int day2, int year2) {
  return DayNumber(month1, day1, NormaliseYear(year1)) - DayNumber(month2, day2, NormaliseYear(year2));
}

void DateOfDayNumber(long dayNumber, int& month, int& day, int& year) {
  long j = dayNumber - 1721119;
  long y = (4 * j - 1) / 146097;
  j = 4 * j - 1 - 146097 * y;
  long d = j / 4;
  j = (4 * d + 3) / 1461;
  d = 4 * d + 3 - 1461 * j;
  d = (d + 4) / 4;
  long m = (5 * d - 3) / 153;
  d = 5 * d - 3 - 153 * m;
  d = (d + 5) / 5;
  y = 100 * y + j;
  // Undoes the March count: months 10 and 11 are January and February of the next year.
  if (m < 10) {
    m += 3;
  } else {
    m -= 9;
    ++y;
  }
  month = static_cast<int>(m);
  day = static_cast<int>(d);
  year = static_cast<int>(y);
}

// Day 2415019, 30 December 1899, leaves 6 and so gives 7, Saturday.
int Weekday(int month, int day, int year) { return static_cast<int>((DayNumber(month, day, year) + 1) % 7) + 1; }

double ToAutomationDate(const LocalTime& time) {
  const double days = static_cast<double>(DayNumber(time.month, time.day, time.year) - kAutomationEpoch);
  const double fraction = (time.hour * 3600.0 + time.minute * 60.0 + time.second) / kSecondsPerDay;
  // Before the epoch the fraction still counts forward from midnight.
  return days >= 0 ? days + fraction : days - fraction;
}

bool FromAutomationDate(double value, LocalTime& time) {
  // NaN would pass both range comparisons, hence the finite test first.
  if (!std::isfinite(value) || value < kFirstAutomationDate || value > kLastAutomationDate) return false;
  // Truncating towards zero mirrors ToAutomationDate: -1.25 is day -1 at 06:00, not day -2.
  const double whole = std::trunc(value);
  const long seconds = std::lround(std::fabs(value - whole) * kSecondsPerDay);
  long dayNumber = static_cast<long>(whole) + kAutomationEpoch;
  long secondOfDay = seconds;
  // Rounding can reach a full day: 1.999999 gives 86400 seconds, which becomes midnight of day 2.
  if (secondOfDay >= kSecondsPerDay) {
    secondOfDay -= kSecondsPerDay;
    ++dayNumber;
  }
  DateOfDayNumber(dayNumber, time.month, time.day, time.year);
  time.hour = static_cast<int>(secondOfDay / 3600);
  time.minute = static_cast<int>(secondOfDay / 60 % 60);
  time.second = 0;
  return time.year >= 100 && time.year <= 9999;
}

}  // namespace ReminderDate
