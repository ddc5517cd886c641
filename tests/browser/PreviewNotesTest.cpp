/*
 * Checks the preview text builder, the kept preview mode, and the preview and notes panes of an
 * opened book. PreviewTextTest fills records in memory and compares the built text, while
 * PanesTest opens a copy of the full book and drives its view. A pane test usually changes the
 * database or types into the notes, sends a hint through the document, then reads the pane or the
 * stored record back. The preview mode and the name order are shared by the whole process, so the
 * fixtures reset them. Reads through GetCurrent depend on the last move of the database, so tests
 * position it first.
 */
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "browser/lists/ABListEditor.h"
#include "browser/panes/ABDetailView.h"
#include "browser/panes/ABNotesView.h"
#include "browser/panes/ABPreviewText.h"
#include "browser/panes/PreviewMode.h"
#include "core/document/KelvorHint.h"
#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/record/UpdateHints.h"
#include "core/services/ABUtility.h"
#include "platform/Profile.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/support/EventPump.h"
#include "tests/support/TypeThroughDisplay.h"
#include "tests/support/TempHome.h"

namespace {

// A record with its extension, filled field by field.
struct Record {
  AddrRec rec{};
  AddrRecExt ext{};
  Record() {
    // The extension is linked after the clear, so the link holds whatever the clear does to the
    // record's pointer.
    CABUtility::ClearRecord(&rec);
    rec.ext = &ext;
  }
  // Finds the field's bytes through the record and lets the field table's width bound the store.
  // Fields such as the birthday and the child names lie in the extension, so ext must be linked
  // first. Returning the record lets calls be chained.
  Record& Set(int field, const char* text) {
    StoreFieldText(GetFieldBytes(&rec, field), GetFieldPlace(field).width, text);
    return *this;
  }
};

// The fixture address: a person with a spouse, two addresses, phones of
// every kind, events and three children.
Record Fixture() {
  Record r;
  r.Set(kFieldFirstName, "Ada").Set(kFieldLastName, "Quill").Set(kFieldJobTitle, "Engineer");
  r.Set(kFieldOrganization, "Quill Works").Set(kFieldSpouseFirstName, "Bo").Set(kFieldSpouseLastName, "Quill");
  r.Set(kFieldAddressLine1, "1 Main St").Set(kFieldAddressLine2, "Suite 2");
  r.Set(kFieldCity, "Springfield").Set(kFieldState, "IL").Set(kFieldZip, "62701");
  r.Set(kFieldHomePhone, "(217) 555-0100").Set(kFieldHomePhoneExt, "12").Set(kFieldHomeFax, "(217) 555-0101");
  r.Set(kFieldWorkPhone, "(217) 555-0200").Set(kFieldEmail, "ada@example.org");
  r.Set(kFieldHomePage, "www.example.org").Set(kFieldCellularPhone, "555-0300").Set(kFieldPager, "555-0400");
  r.Set(kFieldSpousePhone, "555-0500").Set(kFieldSpouseFax, "555-0501");
  r.Set(kFieldSecondAddressLine1, "9 Lake Rd").Set(kFieldSecondCity, "Elgin").Set(kFieldSecondZip, "60120");
  r.Set(kFieldSecondPhone, "555-0600").Set(kFieldSecondPhoneExt, "3");
  r.Set(kFieldBirthday, "3/4/70").Set(kFieldAnniversary, "6/1/95");
  r.Set(kFieldEvent1Title, "Launch");
  // The event date is stored as numbers, not text; the mode test hands the same three numbers to
  // FormatDate to get the text it expects.
  r.rec.event1Date = RecDate{4, 7, 1999};
  r.Set(kFieldChild1, "Cy").Set(kFieldChild1Birthday, "1/2/99").Set(kFieldChild2, "Di").Set(kFieldChild3, "Ed");
  // Custom phone 2 and custom field 2 stay empty on purpose: mode 6 must pass over them without
  // leaving a gap between "Blue" and "Tall".
  r.Set(kFieldCustomPhone1, "555-0700").Set(kFieldCustomField1, "Blue").Set(kFieldCustomField3, "Tall");
  std::strcpy(r.rec.customPhone1Label, "Boat");
  return r;
}

class PreviewTextTest : public testing::Test {
 protected:
  // The name order lives in theUtility and outlasts a test. First name first is set here because
  // the expected texts read "Ada Quill"; TearDown puts last name first back for the tests that
  // follow.
  void SetUp() override {
    PreviewMode::ResetForTest();
    theUtility.SetLastFirst(false);
  }
  void TearDown() override { theUtility.SetLastFirst(true); }
  TempHome home_;
};

TEST_F(PreviewTextTest, EachModeOfTheFixtureAddress) {
  Record r = Fixture();
  std::string launch;
  // The event's date text comes from the program's own formatter, so the mode 4 case does not
  // depend on how a date is written out. The birthdays are stored as text and must appear just as
  // they were given.
  ASSERT_TRUE(theUtility.FormatDate(launch, 4, 7, 1999));
  // The bodies also fix how missing parts are handled. The second address has no state, so mode 3
  // shows "Elgin  60120" with no comma. In mode 4 a child with a birthday gets a colon and the
  // date ("Cy:  1/2/99"), and one without shows the name alone.
  const struct {
    int mode;
    std::string body;
  } cases[] = {
      {1, "Bo Quill\n1 Main St\nSuite 2\nSpringfield, IL  62701\n(217) 555-0100 x12 (H) - (217) 555-0101 (H Fax)\n"
          "(217) 555-0200 (W)\nada@example.org (E-Mail)\n"},
      {2, "(217) 555-0100 x12 (H)\n555-0600 x3 (2nd)\n(217) 555-0200 (W)\n555-0500 (S) 555-0501 (S Fax)\n"
          "555-0300 (Cellular)\n555-0400 (Pager)\n(217) 555-0101 (H Fax)\n"},
      {3, "9 Lake Rd\nElgin  60120\n\n555-0600 x3 (2nd)\n"},
      {4, "Birthday: 3/4/70\nAnniversary: 6/1/95\nLaunch:  " + launch + "  Cy:  1/2/99  Di\nEd  "},
      {5, "Engineer - Quill Works\n1 Main St\nSuite 2\nSpringfield, IL  62701\n(217) 555-0200 (W)\n"
          "ada@example.org (E-Mail)\nwww.example.org (Home Page)\n"},
      {6, "555-0700 (Boat)\n\nBlue\nTall\n"},
  };
  CABPreviewText text(r.rec);
  EXPECT_EQ(text.NameLine(0, CABPreviewText::kNameLength), "Ada Quill");
  // One text object serves all the modes, since Body takes the mode with each call; the mode is
  // printed when a case fails.
  for (const auto& c : cases)
    EXPECT_EQ(text.Body(c.mode, CABPreviewText::kPaneLineLimit, CABPreviewText::kBodyLength), c.body) << c.mode;
}

TEST_F(PreviewTextTest, NameLineAndEdgeCases) {
  Record organisation;
  // With no personal name the organization moves up to the name line. Mode 5 would otherwise join
  // title and organization, as in "Engineer - Quill Works".
  organisation.Set(kFieldOrganization, "Acme").Set(kFieldJobTitle, "Buyer").Set(kFieldState, "NY");
  CABPreviewText text(organisation.rec);
  EXPECT_EQ(text.NameLine(0, CABPreviewText::kNameLength), "Acme");
  // The organisation already is the name line; state and ZIP without a
  // city are not shown.
  EXPECT_EQ(text.Body(5, CABPreviewText::kPaneLineLimit, CABPreviewText::kBodyLength), "Buyer\n");

  Record lastOnly;
  lastOnly.Set(kFieldLastName, "Zed").Set(kFieldWorkFax, "555-0900");
  // With last name first, a record that has no first name must show no comma after the last name.
  theUtility.SetLastFirst(true);
  CABPreviewText last(lastOnly.rec);
  EXPECT_EQ(last.NameLine(0, CABPreviewText::kNameLength), "Zed");
  // Unlike the home fax in the fixture's mode 2 body, the work fax is not followed by a line end.
  EXPECT_EQ(last.Body(2, CABPreviewText::kPaneLineLimit, CABPreviewText::kBodyLength), "555-0900 (W Fax)");

  // A piece that does not fit is left out whole; later, shorter ones still
  // go in (here the first line's line end).
  EXPECT_EQ(last.Body(2, CABPreviewText::kPaneLineLimit, 5), "");
  Record lines;
  // The first line has 17 characters and the limit is 12, so its text is dropped but its line end
  // still fits. "b" and its line end follow, which gives "\nb\n".
  lines.Set(kFieldAddressLine1, "a long first line").Set(kFieldAddressLine2, "b");
  EXPECT_EQ(CABPreviewText(lines.rec).Body(1, CABPreviewText::kPaneLineLimit, 12), "\nb\n");
}

TEST_F(PreviewTextTest, ModeIsReadOnceAndWrittenBack) {
  // The first Get reads the profile and keeps the value, so the "2" written afterwards must not be
  // seen.
  Profile::Get().WriteString("Program", "Preview", "4");
  EXPECT_EQ(PreviewMode::Get(), 4);
  Profile::Get().WriteString("Program", "Preview", "2");
  EXPECT_EQ(PreviewMode::Get(), 4);
  // A mode outside the known ones is ignored and the mode in force stays, here 4.
  PreviewMode::Set(9);
  EXPECT_EQ(PreviewMode::Get(), 4);
  PreviewMode::Set(6);
  // Set alone changes the kept value; Save is what puts it into the profile.
  PreviewMode::Save();
  EXPECT_EQ(Profile::Get().GetString("Program", "Preview", ""), "6");
  // Forgetting the kept value makes the next Get read the profile again. Text that is no mode then
  // gives mode 1.
  PreviewMode::ResetForTest();
  Profile::Get().WriteString("Program", "Preview", "junk");
  EXPECT_EQ(PreviewMode::Get(), 1);
}

// The panes of an opened copy of the full book.
class PanesTest : public OpenBookTest {
 protected:
  // The mode is forgotten before the window is made, so none kept from an earlier test can reach
  // the panes.
  void SetUp() override {
    PreviewMode::ResetForTest();
    OpenBookTest::SetUp();
  }
  // A null sender means that no view is left out of the update. The hint may live on the stack
  // because the views are updated before the call returns.
  void Hint(int number) {
    CKelvorHint hint(number);
    doc_->UpdateAllViews(nullptr, &hint);
  }
  // Asks the pane on each call because the edit is made only after the open. It needs an open
  // book: Close() sets view_ to null.
  wxTextCtrl* Notes() const { return view_->GetNotesPane()->GetEdit(); }
  // Moves the database to the given record as a side effect, so a test that goes on to use the
  // remembered or current record must set it again. A failed move is reported but does not end the
  // test.
  std::string StoredNote(int32_t id) {
    EXPECT_TRUE(Db()->GotoRecord(id));
    return Db()->GetCurrent()->note;
  }
  // Types into the notes edit as the user does.
  void Type(const char* text) {
    // The keys go to whichever window has the focus, so typing waits until the edit really has it.
    // The asserts leave only this helper, not the calling test.
    Notes()->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == Notes(); }));
    ASSERT_TRUE(TypeThroughDisplay(*Notes(), text));
  }
  // Takes the write permission from the file while the book stays open. The pane learns of it at
  // the next record hint, and tests that call this give the owner's permission back at their end.
  void MakeBookReadOnly() {
    std::filesystem::permissions(book_, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                            std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
  }
};

