// The push of addresses' birthdays to the reminder program on every path
// that pushes them (an address edited, a new address, addresses stored in a
// batch, the Updating Event Reminder, addresses deleted), when the reminder
// program cannot take them: its file cannot be written (read-only file or
// folder) or the bus cannot start it. The user is told once per push, with
// the cause; the address change itself is kept; the reminder file is as it
// was.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "comms/reminders/QueuedSyncs.h"
#include "comms/reminderui/ReminderPushService.h"
#include "comms/reminders/ReminderDriver.h"
#include "core/services/ReminderPush.h"
#include "core/store/BookEditNotice.h"
#include "reminder/EventStore.h"
#include "reminder/ReminderMethods.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/reminder/PrivateBus.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PermissionsBind.h"
#include "tests/support/RecordedPrompts.h"
#include "tests/support/StoreDamage.h"

namespace {

constexpr char kPushBirthday[] = "3/5/1970";
constexpr char kNotGiven[] = "The Event Reminder could not be brought up to date";
constexpr int kPeople = 3;

// Why the reminder program takes no dates.
enum class Refusal { kReadOnlyFile, kReadOnlyFolder, kNotStarted };

class DatesNotPushedTest;

// A push: what the user does (act), and what of it the book then holds
// (kept); prepare runs while the reminder program still takes dates.
struct PushPath {
  const char* name;
  void (*prepare)(DatesNotPushedTest&);
  void (*act)(DatesNotPushedTest&);
  bool (*kept)(DatesNotPushedTest&);
};

class DatesNotPushedTest : public OpenBookTest,
                           public testing::WithParamInterface<std::tuple<PushPath, Refusal>> {
 public:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(bus_.Started());
    // The reminder program keeps its file where this side looks for it.
    ASSERT_TRUE(bus_.ShareFoldersWithServers());
    ASSERT_TRUE(Open());
    ReminderPush::Install(&push_);
    for (int row = 0; row < kPeople; ++row) ids_.push_back(static_cast<std::int32_t>(List()->GetItemData(row)));
  }
  void TearDown() override {
    ReminderPush::Install(nullptr);
    OpenBookTest::TearDown();
  }

  // Gives the people their birthday, pushed or not.
  void GiveBirthdays(bool pushed) {
    options_.remindBirthdays = pushed;
    for (const std::int32_t id : ids_) {
      AddrRecBuffer person;
      ASSERT_TRUE(Db()->LoadRecordInto(id, &person.rec));
      std::snprintf(person.ext.birthday, sizeof person.ext.birthday, "%s", kPushBirthday);
      ASSERT_TRUE(view_->SaveEditedRecord(person.rec, nullptr, true));
    }
    options_.remindBirthdays = true;
  }
  bool HasBirthday(std::int32_t id) {
    AddrRecBuffer person;
    return Db()->LoadRecordInto(id, &person.rec) && std::string(person.ext.birthday) == kPushBirthday;
  }
  // An address of the book, now with a birthday, edited through the view.
  void EditFirst() {
    AddrRecBuffer person;
    ASSERT_TRUE(Db()->LoadRecordInto(ids_[0], &person.rec));
    std::snprintf(person.ext.birthday, sizeof person.ext.birthday, "%s", kPushBirthday);
    ASSERT_TRUE(view_->SaveEditedRecord(person.rec, nullptr, true));
    // Its sync runs when the window's thread is idle.
    ASSERT_TRUE(PumpUntil([] { return CQueuedSyncs::Waiting() == 0; })) << "waited for the edit's queued sync";
  }
  // The full book has room for one more address once one is gone.
  void MakeRoom() {
    List()->SetSel(-1, false);
    List()->SetSel(kPeople, true);
    ASSERT_TRUE(view_->DeleteSelected(false));
  }
  void AddNew() {
    AddrRecBuffer person;
    std::snprintf(person.rec.firstName, sizeof person.rec.firstName, "Cy");
    std::snprintf(person.rec.lastName, sizeof person.rec.lastName, "Fox");
    std::snprintf(person.ext.birthday, sizeof person.ext.birthday, "%s", kPushBirthday);
    ASSERT_TRUE(view_->SaveNewRecord(person.rec, nullptr));
    added_ = person.rec.id;
  }
  // Addresses stored in one go, as Undo and Paste store them.
  void StoreInABatch() { CBookEditNotice::Announce(*Db(), {BookEdit::Kind::kRestored, ids_}); }
  void UpdateEventReminder() { push_.RunEventReminderUpdate(*view_); }
  bool PeopleGone() {
    AddrRecBuffer gone;
    return std::none_of(ids_.begin(), ids_.end(), [&](std::int32_t id) { return Db()->LoadRecordInto(id, &gone.rec); });
  }
  bool PeopleKeepTheirBirthdays() { return HasBirthday(ids_[0]) && HasBirthday(ids_[kPeople - 1]); }
  bool FirstHasBirthday() { return HasBirthday(ids_[0]); }
  bool NewOneKept() { return added_ > 0 && HasBirthday(added_); }
  void DeletePeople() {
    List()->SetSel(-1, false);
    for (int row = 0; row < kPeople; ++row) List()->SetSel(row, true);
    ASSERT_TRUE(view_->DeleteSelected(false));
  }

