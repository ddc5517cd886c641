/*
 * Tests the event store mainly through the file it writes: a test stores or removes events, then
 * reads the reminder file back and decodes its month streams, besides asking the store itself. The
 * clock, the paths and the opening of stores come from the fixture, whose clock starts on 5 March
 * 2025 at 10:00. A first start seeds 21 holidays with keys 1 to 21, so the first event a test adds
 * gets key 22. Month streams are named by month and year without padding, "82025" for August 2025.
 * A store owns its file while it is open, so tests close one before they open another or rewrite
 * the file.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>

#include "platform/ProgramFolders.h"
#include "reminder/CompoundFile.h"
#include "reminder/MonthStream.h"
#include "tests/reminder/StoreFixture.h"

namespace {

using Streams = CCompoundFile::Streams;

class EventStoreTest : public StoreFixture {
 protected:
  // A failed load is only recorded, because gtest's ASSERT macros need a function that returns
  // void. The test then goes on with whatever was read.
  Streams FileStreams() const {
    Streams streams;
    EXPECT_EQ(CCompoundFile::ReadFile(FilePath(), streams), CCompoundFile::LoadResult::Loaded);
    return streams;
  }
  // A month without a stream gives an empty list, the same as a stream without events. Tests that
  // need to tell them apart count the name in FileStreams.
  std::vector<CKelvorEventReminder> StreamEvents(const std::string& name) const {
    std::vector<CKelvorEventReminder> events;
    const Streams streams = FileStreams();
    if (streams.count(name)) {
      EXPECT_TRUE(MonthStream::Decode(streams.at(name), events));
    }
    return events;
  }
  CReminderSettings FileSettings() const {
    CReminderSettings settings;
    // Without a settings stream, at() throws and the test fails there.
    EXPECT_TRUE(settings.Decode(FileStreams().at(CReminderSettings::kStreamName)));
    return settings;
  }
  // Changes the reminder file as another program (or damage) would.
  void Rewrite(const std::function<void(CCompoundFile&)>& change) const {
    // Callers close their store first, since the file is locked until this function returns. A
    // failed ASSERT in here ends only Rewrite, not the test that called it.
    auto file = CCompoundFile::Lock(FilePath());
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->Load(), CCompoundFile::LoadResult::Loaded);
    change(*file);
    ASSERT_TRUE(file->Commit());
  }
};

TEST_F(EventStoreTest, FirstStartSeedsAYearOfHolidays) {
  auto store = OpenStore();
  // March 2025 to February 2026 hold 21 holidays; Easter 2025 is in April.
  std::set<std::uint32_t> keys;
  int holidays = 0;
  for (int i = 0; i < 12; ++i) {
    // Steps from March 2025 across the turn of the year: i = 9 gives 12, and i = 10 gives (3 + 10
    // - 1) % 12 + 1 = 1, which the next line places in 2026.
    const int month = (3 + i - 1) % 12 + 1;
    const int year = month >= 3 ? 2025 : 2026;
    for (const auto& e : StreamEvents(MonthStream::Name(month, year))) {
      keys.insert(e.key);
      ++holidays;
    }
  }
  EXPECT_EQ(holidays, 21);
  // The set is sorted, so its ends are the lowest and highest keys.
  EXPECT_EQ(*keys.begin(), 1u);
  EXPECT_EQ(*keys.rbegin(), 21u);
  const CReminderSettings settings = FileSettings();
  EXPECT_EQ(settings.nextKey, 22);
  EXPECT_EQ(settings.lastRunMonth, 3);
  EXPECT_EQ(settings.lastRunYear, 2025);
  // The seeded holidays are in the window: the loaded events are in date order.
  ASSERT_EQ(store->Events().size(), 21u);
  EXPECT_EQ(store->Events().front().occasion, "St. Patrick's Day");
  EXPECT_EQ(store->Events().back().occasion, "President's Day");  // 16 February 2026
}

TEST_F(EventStoreTest, KeysDatesAndOrderOfStoredEvents) {
  auto store = OpenStore();
  CKelvorEventReminder first = Event(0, 8, 9, "First");
  CKelvorEventReminder second = Event(2025, 8, 9, "Second");
  const std::int32_t key = store->StoreEvent(&first, false);
  EXPECT_EQ(key, 22);
  EXPECT_EQ(store->StoreEvent(&second, false), 23);
  // No seeded holiday falls in August, so the stream holds just the two events stored here and its
  // size can be checked exactly.
  const auto august = StreamEvents("82025");
  ASSERT_EQ(august.size(), 2u);
  EXPECT_EQ(august[0].occasion, "First");  // year 0 became this year; same day keeps order
  EXPECT_EQ(august[1].occasion, "Second");

  // Editing moves the event to its new month and keeps its key.
  first.key = static_cast<std::uint32_t>(key);
  first.month = 9;
  first.day = 5;
  first.year = 2025;
  EXPECT_EQ(store->StoreEvent(&first, false), key);
  EXPECT_EQ(StreamEvents("82025").size(), 1u);
  const auto september = StreamEvents("92025");
  // September also holds seeded holidays, so the moved event is counted by its key and not by the
  // size of the stream.
  EXPECT_EQ(std::count_if(september.begin(), september.end(), [](const auto& e) { return e.key == 22; }), 1);
  EXPECT_EQ(FileSettings().nextKey, 24);
  EXPECT_EQ(WithOccasion(*store, "First").size(), 1u);
}

TEST_F(EventStoreTest, ImpossibleDatesAndTimesAreRefused) {
  auto store = OpenStore();
  CKelvorEventReminder bad[] = {Event(2025, 13, 1), Event(2025, 4, 31), Event(2025, 0, 1), Event(2025, 8, 0),
                                Event(-1, 8, 1), Event(2025, 8, 1)};
  // The last event has a valid date, so the hour alone must cause its refusal.
  bad[5].hour = 24;
  for (CKelvorEventReminder& event : bad) EXPECT_EQ(store->StoreEvent(&event, false), -1);
  EXPECT_EQ(store->StoreEvent(nullptr, false), -1);
  // A refused event leaves the loaded events as they were and uses up no key.
  EXPECT_EQ(store->Events().size(), 21u);
  EXPECT_EQ(FileSettings().nextKey, 22);
  // A yearly 29 February stays storable in any year.
  CKelvorEventReminder leapling = Event(2025, 2, 29);
  EXPECT_GT(store->StoreEvent(&leapling, false), 0);
}

TEST_F(EventStoreTest, DaysUntilCountsFromNow) {
  struct Case {
    int hour;
    int minute;
    ReminderDate::LocalTime event;
    int expected;
  };
  // The clock stays on 5 March and only its time changes. An event already past gives 0, not a
  // negative count. For an event on the 6th, the count is still 1 at 22:00 but 0 at 23:30.
  const Case cases[] = {
      {10, 0, {2025, 3, 5}, 0},   {10, 0, {2025, 3, 1}, 0},  {22, 0, {2025, 3, 6}, 1},
      {23, 30, {2025, 3, 6}, 0},  {10, 0, {2025, 3, 12}, 7}, {0, 0, {2025, 3, 6}, 1},
  };
  auto store = OpenStore();
  for (const Case& c : cases) {
    now.hour = c.hour;
    now.minute = c.minute;
    CKelvorEventReminder event = Event(c.event.year, c.event.month, c.event.day);
    const std::int32_t key = store->StoreEvent(&event, false);
    CKelvorEventReminder stored;
    ASSERT_EQ(store->FindEventByKey(stored, key), 1);
    EXPECT_EQ(stored.daysUntil, c.expected) << c.hour << ":" << c.minute << " day " << c.event.day;
  }
}

TEST_F(EventStoreTest, TheWindowOfMonths) {
  struct Case {
    ReminderDate::LocalTime now;
    std::vector<std::pair<int, int>> inside;   // month, year
    std::vector<std::pair<int, int>> outside;
  };
  // Each case names the first and last month inside the window and the two months just beyond
  // them. In March 2025 it runs from September 2024 to February 2026, six months back and eleven
  // ahead; in June it has moved on by three months.
  const Case cases[] = {
      {{2025, 3, 5}, {{9, 2024}, {2, 2026}}, {{8, 2024}, {3, 2026}}},
      {{2025, 6, 5}, {{12, 2024}, {5, 2026}}, {{11, 2024}, {6, 2026}}},
  };
  // The probes of both cases are stored before anything is checked, so each window has to leave
  // out months that really hold events. Every probe is named after its own month, and no month
  // occurs twice.
  auto store = OpenStore();
  for (const Case& c : cases)
    for (const auto* months : {&c.inside, &c.outside})
      for (const auto& [month, year] : *months) {
        CKelvorEventReminder event = Event(year, month, 2, "Probe " + MonthStream::Name(month, year));
        store->StoreEvent(&event, true);
      }
  for (const Case& c : cases) {
    // Moving the clock and loading again shifts the window on the same open store, without
    // reopening it.
    now = c.now;
    int count = 0;
    store->LoadMonths(count);
    EXPECT_EQ(count, static_cast<int>(store->Events().size()));
    for (const auto& [month, year] : c.inside)
      EXPECT_EQ(WithOccasion(*store, "Probe " + MonthStream::Name(month, year)).size(), 1u) << month << "/" << year;
    for (const auto& [month, year] : c.outside)
      EXPECT_TRUE(WithOccasion(*store, "Probe " + MonthStream::Name(month, year)).empty()) << month << "/" << year;
  }
}

// A yearly event is loaded at its next occurrence, up to the current month a
// year on, whatever the months displayed; a one-time event only within the
// window.
TEST_F(EventStoreTest, YearlyEventsAreLoadedUpToTheMonthAYearOn) {
  struct Case {
    int displayMonths;
    int month, year;  // of the event, in March 2025
    bool yearly;
    bool loaded;
  };
  // In March 2025, twelve displayed months end with February 2026, so March 2026 is loaded only
  // for a yearly event and April 2026 not even then. Six months end with August 2025, yet a yearly
  // event in December still appears. Twenty-four months reach February 2027 for a one-time event,
  // while a yearly one in March 2027 is too far off.
  const Case cases[] = {
      {12, 3, 2026, true, true},   {12, 3, 2026, false, false}, {12, 4, 2026, true, false},
      {6, 12, 2025, true, true},   {6, 12, 2025, false, false}, {6, 8, 2025, false, true},
      {24, 2, 2027, false, true},  {24, 3, 2027, true, false},
  };
  for (const Case& c : cases) {
    auto store = OpenStore();
    ASSERT_TRUE(store->SetDisplayMonths(c.displayMonths));
    // The file lives on from case to case, so the occasion carries the month count, the date and
    // the kind of event to keep each probe distinct from the earlier ones.
    const std::string occasion = "Probe " + std::to_string(c.displayMonths) + " " +
                                 MonthStream::Name(c.month, c.year) + (c.yearly ? " yearly" : "");
    CKelvorEventReminder event = Event(c.year, c.month, 2, occasion);
    event.reoccurs = c.yearly ? 1 : 0;
    ASSERT_GT(store->StoreEvent(&event, true), 0);
    int count = 0;
    store->LoadMonths(count);
    EXPECT_EQ(WithOccasion(*store, occasion).size(), c.loaded ? 1u : 0u) << occasion;
  }
}

TEST_F(EventStoreTest, RollForwardMovesYearlyEventsByTheirOwnRule) {
  // The first store runs in November and closes at the end of the block, which leaves November as
  // the last month run. The store opened in December then finds a month gone by and rolls it
  // forward.
  now = {2025, 11, 1, 9, 0, 0};
  std::int32_t birthdayKey = 0;
  std::uint32_t thanksgivingKey = 0;
  {
    auto store = OpenStore();
    CKelvorEventReminder birthday = Event(2025, 11, 10, "Birthday");
    birthday.reoccurs = 1;
    // Set so that the check further down can show that the move to 2026 clears it.
    birthday.sent = 1;
    birthdayKey = store->StoreEvent(&birthday, false);
    CKelvorEventReminder once = Event(2025, 11, 12, "Once");
    store->StoreEvent(&once, false);
    for (const auto& e : store->Events())
      if (e.occasion == "Thanksgiving") thanksgivingKey = e.key;
    ASSERT_NE(thanksgivingKey, 0u);
  }
  now = {2025, 12, 5, 9, 0, 0};
  auto store = OpenStore();
  const Streams streams = FileStreams();
  // The stream of the past month is gone altogether, not just emptied.
  EXPECT_EQ(streams.count("112025"), 0u);
  const auto november = StreamEvents("112026");
  // Returns november.end() when nothing matches, so each result is checked against it before it is
  // dereferenced.
  auto find = [&](const char* occasion) {
    return std::find_if(november.begin(), november.end(), [&](const auto& e) { return e.occasion == occasion; });
  };
  ASSERT_NE(find("Thanksgiving"), november.end());
  EXPECT_EQ(find("Thanksgiving")->day, 26);  // the fourth Thursday of 2026, not 27
  EXPECT_EQ(find("Thanksgiving")->key, thanksgivingKey);
  ASSERT_NE(find("Birthday"), november.end());
  EXPECT_EQ(find("Birthday")->day, 10);
  EXPECT_EQ(find("Birthday")->sent, 0);
  EXPECT_EQ(static_cast<std::int32_t>(find("Birthday")->key), birthdayKey);
  // An event that does not recur is not carried into the next year.
  EXPECT_EQ(find("Once"), november.end());
  EXPECT_EQ(FileSettings().lastRunMonth, 12);
}

TEST_F(EventStoreTest, YearIterationReturnsEachEventOnceInDayOrder) {
  // Seeding from December 2025 puts Christmas and Kwanzaa in 2025 and the other holidays in 2026,
  // so a pass through 2026 has to bring in the two from the year before.
  now = {2025, 12, 5, 9, 0, 0};
  auto store = OpenStore();
  CKelvorEventReminder once = Event(2026, 1, 5, "Once");
  store->StoreEvent(&once, false);
  store->ResetIteration();
  // These three are passed by reference and act as the cursor: they start on 1 January 2026 and
  // are moved on by each call.
  int year = 2026;
  int month = 1;
  int day = 1;
  CKelvorEventReminder event;
  std::vector<std::string> january;
  while (store->NextEventFor(event, year, month, day) && month == 1) january.push_back(event.occasion);
  // The loop above stops only after fetching the first event past January. That event is still in
  // the variable, and the search for Christmas goes on from it.
  EXPECT_EQ(january, (std::vector<std::string>{"New Years", "Once", "Martin L. King Jr. Day"}));
  // Christmas 2025 comes out moved to 2026.
  while (event.occasion != "Christmas") ASSERT_EQ(store->NextEventFor(event, year, month, day), 1);
  EXPECT_EQ(event.year, 2026);
  EXPECT_EQ(store->NextEventFor(event, year, month, day), 1);
  EXPECT_EQ(event.occasion, "Kwanzaa");
  EXPECT_EQ(store->NextEventFor(event, year, month, day), 0);
  // The end is marked by a result of 0 and a cursor set to all zeros; a further call keeps
  // returning 0 and does not start over.
  EXPECT_EQ(year + month + day, 0);
  EXPECT_EQ(store->NextEventFor(event, year, month, day), 0);
}

TEST_F(EventStoreTest, AnUnreadableFileIsMovedAsideAndANewOneStarted) {
  // No store has been opened yet in this test, so the directory for the bad file has to be made
  // first.
  ProgramFolders::EnsureDir(home.Path("data"));
  { std::ofstream(FilePath()) << "not a compound file"; }
  auto store = OpenStore();
  ASSERT_FALSE(store->MovedAsidePath().empty());
  // The name of the file moved aside ends with the date and time of the fixture's clock.
  EXPECT_NE(store->MovedAsidePath().find("ABREMIND.FIL.2025-03-05-100000"), std::string::npos);
  std::ifstream aside(store->MovedAsidePath());
  std::string kept;
  std::getline(aside, kept);
  EXPECT_EQ(kept, "not a compound file");
  // The new file is seeded like a first start, which brings the next key to 22.
  EXPECT_EQ(FileSettings().nextKey, 22);
}

// One damaged month leaves the rest of the file in use: its bytes are kept
// in a file of their own, its stream leaves the reminder file, the other
// months load and store as before, and the damage is reported once.
TEST_F(EventStoreTest, ADamagedMonthIsSetAsideAndTheRestKept) {
  { auto store = OpenStore(); }
  const CCompoundFile::Bytes damaged = {0x01, 0x00, 0x00, 0x00, 0x09, 0x00};
  Rewrite([&](CCompoundFile& file) { file.Write("42025", damaged); });  // April held Easter

  auto store = OpenStore();
  EXPECT_TRUE(store->HasStorage());
  ASSERT_EQ(store->SetAsideMonths().size(), 1u);
  const std::string aside = store->SetAsideMonths()[0];
  EXPECT_NE(aside.find("ABREMIND.FIL.42025.2025-03-05-100000"), std::string::npos) << aside;
  std::ifstream kept(aside, std::ios::binary);
  EXPECT_EQ(CCompoundFile::Bytes(std::istreambuf_iterator<char>(kept), {}), damaged);
  EXPECT_EQ(FileStreams().count("42025"), 0u);
  EXPECT_TRUE(WithOccasion(*store, "Easter").empty());
  EXPECT_EQ(WithOccasion(*store, "St. Patrick's Day").size(), 1u);
  CKelvorEventReminder event = Event(2025, 4, 9);
  // The next key survives the damage, and April can be stored again under the same stream name.
  EXPECT_EQ(store->StoreEvent(&event, false), 22);
  EXPECT_EQ(StreamEvents("42025").size(), 1u);
  // The store has to give up the file before the next one opens, as a second owner would be
  // refused.
  store.reset();

  EXPECT_TRUE(OpenStore()->SetAsideMonths().empty());
}

// A next key read from the file that is no key is never handed out: keys go
// on after the highest one stored. Past the last key nothing new is stored,
// while stored events can still change.
TEST_F(EventStoreTest, ANextKeyThatIsNoKeyIsNeverHandedOut) {
  struct Case {
    const char* what;
    std::function<void(CCompoundFile&)> damage;
  };
  // Builds a change that alters only the next key. The settings are read from the file on disk,
  // and the other fields are written back as they were.
  const auto nextKey = [this](std::int32_t key) {
    return [this, key](CCompoundFile& file) {
      CReminderSettings settings = FileSettings();
      settings.nextKey = key;
      file.Write(CReminderSettings::kStreamName, settings.Encode());
    };
  };
  // The largest int is no key either, as the highest usable key is one below it. Here the highest
  // stored key is 21, so each case must go on with 22.
  const Case cases[] = {
      {"below one", nextKey(-5)},
      {"zero", nextKey(0)},
      {"the largest int", nextKey(std::numeric_limits<std::int32_t>::max())},
      {"no settings", [](CCompoundFile& file) { file.Remove(CReminderSettings::kStreamName); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting without a file makes every case begin from the same seeded keys.
    std::filesystem::remove(FilePath());
    { auto store = OpenStore(); }  // holidays with keys 1 to 21
    Rewrite(c.damage);
    auto store = OpenStore();
    CKelvorEventReminder first = Event(2025, 8, 9);
    CKelvorEventReminder second = Event(2025, 8, 10);
    EXPECT_EQ(store->StoreEvent(&first, false), 22);
    EXPECT_EQ(store->StoreEvent(&second, false), 23);
  }

  constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max() - 1;
  CKelvorEventReminder last = Event(2025, 8, 9);
  last.key = kLast;
  Rewrite([&](CCompoundFile& file) {
    // Replaces the August events left by the last case with a single one that holds the last key.
    // One past the highest stored key is now the largest int, so there is nothing left to hand
    // out.
    file.Write(MonthStream::Name(8, 2025), MonthStream::Encode({last}));
    CReminderSettings settings = FileSettings();
    settings.nextKey = std::numeric_limits<std::int32_t>::max();
    file.Write(CReminderSettings::kStreamName, settings.Encode());
  });
  auto store = OpenStore();
  CKelvorEventReminder fresh = Event(2025, 8, 12);
  EXPECT_EQ(store->StoreEvent(&fresh, false), -1);
  // Carries a stored key, so it counts as a change and needs no new one.
  CKelvorEventReminder moved = last;
  moved.day = 20;
  EXPECT_EQ(store->StoreEvent(&moved, false), kLast);
  EXPECT_EQ(FileSettings().nextKey, std::numeric_limits<std::int32_t>::max());
}

// A write of the reminder file ended by a kill leaves its temporary beside
// the file; the next write clears it.
TEST_F(EventStoreTest, TheNextWriteClearsATemporaryLeftByAKill) {
  auto store = OpenStore();
  // Created while the store is already open, so it must be the write in StoreEvent that clears it
  // and not the opening.
  const std::string leftover = home.Path("data/.kelvor-tmp-ABREMIND.FIL.k1ll3d00");
  { std::ofstream(leftover) << "half a reminder file"; }
  CKelvorEventReminder event = Event(2025, 8, 9);
  EXPECT_EQ(store->StoreEvent(&event, false), 22);
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

TEST_F(EventStoreTest, ASecondOwnerIsRefusedAndStoresNothing) {
  auto owner = OpenStore();
  auto second = MakeStore();
  // Open reports the refusal with 0, and the object can still be called: its operations fail
  // without touching the file.
  EXPECT_EQ(second->Open(), 0);
  CKelvorEventReminder event = Event(2025, 8, 9);
  EXPECT_EQ(second->StoreEvent(&event, false), -1);
  EXPECT_TRUE(second->Events().empty());
  // Key 1 belongs to a seeded holiday in the file, yet a store that does not own the file cannot
  // remove it.
  EXPECT_EQ(second->RemoveEvent(1, nullptr), 0);
  // The owner still gets key 22, so the refused attempt used none up.
  EXPECT_EQ(owner->StoreEvent(&event, false), 22);
}

TEST_F(EventStoreTest, RemovingByKeyAndByMatch) {
  auto store = OpenStore();
  CKelvorEventReminder pushed = Event(2025, 8, 9, "Birthday");
  pushed.reoccurs = 1;
  pushed.reminder = "Ann Lee\r42\r";
  const std::int32_t key = store->StoreEvent(&pushed, false);
  CKelvorEventReminder again = pushed;
  again.day = 10;  // another date, same recipients and occasion
  EXPECT_EQ(store->RemoveMatchingEvent(again), 1);
  // A key that is not loaded has position -1.
  EXPECT_EQ(store->PositionFromKey(key), -1);
  EXPECT_TRUE(StreamEvents("82025").empty());
  EXPECT_EQ(store->RemoveMatchingEvent(again), 0);
  const std::int32_t other = store->StoreEvent(&pushed, false);
  CKelvorEventReminder loaded;
  ASSERT_EQ(store->FindEventByKey(loaded, other), 1);
  // FindEvent returns a position, not a key. KeyAtPosition turns it back into the key and gives 0
  // for a position that does not exist.
  EXPECT_EQ(store->FindEvent(loaded), store->PositionFromKey(other));
  EXPECT_EQ(store->KeyAtPosition(store->PositionFromKey(other)), other);
  EXPECT_EQ(store->KeyAtPosition(-1), 0);
  EXPECT_EQ(store->RemoveEvent(other, &loaded), 1);
  EXPECT_EQ(store->FindEventByKey(loaded, other), 0);
}

TEST_F(EventStoreTest, MonthCountsOutsideTheWindowAreRefused) {
  auto store = MakeStore();
  // Both counts may go up to 60. Keeping zero past months is allowed, but displaying zero months
  // is not. The store is never opened here, so the limits hold without a file.
  EXPECT_FALSE(store->SetKeepMonths(-1));
  EXPECT_FALSE(store->SetKeepMonths(61));
  EXPECT_FALSE(store->SetDisplayMonths(0));
  EXPECT_TRUE(store->SetKeepMonths(0));
  EXPECT_TRUE(store->SetDisplayMonths(60));
  EXPECT_EQ(store->Settings().keepMonths, 0);
  EXPECT_EQ(store->Settings().displayMonths, 60);
}

}  // namespace