TEST_F(PanesTest, PreviewShowsTheCurrentAddressInTheChosenMode) {
  ASSERT_TRUE(Open());
  CABDetailView* preview = view_->GetPreviewPane();
  ASSERT_TRUE(Db()->GotoRemembered(0));
  // The expected text is built from the same record by the same class, so this checks which
  // address and mode the pane picks rather than the wording.
  CABPreviewText expected(*Db()->GetCurrent());
  EXPECT_EQ(preview->GetShownName(), expected.NameLine(0, CABPreviewText::kNameLength));
  for (int command : {kCmdPreviewPhones, kCmdPreviewEvents, kCmdPreviewCustom}) {
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    view_->ProcessEvent(event);
    // The command may have moved the database, so the remembered address is fetched again. Body is
    // asked for mode 0, which has to follow the mode the command has just chosen.
    ASSERT_TRUE(Db()->GotoRemembered(0));
    EXPECT_EQ(preview->GetShownBody(),
              CABPreviewText(*Db()->GetCurrent())
                  .Body(0, CABPreviewText::kPaneLineLimit, CABPreviewText::kBodyLength));
  }
  // The last command of the loop, the custom one, leaves mode 6. Closing the book must save it, as
  // the test itself never calls Save.
  EXPECT_EQ(PreviewMode::Get(), 6);
  ASSERT_TRUE(Close());
  EXPECT_EQ(Profile::Get().GetString("Program", "Preview", ""), "6");
}

