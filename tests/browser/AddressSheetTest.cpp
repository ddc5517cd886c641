/*
 * Drives the address sheet against an open book and checks what reaches the record, the book and
 * the list. Some tests run the sheet modally through the view, with a callback that types and then
 * returns OK or Cancel; others build it over a host and call its button handlers directly, where
 * the fixture's rec_ is the buffer being edited. The fixture's book starts full, so tests that
 * store a new address first delete rows to make room. Results are read back from the database
 * rather than from the sheet alone.
 */
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "browser/lists/ABBrowserList.h"
#include "browser/ViewSheetHost.h"
#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/CustomLabels.h"
#include "entry/sheet/DlgAddPage.h"
#include "entry/sheet/DlgAddSheet.h"
#include "resources/StringIds.h"
#include "tests/browser/SheetFixture.h"
#include "browser/panes/ABNotesView.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/EventPump.h"
#include "tests/support/ExpectMessageBox.h"

namespace {

// A page-1-3 field as the user types it and as the record holds it: its
// page, control, field id, byte offset (main part or extension) and width.
struct TypedField {
  int page;
  int control;
  int field;
  // Chooses the base that offset counts from: the AddrRec itself, or the block its ext points to.
  bool inExtension;
  size_t offset;
  const char* typed;
  // Differs from typed just for the two state fields, which are stored in capitals: "il" becomes
  // "IL" and "ny" becomes "NY".
  const char* stored;
};

// Keep the rows in ascending page order, because the first test takes the page of the last row as
// the end of its loop. The offsets are literal numbers on purpose: a change that moves a member of
// the record makes the test fail, even if reading by field id still works.
const TypedField kTyped[] = {
    {0, kIdP1First, kFieldFirstName, false, 70, "Ada", "Ada"},
    {0, kIdP1Last, kFieldLastName, false, 30, "Quill", "Quill"},
    {0, kIdP1Title, kFieldTitle, false, 110, "Dr.", "Dr."},
    {0, kIdP1SpouseTitle, kFieldSpouseTitle, true, 242, "Mr.", "Mr."},
    {0, kIdP1SpouseFirst, kFieldSpouseFirstName, true, 282, "Bo", "Bo"},
    {0, kIdP1SpouseMiddle, kFieldSpouseMiddleInitial, true, 322, "K", "K"},
    {0, kIdP1SpouseLast, kFieldSpouseLastName, true, 362, "Quill", "Quill"},
    {0, kIdP1Organization, kFieldOrganization, false, 190, "Quill Works", "Quill Works"},
    {0, kIdP1Address1, kFieldAddressLine1, false, 270, "1 Main St", "1 Main St"},
    {0, kIdP1Address2, kFieldAddressLine2, false, 310, "Suite 2", "Suite 2"},
    {0, kIdP1City, kFieldCity, false, 350, "Springfield", "Springfield"},
    {0, kIdP1State, kFieldState, false, 390, "il", "IL"},
    {0, kIdP1Zip, kFieldZip, false, 430, "62701", "62701"},
    {0, kIdP1Country, kFieldCountry, false, 450, "USA", "USA"},
    {0, kIdP1HomePhone, kFieldHomePhone, false, 540, "(217) 555-0100", "(217) 555-0100"},
    {0, kIdP1HomeExt, kFieldHomePhoneExt, false, 580, "12", "12"},
    {0, kIdP1HomeFax, kFieldHomeFax, true, 1142, "(217) 555-0101", "(217) 555-0101"},
    {0, kIdP1Pager, kFieldPager, true, 80, "(217) 555-0102", "(217) 555-0102"},
    {0, kIdP1Cellular, kFieldCellularPhone, true, 120, "(217) 555-0103", "(217) 555-0103"},
    {0, kIdP1Middle, kFieldMiddleInitial, true, 160, "J", "J"},
    {1, kIdP2JobTitle, kFieldJobTitle, false, 150, "Engineer", "Engineer"},
    {1, kIdP2WorkPhone, kFieldWorkPhone, false, 490, "(217) 555-0200", "(217) 555-0200"},
    {1, kIdP2WorkExt, kFieldWorkPhoneExt, false, 530, "7", "7"},
    {1, kIdP2WorkFax, kFieldWorkFax, false, 710, "(217) 555-0201", "(217) 555-0201"},
    {1, kIdP2Email1, kFieldEmail, true, 0, "ada@example.org", "ada@example.org"},
    {1, kIdP2Email2, kFieldEmail2, true, 1182, "aq@example.org", "aq@example.org"},
    {1, kIdP2HomePage, kFieldHomePage, true, 162, "www.example.org", "www.example.org"},
    {2, kIdP3Address1, kFieldSecondAddressLine1, false, 750, "9 Lake Rd", "9 Lake Rd"},
    {2, kIdP3Address2, kFieldSecondAddressLine2, false, 790, "Unit 4", "Unit 4"},
    {2, kIdP3City, kFieldSecondCity, false, 830, "Elgin", "Elgin"},
    {2, kIdP3State, kFieldSecondState, false, 870, "ny", "NY"},
    {2, kIdP3Zip, kFieldSecondZip, false, 910, "60120", "60120"},
    {2, kIdP3Country, kFieldSecondCountry, false, 930, "USA", "USA"},
    {2, kIdP3Phone, kFieldSecondPhone, false, 970, "(847) 555-0600", "(847) 555-0600"},
    {2, kIdP3Ext, kFieldSecondPhoneExt, false, 1010, "3", "3"},
};

class AddressSheetTest : public SheetTest {
 protected:
  // Returns the shared buffer, so the next call of Stored or Listed overwrites what the reference
  // shows. The id is zeroed first so that one left by an earlier load cannot pass for this
  // record's.
  AddrRecBuffer& Stored(int32_t id) {
    stored_.rec.id = 0;
    EXPECT_TRUE(Db()->LoadRecordInto(id, &stored_.rec)) << id;
    return stored_;
  }
  // Whether the active list shows an address of this last name.
  bool Listed(const char* last) {
    // Looks up each row's id in the book and compares the last name stored there, so a match needs
    // both a row in the list and a loadable record. It overwrites stored_ on the way.
    for (int row = 0; row < List()->GetCount(); ++row)
      if (Db()->LoadRecordInto(List()->GetItemData(row), &stored_.rec) && std::string(stored_.rec.lastName) == last)
        return true;
    return false;
  }