  PrivateBus bus_;

 private:
  CReminderPushService push_{options_};
  std::vector<std::int32_t> ids_;
  std::int32_t added_ = 0;
};

void Nothing(DatesNotPushedTest&) {}

const PushPath kPushPaths[] = {
    {"EditAddress", Nothing, [](DatesNotPushedTest& t) { t.EditFirst(); },
     [](DatesNotPushedTest& t) { return t.FirstHasBirthday(); }},
    {"NewAddress", [](DatesNotPushedTest& t) { t.MakeRoom(); }, [](DatesNotPushedTest& t) { t.AddNew(); },
     [](DatesNotPushedTest& t) { return t.NewOneKept(); }},
    {"StoredInABatch", [](DatesNotPushedTest& t) { t.GiveBirthdays(false); },
     [](DatesNotPushedTest& t) { t.StoreInABatch(); },
     [](DatesNotPushedTest& t) { return t.PeopleKeepTheirBirthdays(); }},
    {"UpdatingEventReminder", [](DatesNotPushedTest& t) { t.GiveBirthdays(false); },
     [](DatesNotPushedTest& t) { t.UpdateEventReminder(); },
     [](DatesNotPushedTest& t) { return t.PeopleKeepTheirBirthdays(); }},
    {"DeleteAddresses", [](DatesNotPushedTest& t) { t.GiveBirthdays(true); },
     [](DatesNotPushedTest& t) { t.DeletePeople(); }, [](DatesNotPushedTest& t) { return t.PeopleGone(); }},
};

void PrintTo(const PushPath& path, std::ostream* out) { *out << path.name; }

const char* RefusalName(Refusal refusal) {
  switch (refusal) {
    case Refusal::kReadOnlyFile:
      return "ReadOnlyFile";
    case Refusal::kReadOnlyFolder:
      return "ReadOnlyFolder";
    case Refusal::kNotStarted:
      break;
  }
  return "NotStarted";
}

const StoreDamage& DamageFor(Refusal refusal) {
  return StoreDamageOf(refusal == Refusal::kReadOnlyFolder ? StoreDamageKind::kReadOnlyFolder
                                                           : StoreDamageKind::kReadOnlyFile);
}

TEST_P(DatesNotPushedTest, ToldOnceWithTheCauseAndTheAddressesKept) {
  const auto& [path, refusal] = GetParam();
  options_.remindBirthdays = true;
  path.prepare(*this);
  // A reminder file there, and no reminder program running: the next push
  // starts one, which finds the file as it is then.
  {
    CReminderDriver driver;
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver.Connect(), CReminderDriver::ConnectResult::kConnected);
  }
  ASSERT_TRUE(bus_.WaitUntilGone(ReminderMethods::kBusName));
  ASSERT_TRUE(bus_.KeepServersOffTheDisplay());
  const std::string file = CEventStore::DefaultPath();
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
  const StoreDamage& damage = DamageFor(refusal);
  if (refusal == Refusal::kNotStarted)
    ASSERT_TRUE(bus_.BreakReminderService());
  else
    damage.ApplyTo(file);
  const std::string before = ReadFileBytes(file);
  RecordedPrompts prompts(PromptAnswer::kGoOn);
  bool kept = false;
  {
    PermissionsBind bound;
    path.act(*this);
    kept = path.kept(*this);
  }
  if (refusal != Refusal::kNotStarted) damage.Undo(file);
  ::chmod(file.c_str(), 0600);

  EXPECT_TRUE(kept) << "the address change was not kept";
  EXPECT_EQ(ReadFileBytes(file), before) << "the reminder file changed";
  const std::string cause = refusal == Refusal::kNotStarted ? std::string("the Event Reminder could not be started")
                                                            : file + " " + damage.cause;
  const auto told = std::count_if(prompts.shown.begin(), prompts.shown.end(), [&](const std::string& m) {
    return m.find(kNotGiven) != std::string::npos && m.find(cause) != std::string::npos;
  });
  EXPECT_EQ(told, 1) << "not told once with the cause " << cause << "; shown:\n"
                     << testing::PrintToString(prompts.shown);
}

INSTANTIATE_TEST_SUITE_P(
    PushesAndRefusals, DatesNotPushedTest,
    testing::Combine(testing::ValuesIn(kPushPaths),
                     testing::Values(Refusal::kReadOnlyFile, Refusal::kReadOnlyFolder, Refusal::kNotStarted)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + RefusalName(std::get<1>(info.param));
    });

}  // namespace
