/*
 * Drives the reminder dialog against a real reminder file, with the clock fixed at 1 August 2025,
 * 10:00:00. A test first puts the file into the state it needs and lets go of it, then makes the
 * dialog, which is given a store of its own on the same path. Message boxes are answered by
 * ExpectMessage, which hands their text back for comparison. The order matters throughout: two
 * holders of the file at once would change what the dialog loads, which one test does on purpose.
 */
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/wx.h>

#include <fstream>
#include <memory>
#include <vector>

#include "platform/ProgramFolders.h"
#include "reminder/CompoundFile.h"
#include "reminder/EventStore.h"
#include "reminder/ReminderStrings.h"
#include "reminder/ui/EventColumns.h"
#include "reminder/ui/EventListBox.h"
#include "reminder/ui/TesseltDlg.h"
#include "reminder/ui/TesseltIds.h"
#include "tests/support/EventPump.h"
#include "tests/support/TempHome.h"
#include "tests/support/gui/LaidOutByToolkit.h"

namespace {

// Answers a message box with OK and keeps its text.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
 public:
  // The string must outlive the wxTEST_DIALOG call that uses this object.
  explicit ExpectMessage(wxString& shown) : shown_(&shown) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    *shown_ = dialog->GetMessage();
    return wxID_OK;
  }

 private:
  // A pointer, so that the const OnInvoked can still write to the caller's string.
  wxString* shown_;
};

// Holds the temporary home, the fixed time and the one dialog a test works with. The stores it
// makes read the time through this object, so they must not outlive it.
class TesseltDlgTest : public testing::Test {
 protected:
  TempHome home;
  // 1 August 2025: no holiday falls within a week.
  ReminderDate::LocalTime now{2025, 8, 1, 10, 0, 0};
  // Owned here and null while there is no dialog; CloseDialog deletes it.
  CTesseltDlg* dialog = nullptr;

  // Runs before the fixture's members are destroyed, so the dialog and its store go while the home
  // folder and the time still exist.
  void TearDown() override { CloseDialog(); }

  void CloseDialog() {
    // Deleted at once, so that its store lets go of the file.
    delete dialog;
    // Deleting null does nothing, so a test may close the dialog itself and TearDown may do it
    // again.
    dialog = nullptr;
  }

  // Gives a store that has not been opened. Its clock reads `now` at the moment it is asked, not
  // when the store is made.
  std::unique_ptr<CEventStore> Store() {
    return std::make_unique<CEventStore>(CEventStore::DefaultPath(), [this] { return now; });
  }

  // Stores an event of 2025 and returns the key StoreEvent gives, which tests compare with the
  // keys of the listed rows. `range` is how many days ahead the event becomes due.
  std::int32_t Add(CEventStore& store, int month, int day, std::uint16_t range, bool sent, const char* note) {
    CKelvorEventReminder event;
    event.year = 2025;
    event.month = static_cast<std::uint8_t>(month);
    event.day = static_cast<std::uint8_t>(day);
    event.range = range;
    event.sent = sent ? 1 : 0;
    event.note = note;
    return store.StoreEvent(&event, false);
  }

  // Overwrites the pointer to an earlier dialog, so call CloseDialog before making a second one.
  CTesseltDlg* MakeDialog(CTesseltDlg::StartMainProgram start = {}) {
    dialog = new CTesseltDlg(nullptr, Store(), std::move(start));
    return dialog;
  }

  // Shows the dialog and answers the message box its first paint brings.
  wxString ShowAndAnswer() {
    // Empty means that no box has been answered yet; the pump below stops as soon as the text
    // arrives.
    wxString shown;
    wxTEST_DIALOG(
        {
          dialog->Show();
          PumpUntil([&] { return !shown.empty(); });
        },
        ExpectMessage(shown));
    return shown;
  }
};

