#pragma once

#include <vector>

#include "reminder/KelvorEventReminder.h"
#include "reminder/ReminderDate.h"

// The United States holidays the reminder program knows, their dates in any
// year, and the yearly events that stand for them.
class CHolidayCalendar {
 public:
  static constexpr std::uint16_t kEasterRange = 14;

  // Month and day of Easter Sunday (anonymous Gregorian algorithm).
  static void EasterDate(int year, int& month, int& day);

  // The day of the n-th weekday (1 = Sunday) of a month; with n of 0 or less
  // it yields nothing and day stays as it was.
  static void NthWeekdayOfMonth(int year, int month, int n, int weekday, int& day);

  // The day of the last such weekday of a month.
  static int LastWeekdayOfMonth(int year, int month, int weekday);

  // The holiday events of a month, in the order they are added: Easter when
  // it falls in that month of the year (even when past), then the month's
  // other holidays, each in the year or, when it has begun by now, the next.
  static std::vector<CKelvorEventReminder> HolidaysForMonth(int month, int year, const ReminderDate::LocalTime& now);

  // Gives a holiday event its date in another year by its own rule; the
  // month is the one the event is stored under. Any other event keeps its
  // date. True when the occasion is a holiday.
  static bool MoveHolidayToYear(CKelvorEventReminder& event, int month, int year);
};
