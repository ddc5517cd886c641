#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "comms/reminders/BookEventSync.h"
#include "comms/reminders/ReminderDriver.h"
#include "comms/reminders/ShortFileName.h"
#include "core/record/AddrRec.h"
#include "core/services/Clock.h"
#include "tests/reminder/PrivateBus.h"
#include "tests/support/LocalMoment.h"

namespace {

// One of the server's events as the client reads it back.
struct Seen {
  std::string reminder;
  std::string occasion;
  std::string database;
  ReminderDate::LocalTime date;
};

class ReminderClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bus_.Started());
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
  }

  std::vector<Seen> Events() {
    std::vector<Seen> seen;
    const std::int32_t count = driver_.GetNumberofEvents();
    for (std::int32_t position = 0; position < count; ++position) {
      const std::int32_t key = driver_.GetKeyFromPosition(position);
      if (driver_.LoadDataBaseName(key).empty()) continue;  // a holiday
      Seen event{driver_.LoadReminder(key), driver_.LoadOccasion(key), driver_.LoadDataBaseName(key), {}};
      driver_.LoadDate(key, event.date);
      seen.push_back(event);
    }
    return seen;
  }

  static void Person(AddrRecBuffer& buffer, int id, const char* first, const char* last, const char* birthday) {
    buffer.rec.kind = 1;
    buffer.rec.id = id;
    std::snprintf(buffer.rec.firstName, sizeof buffer.rec.firstName, "%s", first);
    std::snprintf(buffer.rec.lastName, sizeof buffer.rec.lastName, "%s", last);
    std::snprintf(buffer.ext.birthday, sizeof buffer.ext.birthday, "%s", birthday);
  }

  void Push(const std::string& book, const AddrRec& record) {
    CBookEventSync sync(driver_, book);
    sync.Sync(record.id, CRecordEvents::Of(record, {true, true}));
  }

  Clock::Fixed now_{LocalMoment(2026, 3, 1, 10)};  // every date of the tests lies ahead
  PrivateBus bus_;
  CReminderDriver driver_;
};

TEST_F(ReminderClientTest, PushingTwiceLeavesOneEventAndFollowsRenameAndClearing) {
  const std::string book = bus_.Home().Path("Addresses.AB2");
  AddrRecBuffer ann;
  Person(ann, 42, "Ann", "Lee", "3/5/1970");
  Push(book, ann.rec);
  Push(book, ann.rec);
  std::vector<Seen> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].reminder, "Ann Lee\r42\r");
  EXPECT_EQ(events[0].occasion, "Birthday");
  EXPECT_EQ(events[0].database, book);
  EXPECT_EQ(events[0].date.year, 2026);
  EXPECT_EQ(events[0].date.month, 3);
  EXPECT_EQ(events[0].date.day, 5);

  std::snprintf(ann.rec.lastName, sizeof ann.rec.lastName, "Park");
  Push(book, ann.rec);
  events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].reminder, "Ann Park\r42\r");

  ann.ext.birthday[0] = '\0';
  Push(book, ann.rec);
  EXPECT_TRUE(Events().empty());
}

