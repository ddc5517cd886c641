/*
 * Runs the view's delete, cut, undo, copy, paste and save operations on a full book and compares
 * the database, the list's rows and selection, and the undo file afterwards. Most calls on the
 * database work on its current record, so GotoRecord has to come before reading, marking or
 * deleting one. Since the book starts at its limit, a test that adds addresses must delete some
 * first. Questions and messages are expected through wxTEST_DIALOG, which also fails when the box
 * does not appear.
 */
#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/testing.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "browser/panes/ABNotesView.h"
#include "browser/KelvorView.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABUndoDatabase.h"
#include "core/store/BookEditNotice.h"
#include "core/document/KelvorDoc.h"
#include "tests/browser/FullBook.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/support/EventPump.h"
#include "tests/support/TypeThroughDisplay.h"
#include "tests/support/ExpectMessageBox.h"

namespace {

// The record commands on the full book's view.
class ViewRecordCommandsTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(Open());
  }

  // Selects the rows and deletes them, answering the question with Yes.
  std::string Delete(const std::vector<int>& rows) {
    // The old selection is cleared first because the command deletes every selected row, and an
    // Undo leaves its restored rows selected.
    List()->SetSel(-1, false);
    for (int row : rows) List()->SetSel(row, true);
    ShownMessage shown;
    wxTEST_DIALOG(Command(kCmdDeleteAddress), ExpectMessageBox(shown, wxID_YES));
    return shown.message.utf8_string();
  }
  bool HasUndoFile() const { return CABUndoDatabase::UndoFileExists(doc_->GetBookPath()); }
  int Count() const { return Db()->GetRecordCount(); }
  // Adds plain records until the book holds count; their ids.
  std::vector<int32_t> FillTo(int count) {
    std::vector<int32_t> ids;
    while (Count() < count) {
      Db()->BlankRecord();
      Db()->SetField(kFieldLastName, "Filler");
      // A refused add leaves the count as it was, so without this exit the loop would never end.
      if (!Db()->AddRecord()) break;
      // The unary plus makes a temporary value, so push_back gets no reference into the record
      // itself.
      ids.push_back(+Db()->GetCurrent()->id);
    }
    return ids;
  }
};

TEST_F(ViewRecordCommandsTest, DeleteAsksThenUndoRestoresExactlyTheDeletedOnce) {
  // The name is looked up before the delete, while row 0 still shows this address.
  const std::string name = FullBook::LastName(FullBook::Get().numberOfId.at(List()->GetItemData(0)));
  EXPECT_NE(Delete({0}).find("Delete " + name), std::string::npos);
  EXPECT_EQ(Delete({0, 1, 2}), "Delete ALL selected addresses?");
  // One address went in the first delete and three in the second, four in all.
  EXPECT_EQ(Count(), FullBook::kRecords - 4);
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords - 4);
  ASSERT_TRUE(HasUndoFile());
  EXPECT_TRUE(Enabled(kCmdUndo));

  // Only the second delete comes back, once.
  Command(kCmdUndo);
  // Four were gone and three return, so the book stays one short: the second delete's undo took
  // the place of the first's.
  EXPECT_EQ(Count(), FullBook::kRecords - 1);
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords - 1);
  EXPECT_EQ(List()->GetSelCount(), 3);
  EXPECT_FALSE(HasUndoFile());
  EXPECT_FALSE(Enabled(kCmdUndo));
}

TEST_F(ViewRecordCommandsTest, AnUndoCutShortByTheLimitNeverGivesAnAddressTwice) {
  Delete({0, 1, 2});
  // The delete leaves the book three short; two fillers bring it to one below the limit.
  const std::vector<int32_t> fillers = FillTo(FullBook::kRecords - 1);  // room for one of the three

  ShownMessage shown;
  wxTEST_DIALOG(Command(kCmdUndo), ExpectMessageBox(shown));
  EXPECT_EQ(Count(), FullBook::kRecords);
  EXPECT_NE(shown.message.Find("maximum number of addresses"), wxNOT_FOUND);
  // The file has to survive a partial undo, as it still holds the two addresses that found no
  // room.
  ASSERT_TRUE(HasUndoFile());

  // With room made, the next Undo gives back the other two only.
  for (int32_t id : fillers) ASSERT_TRUE(Db()->GotoRecord(id) && Db()->DeleteRecord());
  const int before = Count();
  Command(kCmdUndo);
  // Two and not three: the address already restored must have left the undo file, or it would come
  // back a second time.
  EXPECT_EQ(Count(), before + 2);
  EXPECT_FALSE(HasUndoFile());
}

