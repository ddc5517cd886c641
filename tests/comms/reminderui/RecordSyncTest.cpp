// The record sync against the real reminder program, through the book's view
// and the Event Reminder's windows: whatever the user does to an address and
// to its events, the address has exactly one pushed birthday with its current
// name and date (none without a birthday), and the events the user made or
// edited stay as the user left them.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "comms/reminderui/DlgEditEvent.h"
#include "comms/reminderui/DlgEventReminder.h"
#include "comms/reminderui/DlgNewCardEvent.h"
#include "comms/reminderui/ReminderPushService.h"
#include "comms/reminders/BookEventSync.h"
#include "core/services/Clock.h"
#include "core/services/ReminderPush.h"
#include "core/store/BookEdits.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/comms/reminderui/ChooseRecipients.h"
#include "tests/support/CaseName.h"
#include "tests/support/LocalMoment.h"

namespace {

// What a sequence does, in order.
enum class SyncStep {
  kPush,             // the address gets the birthday 3/5/1970 in an edit
  kOldPush,          // ... as a version before the pushed mark stored it
  kAdd,              // a new address with a birthday takes the place of the one before
  kEditPerson,       // the address stored again as it is
  kRename,           // Ann becomes Anna
  kClearBirthday,    // the birthday emptied
  kChangeBirthday,   // the birthday becomes 3/9/1970
  kDeletePerson,     // the address deleted
  kUndo,             // the last change or delete taken back
  kCutAndPaste,      // the address cut and pasted back (under a new id)
  kNoteOnPushed,     // Edit Event of the pushed birthday: a note
  kSavePushed,       // Edit Event of the pushed birthday: Save, nothing changed
  kMovePushed,       // Edit Event of the pushed birthday: a week early
  kMarkPushedSent,   // Mark Sent of the pushed birthday
  kDeletePushed,     // Delete of the pushed birthday in the Event Reminder
  kUserWeekEarly,    // New Card Event: the person's birthday a week early, yearly, tracked, no note
};

struct SyncSequence {
  const char* name;
  std::vector<SyncStep> steps;
};
void PrintTo(const SyncSequence& sequence, std::ostream* out) { *out << sequence.name; }

// Everything of an event the user can see.
struct EventImage {
  std::string reminder, occasion, note;
  ReminderDate::LocalTime date;
  std::int32_t choice = 0, tracker = 0, reoccurs = 0, sent = 0;

  auto Fields() const {
    return std::tie(reminder, occasion, note, date.year, date.month, date.day, date.hour, date.minute, choice, tracker,
                    reoccurs, sent);
  }
  bool operator==(const EventImage& other) const { return Fields() == other.Fields(); }
};

constexpr char kSyncBirthday[] = "3/5/1970";
constexpr char kSyncChangedBirthday[] = "3/9/1970";
constexpr char kSyncWeekEarly[] = "2/26/2027";
constexpr char kSyncNote[] = "Cake";

class RecordSyncTest : public OpenBookTest, public testing::WithParamInterface<SyncSequence> {
 protected:
  // The Edit Event and New Card Event controls used here.
  enum ControlId : int {
    kEditDate = 1575,
    kEditNote = 1008,
    kNewSelected = 1564,
    kNewAddresses = 1554,
    kNewDate = 1557,
    kNewYearly = 1558,
    kNewOccasion = 1567,
    kNewTracker = 1560,
  };

  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(bus_.Started());
    ASSERT_TRUE(Open());
    options_.remindBirthdays = true;
    ReminderPush::Install(&push_);
    ASSERT_TRUE(CReminderPushService::BookOf(*view_, book_));
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
    ASSERT_TRUE(Db()->LoadRecordInto(List()->GetItemData(0), &person_.rec));
    Name("Ann", "Lee");
    Save();
  }
  void TearDown() override {
    driver_.Disconnect();
    ReminderPush::Install(nullptr);
    OpenBookTest::TearDown();
  }

  void Name(const char* first, const char* last) {
    std::snprintf(person_.rec.firstName, sizeof person_.rec.firstName, "%s", first);
    std::snprintf(person_.rec.lastName, sizeof person_.rec.lastName, "%s", last);
  }
  void Birthday(const std::string& date) {
    birthday_ = date;
    std::snprintf(person_.ext.birthday, sizeof person_.ext.birthday, "%s", date.c_str());
  }
  void Save() { ASSERT_TRUE(view_->SaveEditedRecord(person_.rec, nullptr, true)); }
  std::string Text() const {
    return std::string(person_.rec.firstName) + " " + person_.rec.lastName + "\r" + std::to_string(person_.rec.id) +
           "\r";
  }

