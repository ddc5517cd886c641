/*
 * Reads, checks and writes dates and turns them into day numbers and back. ParseDate cuts a text
 * into digit runs, puts them in the user's order, completes the year and has IsValidDate check the
 * result; FormatDate goes the other way. A year of -1 stands for a date without a year, and 0/0/0
 * for an empty date. ParseDate and IsValidDate keep the id of the message for a failure in
 * dateMessageId_, so the order of their checks matters. The day-number functions are plain
 * arithmetic and don't check their parts.
 */
#include <wx/defs.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "core/services/IntlTimeFormat.h"
#include "core/services/ShortDatePicture.h"
#include "resources/StringIds.h"

namespace {

constexpr size_t kLongestDateText = 39;

int CurrentYear() {
  struct tm local {};
  return Clock::LocalNow(local) ? local.tm_year + 1900 : 2000;
}

// Years 2 to 199 count from 1900 (as the years-since-1900 of C's time
// functions do).
bool IsLeapYear(int year) {
  if (year < 200) year += 1900;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table; IsMonthDay tests that first. February
// keeps 29 days when year is -1; 1900 gives 28 and 2000 gives 29.
int DaysInMonth(int month, int year) {
  static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year != -1 && !IsLeapYear(year)) return 28;
  return kDays[month - 1];
}

bool IsMonthDay(int month, int day, int year) { return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year); }

bool IsYearInRange(int year) { return year == -1 || (year >= 2 && year <= 199) || (year >= 1900 && year <= 2999); }

bool IsDateText(const char* text) {
  for (const char* p = text; *p; ++p)
    if (!std::isdigit(static_cast<unsigned char>(*p)) && !std::strchr(" :;,./-", *p)) return false;
  return true;
}

// Up to three runs of digits; a run too long for a date part saturates so
// that it fails the range checks instead of overflowing.
std::vector<int> DigitRuns(const char* text) {
  std::vector<int> runs;
  for (const char* p = text; *p && runs.size() < 3;) {
    if (!std::isdigit(static_cast<unsigned char>(*p))) {
      ++p;
      continue;
    }
    int value = 0;
    // Capped at each digit, so twenty nines stay at 99999, which the day, month and year checks
    // all refuse.
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) value = std::min(value * 10 + (*p - '0'), 99999);
    runs.push_back(value);
  }
  return runs;
}

struct DateParts {
  int day = 0;
  int month = 0;
  int year = -1;
};

// A missing day or month becomes 0, which IsMonthDay refuses, and a missing year -1. In year-first
// order two runs are read as month and day, so 12/25 is December 25 without a year.
DateParts PartsInOrder(const std::vector<int>& runs, int order) {
  auto run = [&](size_t i, int missing) { return i < runs.size() ? runs[i] : missing; };
  DateParts d;
  if (order == kMsgDateDayFirst) {
    d.day = run(0, 0);
    d.month = run(1, 0);
    d.year = run(2, -1);
  } else if (order == kMsgDateYearFirst && runs.size() == 3) {
    d.year = runs[0];
    d.month = runs[1];
    d.day = runs[2];
  } else {
    d.month = run(0, 0);
    d.day = run(1, 0);
    d.year = order == kMsgDateMonthFirst ? run(2, -1) : -1;
  }
  return d;
}

}  // namespace

bool CABUtility::ParseDate(const char* text, uint8_t& day, uint8_t& month, int16_t& year, bool showMessage) {
  const size_t length = std::strlen(text);
  if (length == 0) {
    day = month = 0;
    year = 0;
    return true;
  }
  if (length > kLongestDateText) return false;
  if (!IsDateText(text)) {
    dateMessageId_ = kMsgDateMonthFirst;
    if (showMessage) MessageBoxId(dateMessageId_, wxOK, -1);
    return false;
  }

  const int order = ShortDatePicture::Order(theIntlTimeFormat.Settings().shortDate);
  DateParts d = PartsInOrder(DigitRuns(text), order);
  const int thisYear = CurrentYear();
  // Years 0 to 99 get the clock's century, so 99 becomes 2099 from the year 2000 on; 100 to 199
  // stay as typed.
  if (d.year == -1)
    d.year = thisYear;
  else if (d.year <= 99)
    d.year += thisYear >= 2000 ? 2000 : 1900;

  // Set before the check, because IsValidDate replaces it when only the year is out of range. The
  // order value doubles as the message id.
  dateMessageId_ = order;
  if (IsValidDate(d.month, d.day, d.year)) {
    day = static_cast<uint8_t>(d.day);
    month = static_cast<uint8_t>(d.month);
    year = static_cast<int16_t>(d.year);
    return true;
  }
  if (showMessage) MessageBoxId(dateMessageId_, wxOK, -1);
  day = month = 0;
  year = 0;
  return false;
}