TEST_F(PanesTest, IconsStandAtTheTopRightAndAClickOnTheMailIconSendsMail) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Db()->GotoRemembered(0));
  AddrRec& rec = *Db()->GetCurrent();
  // Gives the address an e-mail text so that the mail icon has a reason to appear; the hint after
  // the update makes the pane take up the changed record.
  StoreFieldText(GetFieldBytes(&rec, kFieldEmail), GetFieldPlace(kFieldEmail).width, "a@b.c");
  ASSERT_TRUE(Db()->UpdateRecord());
  Hint(kHintRecordChanged);
  CABDetailView* preview = view_->GetPreviewPane();
  preview->Update();
  // The icon's place may be known only once the pane has painted, so the test waits for it. An
  // icon that is not shown has an empty rectangle, as the phone icon's check expects.
  ASSERT_TRUE(PumpUntil([&] { return !preview->GetIconRect(CABDetailView::kMailIcon).IsEmpty(); }));
  const wxRect mail = preview->GetIconRect(CABDetailView::kMailIcon);
  EXPECT_TRUE(preview->GetIconRect(CABDetailView::kPhoneIcon).IsEmpty());
  EXPECT_GT(mail.x, preview->GetClientSize().x / 2);
  // The counting handler is bound at run time, so the document tries it before its event table. It
  // does not call Skip, so the command ends there and no mail program is started.
  int mails = 0;
  // The book runs Address E-Mail; the click must reach it.
  doc_->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++mails; }, WxCommandId(kCmdAddressEmail));
  // One pixel inside the corner, so that the point lies within the icon and not on its edge.
  preview->Click(mail.GetTopLeft() + wxPoint(1, 1));
  EXPECT_EQ(mails, 1);
}