  EventImage Image(std::int32_t key) {
    ReminderDate::LocalTime date;
    driver_.LoadDate(key, date);
    return {driver_.LoadReminder(key),      driver_.LoadOccasion(key), driver_.LoadNote(key),
            date,                           driver_.LoadChoice(key),   driver_.LoadCardTracker(key),
            driver_.LoadReoccurs(key),      driver_.LoadSent(key)};
  }
  // The book's birthday events of the person (under any id it had), by key.
  std::map<std::int32_t, EventImage> BirthdaysOfPerson() {
    std::map<std::int32_t, EventImage> found;
    for (std::int32_t position = 0; position < driver_.GetNumberofEvents(); ++position) {
      const std::int32_t key = driver_.GetKeyFromPosition(position);
      if (driver_.LoadDataBaseName(key) != book_.path || driver_.LoadOccasion(key) != "Birthday") continue;
      const std::int32_t id = CBookEventSync::RecordIdOf(driver_.LoadReminder(key));
      if (id == person_.rec.id || ids_.count(id)) found[key] = Image(key);
    }
    return found;
  }
  // The person's birthday event on the birthday, pushed or not; 0 when none.
  std::int32_t BirthdayEvent() {
    std::uint8_t day = 0, month = 0;
    std::int16_t year = 0;
    if (birthday_.empty() || !theUtility.ParseDate(birthday_.c_str(), day, month, year, false)) return 0;
    for (const auto& [key, image] : BirthdaysOfPerson())
      if (!users_.count(key) && image.date.month == month && image.date.day == day) return key;
    return 0;
  }

  // The Event Reminder with the person's birthday event selected.
  void InEventReminder(const std::function<void(CDlgEventReminder&, std::int32_t)>& act) {
    const std::int32_t key = BirthdayEvent();
    ASSERT_GT(key, 0);
    CDlgEventReminder reminder(nullptr, book_, true);
    ASSERT_TRUE(reminder.Open());
    reminder.SelectEventRow(key);
    act(reminder, key);
  }
  // Edit Event of the pushed birthday: the control given the text, Save.
  void EditPushed(int control, const char* text) {
    InEventReminder([&](CDlgEventReminder& reminder, std::int32_t key) {
      CDlgEditEvent dialog(reminder, key);
      if (control) Find<wxTextCtrl>(dialog, control)->SetValue(text);
      Click(dialog, wxID_OK);
      ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
      if (control == kEditNote) pushedNote_ = text;
      if (control == kEditDate) users_[key] = Image(key);
    });
  }
  void AddUsersWeekEarly() {
    CDlgEventReminder reminder(nullptr, book_, true);
    ASSERT_TRUE(reminder.Open());
    CDlgNewCardEvent dialog(reminder);
    Find<wxRadioButton>(dialog, kNewSelected)->SetValue(true);
    wxTEST_DIALOG(Click(dialog, kNewAddresses),
                  ChooseRecipients({std::string(person_.rec.firstName) + " " + person_.rec.lastName}));
    Find<wxComboBox>(dialog, kNewOccasion)->SetValue("Birthday");
    Find<wxTextCtrl>(dialog, kNewDate)->SetValue(kSyncWeekEarly);
    Find<wxCheckBox>(dialog, kNewYearly)->SetValue(true);
    Find<wxCheckBox>(dialog, kNewTracker)->SetValue(true);
    Click(dialog, wxID_OK);
    const std::int32_t key = reminder.GetSelectedKey();
    ASSERT_GT(key, 0);
    ASSERT_EQ(driver_.LoadReminder(key), Text());
    users_[key] = Image(key);
  }
  // An address of the full book gives its place to a new one with a birthday.
  void AddPerson() {
    List()->SetSel(-1, false);
    List()->SetSel(List()->FindRowOfId(person_.rec.id) == 0 ? 1 : 0, true);
    ASSERT_TRUE(view_->DeleteSelected(false));
    person_.rec.id = 0;
    CBookEdits::BlankAddress(person_.rec);
    Name("Cy", "Fox");
    Birthday(kSyncBirthday);
    ASSERT_TRUE(view_->SaveNewRecord(person_.rec, nullptr));
  }
  // The address stored with its birthday as a version without the pushed
  // mark did: the event at midnight.
  void OldPush() {
    options_.remindBirthdays = false;
    Birthday(kSyncBirthday);
    Save();
    options_.remindBirthdays = true;
    ASSERT_GT(StoreOnePersonBirthday(driver_, Text(), book_.path, {2027, 3, 5}, true), 0);
  }
  // The person's id, read by value: the packed record's fields lie at any
  // address, where a reference to them may not bind.
  std::int32_t PersonId() const { return person_.rec.id; }

