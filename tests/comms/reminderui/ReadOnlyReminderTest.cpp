// The Event Reminder over a reminder file that cannot be written, on every
// path that would change it: each command either asks for nothing and
// tells the user why (the file named, with the cause), or, when the
// reminder program refuses the change after the user typed it, tells so and
// keeps the event dialog open with what was typed. Nothing is reported as
// done, the file stays as it was, and the list shows what the reminder
// program holds. The reminder program is the built one, started by the bus,
// bound by file permissions as a user is.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "comms/reminderui/DlgCardEvent.h"
#include "comms/reminderui/DlgEventReminder.h"
#include "reminder/EventStore.h"
#include "reminder/ReminderMethods.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PermissionsBind.h"
#include "tests/support/RecordedPrompts.h"
#include "tests/support/StoreDamage.h"

namespace {

constexpr char kTyped[] = "Typed before the refusal";

// New Card Event and Edit Event, as a user fills them: a note typed, then
// the OK button (Add Event, Save). Notes whether the dialog came, whether it
// stayed open after OK, and the note it then held; ends it with Cancel.
class CardEventTyped : public wxModalDialogHook {
 public:
  CardEventTyped() { Register(); }
  ~CardEventTyped() override { Unregister(); }

  bool opened = false;
  bool stayedOpen = false;
  std::string noteAfter;

 protected:
  int Enter(wxDialog* dialog) override {
    auto* event = dynamic_cast<CDlgCardEvent*>(dialog);
    if (!event) return wxID_NONE;
    opened = true;
    event->CallAfter([this, event] {
      wxTextCtrl* note = NoteOf(*event);
      if (note) note->SetValue(kTyped);
      Click(*event, wxID_OK);
      stayedOpen = event->IsModal();
      if (note) noteAfter = note->GetValue().utf8_string();
      if (event->IsModal()) event->EndModal(wxID_CANCEL);
    });
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

 private:
  // The note box, by its id in either dialog.
  static wxTextCtrl* NoteOf(wxDialog& dialog) {
    for (int id : {kNewNote, kEditNote})
      if (auto* note = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id))) return note;
    return nullptr;
  }
  static constexpr int kNewNote = 1561;
  static constexpr int kEditNote = 1008;
};

// A command of the Event Reminder that would change the reminder file.
struct Command {
  const char* name;
  void (*run)(CDlgEventReminder& dialog);
  bool typed;  // opens an event dialog for the user to type in
};

void ClickButton(CDlgEventReminder& dialog, int id) { Click(dialog, id); }

const Command kCommands[] = {
    {"AddNew", [](CDlgEventReminder& d) { ClickButton(d, CDlgEventReminder::kAddNew); }, true},
    {"Edit", [](CDlgEventReminder& d) { ClickButton(d, CDlgEventReminder::kEdit); }, true},
    {"DoubleClick",
     [](CDlgEventReminder& d) {
       auto* list = dynamic_cast<wxListCtrl*>(d.FindWindow(CDlgEventReminder::kList));
       wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, CDlgEventReminder::kList);
       activated.SetEventObject(list);
       list->GetEventHandler()->ProcessEvent(activated);
     },
     true},
    {"MarkSent", [](CDlgEventReminder& d) { ClickButton(d, CDlgEventReminder::kMarkSent); }, false},
    {"MarkUnSent", [](CDlgEventReminder& d) { ClickButton(d, CDlgEventReminder::kMarkSent); }, false},
    {"Delete", [](CDlgEventReminder& d) { ClickButton(d, CDlgEventReminder::kDelete); }, false},
};

// How the file cannot be written: seen so when the command comes (read-only
// file or folder), or only by the reminder program, which opened it so and
// keeps it so for its run while the file has been made writable again.
struct Kind {
  const char* name;
  StoreDamageKind damage;
  bool writableAgain;
};

const Kind kKinds[] = {
    {"ReadOnlyFile", StoreDamageKind::kReadOnlyFile, false},
    {"ReadOnlyFolder", StoreDamageKind::kReadOnlyFolder, false},
    {"ReadOnlyWhenTheReminderStarted", StoreDamageKind::kReadOnlyFile, true},
};

