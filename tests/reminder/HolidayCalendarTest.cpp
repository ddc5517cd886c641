/*
 * Checks the holiday rules against dates worked out separately with std::chrono, and the
 * conversion to and from automation dates. The helpers build the expected date of each holiday,
 * and the tests compare them with what seeding a month, the single date functions and moving a
 * holiday to another year produce. The code under test gets its year or current time as an
 * argument, so no clock or file has to be set up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "reminder/HolidayCalendar.h"
#include "reminder/ReminderDate.h"

namespace {

namespace chr = std::chrono;

// Easter Sunday by the Oudin/Tondering formulation, independent of the one
// under test.
chr::year_month_day IndependentEaster(int year) {
  // For 2025: g = 11, c = 20, h = 233 % 30 = 23 and i = 23; j = 2541 % 7 = 0, so l = 23. That
  // gives month 3 + 63 / 44 = 4 and day 23 + 28 - 31 = 20, which is 20 April.
  const int g = year % 19;
  const int c = year / 100;
  const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
  const int i = h - (h / 28) * (1 - (29 / (h + 1)) * ((21 - g) / 11));
  const int j = (year + year / 4 + i + 2 - c + c / 4) % 7;
  const int l = i - j;
  const int month = 3 + (l + 40) / 44;
  const int day = l + 28 - 31 * (month / 4);
  return chr::year{year} / month / day;
}

chr::year_month_day Nth(int year, unsigned month, chr::weekday weekday, unsigned n) {
  // The conversion turns a rule such as "third Monday" into a plain date, which can be compared
  // with the others. It needs an n that occurs in the month; the callers use at most 4.
  return chr::year_month_day{chr::year{year} / month / weekday[n]};
}
chr::year_month_day Last(int year, unsigned month, chr::weekday weekday) {
  return chr::year_month_day{chr::year{year} / month / weekday[chr::last]};
}
chr::year_month_day Fixed(int year, unsigned month, unsigned day) { return chr::year{year} / month / day; }

// Every holiday's date in a year, computed with the standard calendar.
std::vector<std::pair<std::string, chr::year_month_day>> ExpectedHolidays(int year) {
  // Grandparent's Day hangs on this date: six days after Labor Day's Monday is the Sunday of that
  // week, 7 September in 2025. The sum goes through sys_days because year_month_day has no day
  // arithmetic.
  const chr::year_month_day labor = Nth(year, 9, chr::Monday, 1);
  return {
      {"Easter", IndependentEaster(year)},
      {"Martin L. King Jr. Day", Nth(year, 1, chr::Monday, 3)},
      {"New Years", Fixed(year, 1, 1)},
      {"President's Day", Nth(year, 2, chr::Monday, 3)},
      {"Valentine's Day", Fixed(year, 2, 14)},
      {"St. Patrick's Day", Fixed(year, 3, 17)},
      {"Secretaries Day", Nth(year, 4, chr::Wednesday, 4)},
      {"Mother's Day", Nth(year, 5, chr::Sunday, 2)},
      {"Memorial Day", Last(year, 5, chr::Monday)},
      {"Father's Day", Nth(year, 6, chr::Sunday, 3)},
      {"July 4th", Fixed(year, 7, 4)},
      {"Labor Day", labor},
      {"Grandparent's Day", chr::year_month_day{chr::sys_days{labor} + chr::days{6}}},
      {"Columbus Day", Nth(year, 10, chr::Monday, 2)},
      {"Boss's Day", Fixed(year, 10, 16)},
      {"Sweetest Day", Nth(year, 10, chr::Saturday, 3)},
      {"Halloween", Fixed(year, 10, 31)},
      {"Veteran's Day", Fixed(year, 11, 11)},
      {"Thanksgiving", Nth(year, 11, chr::Thursday, 4)},
      {"Christmas", Fixed(year, 12, 25)},
      {"Kwanzaa", Fixed(year, 12, 26)},
  };
}

chr::year_month_day DateOf(const CKelvorEventReminder& event) {
  return chr::year{event.year} / event.month / event.day;
}

TEST(HolidayCalendarTest, HolidaysOf2024To2035) {
  for (int year = 2024; year <= 2035; ++year) {
    // Seeding each month on New Year's Eve of the year before gives every
    // holiday in the year itself.
    const ReminderDate::LocalTime eve{year - 1, 12, 31, 12, 0, 0};
    std::vector<CKelvorEventReminder> all;
    for (int month = 1; month <= 12; ++month) {
      const auto events = CHolidayCalendar::HolidaysForMonth(month, year, eve);
      all.insert(all.end(), events.begin(), events.end());
    }
    const auto expected = ExpectedHolidays(year);
    // The size is compared first, so a holiday that appears twice or is not on the list fails too;
    // looking up the names alone would miss it.
    ASSERT_EQ(all.size(), expected.size()) << year;
    for (const auto& [name, date] : expected) {
      // Looked up by name, so the order of holidays within a month does not matter.
      const auto found = std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.occasion == name; });
      ASSERT_NE(found, all.end()) << name << " " << year;
      EXPECT_EQ(DateOf(*found), date) << name << " " << year;
      EXPECT_EQ(found->range, name == "Easter" ? 14 : 7) << name;
      EXPECT_EQ(found->reoccurs, 1);
      EXPECT_EQ(found->choice, CKelvorEventReminder::kChoiceReminderOnly);
    }
  }
}

TEST(HolidayCalendarTest, NamedDates) {
  struct Case {
    int year;
    int month;
    int day;
  };
  // 2100 and 2106 lie past the turn of a century, where the century terms of an Easter formula
  // change.
  const Case easter[] = {{2024, 3, 31}, {2025, 4, 20}, {2100, 3, 28}, {2106, 4, 18}};
  for (const Case& c : easter) {
    int month = 0;
    int day = 0;
    CHolidayCalendar::EasterDate(c.year, month, day);
    EXPECT_EQ(month, c.month) << c.year;
    EXPECT_EQ(day, c.day) << c.year;
  }
  // The fourth Monday of May is a week early in these years.
  const Case memorial[] = {{2027, 5, 31}, {2028, 5, 29}, {2032, 5, 31}, {2033, 5, 30}, {2034, 5, 29}, {2025, 5, 26}};
  // The weekday argument counts from Sunday as 1, so 2 is Monday. 2025 is the contrast: its May
  // has only four Mondays, and the last one, the 26th, is also the fourth.
  for (const Case& c : memorial) EXPECT_EQ(CHolidayCalendar::LastWeekdayOfMonth(c.year, 5, 2), c.day) << c.year;
  // 99 is no day of any month, so it shows that asking for the zeroth weekday leaves the output
  // alone. The second call asks for the fourth Thursday and does set it.
  int day = 99;
  CHolidayCalendar::NthWeekdayOfMonth(2025, 11, 0, 5, day);
  EXPECT_EQ(day, 99);
  CHolidayCalendar::NthWeekdayOfMonth(2025, 11, 4, 5, day);
  EXPECT_EQ(day, 27);
}

TEST(HolidayCalendarTest, SeedingMovesBegunHolidaysToNextYear) {
  struct Case {
    const char* what;
    ReminderDate::LocalTime now;
    int month;
    const char* occasion;
    chr::year_month_day expected;
  };
  // A holiday counts as begun just after its midnight: at 00:00:00 Christmas stays in 2025, and
  // one second later it moves to 2026. The new date follows the rule, so Martin L. King Jr. Day
  // lands on 19 January 2026. Easter is the exception and keeps its 2025 date even when it is
  // past.
  const Case cases[] = {
      {"after MLK day", {2025, 1, 25, 9, 0, 0}, 1, "Martin L. King Jr. Day", Fixed(2026, 1, 19)},
      {"before St. Patrick", {2025, 3, 5, 9, 0, 0}, 3, "St. Patrick's Day", Fixed(2025, 3, 17)},
      {"after St. Patrick", {2025, 3, 18, 9, 0, 0}, 3, "St. Patrick's Day", Fixed(2026, 3, 17)},
      {"on the day", {2025, 12, 25, 0, 0, 1}, 12, "Christmas", Fixed(2026, 12, 25)},
      {"at its midnight", {2025, 12, 25, 0, 0, 0}, 12, "Christmas", Fixed(2025, 12, 25)},
      {"Easter past", {2025, 4, 25, 9, 0, 0}, 4, "Easter", Fixed(2025, 4, 20)},
      {"Thanksgiving by its rule", {2025, 11, 28, 9, 0, 0}, 11, "Thanksgiving", Fixed(2026, 11, 26)},
  };
  for (const Case& c : cases) {
    const auto events = CHolidayCalendar::HolidaysForMonth(c.month, c.now.year, c.now);
    const auto found =
        std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.occasion == c.occasion; });
    ASSERT_NE(found, events.end()) << c.what;
    EXPECT_EQ(DateOf(*found), c.expected) << c.what;
  }
}

TEST(HolidayCalendarTest, MovingToAnotherYearFollowsEachRule) {
  struct Case {
    const char* occasion;
    int month;
    int day;
    int year;
    int toYear;
    chr::year_month_day expected;
    bool holiday;
  };
  // The rule decides the day, so the third Saturday of October goes from the 19th to the 18th.
  // Easter shows that a move can also go back a year and change the month, from April to March.
  const Case cases[] = {
      {"Sweetest Day", 10, 19, 2024, 2025, Fixed(2025, 10, 18), true},
      {"Halloween", 10, 31, 2024, 2025, Fixed(2025, 10, 31), true},
      {"Thanksgiving", 11, 27, 2025, 2026, Fixed(2026, 11, 26), true},
      {"Grandparent's Day", 9, 7, 2025, 2026, Fixed(2026, 9, 13), true},
      {"Easter", 4, 20, 2025, 2024, Fixed(2024, 3, 31), true},
      {"Birthday", 11, 27, 2025, 2026, Fixed(2025, 11, 27), false},
      // A holiday name filed under another month is no holiday.
      {"Thanksgiving", 10, 27, 2025, 2026, Fixed(2025, 10, 27), false},
  };
  for (const Case& c : cases) {
    CKelvorEventReminder event;
    event.occasion = c.occasion;
    event.month = static_cast<std::uint8_t>(c.month);
    event.day = static_cast<std::uint8_t>(c.day);
    event.year = static_cast<std::int16_t>(c.year);
    // A false result leaves the event's date as it was, so a caller has to move ordinary yearly
    // events itself.
    EXPECT_EQ(CHolidayCalendar::MoveHolidayToYear(event, c.month, c.toYear), c.holiday) << c.occasion;
    EXPECT_EQ(DateOf(event), c.expected) << c.occasion;
  }
}

TEST(ReminderDateTest, AutomationDatesRoundTripAndRefuseNonDates) {
  ReminderDate::LocalTime time{2026, 3, 5, 14, 30, 0};
  const double value = ReminderDate::ToAutomationDate(time);
  // An automation date counts days from 30 December 1899, with the time of day as the fraction:
  // 14:30 is 14.5 / 24.
  EXPECT_DOUBLE_EQ(value, 46086.0 + 14.5 / 24);
  ReminderDate::LocalTime back;
  ASSERT_TRUE(ReminderDate::FromAutomationDate(value, back));
  EXPECT_EQ(back.year, 2026);
  EXPECT_EQ(back.month, 3);
  EXPECT_EQ(back.day, 5);
  EXPECT_EQ(back.hour, 14);
  EXPECT_EQ(back.minute, 30);
  // Below zero the fraction still counts forward from midnight: -1.25 is day -1, 29 December 1899,
  // plus a quarter of a day, so 06:00.
  ASSERT_TRUE(ReminderDate::FromAutomationDate(-1.25, back));
  EXPECT_EQ(back.day, 29);
  EXPECT_EQ(back.hour, 6);
  // Refused are a value that is no number and days outside the range of automation dates, which
  // runs from the year 100 to 9999.
  EXPECT_FALSE(ReminderDate::FromAutomationDate(std::nan(""), back));
  EXPECT_FALSE(ReminderDate::FromAutomationDate(3e6, back));
  EXPECT_FALSE(ReminderDate::FromAutomationDate(-7e5, back));
}

}  // namespace