  // The address is gone, and with it its birthday.
  void DeletePerson() {
    List()->SetSel(-1, false);
    List()->SetSel(List()->FindRowOfId(person_.rec.id), true);
    ASSERT_TRUE(view_->DeleteSelected(false));
    ids_.insert(PersonId());
    birthday_.clear();
  }
  // Undo puts the address back as it was before the last change or
  // delete (a deleted address comes back under a new id, selected).
  void Undo() {
    view_->UndoLastEdit();
    const std::vector<int> selected = List()->GetSelItems();
    ASSERT_FALSE(selected.empty());
    const std::int32_t id = ids_.count(PersonId()) ? List()->GetItemData(selected.front()) : PersonId();
    ASSERT_TRUE(Db()->LoadRecordInto(id, &person_.rec));
    ASSERT_STREQ(person_.rec.lastName, "Lee");
    birthday_ = person_.ext.birthday;
  }

  // Cut and Paste give the address a new id; the pasted row is selected.
  void CutAndPaste() {
    List()->SetSel(-1, false);
    List()->SetSel(List()->FindRowOfId(person_.rec.id), true);
    view_->CutSelected();
    ids_.insert(PersonId());
    view_->PasteAddresses();
    const std::vector<int> selected = List()->GetSelItems();
    ASSERT_EQ(selected.size(), 1u);
    ASSERT_TRUE(Db()->LoadRecordInto(List()->GetItemData(selected.front()), &person_.rec));
    ASSERT_FALSE(ids_.count(PersonId()));
  }

  void Run(SyncStep step) {
    switch (step) {
      case SyncStep::kPush:
        Birthday(kSyncBirthday);
        return Save();
      case SyncStep::kOldPush:
        return OldPush();
      case SyncStep::kAdd:
        return AddPerson();
      case SyncStep::kEditPerson:
        return Save();
      case SyncStep::kRename:
        Name("Anna", "Lee");
        return Save();
      case SyncStep::kClearBirthday:
        Birthday("");
        return Save();
      case SyncStep::kChangeBirthday:
        Birthday(kSyncChangedBirthday);
        return Save();
      case SyncStep::kDeletePerson:
        return DeletePerson();
      case SyncStep::kUndo:
        return Undo();
      case SyncStep::kCutAndPaste:
        return CutAndPaste();
      case SyncStep::kNoteOnPushed:
        return EditPushed(kEditNote, kSyncNote);
      case SyncStep::kSavePushed:
        return EditPushed(0, "");
      case SyncStep::kMovePushed:
        return EditPushed(kEditDate, kSyncWeekEarly);
      case SyncStep::kMarkPushedSent:
        return InEventReminder(
            [](CDlgEventReminder& reminder, std::int32_t key) { reminder.MarkEventSent(key, false); });
      case SyncStep::kDeletePushed:
        return InEventReminder([](CDlgEventReminder& reminder, std::int32_t) { reminder.DeleteSelectedEvent(); });
      case SyncStep::kUserWeekEarly:
        return AddUsersWeekEarly();
    }
  }

  Clock::Fixed now_{LocalMoment(2026, 6, 10, 10)};
  PrivateBus bus_;
  CReminderPushService push_{options_};
  ReminderBook book_;
  CReminderDriver driver_;
  AddrRecBuffer person_;
  std::string birthday_;
  // The ids the person had before a delete.
  std::set<std::int32_t> ids_;
  // The events the user made or moved, as the user left them.
  std::map<std::int32_t, EventImage> users_;
  // The note the user gave the pushed birthday.
  std::string pushedNote_;
};

TEST_P(RecordSyncTest, OnePushedBirthdayAndTheUsersEventsAsTheyWere) {
  for (const SyncStep step : GetParam().steps) {
    ASSERT_NO_FATAL_FAILURE(Run(step)) << static_cast<int>(step);
  }
  std::map<std::int32_t, EventImage> left = BirthdaysOfPerson();
  for (const auto& [key, image] : users_) {
    ASSERT_TRUE(left.count(key)) << "the user's event " << key << " is gone";
    EXPECT_TRUE(left[key] == image) << "the user's event " << key << " was changed";
    left.erase(key);
  }
  std::uint8_t day = 0, month = 0;
  std::int16_t year = 0;
  if (birthday_.empty()) {
    EXPECT_EQ(left.size(), 0u) << "birthdays left of an address without one";
    return;
  }
  ASSERT_TRUE(theUtility.ParseDate(birthday_.c_str(), day, month, year, false));
  ASSERT_EQ(left.size(), 1u) << "pushed birthdays of the address";
  const EventImage& pushed = left.begin()->second;
  EXPECT_EQ(pushed.reminder, Text());
  EXPECT_EQ(pushed.date.month, month);
  EXPECT_EQ(pushed.date.day, day);
  EXPECT_TRUE(pushed.date.hour == CBookEventSync::kPushedHour && pushed.date.minute == CBookEventSync::kPushedMinute);
  EXPECT_EQ(pushed.note, pushedNote_);
}