  AddrRecBuffer stored_;
};

TEST_F(AddressSheetTest, AddWithOkStoresEveryFieldOfPagesOneToThreeAtItsPlace) {
  // Frees one place in the full book; without it the new address could not be stored.
  DeleteFirstRow();
  const int count = Db()->GetRecordCount();
  wxString caption;
  // Runs while the modal sheet is open. The caption is copied out so that it can be checked once
  // the run has ended.
  auto fill = [&](CDlgAddSheet* sheet) {
    caption = sheet->GetTitle();
    for (int page = 0; page <= kTyped[std::size(kTyped) - 1].page; ++page) {
      ShowPage(*sheet, page);
      for (const TypedField& f : kTyped)
        if (f.page == page) Type(*sheet, page, f.control, f.typed);
    }
    // Made before the dates are typed, and read back below as addressToUse 2. The bad-date test
    // expects the start date to be enabled after this same choice.
    ChooseBetween(*sheet);
    Type(*sheet, 2, kIdP3StartDate, "3/4/2024");
    Type(*sheet, 2, kIdP3EndDate, "");
    // A refused OK ends the run as a cancel, so the count check after it fails instead of the
    // modal sheet staying open.
    return sheet->AcceptOk() ? wxID_OK : wxID_CANCEL;
  };
  wxTEST_DIALOG(view_->RunAddressSheet(false), OnSheet(fill));
  EXPECT_EQ(caption, "Add Address");
  ASSERT_EQ(Db()->GetRecordCount(), count + 1);
  // After the run the remembered record is the one just added, which makes it reachable without
  // knowing its id.
  ASSERT_TRUE(Db()->GotoRemembered(0));
  const AddrRec* stored = Db()->GetCurrent();
  // Every field is checked twice: as raw bytes at its offset, which pins the layout, and through
  // its field id, which pins the mapping from id to member.
  for (const TypedField& f : kTyped) {
    const char* base = f.inExtension ? reinterpret_cast<const char*>(stored->ext) : reinterpret_cast<const char*>(stored);
    EXPECT_STREQ(base + f.offset, f.stored) << f.control;
    EXPECT_EQ(GetFieldText(stored, f.field), f.stored) << f.field;
  }
  EXPECT_EQ(stored->addressToUse, 2);
  // The date is typed month first, so "3/4/2024" gives month 3 and day 4. The empty end date is
  // stored as zeros.
  EXPECT_EQ(stored->secStart.day, 4);
  EXPECT_EQ(stored->secStart.month, 3);
  EXPECT_EQ(stored->secStart.year, 2024);
  EXPECT_EQ(stored->secEnd.day, 0);
  EXPECT_EQ(stored->secEnd.year, 0);
}

TEST_F(AddressSheetTest, OkWithoutANameKeepsTheSheetOnTheTitle) {
  DeleteFirstRow();
  const int count = Db()->GetRecordCount();
  ShownMessage shown;
  auto fill = [&](CDlgAddSheet* sheet) {
    ShowPage(*sheet, 1);
    Type(*sheet, 1, kIdP2Email1, "only@example.org");
    // Starts as true so that the false checked below can come from nothing but AcceptOk.
    bool accepted = true;
    ANSWER_PROMPT(accepted = sheet->AcceptOk(), AnswerPrompt(shown));
    EXPECT_FALSE(accepted);
    // The sheet was on page 1 when OK was tried, so page 0 shows that the refusal itself switched
    // to the page with the name fields.
    EXPECT_EQ(sheet->GetActivePageIndex(), 0);
    return wxID_CANCEL;
  };
  wxTEST_DIALOG(view_->RunAddressSheet(false), OnSheet(fill));
  // rfind with start position 0 can match at the beginning alone, so this tests the opening words
  // and leaves the rest of the message free.
  EXPECT_EQ(shown.message.rfind("This is not a valid address record.", 0), 0u);
  EXPECT_EQ(Db()->GetRecordCount(), count);
}

TEST_F(AddressSheetTest, NewStoresTheFirstAndCancelDropsTheSecond) {
  DeleteFirstRow();
  const int count = Db()->GetRecordCount();
  CViewSheetHost host(*view_);
  {
    auto sheet = MakeSheet(host, false);
    Type(*sheet, 0, kIdP1Last, "Firstkept");
    // Stores the typed address and then blanks the same sheet for another one. The title stays
    // "Add Address" and the record counts as not stored, so a later store would add rather than
    // update.
    sheet->OnNew();
    EXPECT_EQ(sheet->GetTitle(), "Add Address");
    EXPECT_FALSE(sheet->IsStoredBefore());
    EXPECT_EQ(Shown(*sheet, 0, kIdP1Last), "");
    Type(*sheet, 0, kIdP1Last, "Seconddropped");
  }  // Cancel: the caller stores nothing.
  // One more, not two: the second address was typed but neither New nor OK followed it.
  EXPECT_EQ(Db()->GetRecordCount(), count + 1);
  ASSERT_TRUE(Db()->GotoRemembered(0));
  EXPECT_EQ(GetFieldText(Db()->GetCurrent(), kFieldLastName), "Firstkept");
}

// The mend: a record the book cannot take (the full book) stays in hand
// with its message, and nothing is cleared.
TEST_F(AddressSheetTest, FailedStoreKeepsTheTypedAddressAndSaysWhy) {
  DeleteFirstRow();
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, false);
  Type(*sheet, 0, kIdP1Last, "Fills");
  // Uses up the one free place. The assertion after it confirms the book is full again, which the
  // refusal below depends on.
  sheet->OnNew();
  ASSERT_EQ(Db()->GetRecordCount(), kMaxBookRecords);
  Type(*sheet, 0, kIdP1Last, "Overflows");
  ShownMessage shown;
  ANSWER_PROMPT(sheet->OnNew(), AnswerPrompt(shown));
  EXPECT_EQ(shown.message.rfind("You have reached the maximum number of", 0), 0u) << shown.message;
  EXPECT_EQ(Shown(*sheet, 0, kIdP1Last), "Overflows");
  // The text must survive in the record buffer as well as in the control, and the sheet must still
  // count as changed, so the user can retry or correct it.
  EXPECT_EQ(GetFieldText(&rec_, kFieldLastName), "Overflows");
  EXPECT_TRUE(sheet->IsChanged());
  EXPECT_EQ(Db()->GetRecordCount(), kMaxBookRecords);
}

