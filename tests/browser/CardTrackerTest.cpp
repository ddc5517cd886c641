/*
 * Drives the card tracker of an open book through its commands and dialogs, then checks the list,
 * columns, window title and stored marks. SetUp opens the book and keeps its title; the tracker
 * tests then call ShowList to enter tracker mode. Dialogs are answered by hook objects passed to
 * wxTEST_DIALOG, which work the controls and return the id the modal call ends with. Lists are
 * counted from 0 here while their default names count from 1, so list 2 is "Card List #3". The
 * helpers share the view's database, and MarkOf moves its current record.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/testing.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/lists/ABBrowserList.h"
#include "browser/lists/ABTrackerList.h"
#include "browser/KelvorView.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "entry/cardlists/CardListDialog.h"
#include "entry/cardlists/DlgChangeCardLists.h"
#include "entry/cardlists/DlgClearCardList.h"
#include "entry/cardlists/DlgMarkColumns.h"
#include "entry/cardlists/DlgShowCardList.h"
#include "entry/columns/ColPropPage.h"
#include "entry/columns/ColPropertySht.h"
#include "tests/browser/ChooseCardList.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/gui/CancelDialog.h"

namespace {

// Mark Selected / Unmark Selected: picks the year columns and presses OK.
class ChooseColumns : public wxExpectModalBase<CDlgMarkColumns, ChooseColumns> {
 public:
  explicit ChooseColumns(std::vector<std::string> captions) : captions_(std::move(captions)) {}

 protected:
  int OnInvoked(CDlgMarkColumns* dialog) const override {
    // Captions are looked up by their text, so they must be spelled as the dialog lists them.
    for (const std::string& caption : captions_) dialog->GetList()->SetSelection(dialog->GetList()->FindString(caption));
    // If OK leaves the dialog open, the hook answers wxID_CANCEL, so the caller does not take a
    // refused choice for a confirmed one.
    return ClosesOnPress(*dialog, wxID_OK) ? wxID_OK : wxID_CANCEL;
  }

 private:
  std::vector<std::string> captions_;
};

// Change Card Lists: names a list and presses OK; notes whether it closed
// and what it said.
class NameList : public wxExpectModalBase<CDlgChangeCardLists, NameList> {
 public:
  // With refused null, OK is expected to close the dialog. Otherwise a message box is expected and
  // its text goes to *refused. Both pointers are kept as they are, so what they point to must
  // outlive the hook.
  NameList(int list, const char* name, ShownMessage* refused = nullptr) : list_(list), name_(name), refused_(refused) {}

 protected:
  int OnInvoked(CDlgChangeCardLists* dialog) const override {
    // The choices have consecutive window ids from kFirstList, so list 4 is found at kFirstList +
    // 4.
    auto* choice = static_cast<wxChoice*>(dialog->FindWindow(CDlgChangeCardLists::kFirstList + list_));
    choice->SetSelection(choice->FindString(name_));
    if (!refused_) return ClosesOnPress(*dialog, wxID_OK) ? wxID_OK : wxID_CANCEL;
    // Starts as true so that the check below fails unless the press really ran and left the dialog
    // open.
    bool closed = true;
    wxTEST_DIALOG(closed = ClosesOnPress(*dialog, wxID_OK), ExpectMessageBox(*refused_));
    EXPECT_FALSE(closed);
    // The refused dialog is still open here, so the hook ends it as a cancel.
    return wxID_CANCEL;
  }

 private:
  int list_;
  const char* name_;
  ShownMessage* refused_;
};

// The Card Tracker of the full book.
class CardTrackerTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    // A failed ASSERT leaves SetUp at once, so the title is read only from a book that did open.
    ASSERT_TRUE(Open());
    // Taken before tracker mode puts a list name in front of it; the tests build their expected
    // titles from this.
    bookTitle_ = Title();
  }

  void ShowList(int list) { wxTEST_DIALOG(Command(kCmdCardTracker), ChooseList<CDlgShowCardList>(list)); }
  // Selects exactly the given rows of the active list, then runs the mark or unmark command and
  // picks the captions in its dialog. SetSel with -1 clears the whole selection first, so rows
  // left from an earlier call are not marked too.
  void Mark(int command, const std::vector<int>& rows, std::vector<std::string> captions) {
    List()->SetSel(-1, false);
    for (int row : rows) List()->SetSel(row, true);
    wxTEST_DIALOG(Command(command), ChooseColumns(std::move(captions)));
  }
  // The mark of the row's record for the card list and year; 'n' when the
  // record has no card marks.
  char MarkOf(int32_t id, int list, int year) {
    // The order matters: GetCurrent must refer to the record found by GotoRecord, and marks are
    // loaded only if the record has an id for them. A record that is not found, or whose marks
    // fail to load, also gives 'n'.
    if (!Db()->GotoRecord(id) || Db()->GetCurrent()->cardMarksId == -1 || !Db()->LoadCardMarks(id)) return 'n';
    // The mark is a digit: '0' for none, '1' for sent, '2' for received, '3' for both.
    return Db()->GetCardMark(list, year, Db()->GetCardMarks());
  }
  std::string Title() const { return view_->GetFrame()->GetLabel().utf8_string(); }
  std::string ListName(int list) const { return Db()->GetCardListTable()->lists[list].name; }
  // Turns rows into record ids, which still name the same records after a command reloads or
  // reorders the list.
  std::vector<int32_t> Ids(const std::vector<int>& rows) const {
    std::vector<int32_t> ids;
    for (int row : rows) ids.push_back(List()->GetItemData(row));
    return ids;
  }

  std::string bookTitle_;
};

TEST_F(CardTrackerTest, ShowingAListSwitchesListColumnsTitleAndCommands) {
  // The Card Tracker list is made, and filled, when it is first shown.
  EXPECT_EQ(Panes().FindTrackerList(), nullptr);
  // The mark and rename commands are off while the browser is showing, and are checked again as
  // enabled once a list is shown.
  EXPECT_FALSE(Enabled(kCmdMarkSelected));
  EXPECT_FALSE(Enabled(kCmdRenameCardList));
  ShowList(2);
  EXPECT_TRUE(view_->IsCardTrackerMode());
  EXPECT_FALSE(Panes().IsBrowserActive());
  EXPECT_FALSE(Data().IsBrowserSetActive());
  EXPECT_EQ(Data().GetCardList(), 2);
  // List() follows the active pane, so from here on it is the tracker's list and no longer the
  // browser's.
  EXPECT_EQ(List(), Panes().GetTrackerList());
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords);
  // The name column, then the year columns.
  std::string caption;
  // Columns are counted from 1, so the first year column is number 2.
  ASSERT_TRUE(Data().GetColumnTextByIndex(1, caption));
  EXPECT_EQ(caption, "Name or Organization");
  ASSERT_TRUE(Data().GetColumnTextByIndex(2, caption));
  EXPECT_EQ(caption, "1995 Sent");
  ASSERT_TRUE(Data().GetColumnTextByIndex(3, caption));
  EXPECT_EQ(caption, "1995 Received");
  EXPECT_EQ(Title(), "Card List #3 - " + bookTitle_);
  for (int command : {kCmdMarkSelected, kCmdUnmarkSelected, kCmdRenameCardList, kCmdClearCardList})
    EXPECT_TRUE(Enabled(command)) << command;

  // Another list: the book's title stays once in the window title.
  ShowList(6);
  EXPECT_EQ(Data().GetCardList(), 6);
  EXPECT_EQ(Title(), "Card List #7 - " + bookTitle_);

  // Cancel changes nothing.
  wxTEST_DIALOG(Command(kCmdShowCardList), CancelDialog<CDlgShowCardList>());
  EXPECT_EQ(Data().GetCardList(), 6);
}

TEST_F(CardTrackerTest, ShowCardTrackerIsDisabledOnAReadOnlyBook) {
  EXPECT_TRUE(Enabled(kCmdCardTracker));
  // All three write bits are taken away, so the file is left with no write permission for owner,
  // group or others.
  const auto write = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                     std::filesystem::perms::others_write;
  std::filesystem::permissions(book_, write, std::filesystem::perm_options::remove);
  // The book stays open throughout: the command's state follows the file's present permissions,
  // not those it had on opening.
  EXPECT_FALSE(Enabled(kCmdCardTracker));
  EXPECT_FALSE(Enabled(kCmdShowCardList));
  // Gives back the owner's bit alone; those of the group and others stay off.
  std::filesystem::permissions(book_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST_F(CardTrackerTest, LeavingSelectsTheFirstBrowserRowAndGivesTheTitleBack) {
  const int32_t first = Panes().GetBrowserList()->GetItemData(0);
  // Row 9 is selected so that the check for row 0 below can tell a reset from a selection that was
  // merely kept.
  Panes().GetBrowserList()->SelectRow(9);
  ShowList(0);
  Command(kCmdAddressBrowser);
  EXPECT_FALSE(view_->IsCardTrackerMode());
  EXPECT_TRUE(Panes().IsBrowserActive());
  EXPECT_TRUE(Data().IsBrowserSetActive());
  EXPECT_EQ(Title(), bookTitle_);
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{0});
  EXPECT_EQ(List()->GetCaretIndex(), 0);
  EXPECT_EQ(List()->GetItemData(0), first);
  // The remembered record has to follow the selection, or the view would still point at the
  // address of row 9.
  EXPECT_EQ(view_->GetRememberedId(), first);
  std::string caption;
  ASSERT_TRUE(Data().GetColumnTextByIndex(1, caption));
  EXPECT_NE(caption, "Name or Organization");
  // Entering again titles the window from the book's title.
  ShowList(1);
  EXPECT_EQ(Title(), "Card List #2 - " + bookTitle_);
}

// The filter each card list keeps: the browser's own comes back on leaving.
TEST_F(CardTrackerTest, EachCardListKeepsItsGroupFilter) {
  // A reference into the database's own table, so the changes below are what WriteCardLists
  // stores.
  CardListEntry& members = Db()->GetCardListTable()->lists[5];
  members.showAll = 0;
  members.showUngrouped = 0;
  members.groups[FullBook::kGroup] = 1;
  ASSERT_TRUE(Db()->WriteCardLists());
  ShowList(0);
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords);
  ShowList(5);
  int inGroup = 0;
  // Members are the numbers divisible by 3. From 0 to 2001 that is 0, 3, ... 2001, so 668 of the
  // 2,002 records.
  for (int number = 0; number < FullBook::kRecords; ++number) inGroup += FullBook::InGroup(number) ? 1 : 0;
  EXPECT_EQ(List()->GetCount(), inGroup);
  Command(kCmdAddressBrowser);

  // The browser is active again, so this sets the browser's filter and leaves that of list 5
  // alone.
  Data().GetGroupFilter().showAll = 0;
  Data().GetGroupFilter().showUngrouped = 0;
  Data().GetGroupFilter().groups[FullBook::kGroup] = 1;
  ShowList(3);
  EXPECT_EQ(Data().GetGroupFilter().showAll, 1);  // list 4 shows everybody
  // Changed while list 3 is showing, so it belongs to that list. Leaving must store it in the
  // list's entry, which the last check reads, and bring back the browser's group filter.
  Data().GetGroupFilter().showAll = 0;
  Data().GetGroupFilter().showUngrouped = 0;
  Command(kCmdAddressBrowser);
  EXPECT_EQ(Data().GetGroupFilter().groups[FullBook::kGroup], 1);
  EXPECT_EQ(Data().GetGroupFilter().showAll, 0);
  EXPECT_EQ(Db()->GetCardListTable()->lists[3].showAll, 0);
}

TEST_F(CardTrackerTest, MarkingAndUnmarkingFollowTheSentAndReceivedRules) {
  ShowList(1);
  // The ids are taken once, before any marking, so that later checks stay with the same four
  // records.
  const std::vector<int32_t> ids = Ids({0, 1, 2, 3});
  Mark(kCmdMarkSelected, {0, 1}, {"1995 Sent"});
  // Row 1 is in both calls and ends with '3', sent '1' and received '2' together. Row 0 has only
  // '1' and row 2 only '2'.
  Mark(kCmdMarkSelected, {1, 2}, {"1995 Received"});
  EXPECT_EQ(MarkOf(ids[0], 1, 1995), '1');
  EXPECT_EQ(MarkOf(ids[1], 1, 1995), '3');
  EXPECT_EQ(MarkOf(ids[2], 1, 1995), '2');
  // A record without marks gets them with only that year's mark.
  for (int year = 1994; year <= 2003; ++year) {
    if (year == 1995) continue;
    EXPECT_EQ(MarkOf(ids[2], 1, year), '0') << year;
  }
  // The same record and year in another list stays '0', since marks are kept per list.
  EXPECT_EQ(MarkOf(ids[2], 0, 1995), '0');

  // Unmarking Sent: '3' leaves '2'; a record without marks stays without.
  Mark(kCmdUnmarkSelected, {0, 1, 2, 3}, {"1995 Sent"});
  // Losing its only mark leaves '0' and not 'n': the record keeps its set of marks once it has
  // one.
  EXPECT_EQ(MarkOf(ids[0], 1, 1995), '0');
  EXPECT_EQ(MarkOf(ids[1], 1, 1995), '2');
  EXPECT_EQ(MarkOf(ids[2], 1, 1995), '2');
  EXPECT_EQ(MarkOf(ids[3], 1, 1995), 'n');

  // The list shows the marks as check marks.
  std::string text;
  // The field text comes from the current record and the loaded marks, so both calls must precede
  // GetFieldText. This record has '2' left, so its received column is checked.
  ASSERT_TRUE(Db()->GotoRecord(ids[1]));
  ASSERT_TRUE(Db()->LoadCardMarks(ids[1]));
  ASSERT_TRUE(Data().GetFieldText(kFieldReceived1995, text, false, false, false));
  EXPECT_EQ(text, "X");

  // Cancel marks nothing.
  List()->SetSel(-1, false);
  List()->SetSel(3, true);
  wxTEST_DIALOG(Command(kCmdMarkSelected), CancelDialog<CDlgMarkColumns>());
  EXPECT_EQ(MarkOf(ids[3], 1, 1995), 'n');
}

TEST_F(CardTrackerTest, ClearingAnotherListResetsItsNameAndMarksOnly) {
  ShowList(1);
  const std::vector<int32_t> ids = Ids({0, 1});
  Mark(kCmdMarkSelected, {0, 1}, {"1996 Sent", "1996 Received"});
  ShowList(0);
  // A mark in list 0 on one of the same records, to show that clearing list 1 does not reach other
  // lists.
  Mark(kCmdMarkSelected, {0}, {"1996 Sent"});
  wxTEST_DIALOG(Command(kCmdRenameCardList), NameList(1, "Party"));
  ASSERT_EQ(ListName(1), "Party");
  const int rows = List()->GetCount();

  ShownMessage asked;
  // Two dialogs come up in turn, first the choice of list and then the question, and the hooks
  // must be given in that order.
  wxTEST_DIALOG(Command(kCmdClearCardList), ChooseList<CDlgClearCardList>(1), ExpectMessageBox(asked, wxID_YES));
  EXPECT_EQ(asked.message.utf8_string(), "Clear the Party List?");
  EXPECT_EQ(ListName(1), "Card List #2");
  for (int32_t id : ids) EXPECT_EQ(MarkOf(id, 1, 1996), '0');
  EXPECT_EQ(MarkOf(ids[0], 0, 1996), '1');
  EXPECT_EQ(List()->GetCount(), rows);
  // List 0 is showing, so clearing list 1 must leave the window title alone.
  EXPECT_EQ(Title(), "Card List #1 - " + bookTitle_);

  // The written book agrees.
  CABAddressDatabase reader;
  // A second database object opens the book's file, so these checks do not rest on what the view's
  // database holds in memory.
  ASSERT_TRUE(reader.StartSession(true));
  ASSERT_TRUE(reader.OpenFile(doc_->GetBookPath(), ""));
  EXPECT_STREQ(reader.GetCardListTable()->lists[1].name, "Card List #2");
  ASSERT_TRUE(reader.LoadCardMarks(ids[1]));
  EXPECT_EQ(reader.GetCardMark(1, 1996, reader.GetCardMarks()), '0');
  reader.CloseFile();

  // No clears nothing.
  Mark(kCmdMarkSelected, {0}, {"1997 Sent"});
  wxTEST_DIALOG(Command(kCmdClearCardList), ChooseList<CDlgClearCardList>(0), ExpectMessageBox(asked, wxID_NO));
  EXPECT_EQ(MarkOf(ids[0], 0, 1997), '1');
}

// Only a rename of the list on show is seen in the title. List 4 takes the name first; giving it
// to list 0 as well is refused, and list 0 keeps its old name.
TEST_F(CardTrackerTest, RenamingRetitlesTheWindowAndRefusesDuplicates) {
  ShowList(4);
  wxTEST_DIALOG(Command(kCmdRenameCardList), NameList(4, "Birthday"));
  EXPECT_EQ(Title(), "Birthday - " + bookTitle_);
  ShownMessage refused;
  wxTEST_DIALOG(Command(kCmdRenameCardList), NameList(0, "Birthday", &refused));
  EXPECT_EQ(refused.message.utf8_string(), "There is a duplicate list name.  Please change one of the names.");
  EXPECT_EQ(ListName(0), "Card List #1");
}

// ---- Columns ----------------------------------------------------------------------------------

TEST_F(CardTrackerTest, AColumnOfASortKeyResortsWhenItsFieldChanges) {
  // The list is sorted by column 1 first, so a new field in that column must change the order of
  // the rows.
  ASSERT_EQ(List()->GetSortKeys()[0], kFieldColumn1);
  view_->SetColumnFieldAt(1, kFieldZip);
  EXPECT_EQ(Data().GetColumnField(1), kFieldZip);
  std::string previous;
  for (int row = 0; row < List()->GetCount(); ++row) {
    std::string zip;
    ASSERT_TRUE(Db()->GotoRecord(List()->GetItemData(row)));
    ASSERT_TRUE(Data().GetFieldText(kFieldZip, zip, true, false, false));
    // Equal zips may follow each other, and the empty start value lets the first row pass.
    ASSERT_LE(previous, zip) << row;
    previous = zip;
  }
}

TEST_F(CardTrackerTest, RemoveColumnStopsAtTheLastColumn) {
  const int last = Data().GetLastColumn();
  // Read before the removal: the field of column 3 must move up into the gap at 2.
  const int third = Data().GetColumnField(3);
  view_->RemoveColumnAt(2);
  EXPECT_EQ(Data().GetLastColumn(), last - 1);
  EXPECT_EQ(Data().GetColumnField(2), third);
  // Takes columns off the end until one is left; the command must stay enabled until then.
  while (Data().GetLastColumn() > 1) {
    EXPECT_TRUE(Enabled(kCmdRemoveColumn));
    view_->RemoveColumnAt(Data().GetLastColumn());
  }
  EXPECT_FALSE(Enabled(kCmdRemoveColumn));
}

// Setup Columns: the order set in the sheet reaches the list and, through
// the book's layout, the next opening of the book.
TEST_F(CardTrackerTest, SetupColumnsStoresTheSetInTheBooksLayout) {
  class MoveFirstDown : public wxExpectModalBase<CColPropertySht, MoveFirstDown> {
   public:
    // OnInvoked is const, so the field list goes out through a pointer to the test's vector.
    explicit MoveFirstDown(std::vector<int>* listed) : listed_(listed) {}

   protected:
    int OnInvoked(CColPropertySht* sheet) const override {
      CColPropPage* page = sheet->GetPage(true);
      // The selection is cleared before each pick, so the move and the removal each act on the one
      // item chosen.
      page->GetList()->SetSelection(wxNOT_FOUND);
      page->GetList()->SetSelection(0);
      page->MoveDown();
      page->GetList()->SetSelection(wxNOT_FOUND);
      page->GetList()->SetSelection(page->GetItemCount() - 1);
      page->RemoveItems();
      // Read after both edits and before OK, as this is the order the book is expected to take
      // over.
      for (int item = 0; item < page->GetItemCount(); ++item) listed_->push_back(page->FieldAt(item));
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      sheet->ProcessWindowEvent(ok);
      return wxID_OK;
    }

   private:
    std::vector<int>* listed_;
  };
  std::vector<int> listed;
  wxTEST_DIALOG(Command(kCmdSetupColumns), MoveFirstDown(&listed));
  ASSERT_FALSE(listed.empty());
  ASSERT_EQ(Data().GetLastColumn(), static_cast<int>(listed.size()));
  // Columns count from 1 and the vector from 0, so column 1 is compared with listed[0].
  for (size_t column = 1; column <= listed.size(); ++column)
    EXPECT_EQ(Data().GetColumnField(static_cast<int>(column)), listed[column - 1]) << column;

  // Closing and opening again makes the columns come from the stored layout.
  ASSERT_TRUE(Close());
  ASSERT_TRUE(Open());
  ASSERT_EQ(Data().GetLastColumn(), static_cast<int>(listed.size()));
  for (size_t column = 1; column <= listed.size(); ++column)
    EXPECT_EQ(Data().GetColumnField(static_cast<int>(column)), listed[column - 1]) << column;
}

}  // namespace
