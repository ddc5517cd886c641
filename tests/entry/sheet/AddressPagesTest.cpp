/*
 * Drives the address sheet page by page, typing into its edits and pressing its buttons, then
 * checks what reaches the record, its extension and the host. The fixture owns the record and a
 * host that only remembers what it is given; Sheet() builds a sheet on both, so a test fills the
 * record before that call and reads it again after a page change, a store or OK. Where a refusal
 * is expected, the call runs inside an answered prompt and the message is kept for checking. A few
 * tests use the field transfer or the rename dialog directly, without a sheet.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/ui/help/HtmlHelpLayer.h"
#include "entry/lists/SmartEntryLists.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/AddressSheetHost.h"
#include "entry/sheet/DDXFieldText.h"
#include "entry/sheet/DlgAddPage.h"
#include "entry/sheet/DlgAddSheet.h"
#include "entry/sheet/DlgAddPage5.h"
#include "entry/sheet/DlgRenameFields.h"
#include "resources/StringIds.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/entry/sheet/OnModal.h"
#include "tests/support/EventPump.h"
#include "tests/support/TempHome.h"

namespace {

// A host without a book that keeps what the sheet stores.
class RecordingHost : public AddressSheetHost {
 public:
  // Both saves report success, so a refusal seen in a test comes from the sheet and not from the
  // host.
  bool SaveNewRecord(AddrRec& rec, CardMarksRec*) override { return Keep(rec, true); }
  bool SaveEditedRecord(AddrRec& rec, CardMarksRec*) override { return Keep(rec, false); }
  // The record counts as first and last row at once, which agrees with LoadNeighbourRecord finding
  // nothing to move to.
  bool IsFirstRow() override { return true; }
  bool IsLastRow() override { return true; }
  bool LoadNeighbourRecord(bool, AddrRec&, CardMarksRec&) override { return false; }
  bool CanPrintRecord() override { return true; }
  void PrintRecord(wxWindow*) override { ++prints; }
  CABDatabase* GetDatabase() override { return nullptr; }
  std::vector<int32_t> GetListedRecordIds() override { return {}; }

  int adds = 0;
  int edits = 0;
  int prints = 0;
  AddrRecImage last{};

 private:
  // Counts the save and copies the image part of the record by value, so tests can still read what
  // was saved after the sheet changes or clears its own record.
  bool Keep(const AddrRec& rec, bool added) {
    ++(added ? adds : edits);
    // The cast picks the AddrRecImage base of the record, and the size is that of the base, so
    // members AddrRec adds to it are not copied.
    std::memcpy(&last, static_cast<const AddrRecImage*>(&rec), sizeof last);
    return true;
  }
};

class AddressPagesTest : public testing::Test {
 protected:
  // The extension is linked before the record is cleared, and the link has to survive ClearRecord:
  // later tests read extension fields through rec_.
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "test");
    frame_->Show();
    rec_.ext = &ext_;
    CABUtility::ClearRecord(&rec_);
    lists_.SeedDefaults();
  }
  // The sheet is a child window of the frame and is also owned by sheet_. It must go first, or the
  // frame would delete it as a child and the smart pointer would delete it again.
  void TearDown() override {
    sheet_.reset();
    frame_->Destroy();
  }
  // Builds a fresh sheet on the fixture's record and drops the one before it. Record and store are
  // set before Prepare, and values that the pages should show must already be in rec_ by then.
  CDlgAddSheet& Sheet() {
    sheet_ = std::make_unique<CDlgAddSheet>(kStrAddAddress, frame_, 0);
    sheet_->SetRecord(&rec_, &marks_);
    sheet_->SetStore(&host_, &lists_, nullptr);
    sheet_->Prepare();
    return *sheet_;
  }
  // Gives null when the page has no such control or it is not a text edit; Type uses the result
  // without a check. Tests show a page other than page 0 before they reach for its controls.
  wxTextCtrl* Edit(int page, int control) {
    return dynamic_cast<wxTextCtrl*>(sheet_->GetPage(page)->FindWindow(control));
  }
  // SetValue sends the text event that typing would cause, which ChangeValue does not, so the
  // sheet's change handling runs.
  void Type(int page, int control, const char* text) { Edit(page, control)->SetValue(text); }
  // SelectPage asks the page being left first, so this also fails when that page refuses to go. A
  // failed ASSERT here ends only this helper, not the test that called it.
  void ShowPage(int page) { ASSERT_TRUE(sheet_->SelectPage(page)); }
  // Works on page 2 only. Setting a radio button from code sends no event, so the click event is
  // made by hand to run the page's handler.
  void Choose(int id) {
    auto* button = dynamic_cast<wxRadioButton*>(sheet_->GetPage(2)->FindWindow(id));
    button->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
  }

  TempHome home_;
  // Not owned through C++: wxWidgets frees it after Destroy.
  wxFrame* frame_ = nullptr;
  AddrRecExt ext_{};
  AddrRec rec_{};
  CardMarksRec marks_{};
  CSmartEntryLists lists_;
  RecordingHost host_;
  std::unique_ptr<CDlgAddSheet> sheet_;
};

TEST_F(AddressPagesTest, FieldTextIsCutToItsWidthAndLoadedBack) {
  auto* edit = new wxTextCtrl(frame_, kIdP1First);
  // Room for four characters and the terminating zero, so "abcdefg" comes back as "abcd".
  char field[5] = {};
  edit->ChangeValue("abcdefg");
  // The first argument gives the direction: true copies from the edit to the field, false from the
  // field to the edit.
  ASSERT_TRUE(DDX_FieldText(true, frame_, kIdP1First, field, sizeof field));
  EXPECT_STREQ(field, "abcd");
  std::strcpy(field, "xy");
  ASSERT_TRUE(DDX_FieldText(false, frame_, kIdP1First, field, sizeof field));
  EXPECT_EQ(edit->GetValue(), "xy");
  // The frame has no control with this id, and the transfer reports that as false.
  EXPECT_FALSE(DDX_FieldText(true, frame_, kIdP1Last, field, sizeof field));
}

TEST_F(AddressPagesTest, EditsTakeTheLimitsOfTheirFields) {
  Sheet();
  const struct {
    int page, control;
    size_t limit;
  } cases[] = {{0, kIdP1First, 39}, {0, kIdP1Organization, 79}, {0, kIdP1Zip, 19}, {0, kIdP1HomeExt, 9},
               {0, kIdP1Middle, 1}, {0, kIdP1SpouseMiddle, 1}, {1, kIdP2Email1, 79}, {2, kIdP3Ext, 9}};
  for (const auto& c : cases) {
    ShowPage(c.page);
    wxTextCtrl* edit = Edit(c.page, c.control);
    ASSERT_NE(edit, nullptr) << c.control;
    // One hundred characters exceed every limit in the table. Only the upper bound is checked, so
    // an edit may hold fewer.
    edit->SetValue(wxString(std::string(100, '7')));
    EXPECT_LE(edit->GetValue().length(), c.limit) << c.control;
  }
}

// Only a text of exactly two letters changes: "ny" becomes "NY", while "n" and "nyc" are stored as
// typed. The last case checks that the second address follows the same rule.
TEST_F(AddressPagesTest, StatesAreUpperCasedOnlyWhenTwoLetters) {
  const struct {
    int page, control, field;
    const char* typed;
    const char* stored;
  } cases[] = {{0, kIdP1State, kFieldState, "ny", "NY"},
               {0, kIdP1State, kFieldState, "n", "n"},
               {0, kIdP1State, kFieldState, "nyc", "nyc"},
               {2, kIdP3State, kFieldSecondState, "ny", "NY"}};
  for (const auto& c : cases) {
    // Each case starts from a cleared record and a new sheet, so no state from the case before can
    // make it pass.
    CABUtility::ClearRecord(&rec_);
    Sheet();
    ShowPage(c.page);
    // Gives the record a name, since the next test shows New turning away a record that has none.
    Type(0, kIdP1Last, "Name");
    Type(c.page, c.control, c.typed);
    ASSERT_TRUE(sheet_->StoreRecord(false));
    EXPECT_EQ(GetFieldText(&rec_, c.field), c.stored) << c.typed;
  }
}

TEST_F(AddressPagesTest, OnlyAJobTitleIsANameAndAnEmailIsNot) {
  Sheet();
  ShowPage(1);
  Type(1, kIdP2Email1, "a@b.c");
  ShownMessage shown;
  // With only an email the record is not added, the user gets a message and the sheet stays on the
  // page.
  ANSWER_PROMPT(sheet_->OnNew(), AnswerPrompt(shown));
  EXPECT_EQ(host_.adds, 0);
  EXPECT_EQ(sheet_->GetActivePageIndex(), 1);
  Type(1, kIdP2JobTitle, "Boss");
  // Pressed outside ANSWER_PROMPT, because with a job title no message should appear.
  sheet_->OnNew();
  EXPECT_EQ(host_.adds, 1);
  EXPECT_STREQ(host_.last.jobTitle, "Boss");
}

// Both pages edit the same organisation, and the value travels when the page changes. The test
// goes there and back so that neither page keeps a stale copy.
TEST_F(AddressPagesTest, OrganisationEditedOnOnePageShowsOnTheOther) {
  Sheet();
  Type(0, kIdP1Organization, "First Org");
  ShowPage(1);
  EXPECT_EQ(Edit(1, kIdP2Organization)->GetValue(), "First Org");
  Type(1, kIdP2Organization, "Second Org");
  ShowPage(0);
  EXPECT_EQ(Edit(0, kIdP1Organization)->GetValue(), "Second Org");
}

TEST_F(AddressPagesTest, PrimaryLeavesTheStoredDatesAndBetweenStoresThem) {
  // The day comes first and the year last, as the checks after the store show.
  rec_.secStart = RecDate{1, 2, 2020};
  // The value 2 stands for the Between choice and 0 for Primary, as the stored values below
  // confirm; with 2 the start date begins enabled.
  rec_.addressToUse = 2;
  StoreFieldText(rec_.lastName, sizeof rec_.lastName, "Name");
  Sheet();
  ShowPage(2);
  EXPECT_TRUE(sheet_->GetPage(2)->FindWindow(kIdP3StartDate)->IsEnabled());
  Choose(kIdP3UsePrimary);
  EXPECT_FALSE(sheet_->GetPage(2)->FindWindow(kIdP3StartDate)->IsEnabled());
  // Empties the disabled edit from code. With Primary chosen the store must ignore it and keep the
  // date already in the record.
  Type(2, kIdP3StartDate, "");
  ASSERT_TRUE(sheet_->StoreRecord(false));
  EXPECT_EQ(rec_.addressToUse, 0);
  EXPECT_EQ(rec_.secStart.day, 1);
  EXPECT_EQ(rec_.secStart.year, 2020);

  Choose(kIdP3UseBetween);
  // The same empty text now counts, because Between makes the dates part of the address: an empty
  // edit is stored as day, month and year 0.
  Type(2, kIdP3StartDate, "");
  ASSERT_TRUE(sheet_->StoreRecord(false));
  EXPECT_EQ(rec_.addressToUse, 2);
  EXPECT_EQ(rec_.secStart.day, 0);
  EXPECT_EQ(rec_.secStart.month, 0);
  EXPECT_EQ(rec_.secStart.year, 0);
}

// ---- Family, Custom and Groups/Notes -----------------------------------------------------

constexpr int kFamily = 3;
// Page indexes count from 0, as SelectPage and GetPage take them.
constexpr int kCustom = 4;

// The nine date edits of the Family page, in the order they are checked.
constexpr int kFamilyDates[] = {kIdP4Birthday,           kIdP4Anniversary,        kIdP4SpouseBirthday,
                                kIdP4Child1Birthday,     kIdP4Child1Birthday + 1, kIdP4Child1Birthday + 2,
                                kIdP4Child1Birthday + 3, kIdP4Child1Birthday + 4, kIdP4Child1Birthday + 5};

// Tries each of the nine edits with each text. Empty text and a month and day without a year pass;
// "31/31" has no such month and "2/30/2021" no such day.
TEST_F(AddressPagesTest, FamilyPageChecksEachDateWhenItIsLeft) {
  const struct {
    const char* typed;
    bool passes;
  } texts[] = {{"", true}, {"3/4/2024", true}, {"12/31", true}, {"31/31", false}, {"2/30/2021", false}, {"soon", false}};
  Sheet();
  for (int control : kFamilyDates) {
    for (const auto& t : texts) {
      // After a refused text the sheet is still on this page with the bad date in it, so selecting
      // the page already shown must succeed without a message.
      ShowPage(kFamily);
      // Blanks all nine edits, so only the one under test can cause a refusal.
      for (int other : kFamilyDates) Type(kFamily, other, "");
      Type(kFamily, control, t.typed);
      ShownMessage shown;
      bool left = false;
      {
        // Lives only in this block, so prompts are answered just while the page is being left.
        AnswerPrompt answering(shown);
        left = sheet_->SelectPage(0);
      }
      EXPECT_EQ(left, t.passes) << control << " " << t.typed;
      EXPECT_EQ(sheet_->GetActivePageIndex(), t.passes ? 0 : kFamily) << control << " " << t.typed;
      if (t.passes) {
        EXPECT_TRUE(shown.message.empty()) << control << " " << t.typed;
        continue;
      }
      // Calling rfind with position 0 tests for a prefix; the text after this sentence is left
      // open.
      EXPECT_EQ(shown.message.rfind("Invalid date in field.", 0), 0u) << control << " " << shown.message;
      // A refused date is selected whole, from 0 to its length, so that typing replaces it;
      // "31/31" gives 0 and 5.
      long from = -1, to = -1;
      Edit(kFamily, control)->GetSelection(&from, &to);
      EXPECT_EQ(from, 0) << control;
      EXPECT_EQ(to, static_cast<long>(std::strlen(t.typed))) << control;
    }
  }
}

TEST_F(AddressPagesTest, FamilyPageNamesTheFirstBadDateOnly) {
  Sheet();
  ShowPage(kFamily);
  // The later edit in checking order is filled first, so the result shows that the page's order
  // decides and not the order of typing.
  Type(kFamily, kIdP4Child1Birthday + 5, "40/40");
  Type(kFamily, kIdP4SpouseBirthday, "31/31");
  ShownMessage shown;
  ANSWER_PROMPT(EXPECT_FALSE(sheet_->SelectPage(0)), AnswerPrompt(shown));
  long from = -1, to = -1;
  Edit(kFamily, kIdP4SpouseBirthday)->GetSelection(&from, &to);
  EXPECT_EQ(to, 5);
  // Equal ends mean that nothing is selected here: the check stopped at the spouse's birthday.
  Edit(kFamily, kIdP4Child1Birthday + 5)->GetSelection(&from, &to);
  EXPECT_EQ(from, to);
}

// The mend: New, Print, Next and Previous check the Family page's dates
// before anything is stored or handed on.
TEST_F(AddressPagesTest, ABadBirthdayBlocksEveryStoringButton) {
  // The buttons are held as member function pointers, so one loop can press each of them on
  // whichever sheet is current.
  const struct {
    const char* name;
    void (CDlgAddSheet::*press)();
  } buttons[] = {{"New", &CDlgAddSheet::OnNew},
                 {"Print", &CDlgAddSheet::OnPrint},
                 {"Next", &CDlgAddSheet::OnNext},
                 {"Previous", &CDlgAddSheet::OnPrevious}};
  for (const auto& button : buttons) {
    CABUtility::ClearRecord(&rec_);
    Sheet();
    Type(0, kIdP1Last, "Quill");
    ShowPage(kFamily);
    Type(kFamily, kIdP4Birthday, "31/31");
    ShownMessage shown;
    ANSWER_PROMPT((sheet_.get()->*button.press)(), AnswerPrompt(shown));
    EXPECT_EQ(shown.message.rfind("Invalid date in field.", 0), 0u) << button.name;
    EXPECT_EQ(host_.adds + host_.edits + host_.prints, 0) << button.name;
    EXPECT_EQ(sheet_->GetActivePageIndex(), kFamily) << button.name;
    EXPECT_EQ(Edit(kFamily, kIdP4Birthday)->GetValue(), "31/31") << button.name;
    // With a valid date the same button stores the record. It is cleared and new, so Print, Next
    // and Previous also end in exactly one add, like New.
    Type(kFamily, kIdP4Birthday, "3/4/1990");
    (sheet_.get()->*button.press)();
    EXPECT_EQ(host_.adds, 1) << button.name;
    // The host outlives the sheets made in this loop, so its counters have to be reset for the
    // next button.
    host_.adds = host_.edits = host_.prints = 0;
  }
}

// Each field is read back twice, at its byte offset in the extension and by its field id, so a
// change to the extension's layout or to the field table shows up here. Child names lie 80 bytes
// apart (482 + 5 * 80 = 882) and child birthdays 40 (1422 + 5 * 40 = 1622).
TEST_F(AddressPagesTest, FamilyPageStoresItsFieldsAndOkRefusesABadDate) {
  const struct {
    int control;
    int field;
    size_t offset;  // in the extension
    const char* typed;
    const char* stored;
  } cases[] = {
      {kIdP4SpousePhone, kFieldSpousePhone, 402, "(217) 555-0100", "(217) 555-0100"},
      {kIdP4SpouseExt, kFieldSpousePhoneExt, 442, "42", "42"},
      {kIdP4Child1, kFieldChild1, 482, "Ann", "Ann"},
      {kIdP4Child1 + 5, kFieldChild6, 882, "Fay", "Fay"},
      {kIdP4Birthday, kFieldBirthday, 962, "3/4/1990", "3/4/1990"},
      {kIdP4SpouseBirthday, kFieldSpouseBirthday, 1002, "5/6/1991", "5/6/1991"},
      {kIdP4Anniversary, kFieldAnniversary, 1042, "7/8/2015", "7/8/2015"},
      {kIdP4SpouseOrganization, kFieldSpouseOrganization, 1262, "Mill Co", "Mill Co"},
      {kIdP4SpouseJobTitle, kFieldSpouseJobTitle, 1342, "Miller", "Miller"},
      {kIdP4SpouseFax, kFieldSpouseFax, 1382, "(217) 555-0101", "(217) 555-0101"},
      {kIdP4Child1Birthday, kFieldChild1Birthday, 1422, "1/2/2010", "1/2/2010"},
      {kIdP4Child1Birthday + 5, kFieldChild6Birthday, 1622, "9/10/2020", "9/10/2020"},
  };
  StoreFieldText(rec_.lastName, sizeof rec_.lastName, "Quill");
  Sheet();
  ShowPage(kFamily);
  for (const auto& c : cases) Type(kFamily, c.control, c.typed);
  // Calls the page's own leaving step without changing the page, so the following checks see just
  // what that step stores.
  ASSERT_TRUE(sheet_->GetPage(kFamily)->Leave());
  for (const auto& c : cases) {
    EXPECT_STREQ(reinterpret_cast<const char*>(&ext_) + c.offset, c.stored) << c.control;
    EXPECT_EQ(GetFieldText(&rec_, c.field), c.stored) << c.field;
  }
  Type(kFamily, kIdP4Anniversary, "31/31");
  ShownMessage shown;
  // Starts as true, so the false expected below can only come from AcceptOk.
  bool accepted = true;
  ANSWER_PROMPT(accepted = sheet_->AcceptOk(), AnswerPrompt(shown));
  EXPECT_FALSE(accepted);
  EXPECT_EQ(sheet_->GetActivePageIndex(), kFamily);
  // OK rewrites the dates in the program's form; Leave stored them as typed.
  Type(kFamily, kIdP4Anniversary, "7/8/15");
  ASSERT_TRUE(sheet_->AcceptOk());
  EXPECT_STREQ(ext_.anniversary, "07/08/2015");
  EXPECT_STREQ(ext_.birthday, "03/04/1990");
}

TEST_F(AddressPagesTest, CustomPageStoresFieldsAndEventDates) {
  StoreFieldText(rec_.lastName, sizeof rec_.lastName, "Quill");
  // Set before the sheet is built, so the page can show it and the later empty text has a real
  // date to clear.
  rec_.event2Date = RecDate{9, 9, 1999};
  Sheet();
  ShowPage(kCustom);
  EXPECT_EQ(Edit(kCustom, kIdP5Event2Date)->GetValue(), "09/09/1999");
  Type(kCustom, kIdP5Phone1, "(217) 555-0300");
  Type(kCustom, kIdP5Phone2Ext, "8");
  Type(kCustom, kIdP5Field3, "Blue");
  Type(kCustom, kIdP5Event1, "Graduation");
  // Typed with the month first: 6/15/2024 is stored as day 15, month 6.
  Type(kCustom, kIdP5Event1Date, "6/15/2024");
  Type(kCustom, kIdP5Event2Date, "");
  ASSERT_TRUE(sheet_->GetPage(kCustom)->Leave());
  EXPECT_STREQ(rec_.customPhone1, "(217) 555-0300");
  EXPECT_STREQ(rec_.customPhone2Ext, "8");
  // The custom fields' text is in the extension, while the phones and event titles are in the
  // record itself.
  EXPECT_STREQ(ext_.custom3, "Blue");
  EXPECT_STREQ(rec_.event1Title, "Graduation");
  EXPECT_EQ(rec_.event1Date.day, 15);
  EXPECT_EQ(rec_.event1Date.month, 6);
  EXPECT_EQ(rec_.event1Date.year, 2024);
  EXPECT_EQ(rec_.event2Date.day, 0);
  EXPECT_EQ(rec_.event2Date.month, 0);
  EXPECT_EQ(rec_.event2Date.year, 0);

  Type(kCustom, kIdP5Event2Date, "13/45");
  ShownMessage shown;
  ANSWER_PROMPT(EXPECT_FALSE(sheet_->SelectPage(0)), AnswerPrompt(shown));
  EXPECT_EQ(sheet_->GetActivePageIndex(), kCustom);
  long from = -1, to = -1;
  Edit(kCustom, kIdP5Event2Date)->GetSelection(&from, &to);
  EXPECT_EQ(to, 5);
}

// Runs code on "Rename Field Names" when the page opens it.
using OnRename = OnModal<CDlgRenameFields>;

// Sets the text without an event; the dialog takes the labels from its edits when it accepts.
void SetLabel(wxWindow* dialog, int control, const char* text) {
  dynamic_cast<wxTextCtrl*>(dialog->FindWindow(control))->ChangeValue(text);
}

TEST_F(AddressPagesTest, RenamingForThisAddressStoresTheLabelsOnOk) {
  StoreFieldText(rec_.lastName, sizeof rec_.lastName, "Quill");
  // The labels are listed as three fields and then two phones, and have to be in the record before
  // the page loads it.
  CustomLabels{{"Shoe size", "Custom #2", "Custom #3", "Custom Phone #1", "Custom Phone #2"}}.StoreInto(rec_);
  Sheet();
  ShowPage(kCustom);
  auto* page = dynamic_cast<CDlgAddPage5*>(sheet_->GetPage(kCustom));
  EXPECT_EQ(page->ShownLabels().texts[CustomLabels::kField1], "Shoe size");
  // Loading and showing labels must not count as an edit.
  EXPECT_FALSE(sheet_->IsChanged());
  // A click on a label opens the dialog, as Customize does.
  sheet_->Show();
  // The label has no size until the shown sheet is laid out, and the click position is computed
  // from its rectangle.
  ASSERT_TRUE(PumpUntil([&] { return page->FindWindow(kIdP5Phone2Label)->GetRect().width > 0; }));
  const wxPoint onLabel = page->FindWindow(kIdP5Phone2Label)->GetRect().GetPosition() + wxPoint(2, 2);
  ASSERT_TRUE(page->HitLabel(onLabel));
  // Only the label reacts; a point just inside the edit beside it must not open the dialog.
  EXPECT_FALSE(page->HitLabel(page->FindWindow(kIdP5Phone2)->GetRect().GetPosition() + wxPoint(2, 2)));
  // The click is sent to the page itself, at a point inside the label, so the page has to work out
  // which label was hit.
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetPosition(onLabel);
  click.SetEventObject(page);
  auto rename = [](CDlgRenameFields* dialog) {
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog->FindWindow(kIdRenameField1))->GetValue(), "Shoe size");
    // The blanks around the text are trimmed: "  Boat  " becomes "Boat".
    SetLabel(dialog, kIdRenamePhone2, "  Boat  ");
    SetLabel(dialog, kIdRenameField3, "Hat");
    return dialog->Accept() ? wxID_OK : wxID_CANCEL;
  };
  wxTEST_DIALOG(page->ProcessWindowEvent(click), OnRename(rename));
  EXPECT_EQ(page->ShownLabels().texts[CustomLabels::kPhone2], "Boat");
  // The labels are in the record and its extension as soon as the rename dialog is accepted,
  // before the sheet's own OK, which must then keep them.
  EXPECT_STREQ(rec_.customPhone2Label, "Boat");
  EXPECT_STREQ(ext_.custom3Label, "Hat");
  EXPECT_TRUE(sheet_->IsChanged());
  ASSERT_TRUE(sheet_->AcceptOk());
  EXPECT_STREQ(rec_.customPhone2Label, "Boat");
  EXPECT_STREQ(rec_.custom1Label, "Shoe size");
  sheet_->Hide();
}

TEST_F(AddressPagesTest, AClickedTabIsPutBackWhileThePageRefusesToGo) {
  Sheet();
  sheet_->Show();
  ShowPage(kFamily);
  Type(kFamily, kIdP4Anniversary, "2/30");
  ShownMessage shown;
  // Selecting the tab through the notebook raises the same page-change events as a click, unlike
  // SelectPage, which asks the page first.
  ANSWER_PROMPT(sheet_->GetNotebook()->SetSelection(kCustom), AnswerPrompt(shown));
  // The old tab may come back only after further events have run, so the test pumps events until
  // it is active again.
  EXPECT_TRUE(PumpUntil([&] { return sheet_->GetActivePageIndex() == kFamily; }));
  EXPECT_EQ(shown.message.rfind("Invalid date in field.", 0), 0u) << shown.message;
  sheet_->Hide();
}

TEST_F(AddressPagesTest, AnEmptyLabelIsRefusedCustomPhonesFirst) {
  frame_->Raise();
  CDlgRenameFields dialog(frame_);
  CustomLabels labels{{"F1", "F2", "F3", "P1", "P2"}};
  dialog.SetLabels(labels);
  dialog.Show();
  SetLabel(&dialog, kIdRenameField1, " ");
  // Two labels are unusable at once; the focus check expects this phone, although the custom
  // fields come first in CustomLabels.
  SetLabel(&dialog, kIdRenamePhone2, "");
  ShownMessage shown;
  bool accepted = true;
  ANSWER_PROMPT(accepted = dialog.Accept(), AnswerPrompt(shown));
  EXPECT_FALSE(accepted);
  EXPECT_EQ(shown.message, "Please enter a label for the custom field.");
  EXPECT_EQ(shown.helpId, kMsgEmptyCustomLabel);
  EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == dialog.FindWindow(kIdRenamePhone2); }));
  // A refused Accept must not leave a scope behind.
  EXPECT_EQ(dialog.GetScope(), CDlgRenameFields::kScopeUnset);

  SetLabel(&dialog, kIdRenamePhone2, "Cabin");
  SetLabel(&dialog, kIdRenameField1, "Shoe");
  // Setting the button from code sends no event, so the dialog has to read the button's state
  // itself.
  dynamic_cast<wxRadioButton*>(dialog.FindWindow(kIdRenameAllAddresses))->SetValue(true);
  ASSERT_TRUE(dialog.Accept());
  EXPECT_EQ(dialog.GetScope(), CDlgRenameFields::kAllAddresses);
  EXPECT_EQ(dialog.GetLabels().texts[CustomLabels::kPhone2], "Cabin");
  EXPECT_EQ(dialog.GetLabels().texts[CustomLabels::kField1], "Shoe");
  dialog.Hide();
}

// F1 in a field of each page opens that page's topic, a help page of its
// own: the sheet carries the id of the page it shows, which is what F1 asks
// of a dialog.
TEST_F(AddressPagesTest, F1OnEachPageOpensThatPagesTopic) {
  // The views hold no text of their own, so the names HelpPageOf returns must outlive the loop.
  std::set<std::string_view> helpPages;
  CDlgAddSheet& sheet = Sheet();
  sheet.Show();
  const int topics[CDlgAddSheet::kPageCount] = {kHelpAddressPrimary, kHelpAddressWork,   kHelpAddressSecondary,
                                               kHelpAddressFamily,  kHelpAddressCustom, kHelpAddressGroupsNotes};
  for (int page = 0; page < CDlgAddSheet::kPageCount; ++page) {
    ShowPage(page);
    // Searches depth first for an enabled text edit. It is a std::function because a lambda cannot
    // call itself by name.
    std::function<wxWindow*(wxWindow*)> firstField = [&](wxWindow* parent) -> wxWindow* {
      for (wxWindow* child : parent->GetChildren()) {
        if (dynamic_cast<wxTextCtrl*>(child) && child->IsEnabled()) return child;
        if (wxWindow* inner = firstField(child)) return inner;
      }
      return nullptr;
    };
    wxWindow* field = firstField(sheet.GetPage(page));
    ASSERT_NE(field, nullptr) << page;
    field->SetFocus();
    // The focus may arrive only after further events, so the test waits for it before asking for
    // the context.
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; })) << page;
    EXPECT_EQ(CHtmlHelpLayer::ContextOfWindow(field), topics[page]) << page;
    helpPages.insert(HelpPageOf(CHtmlHelpLayer::ContextOfWindow(field)));
  }
  sheet.Hide();
  // A set drops duplicates, so its size equals the page count only if no two pages share a help
  // page.
  EXPECT_EQ(helpPages.size(), static_cast<size_t>(CDlgAddSheet::kPageCount));
  EXPECT_EQ(helpPages.count(kHelpContentsPage), 0u);
}

}  // namespace
