/*
 * Checks how times, dates and durations are written in the user's regional format, and how typed
 * times are read. Tests that depend on the format write profile values and reload the settings
 * through the fixture before they format anything. Durations and typed times use static functions
 * that need no such setup, so those tests run without the fixture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "core/services/IntlTimeFormat.h"
#include "tests/core/services/IntlFixture.h"

namespace {

class TimeTextTest : public IntlFixture {
 protected:
  // A local time on an ordinary day.
  static time_t At(int hour, int minute, int second) {
    struct tm t {};
    t.tm_year = 2001 - 1900;
    // Months count from 0, so this is March.
    t.tm_mon = 2;
    t.tm_mday = 10;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies, so the hour comes
    // back as given in any time zone.
    t.tm_isdst = -1;
    return std::mktime(&t);
  }

  std::string TimeOfDay(time_t when, bool withSeconds) {
    char out[40];
    // Passing a time formats that moment; without one the current time is used, as a later test
    // does.
    theIntlTimeFormat.FormatTimeOfDay(out, sizeof out, withSeconds, &when);
    return out;
  }
};

// In the 12-hour mode hour 0 becomes 12 and 13 becomes 1. The leading zero setting affects only
// the hours; minutes and seconds keep two digits. The blank before the designator stays when the
// designator is empty or the mode is 24-hour, but goes together with one that is too long.
TEST_F(TimeTextTest, TimeOfDayInTheUsersFormat) {
  struct Case {
    const char* time24;
    const char* leadingZero;
    const char* separator;
    const char* am;
    const char* pm;
    int hour, minute, second;
    bool withSeconds;
    const char* expected;
  } const cases[] = {
      {"1", "1", ":", "", "", 0, 5, 0, false, "00:05 "},
      {"0", "0", ":", "AM", "PM", 0, 5, 0, false, "12:05 AM"},
      {"0", "0", ":", "AM", "PM", 12, 30, 0, false, "12:30 PM"},
      {"0", "0", ":", "AM", "PM", 13, 7, 9, true, "1:07:09 PM"},
      {"0", "1", ":", "AM", "PM", 9, 5, 0, false, "09:05 AM"},
      {"1", "0", ".", "", "", 9, 5, 3, true, "9.05.03 "},
      {"1", "1", ":", "", "", 23, 59, 59, true, "23:59:59 "},
      {"1", "0", ":", "AM", "PM", 20, 13, 0, false, "20:13 "},  // no designator in the 24-hour mode
      {"1", "1", ":", "AM", "PM", 8, 1, 0, false, "08:01 "},
      {"0", "0", ":", "vorm.", "nachm.", 9, 5, 0, false, "9:05"},  // long designators are not shown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // All five values are set for each row, since the profile would otherwise keep those of the
    // row before.
    SetIntl({{"iTime", c.time24}, {"iTLZero", c.leadingZero}, {"sTime", c.separator}, {"s1159", c.am}, {"s2359", c.pm}});
    EXPECT_EQ(TimeOfDay(At(c.hour, c.minute, c.second), c.withSeconds), c.expected);
  }
}

TEST_F(TimeTextTest, TimesOutsideTheShownRangeGiveTwoBlanks) {
  SetIntl({{"iTime", "1"}, {"iTLZero", "1"}, {"sTime", ":"}, {"s1159", ""}, {"s2359", ""}});
  EXPECT_EQ(TimeOfDay(-1, false), "  ");
  EXPECT_EQ(TimeOfDay(2085868800, false), "  ");  // 6 February 2036
  // Two days inside the upper limit, and one day after the epoch below, leave enough margin for
  // any local time zone.
  EXPECT_NE(TimeOfDay(2085868800 - 86400 * 2, false), "  ");
  EXPECT_NE(TimeOfDay(0 + 86400, false), "  ");
}

TEST_F(TimeTextTest, SettingsAreReadAgainAndCutToTheirWidths) {
  SetIntl({{"iTime", "1"}, {"sTime", ":"}, {"s1159", "AM"}});
  EXPECT_EQ(theIntlTimeFormat.Settings().timeSep, ":");
  // The separator is cut to 3 characters and the designator to 11, so "Vormittags123" loses its
  // last two digits.
  SetIntl({{"sTime", "h-m-s"}, {"s1159", "Vormittags123"}});
  EXPECT_EQ(theIntlTimeFormat.Settings().timeSep, "h-m");
  EXPECT_EQ(theIntlTimeFormat.Settings().am, "Vormittags1");
}

TEST_F(TimeTextTest, NowAndToday) {
  SetIntl({{"iTime", "1"}, {"iTLZero", "1"}, {"sTime", ":"}, {"s1159", ""}, {"s2359", ""}});
  char out[40];
  theIntlTimeFormat.FormatTimeOfDay(out, sizeof out, false);
  // With the leading zero on, the length is the same at any time of day, so the test need not know
  // the time.
  EXPECT_EQ(std::strlen(out), 6u) << out;  // hh:mm and a blank

  const time_t now = std::time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  const std::string year = std::to_string(local.tm_year + 1900);
  SetDatePicture("M/d/yy");
  theIntlTimeFormat.FormatToday(out, sizeof out);
  // The picture asks for a two-digit year, yet today's date is written with all four digits.
  EXPECT_EQ(std::string(out), std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" + year);
  SetDatePicture("yyyy-MM-dd", "-");
  theIntlTimeFormat.FormatToday(out, sizeof out);
  EXPECT_EQ(std::string(out).substr(0, 5), year + "-");

  // Room for the four digits of the year and the terminator, with the year-first picture still
  // set.
  char small[5];
  theIntlTimeFormat.FormatToday(small, sizeof small);
  EXPECT_EQ(std::string(small), year);  // cut to the size
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Anything above 8 hours (28800) shows as
// 08:00:01, so 28801 and 40000 look alike. Without seconds the rest is dropped, not rounded: 59
// gives 00:00.
TEST(Duration, HoursMinutesSecondsCapped) {
  struct Case {
    long seconds;
    bool withSeconds;
    const char* expected;
  } const cases[] = {
      {3725, true, "01:02:05"}, {3725, false, "01:02"}, {40000, true, "08:00:01"},
      {28801, true, "08:00:01"}, {0, true, "00:00:00"}, {59, false, "00:00"},
  };
  for (const Case& c : cases) {
    char out[20];
    CIntlTimeFormat::FormatDuration(out, sizeof out, c.seconds, c.withSeconds);
    EXPECT_STREQ(out, c.expected) << c.seconds;
  }
}

TEST(ParseTime, TwentyFourHourTimes) {
  struct Case {
    const char* text;
    bool ok;
    // Two kinds of failure differ here. Text of the wrong form leaves the outputs alone, while a
    // well-formed time out of range is written and then refused: "13:00 pm" gives 13 + 12 = 25
    // hours. A caller must therefore go by the result, not by the outputs.
    int hours, minutes, seconds;  // -1: outputs not written
  } const cases[] = {
      {"2:30 pm", true, 14, 30, 0},
      {"10:30:45", true, 10, 30, 45},
      {"12:00 a", true, 0, 0, 0},
      {"12:15 PM", true, 12, 15, 0},
      {"  9:05  ", true, 9, 5, 0},
      {"23:59:59", true, 23, 59, 59},
      {"0:0", true, 0, 0, 0},
      {"24:00", false, 24, 0, 0},
      {"13:00 pm", false, 25, 0, 0},
      {"10:60", false, 10, 60, 0},
      {"10:30:60", false, 10, 30, 60},
      {"2:30 ap", false, -1, -1, -1},
      {"1030", false, -1, -1, -1},
      {":30", false, -1, -1, -1},
      {"123:30", false, -1, -1, -1},
      {"10:305", false, -1, -1, -1},
      {"10:3x", false, -1, -1, -1},
      {"10:30:45:1", false, -1, -1, -1},
      {"", false, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int h = -1, m = -1, s = -1;
    EXPECT_EQ(CIntlTimeFormat::ParseTimeText(c.text, &h, &m, &s), c.ok);
    EXPECT_EQ(h, c.hours);
    EXPECT_EQ(m, c.minutes);
    EXPECT_EQ(s, c.seconds);
  }
  // Blanks at the end are normally accepted, but these bring the text to 39 characters, which is
  // too long. The null outputs are allowed, as the next line shows, so they are not the reason for
  // the refusal.
  EXPECT_FALSE(CIntlTimeFormat::ParseTimeText(("1:00" + std::string(35, ' ')).c_str(), nullptr, nullptr, nullptr));
  EXPECT_TRUE(CIntlTimeFormat::ParseTimeText("1:00", nullptr, nullptr, nullptr));
}

}  // namespace
