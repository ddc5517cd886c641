/*
 * Drives the Event Reminder dialog against a real address book and reminder store, both supplied
 * by the fixture. Most tests follow one path: add events through the fixture, construct the dialog
 * on the book, call Open, then act through the dialog's methods and compare its rows with what the
 * store and the card marks hold. Events must be added before Open for the tests to find their
 * rows, and rows are looked up by event key because the list may hold other events too. One test
 * runs the dialog modally to type real keys, and the last exercises the row list alone.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "comms/reminderui/DlgEditEvent.h"
#include "comms/reminderui/DlgEventReminder.h"
#include "comms/reminders/PendingMarkSent.h"
#include "platform/durable/DurableFile.h"
#include "comms/reminderui/ReminderObject.h"
#include "core/record/AddrRec.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"
#include "tests/support/EventPump.h"
#include "tests/support/ExpectMessageBox.h"

namespace {

ReminderDate::LocalTime Today() {
  const time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 5 become 2026 and 6. The time of day is
  // left at midnight.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0};
}

using EventReminderTest = ReminderBookFixture;

TEST_F(EventReminderTest, DueEventIsRedUntilMarkedSent) {
  const std::int32_t key = AddEvent(" ", 3, Today(), path_, "Other");
  CDlgEventReminder dialog(nullptr, Book(), true);
  ASSERT_TRUE(dialog.Open());
  const std::size_t row = RowOf(dialog, key);
  // RowOf's answer is checked against the row count before it is used as an index; the ASSERT ends
  // the test if the event is not listed.
  ASSERT_LT(row, dialog.RowCount());
  EXPECT_TRUE(dialog.IsDueRow(row));
  EXPECT_FALSE(dialog.IsSentRow(row));
  // Column 1 reads 0 for an event dated today as long as it is unsent.
  EXPECT_EQ(dialog.GetCellText(row, 1), "0");
  dialog.MarkEventSent(key, false);
  EXPECT_FALSE(dialog.IsDueRow(row));
  EXPECT_TRUE(dialog.IsSentRow(row));
  EXPECT_EQ(dialog.GetCellText(row, 1), "");
  // The list shows the sent mark as the check mark character.
  auto* list = dynamic_cast<wxListCtrl*>(dialog.FindWindow(CDlgEventReminder::kList));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItemText(static_cast<long>(row), 0), wxString(wxUniChar(0x2713)));
}

// Every text of the list shows whole, with a margin on either side that
// keeps it clear of its neighbours, and the columns fill the list.
TEST_F(EventReminderTest, ColumnsFitTheirTextsAndTheList) {
  AddEvent("Ann Lee-Montgomery\r1\r", 1, {2026, 12, 19}, path_, "Valentine's Day");
  AddEvent(" ", 3, {2027, 12, 28}, path_, "Other");
  CDlgEventReminder dialog(nullptr, Book(), true);
  ASSERT_TRUE(dialog.Open());
  auto* list = dynamic_cast<wxListCtrl*>(dialog.FindWindow(CDlgEventReminder::kList));
  ASSERT_NE(list, nullptr);
  // FromDIP scales the 8 units to the list's display, and doubling covers the left and right
  // sides: 16 pixels at standard scale.
  const int margins = 2 * list->FromDIP(8);
  int columns = 0;
  for (int column = 0; column < list->GetColumnCount(); ++column) {
    columns += list->GetColumnWidth(column);
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(column, heading);
    EXPECT_LE(list->GetTextExtent(heading.GetText()).x + margins, list->GetColumnWidth(column)) << heading.GetText();
    for (long row = 0; row < list->GetItemCount(); ++row) {
      const wxString text = list->GetItemText(row, column);
      EXPECT_LE(list->GetTextExtent(text).x + margins, list->GetColumnWidth(column)) << text;
    }
  }
  EXPECT_GE(columns, list->GetClientSize().x);
}

// Notes whether Edit Event was shown, and cancels it.
class EditEventShown : public wxExpectModalBase<CDlgEditEvent, EditEventShown> {
 public:
  // Only a reference is kept, so the caller's flag must outlive this object.
  explicit EditEventShown(bool& shown) : shown_(shown) {}

 protected:
  // The hook is const, yet it can set the flag because constness does not reach through a
  // reference member. The value returned becomes the result of the modal call.
  int OnInvoked(CDlgEditEvent*) const override {
    shown_ = true;
    return wxID_CANCEL;
  }

 private:
  bool& shown_;
};

// Enter typed in the list, with a row selected or none, is the dialog's
// default button (OK), as in the reminder program's own list; it opens no
// Edit Event.
TEST_F(EventReminderTest, EnterInTheListIsTheDefaultButton) {
  AddEvent("Ann Lee\r1\r", 1, {2030, 5, 1}, path_);
  struct Typed {
    int key;
    bool selected;
  };
  // Each case needs a dialog of its own, since the key ends the modal run.
  for (const Typed& typed : {Typed{WXK_RETURN, true}, Typed{WXK_NUMPAD_ENTER, true}, Typed{WXK_RETURN, false}}) {
    CDlgEventReminder dialog(nullptr, Book(), true);
    ASSERT_TRUE(dialog.Open());
    wxWindow* list = dialog.FindWindow(CDlgEventReminder::kList);
    // A state of 0 under the selected mask clears the selection of row 0. The other cases keep the
    // list as Open left it.
    if (!typed.selected) dynamic_cast<wxListCtrl*>(list)->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    bool edited = false;
    // ShowModal blocks, so the typing is queued first and runs inside the modal loop. Capturing by
    // reference is sound because the loop ends within this same pass.
    dialog.CallAfter([&] {
      list->SetFocus();
      // The simulator types into whatever window has the focus, so the key waits until the list
      // really has it.
      if (PumpUntil([&] { return dialog.IsActive() && list->HasFocus(); })) {
        // Pumping stops when the dialog ends or Edit Event appears. Optional keeps the absence of
        // Edit Event, the expected outcome, from failing the test.
        wxTEST_DIALOG(wxUIActionSimulator().Char(typed.key); PumpUntil([&] { return !dialog.IsModal() || edited; }),
                      EditEventShown(edited).Optional());
      }
      // If no key was typed or it did not end the dialog, this ends it with Cancel, so the check
      // for OK below fails instead of the test hanging.
      if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK) << typed.key << " " << typed.selected;
    EXPECT_FALSE(edited) << typed.key << " " << typed.selected;
  }
}

TEST_F(EventReminderTest, AnotherBooksEventDisablesTheBookCommands) {
  const std::int32_t other = AddEvent("Ann Lee\r1\r", 1, {2030, 5, 1}, bus_.Home().Path("AddressesOld.AB2"));
  const std::int32_t holiday = AddEvent("All", 0, {2030, 5, 2}, "");
  CDlgEventReminder dialog(nullptr, Book(), true);
  ASSERT_TRUE(dialog.Open());
  dialog.SelectEventRow(other);
  EXPECT_FALSE(dialog.FindWindow(CDlgEventReminder::kMarkSent)->IsEnabled());
  EXPECT_FALSE(dialog.FindWindow(CDlgEventReminder::kPrintEvents)->IsEnabled());
  // The path is shown in its short form: AddressesOld.AB2 becomes the first six letters, ~1 and
  // the extension.
  EXPECT_NE(dialog.DatabaseLine().find("Addres~1.AB2"), std::string::npos);
  dialog.SelectEventRow(holiday);
  EXPECT_TRUE(dialog.FindWindow(CDlgEventReminder::kMarkSent)->IsEnabled());
}

TEST_F(EventReminderTest, MarkSentSetsTheCardMarksOfThePeopleNamed) {
  // A recipient text is a run of name and record id pairs, each part ended by a carriage return.
  // Two pairs make column 3 read "Several".
  const std::string both =
      "Ann Lee\r" + std::to_string(annId_) + "\rBo Ray\r" + std::to_string(boId_) + "\r";
  // Bo has already received a card in 1999.
  db_.LoadRecordInto(boId_, db_.GetCurrent());
  CardMarksRec marks{};
  db_.LoadCardMarksInto(boId_, &marks);
  db_.SetCardMark(1, 1999, '2', &marks);
  // The marks are inserted for the record in the current buffer, which is why Bo's record was
  // loaded into it first.
  ASSERT_TRUE(db_.InsertCardMarksFor(db_.GetCurrent(), &marks));
  const std::int32_t key = AddEvent(both, 1, {1999, 3, 5}, path_);
  const std::int32_t later = AddEvent(both, 1, {2010, 3, 5}, path_);
  CDlgEventReminder dialog(nullptr, Book(), true);
  ASSERT_TRUE(dialog.Open());
  EXPECT_EQ(dialog.GetCellText(RowOf(dialog, key), 3), "Several");
  dialog.MarkEventSent(key, false);
  EXPECT_EQ(Mark(annId_, 1999), '1');
  // Sent and received combine in one digit: Bo's '2' (received) becomes '3' when sent is added,
  // while Ann goes from none to '1'.
  EXPECT_EQ(Mark(boId_, 1999), '3');
  dialog.MarkEventSent(key, true);
  EXPECT_EQ(Mark(annId_, 1999), '0');
  // Taking the sent mark back must leave the received part, so Bo returns to '2' and not to '0'.
  EXPECT_EQ(Mark(boId_, 1999), '2');
  dialog.MarkEventSent(later, false);  // no card marks beyond 2003
  EXPECT_EQ(Mark(annId_, 1999), '0');
}

// What a Mark Sent or Mark UnSent killed at each of its steps leaves (its
// note; the note and the card marks; the note, the marks and the event) is
// completed when the book's Event Reminder opens; a note of another book
// waits for that book.
TEST_F(EventReminderTest, AMarkLeftUnfinishedIsCompletedWhenTheReminderOpens) {
  enum Written { kNoteOnly, kMarks, kMarksAndEvent };
  const std::string ann = "Ann Lee\r" + std::to_string(annId_) + "\r";
  for (const bool sent : {true, false}) {
    for (const Written written : {kNoteOnly, kMarks, kMarksAndEvent}) {
      const std::int32_t key = AddEvent(ann, 1, {1999, 3, 5}, path_);
      driver_.LoadEvent(key);
      // The event starts in the state opposite to the one the note asks for, so that completing
      // the note is visible.
      driver_.SetSent(sent ? 0 : 1);
      ASSERT_GT(driver_.StoreEvent(), 0);
      CardMarksRec marks{};
      ASSERT_TRUE(db_.LoadRecordInto(annId_, db_.GetCurrent()));
      // Ann's card marks outlive each pass, so the first may have to insert them and later ones
      // update them.
      const bool had = db_.LoadCardMarksInto(annId_, &marks);
      // With only the note written, the mark still has its old value: '0' for Mark Sent, '1' for
      // Mark UnSent. In the later steps it already has the new one.
      db_.SetCardMark(kBirthdayList, 1999, written == kNoteOnly ? (sent ? '0' : '1') : (sent ? '1' : '0'), &marks);
      ASSERT_TRUE(had ? db_.UpdateCardMarksFrom(&marks) : db_.InsertCardMarksFor(db_.GetCurrent(), &marks));
      if (written == kMarksAndEvent) {
        driver_.LoadEvent(key);
        driver_.SetSent(sent ? 1 : 0);
        ASSERT_GT(driver_.StoreEvent(), 0);
      }
      // A note of another book, under that book's name and (as a note copied
      // in) under this one's.
      const CPendingMarkSent elsewhere{bus_.Home().Path("Other.AB2"), key, sent};
      ASSERT_TRUE(elsewhere.Save(CPendingMarkSent::PathFor(elsewhere.book)));
      ASSERT_TRUE(elsewhere.Save(CPendingMarkSent::PathFor(path_)));
      // The state before opening is kept for comparison, as it differs with the step reached.
      const std::int32_t flag = driver_.LoadSent(key);
      const char mark = Mark(annId_, 1999);
      CDlgEventReminder(nullptr, Book(), true).Open();
      EXPECT_EQ(driver_.LoadSent(key), flag) << "another book's note was applied";
      EXPECT_EQ(Mark(annId_, 1999), mark) << "another book's note was applied";
      // The extra parentheses keep the macro from splitting its argument at the commas inside the
      // braces.
      ASSERT_TRUE((CPendingMarkSent{path_, key, sent}.Save(CPendingMarkSent::PathFor(path_))));
      CDlgEventReminder(nullptr, Book(), true).Open();
      EXPECT_EQ(driver_.LoadSent(key), sent ? 1 : 0) << sent << written;
      EXPECT_EQ(Mark(annId_, 1999), sent ? '1' : '0') << sent << written;
      CPendingMarkSent left;
      // A completed note must be gone, while the other book's note below must still load.
      EXPECT_EQ(CPendingMarkSent::Load(left, CPendingMarkSent::PathFor(path_)).found, StoreFinding::kMissing);
      EXPECT_TRUE(CPendingMarkSent::Load(left, CPendingMarkSent::PathFor(elsewhere.book)).open);
    }
  }
}

// A note that cannot be read is set aside under a dated name and named to
// the user.
TEST_F(EventReminderTest, ANoteThatIsNoNoteIsSetAsideAndNamed) {
  const std::string note = CPendingMarkSent::PathFor(path_);
  ASSERT_TRUE(CDurableFile::WriteWhole(note, "not a note"));
  CDlgEventReminder dialog(nullptr, Book(), true);
  ShownMessage shown;
  bool opened = false;
  wxTEST_DIALOG(opened = dialog.Open(), ExpectMessageBox(shown).Optional());
  EXPECT_TRUE(opened);
  EXPECT_FALSE(std::filesystem::exists(note));
  // The new name is the old path followed by a dot and more, so finding that prefix shows the
  // message names the moved file.
  EXPECT_NE(shown.message.utf8_string().find(note + "."), std::string::npos) << shown.message;
}

TEST_F(EventReminderTest, DeletingTheLastRowSelectsTheOneAbove) {
  AddEvent("Ann Lee\r1\r", 1, {2030, 5, 1}, path_);
  CDlgEventReminder dialog(nullptr, Book(), true);
  ASSERT_TRUE(dialog.Open());
  const std::size_t count = dialog.RowCount();
  // With fewer than two rows, count - 2 would wrap around, being unsigned.
  ASSERT_GE(count, 2u);
  const std::int32_t above = dialog.RowAt(count - 2).key;
  dialog.SelectEventRow(dialog.RowAt(count - 1).key);
  dialog.DeleteSelectedEvent();
  EXPECT_EQ(dialog.RowCount(), count - 1);
  EXPECT_EQ(dialog.GetSelectedKey(), above);
  // The driver's own count shows that the event left the store and not just the list.
  EXPECT_EQ(driver_.GetNumberofEvents(), static_cast<std::int32_t>(count - 1));
}

TEST_F(EventReminderTest, PrintRowsByOccasionAndByDateRange) {
  AddEvent("Ann Lee\r1\r", 1, {1999, 1, 15}, path_);
  AddEvent("Ann Lee\r1\r", 1, {1999, 2, 15}, path_, "Anniversary");
  CDlgEventReminder dialog(nullptr, Book(), true);
  ASSERT_TRUE(dialog.Open());
  dialog.BuildPrintRows(CDlgEventReminder::kPrintOccasion, "Anniversary", "", "");
  ASSERT_NE(dialog.GetPrintRow(0), nullptr);
  EXPECT_EQ(dialog.GetPrintRow(0)->GetText5(), "Anniversary");
  // A null row marks the end, so exactly one of the two added events matched.
  EXPECT_EQ(dialog.GetPrintRow(1), nullptr);
  dialog.BuildPrintRows(CDlgEventReminder::kPrintDates, "", "1/1/1999", "1/31/1999");
  ASSERT_NE(dialog.GetPrintRow(0), nullptr);
  // January 15 lies within the range; the February 15 event falls outside it.
  EXPECT_EQ(dialog.GetPrintRow(0)->GetText3(), "1/15/1999");
  EXPECT_EQ(dialog.GetPrintRow(0)->GetText4(), "Ann Lee\r1\r");
  EXPECT_EQ(dialog.GetPrintRow(1), nullptr);
  EXPECT_EQ(dialog.GetPrintRow(-1), nullptr);
}

TEST(ReminderListTest, KeepsOneOfEqualRows) {
  CReminderList list;
  // AddUnique returns the index at which the row stands: an equal second row gets 0 again, and one
  // differing in a single field is appended at 1.
  EXPECT_EQ(list.AddUnique(std::make_unique<CReminderObject>("", "2", "3", "4", "5", "6", 7)), 0u);
  EXPECT_EQ(list.AddUnique(std::make_unique<CReminderObject>("", "2", "3", "4", "5", "6", 7)), 0u);
  EXPECT_EQ(list.AddUnique(std::make_unique<CReminderObject>("", "x", "3", "4", "5", "6", 7)), 1u);
  EXPECT_EQ(list.size(), 2u);
}

}  // namespace