// An address typed after New is stored as an address like any other: its
// delete is undone, and a list read from the book (no list cache) shows it.
TEST_F(AddressSheetTest, AnAddressTypedAfterNewIsAnAddressOfTheBook) {
  // Two places are freed because both the address before New and the one after it are stored.
  DeleteFirstRow();
  DeleteFirstRow();
  auto fill = [&](CDlgAddSheet* sheet) {
    Type(*sheet, 0, kIdP1Last, "Beforenew");
    sheet->OnNew();
    Type(*sheet, 0, kIdP1Last, "Afternew");
    return sheet->AcceptOk() ? wxID_OK : wxID_CANCEL;
  };
  wxTEST_DIALOG(view_->RunAddressSheet(false), OnSheet(fill));
  // The last address stored is the remembered one, so this is the id of "Afternew".
  const int32_t id = view_->GetRememberedId();
  ASSERT_STREQ(Stored(id).rec.lastName, "Afternew");
  EXPECT_EQ(Stored(id).rec.kind, kAddressRecordKind);

  // Clears the selection before selecting the one row, so that the delete command applies to this
  // address and no other.
  List()->SetSel(-1, false);
  List()->SelectRow(List()->FindRowOfId(id));
  ShownMessage shown;
  // The command asks for confirmation; the box is answered with Yes.
  wxTEST_DIALOG(Command(kCmdDeleteAddress), ExpectMessageBox(shown, wxID_YES));
  ASSERT_FALSE(Listed("Afternew"));
  Command(kCmdUndo);
  EXPECT_TRUE(Listed("Afternew"));

  ASSERT_TRUE(Close());
  // The view is opened again with services that carry the options alone, so its rows have to come
  // from the book. Both addresses must then appear, the one stored by New and the one stored by
  // OK.
  CKelvorView::Services services;
  services.options = &options_;
  CKelvorView::SetServices(services);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Listed("Afternew"));
  EXPECT_TRUE(Listed("Beforenew"));
}