TEST_F(ViewRecordCommandsTest, UndoGivesTheCardMarksBack) {
  const int32_t id = List()->GetItemData(0);
  // The card mark calls below take no id, so the address has to be current first.
  ASSERT_TRUE(Db()->GotoRecord(id));
  ASSERT_TRUE(Db()->BlankCardMarks());
  Db()->SetCardMark(0, 1995, '3');
  ASSERT_TRUE(Db()->InsertCardMarks());
  ASSERT_TRUE(Db()->UpdateRecord());
  const std::string name = FullBook::LastName(FullBook::Get().numberOfId.at(id));

  Delete({0});
  Command(kCmdUndo);
  ASSERT_EQ(Count(), FullBook::kRecords);
  // The restored address is found through the selection Undo leaves, so the test does not depend
  // on it keeping its old id.
  const int32_t restored = List()->GetItemData(List()->GetSelItems().at(0));
  ASSERT_TRUE(Db()->GotoRecord(restored));
  EXPECT_EQ(std::string(Db()->GetCurrent()->lastName), name);
  ASSERT_TRUE(Db()->LoadCardMarks(restored));
  EXPECT_EQ(Db()->GetCardMark(0, 1995), '3');
}

TEST_F(ViewRecordCommandsTest, SelectAllSelectsEveryRowOfTheFocusedList) {
  List()->SetFocus();
  // Focus may arrive only with later events, so they are pumped until it does; the check after it
  // tells a display problem from a failing command.
  PumpUntil([this] { return wxWindow::FindFocus() == List(); });
  ASSERT_EQ(wxWindow::FindFocus(), List()) << "the display gives the list no focus";
  Command(kCmdSelectAll);
  EXPECT_EQ(List()->GetSelCount(), FullBook::kRecords);
}

TEST_F(ViewRecordCommandsTest, CopyAndPasteCarryAddressesIntoAnotherBookInNoGroup) {
  // Three addresses, the first of them in the fixture's group.
  std::vector<int> rows;
  // The first pick must be a group member, or the check for no group at the end would prove
  // nothing. Later rows are taken as they come: if row 5 is the first member, the picks are 5, 6
  // and 7.
  for (int row = 0; rows.size() < 3; ++row)
    if (rows.empty() ? FullBook::InGroup(FullBook::Get().numberOfId.at(List()->GetItemData(row))) : true)
      rows.push_back(row);
  List()->SetSel(-1, false);
  for (int row : rows) List()->SetSel(row, true);
  ASSERT_TRUE(view_->CopySelected()) << "the display's clipboard is taken by another program";
  {
    // The locker holds the clipboard open until this block ends, so it is closed again before the
    // paste needs it.
    wxClipboardLocker locker;
    wxTextDataObject text;
    ASSERT_TRUE(wxTheClipboard->GetData(text));
    const std::string name = FullBook::LastName(FullBook::Get().numberOfId.at(List()->GetItemData(rows[0])));
    EXPECT_NE(text.GetText().utf8_string().find(name), std::string::npos);
  }

  // A second, empty book takes them.
  const std::string other = home_.Path("Other.AB2");
  {
    // The file is created and closed in its own scope, so the document manager opens a finished
    // book that nothing else holds.
    CABAddressDatabase empty;
    ASSERT_TRUE(empty.StartSession(true));
    ASSERT_TRUE(empty.CreateFile(other));
    empty.CloseFile();
  }
  auto* second = dynamic_cast<CKelvorDoc*>(manager_.CreateDocument(wxString::FromUTF8(other), wxDOC_SILENT));
  ASSERT_TRUE(second);
  auto* view = dynamic_cast<CKelvorView*>(second->GetFirstView());
  // The paste event is sent straight to the second book's view, as the fixture's own view shows
  // the first book.
  wxCommandEvent paste(wxEVT_MENU, WxCommandId(kCmdPaste));
  view->ProcessEvent(paste);
  CABDatabase* db = second->GetDatabase();
  ASSERT_EQ(db->GetRecordCount(), 3);
  CABAddressList* list = view->GetListPanes().GetActiveList();
  EXPECT_EQ(list->GetSelCount(), 3);
  for (int row = 0; row < list->GetCount(); ++row) {
    ASSERT_TRUE(db->GotoRecord(list->GetItemData(row)));
    // Any answer but 1 passes, so the test does not require 0 for a group the address is not in.
    for (int group = 0; group < kGroupCount; ++group) EXPECT_NE(db->IsGroupMember(group), 1) << row;
  }
}