// Counted from 1 August: 20 July is past but unsent, so it is listed; 6 August is 5 days off,
// within 7; 9 August is 8 days off, outside 7; 11 August is 10 days off, within 14; 3 August is
// near enough but already sent. Three of the five remain.
TEST_F(TesseltDlgTest, ListsTheEventsThatAreDue) {
  std::vector<std::int32_t> listed;
  {
    // The inner block ends this store's life before the dialog opens the same file.
    auto store = Store();
    ASSERT_EQ(store->Open(), 1);
    listed.push_back(Add(*store, 7, 20, 7, false, "last month, not sent"));
    listed.push_back(Add(*store, 8, 6, 7, false, "in five days"));
    Add(*store, 8, 9, 7, false, "in eight days");
    listed.push_back(Add(*store, 8, 11, 14, false, "in ten days, Easter's range, with a note far longer than its column is wide at any font size"));
    Add(*store, 8, 3, 7, true, "sent");
  }
  MakeDialog();
  dialog->Show();
  ASSERT_TRUE(PumpUntilLaidOut(*dialog));
  CEventListBox* list = dynamic_cast<CEventListBox*>(dialog->FindWindow(TesseltIds::kEventList));
  ASSERT_NE(list, nullptr);
  // Stops the test on a wrong count, since the loop below reads a row for each expected key.
  ASSERT_EQ(list->GetItemCount(), listed.size());
  for (std::size_t row = 0; row < listed.size(); ++row) EXPECT_EQ(list->KeyOfRow(row), listed[row]);
  // Rows count from 0, so this is the last of the three.
  EXPECT_EQ(list->GetSelection(), 2);
  // A date that has passed shows 0 days left, not a negative number.
  EXPECT_EQ(list->ColumnText(0, 0), "0");
  EXPECT_EQ(list->ColumnText(1, 0), "5");
  EXPECT_EQ(list->ColumnText(1, 1), "8/6/2025");
  EXPECT_EQ(list->ColumnText(1, 3), "Other");
  // Longer than its column: shortened and ended with "...".
  const wxString note = list->ColumnText(2, 4);
  EXPECT_TRUE(note.EndsWith("...")) << note;
  // Taking the three dots off must leave a true beginning of the stored note.
  EXPECT_TRUE(wxString("in ten days, Easter's range, with a note far longer than its column is wide at any font size").StartsWith(note.Left(note.length() - 3)));
}

TEST_F(TesseltDlgTest, TheDateShowsWholeAndNoHeadingOverlapsAnother) {
  {
    auto store = Store();
    ASSERT_EQ(store->Open(), 1);
    // 25 December is 146 days after 1 August, so a range of 200 makes it due. Month and day both
    // have two digits, which gives the longest form of the date.
    Add(*store, 12, 25, 200, false, "the widest date");
  }
  MakeDialog();
  dialog->Show();
  ASSERT_TRUE(PumpUntilLaidOut(*dialog));
  CEventListBox* list = dynamic_cast<CEventListBox*>(dialog->FindWindow(TesseltIds::kEventList));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetItemCount(), 1u);
  EXPECT_EQ(list->ColumnText(0, 1), "12/25/2025");
  // The result is not checked here, because the comparison that follows reports both widths when
  // the wait runs out.
  PumpUntil([list] { return list->GetClientSize().x >= list->GetColumns().Width(); });
  EXPECT_GE(list->GetClientSize().x, list->GetColumns().Width());
  // The headings, left to right, each ending before the next begins.
  std::vector<wxRect> headings;
  for (const char* text : CEventColumns::kHeadings) {
    wxWindow* heading = dialog->FindWindowByLabel(text, dialog);
    ASSERT_NE(heading, nullptr) << text;
    headings.push_back(heading->GetScreenRect());
  }
  // GetRight is the last pixel inside the rectangle. A heading at 10 that is 50 wide ends at 59,
  // so the next may start at 60.
  for (std::size_t at = 1; at < headings.size(); ++at)
    EXPECT_LT(headings[at - 1].GetRight(), headings[at].GetLeft()) << CEventColumns::kHeadings[at];
}

