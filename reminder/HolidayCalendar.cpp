/*
 * Works out the dates of the United States holidays from a table of rules and turns them into
 * yearly reminder events. HolidaysForMonth builds new events for a month, while MoveHolidayToYear
 * gives an existing event its date in another year; both take the day from DayIn, so a table row
 * serves the two alike. Easter stands outside the table because its month changes, and both handle
 * it first through EasterDate. Nothing is kept between calls, and the current time comes from the
 * caller.
 */
#include "reminder/HolidayCalendar.h"

#include <string>

#include "reminder/ReminderStrings.h"

namespace {

using ReminderStrings::Id;

// Grandparents Day needs a rule of its own: with 1 September on a Monday it is the 7th, the first
// Sunday, but with 1 September on a Sunday it is the 8th, the second.
enum class Rule { Fixed, NthWeekday, LastWeekday, DaysAfterLaborDay };

constexpr int kSunday = 1;
constexpr int kMonday = 2;
constexpr int kWednesday = 4;
constexpr int kThursday = 5;
constexpr int kSaturday = 7;
constexpr int kSeptember = 9;

struct Holiday {
  Id name;
  int month;
  Rule rule;
  int value;    // the fixed day, the n of the n-th weekday, or the days after Labor Day
  int weekday;  // 1 = Sunday, for the weekday rules
};

// Every holiday but Easter, in the order they are added within their month.
// Memorial Day is the last Monday of May: in years whose May has five Mondays
// the fourth is a week early.
constexpr Holiday kHolidays[] = {
    {ReminderStrings::kMartinLutherKingDay, 1, Rule::NthWeekday, 3, kMonday},
    {ReminderStrings::kNewYears, 1, Rule::Fixed, 1, 0},
    {ReminderStrings::kPresidentsDay, 2, Rule::NthWeekday, 3, kMonday},
    {ReminderStrings::kValentinesDay, 2, Rule::Fixed, 14, 0},
    {ReminderStrings::kStPatricksDay, 3, Rule::Fixed, 17, 0},
    {ReminderStrings::kSecretariesDay, 4, Rule::NthWeekday, 4, kWednesday},
    {ReminderStrings::kMothersDay, 5, Rule::NthWeekday, 2, kSunday},
    {ReminderStrings::kMemorialDay, 5, Rule::LastWeekday, 0, kMonday},
    {ReminderStrings::kFathersDay, 6, Rule::NthWeekday, 3, kSunday},
    {ReminderStrings::kJuly4th, 7, Rule::Fixed, 4, 0},
    {ReminderStrings::kLaborDay, 9, Rule::NthWeekday, 1, kMonday},
    {ReminderStrings::kGrandparentsDay, 9, Rule::DaysAfterLaborDay, 6, 0},
    {ReminderStrings::kColumbusDay, 10, Rule::NthWeekday, 2, kMonday},
    {ReminderStrings::kBossesDay, 10, Rule::Fixed, 16, 0},
    {ReminderStrings::kSweetestDay, 10, Rule::NthWeekday, 3, kSaturday},
    {ReminderStrings::kHalloween, 10, Rule::Fixed, 31, 0},
    {ReminderStrings::kVeteransDay, 11, Rule::Fixed, 11, 0},
    {ReminderStrings::kThanksgiving, 11, Rule::NthWeekday, 4, kThursday},
    {ReminderStrings::kChristmas, 12, Rule::Fixed, 25, 0},
    {ReminderStrings::kKwanzaa, 12, Rule::Fixed, 26, 0},
};

constexpr int kLaborDayMonday = 1;

int DayIn(const Holiday& holiday, int year) {
  // The 0 never gets out: the table asks for a fourth weekday at most, and 28 days hold four of
  // each.
  int day = 0;
  switch (holiday.rule) {
    case Rule::Fixed:
      return holiday.value;
    case Rule::NthWeekday:
      CHolidayCalendar::NthWeekdayOfMonth(year, holiday.month, holiday.value, holiday.weekday, day);
      return day;
    case Rule::LastWeekday:
      return CHolidayCalendar::LastWeekdayOfMonth(year, holiday.month, holiday.weekday);
    case Rule::DaysAfterLaborDay:
      CHolidayCalendar::NthWeekdayOfMonth(year, kSeptember, kLaborDayMonday, kMonday, day);
      // Labor Day is the 7th at the latest, so the sum is at most 13 and stays in September.
      return day + holiday.value;
  }
  return day;
}

// Fields not set here keep the values of Clear, so the event has key 0, time 00:00 and range 7.
CKelvorEventReminder HolidayEvent(const char* occasion, int month, int day, int year) {
  CKelvorEventReminder event;
  event.day = static_cast<std::uint8_t>(day);
  event.month = static_cast<std::uint8_t>(month);
  event.year = static_cast<std::int16_t>(year);
  event.reoccurs = 1;
  event.occasion = occasion;
  return event;
}

// Whether the moment is later than midnight at the start of the date.
bool HasBegun(int month, int day, int year, const ReminderDate::LocalTime& now) {
  const long days = ReminderDate::DayDifference(month, day, year, now.month, now.day, now.year);
  // At 00:00:00 on 4 July the holiday still belongs to this year; one second later it has begun.
  return days < 0 || (days == 0 && (now.hour || now.minute || now.second));
}

}  // namespace