TEST_F(PanesTest, TypedNoteIsStoredOnHint12AndALongStoredNoteIsShownWhole) {
  ASSERT_TRUE(Open());
  const int32_t id = view_->GetRememberedId();
  ASSERT_TRUE(Notes()->IsEditable());
  Notes()->SelectAll();
  Type("hello");
  ASSERT_EQ(Notes()->GetValue().utf8_string(), "hello");
  // New fonts keep the typed text.
  Hint(kHintPreviewFont);
  ASSERT_EQ(Notes()->GetValue().utf8_string(), "hello");
  // The store hint moves the edit's text into the record; until then the typed note exists only in
  // the edit.
  Hint(kHintStoreNote);
  EXPECT_EQ(StoredNote(id), "hello");

  // A case-only change is stored too.
  Db()->SetRemembered(id);
  // StoredNote has moved the database, so the remembered record is set again just before this hint
  // makes the pane load from it.
  Hint(kHintRecordChanged);
  Notes()->SelectAll();
  Type("HELLO");
  // Going back to the remembered record also stores a changed note. "hello" against "HELLO" must
  // count as a change, so the comparison has to respect case.
  view_->ReturnToRememberedRecord();
  EXPECT_EQ(StoredNote(id), "HELLO");

  // A note longer than the typing limit is shown whole; typing is refused.
  const std::string longNote(CABNotesView::kTypingLimit + 100, 'n');
  // The long note is written straight to the database, since it could not be typed. The pane must
  // take it in full, 100 characters beyond the typing limit.
  ASSERT_TRUE(Db()->GotoRecord(id));
  StoreFieldText(Db()->GetCurrent()->note, sizeof Db()->GetCurrent()->note, longNote.c_str());
  ASSERT_TRUE(Db()->UpdateRecord());
  Db()->SetRemembered(id);
  Hint(kHintRecordChanged);
  // The note is made of one-byte characters, so its byte length and the edit's last position are
  // the same number.
  EXPECT_EQ(Notes()->GetLastPosition(), static_cast<long>(longNote.size()));
  Notes()->SetInsertionPointEnd();
  Type("x");
  EXPECT_EQ(Notes()->GetLastPosition(), static_cast<long>(longNote.size()));
  // Leaving the record must not cut the stored note down to the typing limit.
  view_->ReturnToRememberedRecord();
  EXPECT_EQ(StoredNote(id), longNote);
}