// The columns follow the font: a larger font widens them, and at every size
// a heading stands clear of the next and the widest date fits its column.
TEST_F(TesseltDlgTest, TheColumnsAreScaledToTheFont) {
  // Not shown; it lends its font and text measurements to the columns.
  wxFrame frame(nullptr, wxID_ANY, "fonts");
  int previousWidth = 0;
  // The sizes must ascend, because each width is compared with the one before.
  for (int points : {7, 9, 12, 16}) {
    frame.SetFont(wxFont(wxFontInfo(points)));
    const CEventColumns columns(frame);
    EXPECT_GT(columns.Width(), previousWidth) << points;
    previousWidth = columns.Width();
    // Stops one short of the last column, which has no right neighbour to compare with.
    for (int column = 0; column + 1 < CEventColumns::kCount; ++column) {
      EXPECT_LE(columns[column].to, columns[column + 1].from) << points;
      EXPECT_LT(columns[column].from + frame.GetTextExtent(CEventColumns::kHeadings[static_cast<size_t>(column)]).x,
                columns[column + 1].from)
          << points << " " << CEventColumns::kHeadings[static_cast<size_t>(column)];
    }
    // The inset is counted twice, once for either side of the cell.
    EXPECT_LE(frame.GetTextExtent("12/28/2028").x + 2 * CEventColumns::kTextInset, columns[1].to - columns[1].from)
        << points;
  }
}

// Texts of characters beyond ASCII are shortened a whole character at a
// time, so the cell shows the start of the text and "...", never nothing.
TEST_F(TesseltDlgTest, ShortensTextsOfAccentedLettersAtACharacterBoundary) {
  // The literal is split after the escapes because a hex escape takes in all hex digits that
  // follow: unsplit, the last one would swallow the "be" of "berg".
  const std::string names = "J\xFC" "rgen M\xFC" "ller and S\xF6" "ren \xD6" "berg family";  // Windows-1252
  // 36 letters that take two bytes apiece in UTF-8, so a cut made by bytes could land inside one.
  const std::string umlauts = std::string(12, '\xC4') + std::string(12, '\xF6') + std::string(12, '\xDC');
  {
    auto store = Store();
    ASSERT_EQ(store->Open(), 1);
    for (const std::string& text : {names, umlauts}) {
      CKelvorEventReminder event;
      event.year = 2025;
      event.month = 8;
      event.day = 3;
      event.reminder = text;
      event.note = text;
      ASSERT_GT(store->StoreEvent(&event, false), 0);
    }
  }
  MakeDialog();
  dialog->Show();
  ASSERT_TRUE(PumpUntilLaidOut(*dialog));
  CEventListBox* list = dynamic_cast<CEventListBox*>(dialog->FindWindow(TesseltIds::kEventList));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetItemCount(), 2u);
  // The same two texts in Unicode, in the order they were stored, as the rows are expected to show
  // them.
  const wxString full[] = {wxString::FromUTF8("Jürgen Müller and Sören Öberg family"),
                           wxString(wxUniChar(0xC4), 12) + wxString(wxUniChar(0xF6), 12) + wxString(wxUniChar(0xDC), 12)};
  for (std::size_t row = 0; row < 2; ++row) {
    // These two columns show the reminder and the note, which were given the same text above.
    for (const int column : {2, 4}) {
      const wxString shown = list->ColumnText(row, column);
      SCOPED_TRACE(shown);
      ASSERT_TRUE(shown.EndsWith("..."));
      // More than the three dots alone: at least one character of the text survived.
      EXPECT_GT(shown.length(), 3u);
      EXPECT_TRUE(full[row].StartsWith(shown.Left(shown.length() - 3)));
    }
  }
}

// A damaged month is kept aside and told once; the other months are listed.
TEST_F(TesseltDlgTest, ADamagedMonthIsReportedOnce) {
  {
    auto store = Store();
    ASSERT_EQ(store->Open(), 1);
    Add(*store, 8, 5, 7, false, "in four days");
  }
  {
    auto file = CCompoundFile::Lock(CEventStore::DefaultPath());
    ASSERT_EQ(file->Load(), CCompoundFile::LoadResult::Loaded);
    // Replaces the content of one entry with bytes that do not read as a month; the August event
    // lies in another entry.
    file->Write("72025", {0x01, 0x00, 0x00, 0x00, 0x09, 0x00});
    ASSERT_TRUE(file->Commit());
  }
  MakeDialog();
  // The list is filled before the dialog is shown; the warning waits for the first paint.
  EXPECT_EQ(dialog->ListedRows(), 1);
  const wxString warning = ShowAndAnswer();
  EXPECT_TRUE(warning.StartsWith("Some events in the reminder file could not be read.")) << warning;
  // The time in the name comes from the fixture's clock: 1 August 2025, 10:00:00 becomes
  // 2025-08-01-100000.
  EXPECT_TRUE(warning.Contains("ABREMIND.FIL.72025.2025-08-01-100000.damaged")) << warning;
  CloseDialog();

  // The next start finds nothing more to tell.
  MakeDialog();
  EXPECT_EQ(dialog->ListedRows(), 1);
  ASSERT_NE(dialog->Store(), nullptr);
  EXPECT_TRUE(dialog->Store()->SetAsideMonths().empty());
}