// Edit takes the note typed in the notes first, and a note changed on the
// Groups/Notes page then is the one stored.
TEST_F(AddressSheetTest, EditTakesTheTypedNoteAndKeepsTheOneChangedOnItsPage) {
  const int32_t id = view_->GetRememberedId();
  wxTextCtrl* notes = view_->GetNotesPane()->GetEdit();
  ASSERT_TRUE(notes->IsEditable());
  // The text is typed into the pane and not stored by the test, so it is still pending when the
  // sheet opens.
  ASSERT_TRUE(TypeKeys(notes, "typed in the pane"));
  ASSERT_EQ(notes->GetValue(), "typed in the pane");
  std::string onPage;
  auto edit = [&](CDlgAddSheet* sheet) {
    ShowPage(*sheet, 5);
    onPage = Shown(*sheet, 5, kIdNotesEdit);
    Type(*sheet, 5, kIdNotesEdit, "changed on the page");
    return sheet->AcceptOk() ? wxID_OK : wxID_CANCEL;
  };
  // Edit as the list and the preview ask for it, the notes keeping the focus.
  wxTEST_DIALOG(view_->EditAddress(), OnSheet(edit));
  // The page showed the pending text, so it was taken over before the sheet was filled. The checks
  // below then show that the page's later change won, in the record and in the pane alike.
  EXPECT_EQ(onPage, "typed in the pane");
  EXPECT_STREQ(Stored(id).rec.note, "changed on the page");
  EXPECT_EQ(notes->GetValue(), "changed on the page");
}