// Events that name one person of the book as a pushed one does, but that
// the user made (a card event, an event with a note, the birthday a day
// early) or that an earlier version pushed without the mark. The sync leaves
// the user's alone and takes over an earlier push that is exactly what it
// would push now, on the address's day; that one follows the address as a
// marked push does.
TEST_F(ReminderClientTest, TheUsersOwnEventsOfOnePersonAreNeverTouched) {
  const std::string book = bus_.Home().Path("Addresses.AB2");
  struct Case {
    const char* occasion;
    const char* note;
    int choice;
    int day;         // in March; the birthday is the 5th
    bool takenOver;  // the push updates it in place (an earlier push)
  };
  const Case cases[] = {
      {"Christmas", "", 1, 6, false},           // a card event for one person
      {"Birthday", "Bring cake", 1, 6, false},  // the user's own, with a note
      {"Anniversary", "", 3, 6, false},         // a reminder for nobody but the text
      {"Birthday", "", 1, 4, false},            // the user's own, a day early
      {"Birthday", "", 1, 5, true},             // an earlier version's push
  };
  for (const Case& c : cases) {
    AddrRecBuffer ann;
    Person(ann, 42, "Ann", "Lee", "3/5/1970");
    driver_.ClearEvent();
    driver_.SetReoccurs(1);
    driver_.SetReminder("Ann Lee\r42\r");
    driver_.SetChoice(static_cast<std::int16_t>(c.choice));
    driver_.StoreNumberofPeople(1);
    driver_.SetCardTracker(1);
    driver_.SetOccasion(c.occasion);
    driver_.SetNote(c.note);
    driver_.SetDatabaseName(book);
    ASSERT_TRUE(driver_.SetDate({2026, 3, c.day, 0, 0, 0}));
    const std::int32_t users = driver_.StoreEvent();
    ASSERT_GT(users, 0);

    Push(book, ann.rec);
    Push(book, ann.rec);
    ReminderDate::LocalTime date;
    ASSERT_TRUE(driver_.LoadDate(users, date)) << c.occasion;
    EXPECT_EQ(date.day, c.day) << c.occasion;
    EXPECT_EQ(driver_.LoadNote(users), c.note) << c.occasion;
    EXPECT_EQ(Events().size(), c.takenOver ? 1u : 2u) << c.occasion;

    std::snprintf(ann.rec.lastName, sizeof ann.rec.lastName, "Park");
    Push(book, ann.rec);
    ann.ext.birthday[0] = '\0';
    Push(book, ann.rec);
    EXPECT_EQ(driver_.LoadReminder(users), c.takenOver ? "" : "Ann Lee\r42\r") << c.occasion;
    EXPECT_EQ(Events().size(), c.takenOver ? 0u : 1u) << c.occasion;
    driver_.DeleteEvent(users);
  }
}

TEST_F(ReminderClientTest, BooksWhoseShortNamesCollideKeepTheirOwnEvents) {
  const std::string first = bus_.Home().Path("Addresses.AB2");
  const std::string second = bus_.Home().Path("AddressesOld.AB2");
  ASSERT_EQ(ShortFileName(first), ShortFileName(second));
  AddrRecBuffer ann;
  Person(ann, 42, "Ann", "Lee", "3/5/1970");
  Push(first, ann.rec);
  Push(second, ann.rec);
  ann.ext.birthday[0] = '\0';
  Push(first, ann.rec);
  const std::vector<Seen> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].database, second);
}

// A path longer than the 260 characters of the old reminder file still
// names its book's events.
TEST_F(ReminderClientTest, ALongBookPathKeepsOneEventPerDate) {
  const std::string book = bus_.Home().Path(std::string(300, 'b') + "/Addresses.AB2");
  AddrRecBuffer ann;
  Person(ann, 42, "Ann", "Lee", "3/5/1970");
  Push(book, ann.rec);
  Push(book, ann.rec);
  const std::vector<Seen> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].database, book);
}

TEST_F(ReminderClientTest, SpouseChildrenAndAnniversaryEachGetAnEvent) {
  const std::string book = bus_.Home().Path("Family.AB2");
  AddrRecBuffer ann;
  Person(ann, 7, "Ann", "Lee", "3/5");
  std::snprintf(ann.ext.spouseFirstName, sizeof ann.ext.spouseFirstName, "Bo");
  std::snprintf(ann.ext.spouseLastName, sizeof ann.ext.spouseLastName, "Lee");
  std::snprintf(ann.ext.spouseBirthday, sizeof ann.ext.spouseBirthday, "4/1/1969");
  std::snprintf(ann.ext.childName[2], sizeof ann.ext.childName[2], "Tim");
  std::snprintf(ann.ext.childBirthday[2], sizeof ann.ext.childBirthday[2], "2/29/2000");
  std::snprintf(ann.ext.anniversary, sizeof ann.ext.anniversary, "not a date");
  Push(book, ann.rec);
  Push(book, ann.rec);
  const std::vector<Seen> events = Events();
  ASSERT_EQ(events.size(), 3u);
  std::vector<std::string> reminders;
  for (const Seen& event : events) reminders.push_back(event.reminder);
  EXPECT_NE(std::find(reminders.begin(), reminders.end(), "Tim \r7\r"), reminders.end());
  EXPECT_NE(std::find(reminders.begin(), reminders.end(), "Bo Lee\r7\r"), reminders.end());
  for (const Seen& event : events) {
    if (event.reminder == "Tim \r7\r") {
      // Outside a leap year a birthday of 29 February is kept on the 28th.
      EXPECT_EQ(event.date.month, 2);
      EXPECT_EQ(event.date.day, ReminderDate::DaysInMonth(29, 2, event.date.year) ? 29 : 28) << event.date.year;
    }
  }
}