// Tells two empty lists apart by their message: a file that was read but has nothing due, and a
// file that could not be had.
TEST_F(TesseltDlgTest, TellsWhenNothingIsDueOrNothingIsThere) {
  {
    auto store = Store();
    ASSERT_EQ(store->Open(), 1);
  }
  MakeDialog();
  EXPECT_EQ(dialog->ListedRows(), 0);
  EXPECT_EQ(ShowAndAnswer(), ReminderStrings::Text(ReminderStrings::kNoEventsDue));
  CloseDialog();

  // Another process holds the file: nothing is loaded.
  auto owner = CCompoundFile::Lock(CEventStore::DefaultPath());
  // Without this lock the second dialog would load the file and the case would test nothing. It is
  // held until the test ends.
  ASSERT_NE(owner, nullptr);
  MakeDialog();
  EXPECT_EQ(ShowAndAnswer(), ReminderStrings::Text(ReminderStrings::kNoEvents));
}

// The callback reads `started` by reference, so one dialog meets both outcomes: a failed start
// keeps it open with its store, a successful one hides it and drops the store.
TEST_F(TesseltDlgTest, OpenAddressBookStartsTheMainProgramOrSaysWhyNot) {
  bool started = false;
  MakeDialog([&started] { return started; });
  wxString first = ShowAndAnswer();  // the first paint's note
  EXPECT_FALSE(first.empty());

  wxString shown;
  // Handed straight to the dialog's handler, which runs before ProcessEvent returns, so no pumping
  // is needed.
  wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
  wxTEST_DIALOG(dialog->GetEventHandler()->ProcessEvent(click), ExpectMessage(shown));
  EXPECT_EQ(shown, ReminderStrings::Text(ReminderStrings::kStartFailed));
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_NE(dialog->Store(), nullptr);

  started = true;
  dialog->GetEventHandler()->ProcessEvent(click);
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_EQ(dialog->Store(), nullptr);
}

TEST_F(TesseltDlgTest, CancelEndsWithoutTheStore) {
  MakeDialog();
  // The first paint's message box has to be answered before the click can be tested.
  ShowAndAnswer();
  wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
  dialog->GetEventHandler()->ProcessEvent(click);
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_EQ(dialog->Store(), nullptr);
}

TEST_F(TesseltDlgTest, AnUnreadableFileIsReportedOnce) {
  // An ofstream creates no folders, so the folder has to be there first.
  ProgramFolders::EnsureDir(home.Path("data"));
  { std::ofstream(CEventStore::DefaultPath()) << "damaged"; }
  MakeDialog();
  wxString warning;
  wxString nothingDue;
  // Two boxes are expected in this order, and the wait is for the second, since the warning alone
  // does not end the sequence.
  wxTEST_DIALOG(
      {
        dialog->Show();
        PumpUntil([&] { return !nothingDue.empty(); });
      },
      ExpectMessage(warning), ExpectMessage(nothingDue));
  EXPECT_TRUE(warning.StartsWith("The reminder file " + CEventStore::DefaultPath() +
                                 " could not be read: it is damaged or is not a file of this program."))
      << warning;
  // The whole file is set aside here, so the name has no month part, unlike that of a single
  // damaged month.
  EXPECT_TRUE(warning.Contains("ABREMIND.FIL.2025-08-01-100000.damaged")) << warning;
  EXPECT_EQ(nothingDue, ReminderStrings::Text(ReminderStrings::kNoEventsDue));
}

}  // namespace
