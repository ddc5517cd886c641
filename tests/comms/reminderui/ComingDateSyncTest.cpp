// The day a pushed birthday is dated on, against the real reminder program
// on a private bus that runs on the same day as the editor: whichever day
// of the year the birthday falls on, the address gets exactly one event,
// dated on its coming day (next year's once this year's has begun), which
// the reminder program loads and so lists; and after the reminder program
// started again, a second push of the address finds that event and adds
// none.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "comms/reminderui/ReminderPushService.h"
#include "comms/reminders/BookEventSync.h"
#include "comms/reminders/ReminderDriver.h"
#include "core/services/Clock.h"
#include "core/services/ReminderPush.h"
#include "reminder/ReminderMethods.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"
#include "tests/reminder/PrivateBus.h"
#include "tests/support/LocalMoment.h"

namespace coming_date {
namespace {

// Long enough for the reminder program to write its file and end on a busy
// machine.
constexpr int kEndSeconds = 120;

struct DateCase {
  const char* name;
  int year, month, day;  // today, at 10:00
  const char* birthday;  // as the user types it
  int wantYear, wantMonth, wantDay;
};
void PrintTo(const DateCase& c, std::ostream* out) { *out << c.name; }

const DateCase kCases[] = {
    {"EarlierThisMonth", 2026, 12, 17, "12/1/1980", 2027, 12, 1},
    {"YesterdayAYearOn", 2026, 12, 17, "12/16/1980", 2027, 12, 16},
    {"Today", 2026, 12, 17, "12/17/1980", 2027, 12, 17},
    {"LaterThisMonth", 2026, 12, 17, "12/30/1980", 2026, 12, 30},
    {"NextMonth", 2026, 12, 17, "1/5/1981", 2027, 1, 5},
    {"LastMonth", 2026, 12, 17, "11/20/1980", 2027, 11, 20},
    {"ElevenMonthsAhead", 2026, 12, 17, "11/30/1980", 2027, 11, 30},
    {"EarlierThisMonthInJune", 2026, 6, 10, "6/2/1980", 2027, 6, 2},
    {"LeapDayInAYearWithout", 2026, 12, 17, "2/29/1980", 2027, 2, 28},
    {"LeapDayInALeapYear", 2027, 12, 17, "2/29/1980", 2028, 2, 29},
    {"LeapDayOnItsStandInBegun", 2027, 2, 28, "2/29/1980", 2028, 2, 29},
};

class ComingDateSyncTest : public OpenBookTest, public testing::WithParamInterface<DateCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bus_.Started());
    char moment[32];
    std::snprintf(moment, sizeof moment, "%04d-%02d-%02d 10:00", GetParam().year, GetParam().month, GetParam().day);
    ASSERT_TRUE(bus_.FixServersClock(moment));
    OpenBookTest::SetUp();
    ASSERT_TRUE(Open());
    options_.remindBirthdays = true;
    ReminderPush::Install(&push_);
    ASSERT_TRUE(CReminderPushService::BookOf(*view_, book_));
    ASSERT_TRUE(Db()->LoadRecordInto(List()->GetItemData(0), &person_.rec));
  }
  void TearDown() override {
    driver_.Disconnect();
    ReminderPush::Install(nullptr);
    OpenBookTest::TearDown();
  }

  // Waits for the reminder program to end once its clients have gone, so
  // that the next call starts it again from its file.
  void Restart() {
    driver_.Disconnect();
    ASSERT_TRUE(bus_.WaitUntilGone(ReminderMethods::kBusName, kEndSeconds))
        << "waited " << kEndSeconds << " s for the reminder program to end after its last client";
  }

  // The address pushed again by Updating Event Reminder.
  void PushAgain() {
    CReminderDriver driver;
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver.Connect(), CReminderDriver::ConnectResult::kConnected);
    push_.PushRecords(book_, driver, {person_.rec.id}, [] { return false; });
    driver.Disconnect();
  }

  // The dates of the address's pushed events among the loaded ones, which
  // the Event Reminder lists.
  std::vector<ReminderDate::LocalTime> ListedDates() {
    std::vector<ReminderDate::LocalTime> dates;
    if (!driver_.IsConnected()) {
      EXPECT_TRUE(bus_.StartReminder());
      EXPECT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
    }
    for (std::int32_t position = 0; position < driver_.GetNumberofEvents(); ++position) {
      const std::int32_t key = driver_.GetKeyFromPosition(position);
      if (driver_.LoadDataBaseName(key) != book_.path) continue;
      if (CBookEventSync::RecordIdOf(driver_.LoadReminder(key)) != person_.rec.id) continue;
      ReminderDate::LocalTime date;
      EXPECT_TRUE(driver_.LoadDate(key, date));
      dates.push_back(date);
    }
    return dates;
  }
  void ExpectOneListedOnTheComingDay(const char* when) {
    const std::vector<ReminderDate::LocalTime> dates = ListedDates();
    ASSERT_EQ(dates.size(), 1u) << when;
    EXPECT_EQ(dates[0].year, GetParam().wantYear) << when;
    EXPECT_EQ(dates[0].month, GetParam().wantMonth) << when;
    EXPECT_EQ(dates[0].day, GetParam().wantDay) << when;
  }

  Clock::Fixed now_{LocalMoment(GetParam().year, GetParam().month, GetParam().day, 10)};
  PrivateBus bus_;
  CReminderPushService push_{options_};
  ReminderBook book_;
  CReminderDriver driver_;
  AddrRecBuffer person_;
};

TEST_P(ComingDateSyncTest, OneListedEventOnTheComingDayAlsoAfterARestart) {
  std::snprintf(person_.ext.birthday, sizeof person_.ext.birthday, "%s", GetParam().birthday);
  ASSERT_TRUE(view_->SaveEditedRecord(person_.rec, nullptr));
  ExpectOneListedOnTheComingDay("after the edit");
  ASSERT_NO_FATAL_FAILURE(Restart());
  ExpectOneListedOnTheComingDay("after the reminder program started again");
  ASSERT_NO_FATAL_FAILURE(Restart());
  ASSERT_NO_FATAL_FAILURE(PushAgain());
  ASSERT_NO_FATAL_FAILURE(Restart());
  ExpectOneListedOnTheComingDay("after a second push and a restart");
}

INSTANTIATE_TEST_SUITE_P(Days, ComingDateSyncTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace coming_date
