/*
 * Tests how the utility reads, checks and writes dates, and how it turns them into day numbers.
 * The tests on DatesTest first set a date picture, which settles the order of day, month and year
 * for both parsing and formatting. Where a result depends on today, a fixed clock takes the place
 * of the real one for the length of a scope. The day-number tests need no picture; they cover the
 * switch from the Julian to the Gregorian calendar in October 1582.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "resources/StringIds.h"
#include "tests/core/services/IntlFixture.h"

namespace {

class DatesTest : public IntlFixture {};

// One text read under one picture. The year is given as typed, not as expected, because short and
// absent years depend on the day the test runs.
struct ParseCase {
  const char* picture;
  const char* text;
  bool ok;
  int day, month, year;  // year 0 with ok: this year; 1..99: that year of this century
  int message;           // the date message id after a failure
};

// Blanks and mixed separators are accepted, and a fourth number is ignored, so 7/4/1998/12 is 4
// July 1998. With two numbers the year is taken as left out even in a year-first picture: under
// yy/MM/dd, 7/9 is 9 July. A failed date reports the message for the picture's order, but a year
// outside the range has its own message, also when its digits would overflow an integer.
TEST_F(DatesTest, ParsesInTheUsersDateOrder) {
  const ParseCase cases[] = {
      {"M/d/yy", "7/4/1998", true, 4, 7, 1998, 0},
      {"M/d/yy", "7/4", true, 4, 7, 0, 0},
      {"M/d/yy", "7/4/98", true, 4, 7, 98, 0},
      {"M/d/yy", "7/4/05", true, 4, 7, 5, 0},
      {"M/d/yy", "7-4-1998", true, 4, 7, 1998, 0},
      {"M/d/yy", "7.4.1998", true, 4, 7, 1998, 0},
      {"M/d/yy", " 7 ; 4 , 1998 ", true, 4, 7, 1998, 0},
      {"M/d/yy", "7/4/1998/12", true, 4, 7, 1998, 0},
      {"MM/dd/yyyy", "12/31/2999", true, 31, 12, 2999, 0},
      {"M/d/yy", "13/4/98", false, 0, 0, 0, kMsgDateMonthFirst},
      {"M/d/yy", "2/30/99", false, 0, 0, 0, kMsgDateMonthFirst},
      {"M/d/yy", "7", false, 0, 0, 0, kMsgDateMonthFirst},
      {"M/d/yy", "7/4/1850", false, 0, 0, 0, kMsgDateYearRange},
      {"M/d/yy", "7/4/3000", false, 0, 0, 0, kMsgDateYearRange},
      {"M/d/yy", "7/4/99999999999999999", false, 0, 0, 0, kMsgDateYearRange},
      {"d/M/yy", "4/7/98", true, 4, 7, 98, 0},
      {"dd.MM.yyyy", "04.07.1998", true, 4, 7, 1998, 0},
      {"d/M/yy", "32/7/98", false, 0, 0, 0, kMsgDateDayFirst},
      {"yy/MM/dd", "98/07/09", true, 9, 7, 98, 0},
      {"yyyy-MM-dd", "1998-07-09", true, 9, 7, 1998, 0},
      {"yy/MM/dd", "7/9", true, 9, 7, 0, 0},
      {"yy/MM/dd", "98/13/01", false, 0, 0, 0, kMsgDateYearFirst},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.text);
    SetDatePicture(c.picture);
    // Starts from 99, a value that no case expects, so the zeros after a failure must have been
    // written by ParseDate.
    uint8_t day = 99, month = 99;
    int16_t year = 99;
    ASSERT_EQ(theUtility.ParseDate(c.text, day, month, year, false), c.ok);
    if (c.ok) {
      const int expectedYear = c.year == 0 ? ThisYear() : c.year < 100 ? InThisCentury(c.year) : c.year;
      EXPECT_EQ(day, c.day);
      EXPECT_EQ(month, c.month);
      EXPECT_EQ(year, expectedYear);
    } else {
      EXPECT_EQ(day, 0);
      EXPECT_EQ(month, 0);
      EXPECT_EQ(year, 0);
      EXPECT_EQ(theUtility.GetDateMessageId(), c.message);
    }
  }
}

// A local moment for the clock.
time_t LocalMoment(int year, int month, int day, int hour, int minute, int second) {
  // struct tm counts years from 1900 and months from 0. A tm_isdst of -1 leaves it to mktime to
  // find out whether daylight saving time applies at that moment.
  struct tm t {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// The two moments are one second apart, yet 7/4/05 is 1905 at the first and 2005 at the second.
// There is no sliding window: in 2000, 7/4/99 means 2099. A four-digit year ignores the clock, and
// 2/29 without a year is valid only if the clock's year is a leap year.
TEST_F(DatesTest, TwoDigitYearsTakeTheCenturyOfTheClocksYear) {
  SetDatePicture("M/d/yy");
  const time_t lastOf1999 = LocalMoment(1999, 12, 31, 23, 59, 59);
  const time_t firstOf2000 = LocalMoment(2000, 1, 1, 0, 0, 0);
  struct Case {
    time_t now;
    const char* text;
    int year;
  } const cases[] = {
      {lastOf1999, "7/4/05", 1905}, {lastOf1999, "7/4/99", 1999}, {lastOf1999, "7/4", 1999},
      {lastOf1999, "7/4/2005", 2005}, {firstOf2000, "7/4/05", 2005}, {firstOf2000, "7/4/99", 2099},
      {firstOf2000, "7/4/00", 2000}, {firstOf2000, "7/4", 2000}, {firstOf2000, "2/29", 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.now) + " " + c.text);
    // Holds the clock for this round only; it is released at the end of the loop body.
    Clock::Fixed clock(c.now);
    uint8_t day = 0, month = 0;
    int16_t year = 0;
    ASSERT_TRUE(theUtility.ParseDate(c.text, day, month, year, false));
    EXPECT_EQ(year, c.year);
  }
  // The 29th of February has no place in a year taken from 1999's clock.
  Clock::Fixed clock(lastOf1999);
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  EXPECT_FALSE(theUtility.ParseDate("2/29", day, month, year, false));
}

// The moment is a leap day in the evening, so month, day and hour each have a value that is easy
// to tell apart. The 24-hour time text ends in a blank even without a suffix after it.
TEST_F(DatesTest, TodaysTextsFollowTheClock) {
  SetDatePicture("M/d/yyyy");
  Clock::Fixed clock(LocalMoment(2000, 2, 29, 20, 13, 0));
  std::string today;
  CABUtility::TodayText(today);
  EXPECT_EQ(today, "2/29/2000");
  char text[40];
  theIntlTimeFormat.FormatToday(text, sizeof text);
  EXPECT_STREQ(text, "2/29/2000");
  SetIntl({{"iTime", "1"}, {"iTLZero", "1"}, {"sTime", ":"}});
  theIntlTimeFormat.FormatTimeOfDay(text, sizeof text, false);
  EXPECT_STREQ(text, "20:13 ");
}

// Three outcomes must be kept apart. Empty text succeeds and sets all three numbers to 0. Overlong
// text or a foreign character fails and leaves them as they were, here 5. A well-formed text that
// names no valid date, as in the parsing test above, fails and sets them to 0.
TEST_F(DatesTest, EmptyTextIsNoDateAndForeignOrOverlongTextFailsUntouched) {
  SetDatePicture("M/d/yy");
  uint8_t day = 5, month = 5;
  int16_t year = 5;
  EXPECT_TRUE(theUtility.ParseDate("", day, month, year, false));
  EXPECT_EQ(day, 0);
  EXPECT_EQ(month, 0);
  EXPECT_EQ(year, 0);

  day = month = 5;
  year = 5;
  EXPECT_FALSE(theUtility.ParseDate(std::string(40, '1').c_str(), day, month, year, false));
  EXPECT_EQ(day, 5);
  EXPECT_EQ(month, 5);
  EXPECT_EQ(year, 5);

  // Any character but digits and separators is refused with the month-first
  // message, whatever the picture.
  for (const char* picture : {"M/d/yy", "d/M/yy"}) {
    SetDatePicture(picture);
    EXPECT_FALSE(theUtility.ParseDate("7x4", day, month, year, false));
    EXPECT_EQ(theUtility.GetDateMessageId(), kMsgDateMonthFirst);
    EXPECT_EQ(day, 5);
    EXPECT_EQ(month, 5);
    EXPECT_EQ(year, 5);
  }
}

// 2000 is a leap year because 400 divides it; 1900 and 2100 are not. Short years count from 1900,
// so 100 is 2000 and passes, while 101 is 2001 and fails.
TEST_F(DatesTest, FebruaryTheTwentyNinthOnlyInLeapYears) {
  SetDatePicture("M/d/yyyy");
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  EXPECT_TRUE(theUtility.ParseDate("2/29/2024", day, month, year, false));
  EXPECT_TRUE(theUtility.ParseDate("2/29/2000", day, month, year, false));
  EXPECT_FALSE(theUtility.ParseDate("2/29/2023", day, month, year, false));
  EXPECT_FALSE(theUtility.ParseDate("2/29/1900", day, month, year, false));
  EXPECT_TRUE(theUtility.IsValidDate(2, 29, -1));   // an annual date without a year
  EXPECT_TRUE(theUtility.IsValidDate(2, 29, 100));  // years below 200 count from 1900
  EXPECT_FALSE(theUtility.IsValidDate(2, 29, 101));
  EXPECT_FALSE(theUtility.IsValidDate(2, 29, 2100));
}

// The cases mark the edges of the accepted years: -1 for no year, 2 to 199 as counts from 1900,
// and 1900 to 2999 in full. 0, 1, 200, 1899 and 3000 lie just outside.
TEST(DateValidity, MonthsDaysAndYearRanges) {
  struct Case {
    int month, day, year;
    bool valid;
  } const cases[] = {
      {1, 1, -1, true},     {1, 1, 2, true},      {1, 1, 199, true},   {1, 1, 1900, true},  {12, 31, 2999, true},
      {1, 1, 0, false},     {1, 1, 1, false},     {1, 1, 200, false},  {1, 1, 1899, false}, {1, 1, 3000, false},
      {0, 1, 2000, false},  {13, 1, 2000, false}, {4, 31, 2000, false}, {4, 30, 2000, true}, {1, 0, 2000, false},
      {1, 32, 2000, false}, {2, 28, 2023, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + std::to_string(c.year));
    EXPECT_EQ(theUtility.IsValidDate(c.month, c.day, c.year), c.valid);
  }
  // A failed check also sets the message id, so a caller can ask for the reason without parsing
  // any text.
  EXPECT_FALSE(theUtility.IsValidDate(7, 4, 1850));
  EXPECT_EQ(theUtility.GetDateMessageId(), kMsgDateYearRange);
}

// One letter for day or month writes no leading zero, two letters write one. A full year is
// written whole even under yy. A short year depends on the picture: 98 stays 98 under yy but
// becomes 1998 under yyyy, and 124 becomes 2024 under yy but stays 124 under y. Year -1 drops the
// year together with its separator, at whichever end it stands. Picture letters may be in either
// case.
TEST_F(DatesTest, FormatsInThePicturesOrder) {
  struct Case {
    const char* picture;
    const char* separator;
    int day, month, year;
    const char* expected;
  } const cases[] = {
      {"MM/dd/yy", "/", 4, 7, 1998, "07/04/1998"},
      {"M/d/yy", "/", 4, 7, 1998, "7/4/1998"},
      {"M/d/yy", "/", 4, 7, 98, "7/4/98"},
      {"M/d/yyyy", "/", 4, 7, 98, "7/4/1998"},
      {"M/d/yy", "/", 4, 7, 124, "7/4/2024"},
      {"M/d/y", "/", 4, 7, 124, "7/4/124"},
      {"M/d/yy", "/", 4, 7, -1, "7/4"},
      {"m/D/YY", "/", 4, 7, 1998, "7/4/1998"},
      {"yyyy/MM/dd", "/", 4, 7, 1998, "1998/07/04"},
      {"yyyy/MM/dd", "/", 4, 7, 98, "1998/07/04"},
      {"yy/MM/dd", "/", 9, 7, 98, "98/07/09"},
      {"yyyy/MM/dd", "/", 4, 7, -1, "07/04"},
      {"dd.MM.yyyy", ".", 4, 7, 1998, "04.07.1998"},
      {"d-M-yy", "-", 14, 11, 2001, "14-11-2001"},
      {"dddd", "/", 4, 7, 1998, "7/4/1998"},  // no usable picture: the default
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.expected);
    SetDatePicture(c.picture, c.separator);
    std::string text = "old";
    ASSERT_TRUE(theUtility.FormatDate(text, c.day, c.month, c.year));
    EXPECT_EQ(text, c.expected);
  }
}

// A date of all zeros is the stored form of no date, so it succeeds and must clear the old text.
// An impossible day or a year out of range fails instead.
TEST_F(DatesTest, FormatsNoDateAsEmptyAndRefusesInvalidDates) {
  SetDatePicture("M/d/yy");
  std::string text = "old";
  EXPECT_TRUE(theUtility.FormatDate(text, 0, 0, 0));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(theUtility.FormatDate(text, 30, 2, 1999));
  EXPECT_FALSE(theUtility.FormatDate(text, 4, 7, 1850));
}

// Uses 29 February 2024 because swapping day and month would give month 29, which cannot pass as a
// date.
TEST_F(DatesTest, FormattedDatesParseBackInEveryOrder) {
  const std::pair<const char*, const char*> pictures[] = {{"M/d/yyyy", "/"}, {"dd/MM/yyyy", "/"}, {"yyyy-MM-dd", "-"}};
  for (const auto& [picture, separator] : pictures) {
    SCOPED_TRACE(picture);
    SetDatePicture(picture, separator);
    std::string text;
    ASSERT_TRUE(theUtility.FormatDate(text, 29, 2, 2024));
    uint8_t day = 0, month = 0;
    int16_t year = 0;
    ASSERT_TRUE(theUtility.ParseDate(text.c_str(), day, month, year, false)) << text;
    EXPECT_EQ(day, 29);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(year, 2024);
  }
}

// 4 October 1582 is followed directly by 15 October, so their numbers differ by 1. The numbers are
// one lower than the astronomical Julian day that begins at noon, which is 2451545 for 1 January
// 2000. 29 February 2000 is 59 days later: 2451544 + 59 = 2451603.
TEST(DayNumbers, KnownDaysAndTheCalendarSwitch) {
  EXPECT_EQ(CABUtility::DateToJulian(1, 1, 2000), 2451544);
  EXPECT_EQ(CABUtility::DateToJulian(10, 15, 1582), 2299160);
  EXPECT_EQ(CABUtility::DateToJulian(10, 4, 1582), 2299159);
  struct Case {
    long n;
    int month, day, year;
  } const back[] = {{2451544, 1, 1, 2000}, {2299160, 10, 15, 1582}, {2299159, 10, 4, 1582}, {2451603, 2, 29, 2000}};
  for (const Case& c : back) {
    int month = 0, day = 0, year = 0;
    CABUtility::JulianToDate(c.n, month, day, year);
    EXPECT_EQ(month, c.month) << c.n;
    EXPECT_EQ(day, c.day) << c.n;
    EXPECT_EQ(year, c.year) << c.n;
  }
}

TEST(DayNumbers, EveryDayMapsBackToItself) {
  // From 1 January 1500 to 2200, across the calendar switch and the century years.
  int previousDay = 31;
  const long first = CABUtility::DateToJulian(1, 1, 1500), last = CABUtility::DateToJulian(1, 1, 2200);
  // The sum is 255500 + 175 - 10 - 4 = 255661. 1500 counts as a leap year since it lies before the
  // switch; 1700, 1800, 1900 and 2100 are the four that lose their leap day.
  ASSERT_EQ(last - first, 700 * 365 + 700 / 4 - 10 - 4);  // leap days, the ten days dropped in 1582, 1700-2100
  for (long n = first; n < last; ++n) {
    int month = 0, day = 0, year = 0;
    CABUtility::JulianToDate(n, month, day, year);
    ASSERT_EQ(CABUtility::DateToJulian(month, day, year), n);
    // The day must go up by one or start again at 1. The one exception is number 2299160, where it
    // jumps from 4 to 15. previousDay starts at 31, as on the last day of 1499.
    ASSERT_TRUE(day == previousDay + 1 || day == 1 || n == 2299160) << n;
    previousDay = day;
  }
}

TEST(DayNumbers, SortNumbersAndDayNumberTexts) {
  // Year * 10000 + month * 100 + day, so comparing the integers orders the dates.
  EXPECT_EQ(CABUtility::DateToSortInt(7, 4, 1998), 19980704);
  std::string text;
  CABUtility::DayNumberText(1, 1, 2000, text);
  EXPECT_EQ(text, "2451544");
}

// Under a day-first picture 31/2 is 31 February, which does not exist; the failed call must leave
// the output text alone.
TEST_F(DatesTest, DateTextToDayText) {
  SetDatePicture("d/M/yyyy");
  std::string out = "old";
  EXPECT_TRUE(theUtility.DateTextToDayText("1/1/2000", out, false));
  EXPECT_EQ(out, "2451544");
  out = "old";
  EXPECT_FALSE(theUtility.DateTextToDayText("31/2/2000", out, false));
  EXPECT_EQ(out, "old");
}

// Month and day are written without leading zeros, and the expected text is built from the
// system's local time instead of a fixed moment.
TEST(TodayText, MonthDayAndFullYear) {
  const time_t now = std::time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  std::string text;
  CABUtility::TodayText(text);
  EXPECT_EQ(text, std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
                      std::to_string(local.tm_year + 1900));
}

}  // namespace