TEST_F(ReminderClientTest, EveryCallOfTheClientIsAMethodOfTheRunningServer) {
  for (const ReminderCalls::Call& call : ReminderCalls::kCalls) {
    const std::optional<GVariant*> reply = bus_.CallById(call.id, nullptr);
    std::string error;
    // A method without argument answers; one with an argument refuses the
    // missing one, but never as an unknown method.
    if (reply) {
      g_variant_unref(*reply);
      continue;
    }
    bus_.CallById(call.id, nullptr, &error);
    EXPECT_NE(error, "org.freedesktop.DBus.Error.UnknownMethod") << call.name;
  }
}

TEST(ReminderDriverTest, WithoutASessionBusThereIsNoServerAndNoWait) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string saved = address ? address : "";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedRuntime = runtime ? runtime : "";
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
  CReminderDriver driver;
  EXPECT_EQ(driver.Connect(), CReminderDriver::ConnectResult::kNoServer);
  EXPECT_EQ(driver.GetNumberofEvents(), 0);
  EXPECT_EQ(driver.RoundTrips(), 0);
  if (address) setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
  if (runtime) {
    setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

TEST(ReminderDriverTest, RefusesDatesTheServerCannotHold) {
  CReminderDriver driver;
  EXPECT_FALSE(CReminderDriver::IsSendableDate({2026, 2, 29}));
  EXPECT_FALSE(CReminderDriver::IsSendableDate({99, 1, 1}));
  EXPECT_FALSE(CReminderDriver::IsSendableDate({2026, 13, 1}));
  EXPECT_TRUE(CReminderDriver::IsSendableDate({2028, 2, 29}));
  EXPECT_FALSE(driver.SetDate({2026, 2, 29}));
}

TEST(ShortFileNameTest, ShortensAsTheEventsShowIt) {
  const struct {
    const char* path;
    const char* shortName;
  } cases[] = {
      {"/home/u/My Book.AB2", "MyBook~1.AB2"},
      {"/home/u/Addresses.AB2", "Addres~1.AB2"},
      {"/home/u/AddressesOld.AB2", "Addres~1.AB2"},
      {"Family.AB2", "Family.AB2"},
      {"C:\\books\\Family.AB2", "Family.AB2"},
      {"/home/u/noext", "noext"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortFileName(c.path), c.shortName) << c.path;
}

TEST(BookEventSyncTest, ReadsTheRecordIdOfAPushedEvent) {
  EXPECT_EQ(CBookEventSync::RecordIdOf("Ann Lee\r42\r"), 42);
  EXPECT_EQ(CBookEventSync::RecordIdOf("Ann Lee\r42\rBo\r43\r"), -1);
  EXPECT_EQ(CBookEventSync::RecordIdOf("All"), -1);
  EXPECT_EQ(CBookEventSync::RecordIdOf("Friends\r"), -1);
  EXPECT_TRUE(CBookEventSync::IsSameBook("/a/Addresses.AB2", "/a/Addresses.AB2"));
  EXPECT_FALSE(CBookEventSync::IsSameBook("/a/AddressesOld.AB2", "/a/Addresses.AB2"));
  EXPECT_TRUE(CBookEventSync::IsSameBook("addres~1.ab2", "/a/Addresses.AB2"));
}

}  // namespace