// The sheet the view opens completes from the book's Smart Data Entry
// lists: cities (with their states) and organisations the book knows.
TEST_F(AddressSheetTest, PagesOneToThreeCompleteWhatTheBookKnows) {
  DeleteFirstRow();
  struct Case {
    int page;
    int control;
    const char* typed;
    // The typed letters keep their case and just the remainder is added: "gran" gains "ite
    // Insurance", giving "granite Insurance".
    const char* completed;
    int stateControl;
    // Null where the completion brings no state with it, as for an organisation; the state check
    // is then skipped.
    const char* state;
  };
  const Case cases[] = {{0, kIdP1City, "nash", "nashville", kIdP1State, "TN"},
                        {1, kIdP2Organization, "gran", "granite Insurance", 0, nullptr},
                        {2, kIdP3City, "bos", "boston", kIdP3State, "MA"}};
  auto type = [&](CDlgAddSheet* sheet) {
    // Completion is tested with simulated keystrokes, so the sheet is really shown here and hidden
    // again before the callback returns.
    sheet->Show();
    for (const Case& c : cases) {
      ShowPage(*sheet, c.page);
      EXPECT_TRUE(TypeKeys(Edit(*sheet, c.page, c.control), c.typed)) << c.typed;
      EXPECT_EQ(Shown(*sheet, c.page, c.control), c.completed);
      if (c.state) {
        EXPECT_EQ(Shown(*sheet, c.page, c.stateControl), c.state);
      }
    }
    sheet->Hide();
    // Cancels, since the completed texts are all this test needs.
    return wxID_CANCEL;
  };
  wxTEST_DIALOG(view_->RunAddressSheet(false), OnSheet(type));
}

TEST_F(AddressSheetTest, NextAndPreviousWalkTheListedRecordsStoringChanges) {
  LoadRow(5);
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, true);
  // Copied now because OnNext loads another address into rec_.
  const int32_t fifth = rec_.id;
  Type(*sheet, 0, kIdP1First, "Changed");
  sheet->OnNext();
  EXPECT_EQ(List()->GetCaretIndex(), 6);
  // The unary plus yields a copy of the value, so EXPECT_EQ does not bind a reference to the
  // record's own member.
  EXPECT_EQ(+rec_.id, List()->GetItemData(6));
  EXPECT_EQ(Shown(*sheet, 0, kIdP1Last), FullBook::LastName(6));
  EXPECT_EQ(sheet->GetTitle(), "Edit Address");
  // Read from the book, not the sheet: moving on stored the change to row 5 without a separate OK.
  ASSERT_TRUE(Db()->GotoRecord(fifth));
  EXPECT_EQ(GetFieldText(Db()->GetCurrent(), kFieldFirstName), "Changed");

  // Two steps back from row 6 pass over row 5 and end on row 4.
  sheet->OnPrevious();
  sheet->OnPrevious();
  EXPECT_EQ(List()->GetCaretIndex(), 4);
  EXPECT_EQ(Shown(*sheet, 0, kIdP1Last), FullBook::LastName(4));
  EXPECT_TRUE(sheet->FindWindow(kIdSheetPrevious)->IsEnabled());
}

