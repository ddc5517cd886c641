// The engine's rules that need no job: sort texts, title splitting, the
// address choice by date and the printer for each kind.

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "core/record/AddrRec.h"
#include "core/services/Clock.h"
#include "core/services/IntlTimeFormat.h"
#include "printengine/PrintEngine.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/PrinterFactory.h"
#include "printengine/ReportPrinter.h"
#include "tests/support/TempHome.h"

namespace {

// Noon of a local calendar day.
time_t LocalNoon(int year, int month, int day) {
  struct tm t {};
  // A struct tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  // Noon keeps the calendar day steady even if daylight saving moves the time by an hour.
  t.tm_hour = 12;
  // A negative value makes mktime work out for itself whether daylight saving applies on that day.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// N is deduced from the array, so the copy stops one short of the field's real size. The last byte
// is not written, which means the record must be zeroed beforehand for a long text to stay
// terminated.
template <size_t N>
void Set(char (&field)[N], const char* text) {
  std::strncpy(field, text, N - 1);
}

// Codes 1 and 2 join the two names, drop the separator when one is missing and fall back to the
// organization when both are. Codes 4 to 6 follow addressToUse: 0 takes the first address, 1 the
// second. A code past 7 gives an empty text.
TEST(SortTextTest, CodesOneToSeven) {
  struct Case {
    int code;
    const char* last;
    const char* first;
    const char* org;
    int16_t use;
    RecDate event;
    const char* expected;
  };
  // An all-zero date counts as no date and sorts as an empty text, while a year of -1 only leaves
  // the year out: {5, 12, -1} becomes "05/12".
  const RecDate none{0, 0, 0};
  const Case cases[] = {
      {1, "Smith", "Anna", "Acme", 0, none, "Smith, Anna"},
      {1, "Smith", "", "Acme", 0, none, "Smith"},
      {1, "", "Anna", "Acme", 0, none, "Anna"},
      {1, "", "", "Acme", 0, none, "Acme"},
      {2, "Smith", "Anna", "Acme", 0, none, "Anna Smith"},
      {2, "", "", "Acme", 0, none, "Acme"},
      {3, "Smith", "Anna", "Acme", 0, none, "Acme"},
      {4, "", "", "", 0, none, "Springfield"},
      {4, "", "", "", 1, none, "Lakeside"},
      {5, "", "", "", 0, none, "IL"},
      {5, "", "", "", 1, none, "WI"},
      {6, "", "", "", 0, none, "62701"},
      {6, "", "", "", 1, none, "53140"},
      {7, "", "", "", 0, {5, 12, 2024}, "05/12/2024"},
      {7, "", "", "", 0, {5, 12, -1}, "05/12"},
      {7, "", "", "", 0, none, ""},
      {8, "Smith", "Anna", "Acme", 0, none, ""},
  };
  for (const Case& c : cases) {
    AddrRec rec{};
    Set(rec.lastName, c.last);
    Set(rec.firstName, c.first);
    Set(rec.organization, c.org);
    // Both addresses are filled in every case, so a wrong choice shows up as the other town's text
    // and not as a blank.
    Set(rec.city, "Springfield");
    Set(rec.state, "IL");
    Set(rec.zip, "62701");
    Set(rec.secCity, "Lakeside");
    Set(rec.secState, "WI");
    Set(rec.secZip, "53140");
    rec.addressToUse = c.use;
    rec.event1Date = c.event;
    EXPECT_EQ(CPrintEngine::GetSortText(c.code, rec), c.expected) << "code " << c.code << " " << c.expected;
  }
}

// Text without a slash goes to the centre. The first two slashes split it and later ones stay in
// the right part, so "a/b/c/d/e" ends with "c/d/e". An unknown code vanishes with its letter, but
// in "%%p" only the first percent sign is dropped and the second still starts the page code.
TEST(SplitTitleTextTest, PartsAndCodes) {
  // The date and time formats come from a profile of the test's own.
  const TempHome home;
  // The clock stands still so that the expected texts and the ones SplitTitleText makes come from
  // the same moment. With a running clock the minute could change between them.
  Clock::Fixed fixed(LocalNoon(2026, 3, 9));
  char today[64], time[64];
  theIntlTimeFormat.FormatToday(today, sizeof today);
  theIntlTimeFormat.FormatTimeOfDay(time, sizeof time, false);
  // The table must come after the two format calls, because its strings copy today and time as
  // they are when it is built.
  const struct {
    const char* text;
    std::string left, centre, right;
  } cases[] = {
      {"Address Book", "", "Address Book", ""},
      {"Page %p", "", "Page 3", ""},
      {"Left/Centre/Right", "Left", "Centre", "Right"},
      {"%d/%t/%p", today, time, "3"},
      {"%x%p", "", "3", ""},
      {"%%p of 9", "", "3 of 9", ""},
      {"100%", "", "100", ""},
      {"A//B", "A", "/B", ""},
      {"a/b/c/d/e", "a", "b", "c/d/e"},
      {"/only centre", "", "only centre", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    // Starting from "x" proves that the call also overwrites the parts it leaves empty.
    std::string left = "x", centre = "x", right = "x";
    CPrintEngine::SplitTitleText(c.text, 3, left, centre, right);
    EXPECT_EQ(left, c.left) << c.text;
    EXPECT_EQ(centre, c.centre) << c.text;
    EXPECT_EQ(right, c.right) << c.text;
  }
}

// Choice 0 is the first address, 1 the second, and 2 the second only within the period, whose
// first and last days both count. One year of -1 makes the whole period yearly: with an end in
// 2019, 15 July 2026 still falls inside 1 June to 30 September.
TEST(UsePrimaryAddressTodayTest, ByChoiceAndPeriod) {
  struct Case {
    int16_t use;
    // These dates list the day before the month, the reverse of the month and day of today in the
    // same row.
    RecDate from, to;
    int month, day;  // today, in 2026
    bool primary;
  };
  const Case cases[] = {
      {0, {1, 1, 2026}, {31, 12, 2026}, 1, 15, true},
      {1, {0, 0, 0}, {0, 0, 0}, 1, 15, false},
      {2, {1, 6, 2026}, {30, 9, 2026}, 1, 15, true},
      {2, {1, 6, 2026}, {30, 9, 2026}, 7, 15, false},
      {2, {1, 6, 2026}, {30, 9, 2026}, 6, 1, false},
      {2, {1, 6, 2026}, {30, 9, 2026}, 9, 30, false},
      {2, {1, 6, 2026}, {30, 9, 2026}, 10, 1, true},
      {2, {1, 6, -1}, {30, 9, -1}, 7, 15, false},
      {2, {1, 6, -1}, {30, 9, 2019}, 7, 15, false},
      // Two-digit years: below 50 in this century, 51 to 99 in the last.
      {2, {1, 1, 26}, {31, 12, 26}, 7, 15, false},
      {2, {1, 1, 99}, {31, 12, 99}, 7, 15, true},
      // A yearless winter period runs over New Year.
      {2, {1, 11, -1}, {31, 3, -1}, 1, 15, false},
      {2, {1, 11, -1}, {31, 3, -1}, 12, 24, false},
      {2, {1, 11, -1}, {31, 3, -1}, 11, 1, false},
      {2, {1, 11, -1}, {31, 3, -1}, 3, 31, false},
      {2, {1, 11, -1}, {31, 3, -1}, 7, 15, true},
      {2, {1, 11, -1}, {31, 3, -1}, 4, 1, true},
  };
  for (const Case& c : cases) {
    // The clock is fixed anew for each row and released at the end of the pass, since the function
    // takes today's date from it and not from an argument.
    Clock::Fixed fixed(LocalNoon(2026, c.month, c.day));
    AddrRec rec{};
    rec.addressToUse = c.use;
    rec.secStart = c.from;
    rec.secEnd = c.to;
    EXPECT_EQ(CPrintEngine::UsePrimaryAddressToday(rec), c.primary)
        << "today " << c.month << "/" << c.day << ", from " << int(c.from.month) << "/" << int(c.from.day) << "/"
        << c.from.year << " to " << int(c.to.month) << "/" << int(c.to.day) << "/" << c.to.year;
  }
}

TEST(PrinterFactoryTest, ReportPrinterForKindZeroAndNoneForLetters) {
  TempHome home;
  // The global job is reset and the copies are set only in the local one, so the count read back
  // from the printer has to come from the job passed in.
  thePrintJob = PrintJobSettings{};
  PrintJobSettings job{};
  job.copies = 3;
  auto report = CreatePrinter(job);
  // The cast gives null both for a missing printer and for one of another class, so this one check
  // covers both.
  EXPECT_NE(dynamic_cast<CReportPrinter*>(report.get()), nullptr);
  // The printer prints the job it was made for.
  EXPECT_EQ(report->Job().copies, 3);
  // Letters and numbers outside the known kinds yield a null printer and no exception, so callers
  // have to test the result before using it.
  for (int kind : {int(kPrintKindLetters), -1, 8, 99}) {
    job.printKind = kind;
    EXPECT_EQ(CreatePrinter(job), nullptr) << kind;
  }
}

}  // namespace