const SyncSequence kSyncSequences[] = {
    {"Pushed", {SyncStep::kPush, SyncStep::kEditPerson}},
    {"Added", {SyncStep::kAdd, SyncStep::kEditPerson}},
    {"AddedThenRenamed", {SyncStep::kAdd, SyncStep::kRename}},
    {"PushedWithNoteThenEdited", {SyncStep::kPush, SyncStep::kNoteOnPushed, SyncStep::kEditPerson}},
    {"PushedWithNoteThenRenamed", {SyncStep::kPush, SyncStep::kNoteOnPushed, SyncStep::kRename}},
    {"PushedWithNoteThenCleared", {SyncStep::kPush, SyncStep::kNoteOnPushed, SyncStep::kClearBirthday}},
    {"PushedSavedThenRenamed", {SyncStep::kPush, SyncStep::kSavePushed, SyncStep::kRename}},
    {"PushedSavedThenCleared", {SyncStep::kPush, SyncStep::kSavePushed, SyncStep::kClearBirthday}},
    {"PushedSavedThenChanged", {SyncStep::kPush, SyncStep::kSavePushed, SyncStep::kChangeBirthday}},
    {"PushedMovedByTheUserThenEdited", {SyncStep::kPush, SyncStep::kMovePushed, SyncStep::kEditPerson}},
    {"PushedMovedByTheUserThenCleared", {SyncStep::kPush, SyncStep::kMovePushed, SyncStep::kClearBirthday}},
    {"PushedMarkedSentThenRenamed", {SyncStep::kPush, SyncStep::kMarkPushedSent, SyncStep::kRename}},
    {"PushedDeletedInTheReminderThenEdited", {SyncStep::kPush, SyncStep::kDeletePushed, SyncStep::kEditPerson}},
    {"ChangedThenUndone", {SyncStep::kPush, SyncStep::kChangeBirthday, SyncStep::kUndo}},
    {"ClearedThenUndone", {SyncStep::kPush, SyncStep::kClearBirthday, SyncStep::kUndo}},
    {"Deleted", {SyncStep::kPush, SyncStep::kDeletePerson}},
    {"DeletedThenUndone", {SyncStep::kPush, SyncStep::kDeletePerson, SyncStep::kUndo}},
    {"DeletedThenUndoneAndEdited", {SyncStep::kPush, SyncStep::kDeletePerson, SyncStep::kUndo, SyncStep::kEditPerson}},
    {"CutAndPasted", {SyncStep::kPush, SyncStep::kCutAndPaste}},
    {"CutAndPastedThenRenamed", {SyncStep::kPush, SyncStep::kCutAndPaste, SyncStep::kRename}},
    {"UsersWeekEarlyThenPushed", {SyncStep::kUserWeekEarly, SyncStep::kPush}},
    {"UsersWeekEarlyThenPushedAndCleared", {SyncStep::kUserWeekEarly, SyncStep::kPush, SyncStep::kClearBirthday}},
    {"PushedThenUsersWeekEarlyAndRenamed", {SyncStep::kPush, SyncStep::kUserWeekEarly, SyncStep::kRename}},
    {"OldPushEdited", {SyncStep::kOldPush, SyncStep::kEditPerson}},
    {"OldPushRenamed", {SyncStep::kOldPush, SyncStep::kRename}},
    {"OldPushCleared", {SyncStep::kOldPush, SyncStep::kClearBirthday}},
    {"OldPushChanged", {SyncStep::kOldPush, SyncStep::kChangeBirthday}},
    {"OldPushWithNoteThenEdited", {SyncStep::kOldPush, SyncStep::kNoteOnPushed, SyncStep::kEditPerson}},
    {"OldPushSavedThenRenamed", {SyncStep::kOldPush, SyncStep::kSavePushed, SyncStep::kRename}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, RecordSyncTest, testing::ValuesIn(kSyncSequences),
                         ByCaseName());

}  // namespace