TEST_F(AddressSheetTest, NextOffTheLastRowStartsABlankAddress) {
  LoadRow(List()->GetCount() - 1);
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, true);
  EXPECT_FALSE(sheet->FindWindow(kIdSheetNext)->IsEnabled());
  // Called directly because the button is disabled on the last row. The handler still has a
  // defined result there: the sheet turns from editing to adding.
  sheet->OnNext();
  EXPECT_EQ(sheet->GetTitle(), "Add Address");
  EXPECT_FALSE(sheet->IsStoredBefore());
  EXPECT_EQ(Shown(*sheet, 0, kIdP1Last), "");
  // Both ids are reset to -1, so the blank address does not carry on the card marks of the one
  // just left.
  EXPECT_EQ(+rec_.cardMarksId, -1);
  EXPECT_EQ(marks_.id, -1);
}

TEST_F(AddressSheetTest, BadSecondaryDateKeepsThePageAndTheRow) {
  LoadRow(3);
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, true);
  ShowPage(*sheet, 2);
  ChooseBetween(*sheet);
  EXPECT_TRUE(sheet->GetPage(2)->FindWindow(kIdP3StartDate)->IsEnabled());
  // Neither part can be valid, as there is no month 13 and no day 45.
  Type(*sheet, 2, kIdP3StartDate, "13/45");
  ShownMessage shown;
  ANSWER_PROMPT(sheet->OnNext(), AnswerPrompt(shown));
  EXPECT_EQ(shown.message.rfind("Invalid date in field.", 0), 0u) << shown.message;
  // The refusal leaves the sheet on the page holding the bad date, and the list caret stays on row
  // 3 because the move never took place.
  EXPECT_EQ(sheet->GetActivePageIndex(), 2);
  EXPECT_EQ(List()->GetCaretIndex(), 3);
}

// Print stores a new record first; the buffer takes its ids, so the next
// store updates that record instead of adding another.
class PrintingHost : public CViewSheetHost {
 public:
  using CViewSheetHost::CViewSheetHost;
  // Enables the Print button; with the plain host in this fixture it is disabled, as the
  // header-line test checks.
  bool CanPrintRecord() override { return true; }
  // Counts the calls instead of printing, so the test needs no printer.
  void PrintRecord(wxWindow*) override { ++prints; }
  int prints = 0;
};

TEST_F(AddressSheetTest, PrintStoresTheNewRecordOnceAndKeepsItsId) {
  // Two places are freed although one address is expected. With a single place, a wrong second add
  // would be turned away by the full book and the count check could not notice it.
  DeleteFirstRow();
  DeleteFirstRow();
  const int count = Db()->GetRecordCount();
  PrintingHost host(*view_);
  auto sheet = MakeSheet(host, false);
  EXPECT_TRUE(sheet->FindWindow(kIdSheetPrint)->IsEnabled());
  Type(*sheet, 0, kIdP1Last, "Printed");
  sheet->OnPrint();
  EXPECT_EQ(host.prints, 1);
  // The first print stored the address, so the sheet now edits an existing record.
  EXPECT_EQ(sheet->GetTitle(), "Edit Address");
  const int32_t id = rec_.id;
  EXPECT_GT(id, 0);
  Type(*sheet, 0, kIdP1First, "Again");
  sheet->OnPrint();
  // The same id and a count raised by one together show that the second print updated the record,
  // and the first name read back shows that it did store the change.
  EXPECT_EQ(+rec_.id, id);
  EXPECT_EQ(Db()->GetRecordCount(), count + 1);
  ASSERT_TRUE(Db()->GotoRecord(id));
  EXPECT_EQ(GetFieldText(Db()->GetCurrent(), kFieldFirstName), "Again");
}

TEST_F(AddressSheetTest, HeaderLineAndPrintWithoutAPrinter) {
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, false);
  EXPECT_FALSE(sheet->FindWindow(kIdSheetPrint)->IsEnabled());
  // Written straight into the buffer rather than typed, so the header line is seen to come from
  // the record.
  StoreFieldText(rec_.title, sizeof rec_.title, "Dr.");
  StoreFieldText(rec_.lastName, sizeof rec_.lastName, "Quill");
  StoreFieldText(rec_.organization, sizeof rec_.organization, "Works");
  StoreFieldText(rec_.jobTitle, sizeof rec_.jobTitle, "Boss");
  std::string line;
  ASSERT_TRUE(sheet->GetNameLine(line));
  // Title and last name are joined by one blank, while the same wide gap follows both the name and
  // the organisation whatever their lengths.
  EXPECT_EQ(line, "Dr. Quill           Works           Boss");
}

