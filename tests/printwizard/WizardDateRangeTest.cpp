// The call-log report's days without windows: what the Date Range page
// proposes from the call-log record, and which days it keeps, never a date
// that does not read.

#include <gtest/gtest.h>

#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "printwizard/WizardDateRange.h"
#include "resources/StringIds.h"
#include "tests/printwizard/MonthFirstDates.h"
#include "tests/support/LocalMoment.h"
#include "tests/support/TempHome.h"

namespace {

long Day(int month, int day, int year) { return CABUtility::DateToJulian(month, day, year); }

// Short dates written month, day and four-digit year; today 10 December 2026.
class WizardDateRange : public testing::Test {
 protected:
  TempHome home_;
  MonthFirstDates dates_;
  Clock::Fixed today_{LocalMoment(2026, 12, 10, 12)};
};

TEST_F(WizardDateRange, LoadingShowsTheRecordsDaysOrProposesSome) {
  const struct {
    const char* what;
    long first, last;
    DateRangeTexts shown;
  } cases[] = {
      {"no days: this month's first day to the next month's, in the next year for December", 0, 0,
       {kRangeOfDays, "12/10/2026", "12/1/2026", "1/1/2027"}},
      {"a range", Day(3, 5, 2026), Day(4, 30, 2026), {kRangeOfDays, "12/10/2026", "3/5/2026", "4/30/2026"}},
      {"a single day", Day(7, 4, 2025), 0, {kSingleDay, "7/4/2025", "12/10/2026", "12/10/2026"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLReportSettingsFields f;
    f.firstDate = static_cast<int32_t>(c.first);
    f.lastDate = static_cast<int32_t>(c.last);
    EXPECT_EQ(LoadDateRange(f), c.shown);
  }
}

TEST_F(WizardDateRange, NovemberProposesItsOwnMonth) {
  Clock::Fixed november(LocalMoment(2026, 11, 30, 12));
  const DateRangeTexts shown = LoadDateRange(CLReportSettingsFields{});
  EXPECT_EQ(shown.from, "11/1/2026");
  EXPECT_EQ(shown.to, "12/1/2026");
}

TEST_F(WizardDateRange, TheChosenDaysAreKeptAsDayNumbers) {
  CLReportSettingsFields f;
  ASSERT_TRUE(StoreDateRange(ReadDateRange({kRangeOfDays, "garbage", "12/1/2026", "1/1/2027"}), f));
  EXPECT_EQ(f.firstDate, Day(12, 1, 2026));
  EXPECT_EQ(f.lastDate, Day(1, 1, 2027));
  // A single day keeps 0 as its last day; the range's texts do not count.
  ASSERT_TRUE(StoreDateRange(ReadDateRange({kSingleDay, "7/4/2025", "", "x"}), f));
  EXPECT_EQ(f.firstDate, Day(7, 4, 2025));
  EXPECT_EQ(f.lastDate, 0);
}

// A date that is empty or does not read is never kept as day 0;
// the record keeps what it had and the page learns which date to ask for.
TEST_F(WizardDateRange, ADateThatDoesNotReadIsNeverKept) {
  const struct {
    const char* what;
    DateRangeTexts texts;
    DateRangeField unreadable;
  } cases[] = {
      {"empty first day", {kRangeOfDays, "12/10/2026", "", "1/1/2027"}, DateRangeField::From},
      {"letters as the last day", {kRangeOfDays, "12/10/2026", "12/1/2026", "soon"}, DateRangeField::To},
      {"no such day", {kRangeOfDays, "12/10/2026", "2/30/2026", "3/1/2026"}, DateRangeField::From},
      {"empty single day", {kSingleDay, "", "12/1/2026", "1/1/2027"}, DateRangeField::Single},
      {"a single day out of range", {kSingleDay, "13/40/2026", "", ""}, DateRangeField::Single},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLReportSettingsFields f;
    f.firstDate = 5;
    f.lastDate = 6;
    const DateRangeDays days = ReadDateRange(c.texts);
    EXPECT_EQ(days.unreadable, c.unreadable);
    EXPECT_EQ(days.messageId, kMsgDateMonthFirst);
    EXPECT_FALSE(StoreDateRange(days, f));
    EXPECT_EQ(f.firstDate, 5);
    EXPECT_EQ(f.lastDate, 6);
  }
}

}  // namespace