bool CABUtility::FormatDate(std::string& output, int day, int month, int year) const {
  if (day == 0 && month == 0 && year == 0) {
    output.clear();
    return true;
  }
  // IsValidDate is not used here because it would change dateMessageId_. On failure the output
  // keeps its old text.
  if (!IsMonthDay(month, day, year) || !IsYearInRange(year)) return false;

  output = ShortDatePicture::Format(theIntlTimeFormat.Settings(), day, month, year);
  return true;
}

// February 29 is a date only in leap years and in dates without a year.
bool CABUtility::IsValidDate(int month, int day, int year) {
  if (!IsMonthDay(month, day, year)) return false;
  if (IsYearInRange(year)) return true;
  dateMessageId_ = kMsgDateYearRange;
  return false;
}

// January and February count as months 13 and 14 of the year before, which puts the leap day at
// the end. Year -1 is followed directly by year 1. For 1/1/2000, m is 13 and y is 1999: 730134 +
// 428 + 1 + 1720994 - 13 = 2451544.
long CABUtility::DateToJulian(int month, int day, int year) {
  const long m = month > 2 ? month : month + 12;
  long y = month < 3 ? year - 1 : year;
  if (year < 0) ++y;
  long n = static_cast<long>(std::trunc(365.25 * y)) + static_cast<long>(std::trunc(30.6001 * (m + 1))) + day + 1720994L;
  // The Gregorian leap rule applies from October 15, 1582, day number 2299160, the same limit as
  // in JulianToDate.
  if (day + 100L * m + 10000L * y >= 15821015L) n += 2 - y / 100 + y / 400;
  return n;
}

// Undoes DateToJulian: 2451544 gives b = 2453082, c = 6715 and e = 14, and so 1/1/2000.
void CABUtility::JulianToDate(long dayNumber, int& month, int& day, int& year) {
  const long z = dayNumber + 1;
  long a = z;
  if (dayNumber >= 2299160L) {
    const long alpha = static_cast<long>(std::trunc((z - 1867216.25) / 36524.25));
    a = z + 1 + alpha - alpha / 4;
  }
  // The offset is 366 smaller up to December 31 of year -1, which skips year 0.
  const long b = a > 1721423L ? a + 1524 : a + 1158;
  const long c = static_cast<long>(std::trunc((b - 122.1) / 365.25));
  const long d = static_cast<long>(std::trunc(365.25 * c));
  const long e = static_cast<long>(std::trunc((b - d) / 30.6001));
  day = static_cast<int>(b - d - static_cast<long>(std::trunc(30.6001 * e)));
  month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  year = static_cast<int>(month > 2 ? c - 4716 : c - 4715);
}

long CABUtility::DateToSortInt(int month, int day, int year) { return year * 10000L + month * 100L + day; }

bool CABUtility::DateTextToDayText(const char* text, std::string& output, bool showMessage) {
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  if (!ParseDate(text, day, month, year, showMessage)) return false;
  DayNumberText(month, day, year, output);
  return true;
}

void CABUtility::DayNumberText(int month, int day, int year, std::string& output) {
  output = std::to_string(DateToJulian(month, day, year));
}

void CABUtility::StampToday(AddrRec* rec) {
  std::string today;
  TodayText(today);
  if (char* bytes = GetFieldBytes(rec, kFieldLastModified))
    StoreFieldText(bytes, GetFieldPlace(kFieldLastModified).width, today.c_str());
}

void CABUtility::TodayText(std::string& output) {
  struct tm local {};
  Clock::LocalNow(local);
  // Month, day and year without leading zeros, whatever the user's date order: 3/5/2024.
  output = std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" + std::to_string(local.tm_year + 1900);
}
