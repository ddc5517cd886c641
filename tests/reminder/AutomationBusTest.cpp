/*
 * Drives the reminder server over a private message bus, as outside programs do, and checks
 * replies, the stored file and the server's lifetime. The fixture's helpers look up a method's id
 * by name, pack the arguments, make the call and unpack the reply, recording a failure when no
 * reply comes. The server keeps a current event between calls, so a test fills it with Set calls
 * before storing it, and the order of calls matters. RegisterActive takes a lock and Close gives
 * it back; the later tests check when the server leaves the bus and what it answers when another
 * process holds its file.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <thread>

#include "platform/ProgramFolders.h"
#include "platform/SessionBus.h"
#include "reminder/CompoundFile.h"
#include "reminder/EventStore.h"
#include "reminder/MonthStream.h"
#include "reminder/ReminderClock.h"
#include "reminder/ReminderMethods.h"
#include "tests/reminder/PrivateBus.h"

namespace {

// An unknown name records a failure and gives 0, an id the method table leaves empty.
int Id(const char* name) {
  for (const ReminderMethods::Method& method : ReminderMethods::kMethods)
    if (std::strcmp(method.name, name) == 0) return method.id;
  ADD_FAILURE() << "no method " << name;
  return 0;
}

// Whether the process has ended (an ended process no one has reaped yet
// counts).
bool HasEnded(pid_t pid) {
  // Without a readable stat line the process is gone; a line whose state is Z belongs to one that
  // has ended but is not yet reaped.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The line reads like "123 (name) S ...", and the name may itself hold a bracket and a space, so
  // the last ") " is the one that ends it. The state letter comes two characters later.
  const size_t state = line.rfind(") ");
  return state != std::string::npos && state + 2 < line.size() && line[state + 2] == 'Z';
}

// Waits up to ten seconds for the process to end.
bool WaitForEnd(pid_t pid) {
  for (int i = 0; i < 1000; ++i) {
    if (HasEnded(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// These builders return floating references, so a test hands them straight to a call and does not
// unref them.
GVariant* Key(gint32 key) { return g_variant_new("(i)", key); }
GVariant* Short(gint16 value) { return g_variant_new("(n)", value); }
// A VARIANT travels as an array of no or one variant: a text becomes an array with that text in
// it, a null inner value an empty array.
GVariant* Value(GVariant* inner) {
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE("av"));
  if (inner) g_variant_builder_add(&builder, "v", inner);
  return g_variant_new("(av)", &builder);
}
GVariant* Text(const char* text) { return Value(g_variant_new_string(text)); }
GVariant* Date(double date) { return Value(g_variant_new_double(date)); }

// The framework builds a new fixture object for every test, so the events and locks of one test do
// not reach the next.
class AutomationBusTest : public testing::Test {
 protected:
  PrivateBus bus;

  // A fatal failure here keeps the test body from running without a bus.
  void SetUp() override { ASSERT_TRUE(bus.Started()) << "no dbus-daemon"; }

  // The caller owns the reply and must unref it. A failed call is recorded here and gives null, so
  // the helpers built on this one need not report it again.
  GVariant* Call(const char* name, GVariant* parameters = nullptr) {
    std::string error;
    const std::optional<GVariant*> reply = bus.CallById(Id(name), parameters, &error);
    EXPECT_TRUE(reply.has_value()) << name << ": " << error;
    return reply.value_or(nullptr);
  }
  // T must be the exact C type that the format writes to, as g_variant_get cannot check it: "(b)"
  // stores a gboolean, which is wider than a bool, and "(n)" a gint16. After a failed call the
  // value is zero, but the test has failed already.
  template <typename T>
  T Get(const char* name, const char* format, GVariant* parameters = nullptr) {
    T value{};
    if (GVariant* reply = Call(name, parameters)) {
      g_variant_get(reply, format, &value);
      g_variant_unref(reply);
    }
    return value;
  }
  gint32 I4(const char* name, GVariant* parameters = nullptr) { return Get<gint32>(name, "(i)", parameters); }
  bool Bool(const char* name, GVariant* parameters = nullptr) { return Get<gboolean>(name, "(b)", parameters); }
  void None(const char* name, GVariant* parameters = nullptr) {
    if (GVariant* reply = Call(name, parameters)) g_variant_unref(reply);
  }
  // A VARIANT result: null when it is the empty VARIANT.
  GVariant* Variant(const char* name, gint32 key) {
    // Every child taken out is a new reference, so the array, the box and the reply can be
    // released while inner stays valid. The caller unrefs inner.
    GVariant* reply = Call(name, Key(key));
    if (!reply) return nullptr;
    GVariant* array = g_variant_get_child_value(reply, 0);
    GVariant* inner = nullptr;
    if (g_variant_n_children(array) == 1) {
      GVariant* boxed = g_variant_get_child_value(array, 0);
      inner = g_variant_get_variant(boxed);
      g_variant_unref(boxed);
    }
    g_variant_unref(array);
    g_variant_unref(reply);
    return inner;
  }
  // Keeps three cases apart: "<empty>" for the empty VARIANT, "?" for a value that is no text, and
  // an empty string for a text of no length.
  std::string TextOf(const char* name, gint32 key) {
    GVariant* inner = Variant(name, key);
    if (!inner) return "<empty>";
    std::string text = g_variant_is_of_type(inner, G_VARIANT_TYPE_STRING) ? g_variant_get_string(inner, nullptr) : "?";
    g_variant_unref(inner);
    return text;
  }
  // Calls a method without arguments from another client's connection; true
  // when it was answered.
  static bool CallFrom(GDBusConnection* client, const char* name) {
    // The call goes out on the client's own connection, so the server sees a different sender from
    // the fixture's. It waits at most 10000 ms, and an error reply counts as not answered.
    GVariant* reply = g_dbus_connection_call_sync(client, ReminderMethods::kBusName, ReminderMethods::kObjectPath,
                                                  ReminderMethods::kInterface, name, nullptr, nullptr,
                                                  G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
    return reply != nullptr;
  }
  // An answer, or an error other than the refusal, gives false, so a server that is merely missing
  // does not pass for one that refuses.
  bool Refused(const char* name, GVariant* parameters) {
    std::string error;
    const std::optional<GVariant*> reply = bus.CallById(Id(name), parameters, &error);
    if (reply) g_variant_unref(*reply);
    return !reply && error == ReminderMethods::kRefusedError;
  }
};

// Fixes the table that callers rely on when they call by id: ids run from 1 in this order, so
// names[0] is id 1 and names[39] is id 40. Moving an entry or changing a signature fails here. In
// the signatures i is a 32-bit and n a 16-bit integer, b a boolean and av a VARIANT.
TEST(ReminderMethodTableTest, IdsNamesAndSignaturesInOrder) {
  const char* names[] = {
      "ClearEvent",       "Close",           "DeleteEvent",       "GetDisplayMonth",  "GetKeepMonth",
      "GetKeyFromPosition", "GetNumberofEvents", "LoadCardTracker", "LoadChoice",     "LoadDataBaseName",
      "LoadDate",         "LoadEvent",       "LoadNote",          "LoadOccasion",     "LoadRange",
      "LoadReminder",     "LoadReoccurs",    "LoadSent",          "PutKeepMonths",    "PutDisplayMonths",
      "RegisterActive",   "SetCardTracker",  "SetChoice",         "SetDate",          "SetNote",
      "SetOccasion",      "SetRange",        "SetDatabaseName",   "SetReminder",      "SetReoccurs",
      "SetSent",          "StoreNumberofPeople", "GetPositionFromKey", "StoreEvent",  "LoadOverdue",
      "IsStoredEvent",    "GetEventsFor",    "GetNextEvent",      "GetEventKey",      "DeleteStoredEvent"};
  // parameter and result signatures, in the same order
  const char* signatures[][2] = {
      {"", ""},   {"", ""},   {"i", "b"},   {"", "i"},  {"", "i"},  {"i", "i"},  {"", "i"},  {"i", "i"},
      {"i", "i"}, {"i", "av"}, {"i", "av"}, {"i", "b"}, {"i", "av"}, {"i", "av"}, {"i", "i"}, {"i", "av"},
      {"i", "i"}, {"i", "i"}, {"n", ""},    {"n", ""},  {"", "b"},  {"n", ""},   {"n", ""},  {"av", "b"},
      {"av", "b"}, {"av", "b"}, {"n", "b"}, {"av", "b"}, {"av", "b"}, {"n", ""}, {"n", ""},  {"i", "b"},
      {"i", "i"}, {"", "i"},  {"i", "n"},   {"", "i"},  {"i", ""},  {"", "i"},   {"", "i"},  {"", "i"}};
  // The loop indexes both lists by the same number, so a new method needs a row in each.
  ASSERT_EQ(ReminderMethods::kMethodCount, std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const ReminderMethods::Method* method = ReminderMethods::ById(static_cast<int>(i + 1));
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->id, static_cast<int>(i + 1));
    EXPECT_STREQ(method->name, names[i]);
    EXPECT_STREQ(ReminderMethods::Signature(method->parameter), signatures[i][0]) << names[i];
    EXPECT_STREQ(ReminderMethods::Signature(method->result), signatures[i][1]) << names[i];
  }
  EXPECT_EQ(ReminderMethods::ById(0), nullptr);
  EXPECT_EQ(ReminderMethods::ById(41), nullptr);
}

// One long run through a single server, where later steps build on the event stored earlier and on
// the iteration begun midway.
TEST_F(AutomationBusTest, EveryMethodOverTheBus) {
  EXPECT_TRUE(Bool("RegisterActive"));
  // The store is not empty at the start, so later counts are compared with this number.
  const gint32 seeded = I4("GetNumberofEvents");
  EXPECT_GT(seeded, 0);
  EXPECT_EQ(I4("GetKeepMonth"), 6);
  EXPECT_EQ(I4("GetDisplayMonth"), 12);

  // An event 40 days ahead at 18:15.
  const ReminderDate::LocalTime today = SystemLocalTime();
  int month = 0;
  int day = 0;
  int year = 0;
  // Going through day numbers carries the 40 days over the ends of months and years: 20 December
  // gives 29 January of the next year.
  ReminderDate::DateOfDayNumber(ReminderDate::DayNumber(today.month, today.day, today.year) + 40, month, day, year);
  const double date = ReminderDate::ToAutomationDate({year, month, day, 18, 15, 0});

  None("ClearEvent");
  EXPECT_FALSE(Bool("SetDate", Text("not a date")));
  // A number is not enough: 3,000,000 lies beyond 2,958,465, the automation date of 31 December
  // 9999.
  EXPECT_FALSE(Bool("SetDate", Date(3e6)));
  EXPECT_TRUE(Bool("SetDate", Date(date)));
  EXPECT_TRUE(Bool("SetNote", Text("Café")));
  EXPECT_TRUE(Bool("SetOccasion", Text("Birthday")));
  EXPECT_TRUE(Bool("SetReminder", Text("Ann Lee\r42\r")));
  EXPECT_TRUE(Bool("SetDatabaseName", Text("Family.AB2")));
  EXPECT_TRUE(Bool("SetRange", Short(14)));
  // These four setters have no result in the method table, so their effect shows only in the Load
  // calls further down.
  None("SetReoccurs", Short(1));
  None("SetSent", Short(0));
  None("SetCardTracker", Short(1));
  None("SetChoice", Short(1));
  EXPECT_TRUE(Bool("StoreNumberofPeople", Key(1)));
  EXPECT_EQ(I4("IsStoredEvent"), 0);
  const gint32 key = I4("StoreEvent");
  EXPECT_GT(key, seeded);
  EXPECT_EQ(I4("IsStoredEvent"), 1);
  EXPECT_EQ(I4("GetNumberofEvents"), seeded + 1);
  // Position and key are turned into each other and back. The two lookups miss differently: no key
  // is 0, no position is -1.
  const gint32 position = I4("GetPositionFromKey", Key(key));
  EXPECT_EQ(I4("GetKeyFromPosition", Key(position)), key);
  EXPECT_EQ(I4("GetKeyFromPosition", Key(-1)), 0);
  EXPECT_EQ(I4("GetPositionFromKey", Key(999999)), -1);

  EXPECT_EQ(I4("LoadCardTracker", Key(key)), 1);
  EXPECT_EQ(I4("LoadChoice", Key(key)), 1);
  EXPECT_EQ(TextOf("LoadDataBaseName", key), "Family.AB2");
  GVariant* loadedDate = Variant("LoadDate", key);
  ASSERT_NE(loadedDate, nullptr);
  // The date counts in days, so 1e-6 allows for less than a tenth of a second.
  EXPECT_NEAR(g_variant_get_double(loadedDate), date, 1e-6);
  g_variant_unref(loadedDate);
  EXPECT_EQ(TextOf("LoadNote", key), "Café");
  EXPECT_EQ(TextOf("LoadOccasion", key), "Birthday");
  EXPECT_EQ(I4("LoadRange", Key(key)), 14);
  EXPECT_EQ(TextOf("LoadReminder", key), "Ann Lee\r42\r");
  EXPECT_EQ(I4("LoadReoccurs", Key(key)), 1);
  EXPECT_EQ(I4("LoadSent", Key(key)), 0);
  // Days are counted from this moment, a day begun by a whole hour or more
  // counting as one: in the last hour of today the event is 39 days away.
  EXPECT_EQ(Get<gint16>("LoadOverdue", "(n)", Key(key)), today.hour < 23 ? 40 : 39);

  // The event is in its month stream, its note in Windows-1252.
  CCompoundFile::Streams streams;
  // The file is read here while the server still runs, so StoreEvent must have written the event
  // by now and not left it for the server's end.
  ASSERT_EQ(CCompoundFile::ReadFile(CEventStore::DefaultPath(), streams), CCompoundFile::LoadResult::Loaded);
  std::vector<CKelvorEventReminder> stored;
  ASSERT_TRUE(MonthStream::Decode(streams.at(MonthStream::Name(month, year)), stored));
  const auto found = std::find_if(stored.begin(), stored.end(), [&](const auto& e) { return e.key == unsigned(key); });
  ASSERT_NE(found, stored.end());
  // The text went over the bus as UTF-8, where the last letter takes two bytes; in the file it is
  // the single byte E9.
  EXPECT_EQ(found->note, "Caf\xE9");

  // The current event is loaded by key; unknown keys leave it alone.
  None("ClearEvent");
  EXPECT_FALSE(Bool("LoadEvent", Key(999999)));
  EXPECT_TRUE(Bool("LoadEvent", Key(key)));
  EXPECT_EQ(I4("IsStoredEvent"), 1);

  // The year iteration finds the event and answers Load calls from it.
  None("GetEventsFor", Key(year));
  // The loop stops at the wanted key or when GetNextEvent no longer answers 1, so a missing event
  // ends in a failed comparison and not in an endless loop.
  gint32 iterated = 0;
  while (iterated != key && I4("GetNextEvent") == 1) iterated = I4("GetEventKey");
  EXPECT_EQ(iterated, key);
  // The key 0 names no event; during an iteration the answer comes from the event reached,
  // whatever key is passed.
  EXPECT_EQ(TextOf("LoadOccasion", 0), "Birthday");
  EXPECT_EQ(I4("LoadRange", Key(0)), 14);

  // Month counts: one setter leaves the other alone; values outside are refused.
  None("PutDisplayMonths", Short(6));
  EXPECT_EQ(I4("GetDisplayMonth"), 6);
  EXPECT_EQ(I4("GetKeepMonth"), 6);
  EXPECT_TRUE(Refused("PutKeepMonths", Short(-1)));
  EXPECT_TRUE(Refused("PutDisplayMonths", Short(0)));
  // The refused 0 has left the 6 in place.
  EXPECT_EQ(I4("GetDisplayMonth"), 6);

  // Empty texts come back as the empty VARIANT; the database name as a text.
  None("ClearEvent");
  // After ClearEvent a date alone is enough for the event to be stored.
  EXPECT_TRUE(Bool("SetDate", Date(date)));
  const gint32 plain = I4("StoreEvent");
  // Still iterating: Load calls answer from the iteration event until
  // LoadEvent ends the iteration.
  EXPECT_EQ(TextOf("LoadNote", plain), "Café");
  EXPECT_TRUE(Bool("LoadEvent", Key(plain)));
  EXPECT_EQ(TextOf("LoadNote", plain), "<empty>");
  EXPECT_EQ(TextOf("LoadReminder", plain), "<empty>");
  EXPECT_EQ(TextOf("LoadDataBaseName", plain), "");
  EXPECT_TRUE(Bool("DeleteEvent", Key(plain)));
  EXPECT_EQ(I4("GetPositionFromKey", Key(plain)), -1);

  // A pushed event replaces the one with the same recipients and occasion.
  EXPECT_TRUE(Bool("LoadEvent", Key(key)));
  // This takes no key: it works from the current event, loaded just above, and returns 1 when it
  // deleted one. The second call finds nothing left and returns 0.
  EXPECT_EQ(I4("DeleteStoredEvent"), 1);
  EXPECT_EQ(I4("GetPositionFromKey", Key(key)), -1);
  EXPECT_EQ(I4("DeleteStoredEvent"), 0);

  None("Close");
  EXPECT_TRUE(bus.WaitUntilGone(ReminderMethods::kBusName));
}

// Locks are counted by call and not by client: the same connection registers twice, and its first
// Close leaves the server running.
TEST_F(AutomationBusTest, TwoRegistrationsNeedTwoCloses) {
  EXPECT_TRUE(Bool("RegisterActive"));
  EXPECT_TRUE(Bool("RegisterActive"));
  None("Close");
  EXPECT_TRUE(bus.HasOwner(ReminderMethods::kBusName));
  None("Close");
  EXPECT_TRUE(bus.WaitUntilGone(ReminderMethods::kBusName));
}

// A Close from a caller that holds no lock is ignored: it cannot end the
// server under the client that holds one.
TEST_F(AutomationBusTest, CloseFromACallerWithoutALockIsIgnored) {
  EXPECT_TRUE(Bool("RegisterActive"));
  // A second connection has a bus name of its own, by which the server can tell it from the
  // fixture's, which holds the lock.
  GDBusConnection* other = SessionBus::Connect();
  ASSERT_NE(other, nullptr);
  // The stray Close is answered like a good one, so the caller gets no error; it just releases
  // nothing.
  EXPECT_TRUE(CallFrom(other, "Close"));
  EXPECT_TRUE(CallFrom(other, "Close"));
  EXPECT_TRUE(bus.HasOwner(ReminderMethods::kBusName));
  // Owning the name is not proof enough, so the server must still answer a call.
  EXPECT_GT(I4("GetNumberofEvents"), 0);
  g_dbus_connection_close_sync(other, nullptr, nullptr);
  g_object_unref(other);
  None("Close");
  EXPECT_TRUE(bus.WaitUntilGone(ReminderMethods::kBusName));
}

// A bus-started server ends with its bus (the session's end), rather than
// running on with no client able to reach it; here no client holds a lock
// whose loss would end it.
TEST_F(AutomationBusTest, TheServerEndsWhenItsBusGoesAway) {
  // This call brings the server up without RegisterActive, so no lock is taken.
  EXPECT_GT(I4("GetNumberofEvents"), 0);
  // The process id must be asked for while the bus still runs, as the bus is what knows the name's
  // owner.
  const pid_t server = bus.OwnerProcess(ReminderMethods::kBusName);
  // Stops the test before the kill below could get 0, which would signal the test's own process
  // group.
  ASSERT_GT(server, 0);
  bus.StopDaemon();
  const bool ended = WaitForEnd(server);
  EXPECT_TRUE(ended);
  if (!ended) kill(server, SIGTERM);
}

// Each text is cut to what its field holds, so that no client can make the
// reminder file grow without end.
TEST_F(AutomationBusTest, TextsAreCutToTheirFields) {
  EXPECT_TRUE(Bool("RegisterActive"));
  EXPECT_TRUE(Bool("SetDate", Date(46086.0)));
  const std::string note(1000000, 'n');
  // A text that is too long is still accepted with true; the cut shows only when it is loaded
  // again.
  EXPECT_TRUE(Bool("SetNote", Text(note.c_str())));
  EXPECT_TRUE(Bool("SetOccasion", Text(std::string(100, 'o').c_str())));
  EXPECT_TRUE(Bool("SetReminder", Text(std::string(3000, 'r').c_str())));
  EXPECT_TRUE(Bool("SetDatabaseName", Text(std::string(5000, 'd').c_str())));
  const gint32 key = I4("StoreEvent");
  ASSERT_GT(key, 0);
  // The fields hold 255, 39, 2048 and 4096. The letters are plain ASCII, one byte each, so these
  // figures are the same in bytes and in characters.
  EXPECT_EQ(TextOf("LoadNote", key), std::string(255, 'n'));
  EXPECT_EQ(TextOf("LoadOccasion", key), std::string(39, 'o'));
  EXPECT_EQ(TextOf("LoadReminder", key), std::string(2048, 'r'));
  EXPECT_EQ(TextOf("LoadDataBaseName", key), std::string(4096, 'd'));
  None("Close");
  EXPECT_TRUE(bus.WaitUntilGone(ReminderMethods::kBusName));
}

// The lock belongs to the client's connection. The fixture takes none itself, so when that
// connection closes no lock is left and the server must go without any Close.
TEST_F(AutomationBusTest, AClientThatEndsWithoutCloseReleasesItsLocks) {
  GDBusConnection* client = SessionBus::Connect();
  ASSERT_NE(client, nullptr);
  ASSERT_TRUE(CallFrom(client, "RegisterActive"));
  EXPECT_TRUE(bus.HasOwner(ReminderMethods::kBusName));
  g_dbus_connection_close_sync(client, nullptr, nullptr);
  g_object_unref(client);
  EXPECT_TRUE(bus.WaitUntilGone(ReminderMethods::kBusName));
}

TEST_F(AutomationBusTest, AServerWithoutTheFileRefusesToStore) {
  // Another process holds the reminder file.
  ASSERT_TRUE(ProgramFolders::EnsureDir(bus.Home().Path("data")));
  // The lock is taken before the first call on the bus, as that call starts the server, which must
  // find the file already held. The owner stays in scope until the test ends.
  auto owner = CCompoundFile::Lock(CEventStore::DefaultPath());
  ASSERT_NE(owner, nullptr);
  EXPECT_TRUE(Bool("RegisterActive"));
  // Without the file there are not even the events that a new store starts with.
  EXPECT_EQ(I4("GetNumberofEvents"), 0);
  EXPECT_TRUE(Bool("SetDate", Date(46086.0)));
  // Each method reports the failure in its own way: StoreEvent gives -1 for the key, DeleteEvent
  // false, and DeleteStoredEvent 0, the same as when nothing matches.
  EXPECT_EQ(I4("StoreEvent"), -1);
  EXPECT_FALSE(Bool("DeleteEvent", Key(1)));
  EXPECT_EQ(I4("DeleteStoredEvent"), 0);
  None("Close");
  EXPECT_TRUE(bus.WaitUntilGone(ReminderMethods::kBusName));
}

}  // namespace