TEST_F(PanesTest, ReadOnlyBookRefusesTyping) {
  ASSERT_TRUE(Open());
  const int32_t id = view_->GetRememberedId();
  const std::string before = StoredNote(id);
  // The permission changes while the edit is already there and editable, so the hint has to switch
  // it to read-only.
  MakeBookReadOnly();
  Db()->SetRemembered(id);
  Hint(kHintRecordChanged);
  EXPECT_FALSE(Notes()->IsEditable());
  Notes()->SetInsertionPoint(0);
  // Type succeeds once the keys are sent, even though the edit takes none of them; the checks
  // after it show that neither the shown nor the stored note changed.
  Type("typed");
  EXPECT_EQ(Notes()->GetValue().utf8_string(), before);
  view_->ReturnToRememberedRecord();
  EXPECT_EQ(StoredNote(id), before);
  std::filesystem::permissions(book_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

// The notes' edit is made after the open; the note and the read-only state
// the pane was given before then are the edit's when it comes.
TEST_F(PanesTest, NotesEditMadeAfterTheOpenTakesWhatThePaneWasGiven) {
  // The document is created directly and not through Open(), and no events are pumped before the
  // checks, so the notes pane still has no edit.
  doc_ = dynamic_cast<CKelvorDoc*>(manager_.CreateDocument(wxString::FromUTF8(book_), wxDOC_SILENT));
  ASSERT_NE(doc_, nullptr);
  view_ = dynamic_cast<CKelvorView*>(doc_->GetFirstView());
  ASSERT_NE(view_, nullptr);
  EXPECT_TRUE(view_->GetFrame()->IsShown());
  CABNotesView* pane = view_->GetNotesPane();
  EXPECT_EQ(pane->FindWindow(CABNotesView::kEditId), nullptr);
  const int32_t id = view_->GetRememberedId();
  ASSERT_TRUE(Db()->GotoRecord(id));
  // Note and file permission are changed while there is no edit, so the pane has to hold both
  // until the edit is made.
  StoreFieldText(Db()->GetCurrent()->note, sizeof Db()->GetCurrent()->note, "Call after lunch");
  ASSERT_TRUE(Db()->UpdateRecord());
  MakeBookReadOnly();
  Db()->SetRemembered(id);
  Hint(kHintRecordChanged);
  std::string taken;
  // The text waiting in the pane was given to it, not typed, so it must not be reported as a
  // change to store.
  EXPECT_FALSE(pane->TakeChangedText("", taken));

  // The result of the wait is not looked at, because the assert on the edit below catches a wait
  // that ran out.
  PumpUntil([pane] { return pane->FindWindow(CABNotesView::kEditId) != nullptr; });
  auto* edit = dynamic_cast<wxTextCtrl*>(pane->FindWindow(CABNotesView::kEditId));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetValue().utf8_string(), "Call after lunch");
  EXPECT_FALSE(edit->IsEditable());
  // Filling in the waiting note must not mark the edit as modified, or it would look like the
  // user's typing.
  EXPECT_FALSE(edit->IsModified());
  EXPECT_EQ(edit->GetPosition(), wxPoint(CABNotesView::kBorder, CABNotesView::kBorder));
  std::filesystem::permissions(book_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST_F(PanesTest, EditCommandsActOnTheNotesWhileTheyHaveTheFocus) {
  ASSERT_TRUE(Open());
  auto enabled = [&](int command) {
    wxUpdateUIEvent event(WxCommandId(command));
    view_->ProcessEvent(event);
    return event.GetEnabled();
  };
  // ChangeValue sets the text without sending a text event, unlike SetValue.
  Notes()->ChangeValue("abc");
  Hint(kHintNotesFocus);
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == Notes(); }));
  // An empty selection disables Copy, while Paste and Select All do not depend on one.
  Notes()->SetSelection(0, 0);
  EXPECT_FALSE(enabled(kCmdCopy));
  EXPECT_TRUE(enabled(kCmdPaste));
  EXPECT_TRUE(enabled(kCmdSelectAll));
  wxCommandEvent selectAll(wxEVT_MENU, WxCommandId(kCmdSelectAll));
  view_->ProcessEvent(selectAll);
  long from = 0, to = 0;
  Notes()->GetSelection(&from, &to);
  // The whole of "abc" is selected, which in turn enables Cut and lets Clear empty the edit.
  EXPECT_EQ(to - from, 3);
  EXPECT_TRUE(enabled(kCmdCut));
  wxCommandEvent clear(wxEVT_MENU, WxCommandId(kCmdClear));
  view_->ProcessEvent(clear);
  EXPECT_TRUE(Notes()->GetValue().empty());

  MakeBookReadOnly();
  // The edit has just been emptied; the hint brings a note back from the record, so that Select
  // All has text to select. Copy must then work in a read-only book, while Cut and Paste must not.
  Hint(kHintRecordChanged);
  Notes()->SelectAll();
  EXPECT_TRUE(enabled(kCmdCopy));
  EXPECT_FALSE(enabled(kCmdCut));
  EXPECT_FALSE(enabled(kCmdPaste));
  std::filesystem::permissions(book_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST_F(PanesTest, TabInTheNotesGivesTheListTheFocus) {
  ASSERT_TRUE(Open());
  Hint(kHintNotesFocus);
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == Notes(); }));
  // The key event is made by hand and given to the edit's own handler, so the test covers the
  // program's treatment of Tab and not the platform's.
  wxKeyEvent tab(wxEVT_KEY_DOWN);
  tab.m_keyCode = WXK_TAB;
  Notes()->GetEventHandler()->ProcessEvent(tab);
  EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == List(); }));
}