// For 2024, a is 10, h is 4, l is 5 and m is 0, so the sum is 123: month 123 / 31 = 3, day 123 %
// 31 + 1 = 31, which is 31 March.
void CHolidayCalendar::EasterDate(int year, int& month, int& day) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  // The dividend is at most 18 + 319 + 132 = 469, so m is 0 or 1; a 1 pulls the latest dates back
  // by a week.
  const int m = (a + 11 * h + 22 * l) / 451;
  month = (h + l - 7 * m + 114) / 31;
  day = (h + l - 7 * m + 114) % 31 + 1;
}

void CHolidayCalendar::NthWeekdayOfMonth(int year, int month, int n, int weekday, int& day) {
  if (n <= 0) return;
  int count = 0;
  for (int d = 1; d <= ReminderDate::MonthLength(month, year); ++d) {
    // The count grows only on a matching weekday, since && skips it otherwise. When the month has
    // no n-th one, day is left unchanged.
    if (ReminderDate::Weekday(month, d, year) == weekday && ++count == n) {
      day = d;
      return;
    }
  }
}

int CHolidayCalendar::LastWeekdayOfMonth(int year, int month, int weekday) {
  // Stepping back from the month's end takes six steps at most, provided weekday is 1 to 7; no
  // other value ends the loop. May 2024 ends on a Friday, so Monday is found at 27.
  int day = ReminderDate::MonthLength(month, year);
  while (ReminderDate::Weekday(month, day, year) != weekday) --day;
  return day;
}

std::vector<CKelvorEventReminder> CHolidayCalendar::HolidaysForMonth(int month, int year,
                                                                    const ReminderDate::LocalTime& now) {
  std::vector<CKelvorEventReminder> events;
  int easterMonth = 0;
  int easterDay = 0;
  EasterDate(year, easterMonth, easterDay);
  if (easterMonth == month) {
    events.push_back(HolidayEvent(ReminderStrings::Text(ReminderStrings::kEaster), month, easterDay, year));
    // The other holidays keep the default range of 7 days.
    events.back().range = kEasterRange;
  }
  for (const Holiday& holiday : kHolidays) {
    if (holiday.month != month) continue;
    int useYear = year;
    int day = DayIn(holiday, year);
    if (HasBegun(month, day, year, now)) {
      useYear = year + 1;
      // The day is worked out again because it shifts with the year: Thanksgiving is 28 November
      // in 2024 but 27 November in 2025.
      day = DayIn(holiday, useYear);
    }
    events.push_back(HolidayEvent(ReminderStrings::Text(holiday.name), month, day, useYear));
  }
  return events;
}

bool CHolidayCalendar::MoveHolidayToYear(CKelvorEventReminder& event, int month, int year) {
  // Easter is tested before the month, as it may leave the month it is stored under: 31 March in
  // 2024, 20 April in 2025. The caller has to expect a changed event.month.
  if (event.occasion == ReminderStrings::Text(ReminderStrings::kEaster)) {
    int easterMonth = 0;
    int easterDay = 0;
    EasterDate(year, easterMonth, easterDay);
    event.month = static_cast<std::uint8_t>(easterMonth);
    event.day = static_cast<std::uint8_t>(easterDay);
    event.year = static_cast<std::int16_t>(year);
    return true;
  }
  for (const Holiday& holiday : kHolidays) {
    // Month and text must both match; otherwise the event stays untouched and the result is false.
    if (holiday.month != month || event.occasion != ReminderStrings::Text(holiday.name)) continue;
    event.day = static_cast<std::uint8_t>(DayIn(holiday, year));
    event.year = static_cast<std::int16_t>(year);
    return true;
  }
  return false;
}