TEST_F(AddressSheetTest, CustomLabelsGoIntoEveryListedRecordCutToTheirFields) {
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, false);
  // The five labels go in the order custom 1 to 3, then the two custom phones, so "Boat" and
  // "Cabin" end up as phone labels.
  sheet->ApplyCustomLabelsToAll({{"Field one", "Field two", "A third label longer than twenty", "Boat", "Cabin"}});
  // The first and last rows stand for the whole list.
  for (int row : {0, List()->GetCount() - 1}) {
    ASSERT_TRUE(Db()->GotoRecord(List()->GetItemData(row)));
    const AddrRec* rec = Db()->GetCurrent();
    EXPECT_STREQ(rec->custom1Label, "Field one");
    EXPECT_STREQ(rec->custom2Label, "Field two");
    EXPECT_STREQ(rec->customPhone1Label, "Boat");
    EXPECT_STREQ(rec->customPhone2Label, "Cabin");
    EXPECT_STREQ(rec->ext->custom3Label, "A third label longe");  // 19 characters and the terminator
  }
}

TEST_F(AddressSheetTest, EnterMovesOnAsTabAndStepsOnTheRecordButtons) {
  LoadRow(2);
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, true);
  sheet->Show();
  // Waits until the focus has really arrived, since it may change only when events are handled,
  // then hands the sheet the char hook event that wxWidgets sends ahead of normal key handling.
  auto press = [&](wxWindow* focus, int key) {
    focus->SetFocus();
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == focus; }));
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.SetEventObject(focus);
    sheet->ProcessWindowEvent(event);
  };
  wxWindow* first = Edit(*sheet, 0, kIdP1First);
  press(first, WXK_RETURN);
  EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() != first; }));
  EXPECT_TRUE(sheet->IsShown());

  // On a record button Enter acts as a press and moves from row 2 to row 3, whereas the arrow key
  // below just carries the focus to the neighbouring button.
  press(sheet->FindWindow(kIdSheetNext), WXK_RETURN);
  EXPECT_EQ(List()->GetCaretIndex(), 3);
  press(sheet->FindWindow(kIdSheetNext), WXK_LEFT);
  EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == sheet->FindWindow(kIdSheetPrevious); }));

  // With the option off, Enter in an edit is left to the default button.
  options_.enterAsTab = false;
  // The option changes while the sheet is open, so the sheet has to consult it at the key press
  // and not just when it is built.
  press(first, WXK_RETURN);
  // The queue is emptied first; a focus change still waiting in it would otherwise go unseen by
  // the check that nothing moved.
  ASSERT_TRUE(PumpUntilQueueEmpty());
  EXPECT_EQ(wxWindow::FindFocus(), first);
  sheet->Hide();
}

TEST_F(SheetTest, TabsShowTheirIconsAndTheRecordButtonsTheirPictures) {
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, false);
  wxNotebook* book = sheet->GetNotebook();
  ASSERT_NE(book->GetImageList(), nullptr);
  EXPECT_EQ(book->GetImageList()->GetImageCount(), 6);
  // Page and image numbers must agree, so the order of the image list has to follow the order of
  // the pages.
  for (size_t page = 0; page < book->GetPageCount(); ++page) EXPECT_EQ(book->GetPageImage(page), static_cast<int>(page));
  for (int button : {kIdSheetPrevious, kIdSheetNext}) {
    // The cast gives null for an ordinary text button, so it also proves that the button is of the
    // picture kind.
    auto* picture = dynamic_cast<wxBitmapButton*>(sheet->FindWindow(button));
    ASSERT_NE(picture, nullptr) << button;
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(20, 20)) << button;
  }
}

}  // namespace
