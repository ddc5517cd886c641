#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "comms/reminders/BookEventSync.h"
#include "comms/reminders/ReminderDriver.h"
#include "reminder/CompoundFile.h"
#include "reminder/EventStore.h"
#include "reminder/MonthStream.h"
#include "reminder/ReminderMethods.h"
#include "reminder/ReminderSettings.h"
#include "tests/reminder/PrivateBus.h"

namespace {

// Many events handed to the reminder program in one call, against the built
// program on a private bus: what lands in its file, and when.
class EventBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bus_.Started());
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
  }

  static CReminderDriver::EventFields Birthday(int person, int day) {
    CReminderDriver::EventFields fields;
    fields.occasion = "Birthday";
    fields.reminder = "Person " + std::to_string(person) + "\r" + std::to_string(person) + "\r";
    fields.databaseName = "/books/Batch.AB2";
    fields.date = {2027, 5, day, 0, 1, 0};
    fields.choice = fields.reoccurs = fields.cardTracker = fields.numberOfPeople = 1;
    return fields;
  }
  static std::vector<CReminderDriver::EventFields> Birthdays(int count) {
    std::vector<CReminderDriver::EventFields> events;
    for (int person = 1; person <= count; ++person) events.push_back(Birthday(person, 1 + person % 28));
    return events;
  }

  // The recipient texts of the book's events in the reminder file on disk;
  // false when the file does not read whole.
  static bool EventsOnDisk(std::vector<std::string>& reminders) {
    reminders.clear();
    CCompoundFile::Streams streams;
    if (CCompoundFile::ReadFile(CEventStore::DefaultPath(), streams) != CCompoundFile::LoadResult::Loaded) return false;
    for (const auto& [name, bytes] : streams) {
      std::vector<CKelvorEventReminder> events;
      if (name == CReminderSettings::kStreamName) continue;
      if (!MonthStream::Decode(bytes, events)) return false;
      for (const CKelvorEventReminder& event : events)
        if (event.databaseName == "/books/Batch.AB2") reminders.push_back(event.reminder);
    }
    return true;
  }

  PrivateBus bus_;
  CReminderDriver driver_;
};

TEST_F(EventBatchTest, OneCallStoresReplacesAndDeletesAndIsWrittenAtOnce) {
  std::vector<std::int32_t> keys;
  ASSERT_TRUE(driver_.ChangeEvents({}, Birthdays(3), keys));
  ASSERT_EQ(keys.size(), 3u);
  for (const std::int32_t key : keys) EXPECT_GT(key, 0);
  // The user's note on the second stays when the call moves it.
  ASSERT_TRUE(driver_.LoadEvent(keys[1]));
  ASSERT_TRUE(driver_.SetNote("flowers"));
  ASSERT_EQ(driver_.StoreEvent(), keys[1]);

  CReminderDriver::EventFields moved = Birthday(2, 20);
  moved.key = keys[1];
  moved.reminder = "Renamed 2\r2\r";
  std::vector<std::int32_t> again;
  ASSERT_TRUE(driver_.ChangeEvents({keys[0]}, {moved, Birthday(4, 4)}, again));
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0], keys[1]);
  EXPECT_GT(again[1], keys[2]);

  std::vector<CReminderDriver::BookEvent> events;
  ASSERT_TRUE(driver_.GetBookEvents("/books/Batch.AB2", -1, events));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(driver_.LoadReminder(keys[1]), "Renamed 2\r2\r");
  EXPECT_EQ(driver_.LoadNote(keys[1]), "flowers");
  ReminderDate::LocalTime date;
  ASSERT_TRUE(driver_.LoadDate(keys[1], date));
  EXPECT_EQ(date.day, 20);
  EXPECT_FALSE(driver_.LoadEvent(keys[0]));

  // Without a batch open, the call's changes are in the file when it
  // answers.
  std::vector<std::string> onDisk;
  ASSERT_TRUE(EventsOnDisk(onDisk));
  EXPECT_EQ(onDisk.size(), 3u);
  EXPECT_EQ(std::count(onDisk.begin(), onDisk.end(), "Renamed 2\r2\r"), 1);
}

TEST_F(EventBatchTest, AnEventWhoseDateCannotBeSentIsNotStoredAndTheOthersAre) {
  std::vector<CReminderDriver::EventFields> events = Birthdays(2);
  events[0].date = {2027, 2, 29, 0, 1, 0};
  std::vector<std::int32_t> keys;
  EXPECT_FALSE(driver_.ChangeEvents({}, events, keys));
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], -1);
  EXPECT_GT(keys[1], 0);
}