TEST_F(PanesTest, TabInTheNotesMovesAnOpenRowEditorOn) {
  ASSERT_TRUE(Open());
  CABListEditor& editor = List()->GetEditor();
  // A middle column whose cell is one box: the Tab moves to the next column.
  int column = 2;
  // Starts at column 2 so that Shift+Tab has a column to go back to. A column that cannot be
  // edited, or whose cell has more than one box, is closed and passed over: Tab could otherwise
  // stay within the cell.
  while (column < Data().GetLastColumn() && (!editor.BeginEdit(1, column) || editor.IsEditing() != 1)) {
    editor.CloseEdit(false);
    ++column;
  }
  // Strictly below the last column, so that column + 1 exists for the plain Tab.
  ASSERT_LT(column, Data().GetLastColumn());
  // The search leaves the editor open on the column it found; it is closed so that each case opens
  // it afresh.
  editor.CloseEdit(false);
  const struct {
    bool shift;
    int column;  // the editor's column after the Tab
  } cases[] = {{false, column + 1}, {true, column - 1}};
  for (const auto& c : cases) {
    ASSERT_TRUE(editor.BeginEdit(1, column));
    wxKeyEvent tab(wxEVT_KEY_DOWN);
    tab.m_keyCode = WXK_TAB;
    tab.m_shiftDown = c.shift;
    // The Tab is sent to the notes, yet it must move the open row editor and leave it editing, one
    // column on or, with Shift, one back.
    Notes()->GetEventHandler()->ProcessEvent(tab);
    EXPECT_TRUE(editor.IsEditing()) << c.shift;
    EXPECT_EQ(editor.GetEditColumn(), c.column) << c.shift;
    ASSERT_TRUE(editor.CloseEdit(false));
  }
}

}  // namespace