void PrintTo(const Command& command, std::ostream* out) { *out << command.name; }
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// The first of next month: within the months the reminder program loads.
ReminderDate::LocalTime NextMonth() {
  const time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  const int month = local.tm_mon + 1;
  return {local.tm_year + 1900 + (month == 12 ? 1 : 0), month % 12 + 1, 1, 0, 0, 0};
}

class ReadOnlyReminderTest : public ReminderBookFixture,
                             public testing::WithParamInterface<std::tuple<Command, Kind>> {
 protected:
  std::vector<std::int32_t> Keys(const CDlgEventReminder& dialog) {
    std::vector<std::int32_t> keys;
    for (std::size_t row = 0; row < dialog.RowCount(); ++row) keys.push_back(dialog.RowAt(row).key);
    return keys;
  }
};

TEST_P(ReadOnlyReminderTest, NothingIsLostAndNothingPretendsToBeDone) {
  const auto& [command, kind] = GetParam();
  const std::string ann = "Ann Lee\r" + std::to_string(annId_) + "\r";
  const std::int32_t key = AddEvent(ann, 1, NextMonth(), path_);
  ASSERT_GT(key, 0);
  if (std::string(command.name) == "MarkUnSent") {
    ASSERT_TRUE(driver_.LoadEvent(key));
    driver_.SetSent(1);
    ASSERT_GT(driver_.StoreEvent(), 0);
  }
  // The reminder program ends, to open the file anew as it finds it; what
  // it tells of the file goes to its error output, where no one waits.
  driver_.Disconnect();
  ASSERT_TRUE(bus_.WaitUntilGone(ReminderMethods::kBusName));
  ASSERT_TRUE(bus_.KeepServersOffTheDisplay());
  const std::string path = CEventStore::DefaultPath();
  const StoreDamage& damage = StoreDamageOf(kind.damage);
  damage.ApplyTo(path);
  const std::string before = ReadFileBytes(path);
  RecordedPrompts prompts(PromptAnswer::kGoOn);
  CardEventTyped typed;
  std::vector<std::int32_t> keysBefore, keysAfter;
  std::int32_t held = -1;
  {
    PermissionsBind bound;
    CDlgEventReminder dialog(nullptr, Book(), true);
    ASSERT_TRUE(dialog.Open());
    keysBefore = Keys(dialog);
    ASSERT_NE(std::find(keysBefore.begin(), keysBefore.end(), key), keysBefore.end());
    dialog.SelectEventRow(key);
    if (kind.writableAgain) {
      ::chmod(path.c_str(), 0600);
      damage.Undo(path);
    }
    prompts.shown.clear();
    command.run(dialog);
    keysAfter = Keys(dialog);
    held = driver_.Connect() == CReminderDriver::ConnectResult::kConnected ? driver_.GetNumberofEvents() : -1;
    EXPECT_EQ(driver_.LoadSent(key), std::string(command.name) == "MarkUnSent" ? 1 : 0);
  }
  damage.Undo(path);
  ::chmod(path.c_str(), 0600);

  EXPECT_EQ(ReadFileBytes(path), before) << "the reminder file changed";
  EXPECT_EQ(keysAfter, keysBefore) << "the list no longer shows what the reminder program holds";
  EXPECT_EQ(held, static_cast<std::int32_t>(keysBefore.size()));
  const std::string told = kind.writableAgain ? path + " could not be written" : path + " " + damage.cause;
  const bool named = std::any_of(prompts.shown.begin(), prompts.shown.end(),
                                 [&](const std::string& m) { return m.find(told) != std::string::npos; });
  EXPECT_TRUE(named) << "no message names " << told << "; shown:\n" << testing::PrintToString(prompts.shown);
  EXPECT_EQ(std::count(prompts.shown.begin(), prompts.shown.end(), "Unable to complete operation."), 0);
  if (!command.typed) return;
  if (kind.writableAgain) {
    // The user typed: the dialog stays open with it for another try.
    EXPECT_TRUE(typed.opened);
    EXPECT_TRUE(typed.stayedOpen) << "the event dialog closed on a change that was not kept";
    EXPECT_EQ(typed.noteAfter, kTyped);
  } else {
    EXPECT_FALSE(typed.opened) << "the event dialog asked for typing that could not be kept";
  }
}

INSTANTIATE_TEST_SUITE_P(CommandsAndKinds, ReadOnlyReminderTest,
                         testing::Combine(testing::ValuesIn(kCommands), testing::ValuesIn(kKinds)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