TEST_F(EventBatchTest, ABatchKilledMidWayLeavesTheFileWholeAsBeforeIt) {
  std::vector<std::int32_t> keys;
  ASSERT_TRUE(driver_.ChangeEvents({}, Birthdays(2), keys));
  ASSERT_TRUE(driver_.BeginEventBatch());
  std::vector<CReminderDriver::EventFields> more = Birthdays(400);
  more.erase(more.begin(), more.begin() + 2);
  ASSERT_TRUE(driver_.ChangeEvents({keys[0]}, more, keys));
  // Nothing of the open batch is in the file yet.
  std::vector<std::string> onDisk;
  ASSERT_TRUE(EventsOnDisk(onDisk));
  EXPECT_EQ(onDisk.size(), 2u);

  const pid_t server = bus_.OwnerProcess(ReminderMethods::kBusName);
  ASSERT_GT(server, 0);
  ASSERT_EQ(::kill(server, SIGKILL), 0);
  ASSERT_TRUE(bus_.WaitUntilGone(ReminderMethods::kBusName));

  ASSERT_TRUE(EventsOnDisk(onDisk)) << "the reminder file does not read whole after the kill";
  EXPECT_EQ(onDisk.size(), 2u);
  // The next reminder program reads it and takes events again.
  ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
  std::vector<CReminderDriver::BookEvent> events;
  ASSERT_TRUE(driver_.GetBookEvents("/books/Batch.AB2", -1, events));
  EXPECT_EQ(events.size(), 2u);
  EXPECT_GT(driver_.StoreEventFields(Birthday(500, 5)), 0);
}

// A client that ends its batch without waiting for the write leaves at once;
// its Close may end the reminder program while the next client is already
// registering. The next client gets a reminder program that holds the file.
TEST_F(EventBatchTest, TheNextClientReachesAReminderProgramThatTakesEvents) {
  driver_.Disconnect();
  constexpr int kRounds = 10;
  int connected = 0;
  int stored = 0;
  for (int round = 0; round < kRounds; ++round) {
    {
      CReminderDriver leaving;
      ASSERT_EQ(leaving.Connect(), CReminderDriver::ConnectResult::kConnected);
      ASSERT_TRUE(leaving.BeginEventBatch());
      std::vector<std::int32_t> keys;
      ASSERT_TRUE(leaving.ChangeEvents({}, {Birthday(round + 1, 1 + round)}, keys));
      leaving.EndEventBatchLater([] {});
    }
    CReminderDriver next;
    if (next.Connect() != CReminderDriver::ConnectResult::kConnected) continue;
    ++connected;
    if (next.StoreEventFields(Birthday(100 + round, 1 + round)) > 0) ++stored;
  }
  EXPECT_EQ(connected, kRounds);
  EXPECT_EQ(stored, kRounds);
}

// The record sync's bus calls: a push of many hands its events over in
// calls of many addresses, and one address's sync costs the same two calls
// however many events the reminder program holds.
TEST_F(EventBatchTest, APushOfManyTakesFewCallsAndOneAddressTwo) {
  constexpr int kPeople = 2 * static_cast<int>(CBookEventSync::kEventsPerCall) + 1;
  const auto birthday = [](int person, const char* name) {
    return std::vector<RecordEvent>{{"Birthday", std::string(name) + " " + std::to_string(person) + "\r" +
                                                     std::to_string(person) + "\r",
                                     {2027, 1 + person % 12, 1 + person % 28, 0, 0, 0}}};
  };
  const int before = driver_.RoundTrips();
  {
    CBookEventSync sync(driver_, "/books/Batch.AB2");
    ASSERT_TRUE(sync.ReadBook());
    for (int person = 1; person <= kPeople; ++person) ASSERT_TRUE(sync.Sync(person, birthday(person, "Person")));
    // Synced again while its first change is still held: one event, renamed.
    ASSERT_TRUE(sync.Sync(kPeople, birthday(kPeople, "Renamed")));
    ASSERT_TRUE(sync.Flush());
  }
  EXPECT_LE(driver_.RoundTrips() - before, 6);
  std::vector<CReminderDriver::BookEvent> events;
  ASSERT_TRUE(driver_.GetBookEvents("/books/Batch.AB2", -1, events));
  EXPECT_EQ(events.size(), static_cast<std::size_t>(kPeople));
  ASSERT_TRUE(driver_.GetBookEvents("/books/Batch.AB2", kPeople, events));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].reminder, birthday(kPeople, "Renamed")[0].reminder);

  const int edit = driver_.RoundTrips();
  EXPECT_TRUE(CBookEventSync(driver_, "/books/Batch.AB2").Sync(7, birthday(7, "Edited"), birthday(7, "Person")));
  EXPECT_EQ(driver_.RoundTrips() - edit, 2);
  ASSERT_TRUE(driver_.GetBookEvents("/books/Batch.AB2", 7, events));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].reminder, birthday(7, "Edited")[0].reminder);
}

}  // namespace