TEST_F(ViewRecordCommandsTest, CutAsksNothingAndUndoGivesTheAddressesBack) {
  List()->SetSel(-1, false);
  for (int row : {4, 5}) List()->SetSel(row, true);
  // Copying first shows that the clipboard can be had, so a later failure belongs to Cut itself.
  ASSERT_TRUE(view_->CopySelected()) << "the display's clipboard is taken by another program";
  Command(kCmdCut);  // no question comes: a question would fail the test
  EXPECT_EQ(Count(), FullBook::kRecords - 2);
  Command(kCmdUndo);
  EXPECT_EQ(Count(), FullBook::kRecords);
  EXPECT_FALSE(Enabled(kCmdUndo));
}

// Delete and Cut while the notes hold typed text for the address they
// remove: the address goes, nothing is reported as failed (a message box
// would fail the test), and the notes show the next address's note.
TEST_F(ViewRecordCommandsTest, DeleteOrCutAfterTypingInTheNotesIsNoFailure) {
  wxTextCtrl* notes = view_->GetNotesPane()->GetEdit();
  // The text is typed as real keys because setting it by code would not mark the control as
  // modified. An ASSERT in here leaves only the lambda, and the test goes on after it.
  auto typeNote = [&] {
    notes->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == notes; }));
    ASSERT_TRUE(TypeThroughDisplay(*notes, "typed"));
    ASSERT_TRUE(notes->IsModified());
  };
  const int32_t first = List()->GetItemData(0);
  // The notes belong to the remembered address, so it must be the one in row 0 that is about to be
  // deleted.
  ASSERT_EQ(view_->GetRememberedId(), first);
  typeNote();
  ShownMessage shown;
  wxTEST_DIALOG(view_->DeleteSelected(true), ExpectMessageBox(shown, wxID_YES));
  EXPECT_EQ(Count(), FullBook::kRecords - 1);
  EXPECT_EQ(List()->FindRowOfId(first), -1);
  const int32_t second = view_->GetRememberedId();
  EXPECT_NE(second, first);
  EXPECT_FALSE(notes->IsModified());
  EXPECT_EQ(notes->GetValue().Find("typed"), wxNOT_FOUND);

  // The next address is selected explicitly, so that the cut removes the same address the new text
  // is typed for.
  List()->SelectRow(List()->FindRowOfId(second));
  typeNote();
  view_->CutSelected();
  EXPECT_EQ(Count(), FullBook::kRecords - 2);
  EXPECT_EQ(List()->FindRowOfId(second), -1);
}

// Every stored address is announced by the book once it is stored, as the
// view stored it (the record sync and the windows follow the announcement).
TEST_F(ViewRecordCommandsTest, StoredAddressesAreAnnouncedAsStored) {
  // This makes room for the new address, and it comes before subscribing so that the delete does
  // not reach the handler, which insists on a stored record.
  Delete({0});
  std::vector<std::string> told;
  // The handler writes to told by reference; told is declared first and so is destroyed after the
  // subscription.
  const CBookEditNotice::Subscription following =
      CBookEditNotice::Subscribe([&](CABDatabase& db, const BookEdit& edit) {
        ASSERT_EQ(&db, static_cast<CABDatabase*>(Db()));
        ASSERT_NE(edit.after, nullptr);
        told.emplace_back(edit.after->lastName);
      });
  AddrRecBuffer added;
  std::strcpy(added.rec.lastName, "Pushed");
  ASSERT_TRUE(view_->SaveNewRecord(added.rec, nullptr));
  std::strcpy(added.rec.lastName, "Edited");
  ASSERT_TRUE(view_->SaveEditedRecord(added.rec, nullptr));
  EXPECT_EQ(told, (std::vector<std::string>{"Pushed", "Edited"}));
}

}  // namespace
