#pragma once

// Calendar arithmetic of the reminder program: day numbers, month lengths,
// weekdays and the automation date (days since 30 December 1899, the time of
// day as the fraction).
namespace ReminderDate {

// A local date and time as the clock gives it.
struct LocalTime {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Whether the day exists in that month of that year (29 February only in a
// leap year).
bool DaysInMonth(int day, int month, int year);

// The number of days of a month (29 for February of a leap year).
int MonthLength(int month, int year);

// The day number of a date (a Julian day number).
long DayNumber(int month, int day, int year);

// The first date's day number minus the second's; both years normalised.
long DayDifference(int month1, int day1, int year1, int month2, int day2, int year2);

// A year from 100 to 1899 taken as a two-digit year of the 20th century.
int NormaliseYear(int year);

// The date of a day number.
void DateOfDayNumber(long dayNumber, int& month, int& day, int& year);

// 1 = Sunday ... 7 = Saturday.
int Weekday(int month, int day, int year);

// The earliest and latest automation date that holds a four-digit year.
inline constexpr double kFirstAutomationDate = -657434.0;      // 1 January 100
inline constexpr double kLastAutomationDate = 2958465.999988;  // 31 December 9999

// An automation date from a date and a time of day.
double ToAutomationDate(const LocalTime& time);

// The date and time (to the minute) of an automation date; false when the
// value is not a date of years 100 to 9999.
bool FromAutomationDate(double value, LocalTime& time);

}  // namespace ReminderDate
