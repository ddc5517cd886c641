#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "entry/lists/SmartEntryLists.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/AddressSheetHost.h"
#include "entry/sheet/DDXFieldText.h"
#include "entry/sheet/DlgAddPage.h"
#include "entry/sheet/DlgAddSheet.h"
#include "resources/StringIds.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/TempHome.h"

namespace {

// A host without a book that keeps what the sheet stores.
class RecordingHost : public AddressSheetHost {
 public:
  bool SaveNewRecord(AddrRec& rec, CardMarksRec*) override { return Keep(rec, true); }
  bool SaveEditedRecord(AddrRec& rec, CardMarksRec*) override { return Keep(rec, false); }
  bool IsFirstRow() override { return true; }
  bool IsLastRow() override { return true; }
  bool LoadNeighbourRecord(bool, AddrRec&, CardMarksRec&) override { return false; }
  CABDatabase* GetDatabase() override { return nullptr; }
  std::vector<int32_t> GetListedRecordIds() override { return {}; }

  int adds = 0;
  int edits = 0;
  AddrRecImage last{};

 private:
  bool Keep(const AddrRec& rec, bool added) {
    ++(added ? adds : edits);
    std::memcpy(&last, static_cast<const AddrRecImage*>(&rec), sizeof last);
    return true;
  }
};

class AddressPagesTest : public testing::Test {
 protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "test");
    frame_->Show();
    rec_.ext = &ext_;
    CABUtility::ClearRecord(&rec_);
    lists_.SeedDefaults();
  }
  void TearDown() override {
    sheet_.reset();
    frame_->Destroy();
  }
  CDlgAddSheet& Sheet() {
    sheet_ = std::make_unique<CDlgAddSheet>(kStrAddAddress, frame_, 0);
    sheet_->SetRecord(&rec_, &marks_);
    sheet_->SetStore(&host_, &lists_, nullptr);
    sheet_->Prepare();
    return *sheet_;
  }
  wxTextCtrl* Edit(int page, int control) {
    return dynamic_cast<wxTextCtrl*>(sheet_->GetPage(page)->FindWindow(control));
  }
  void Type(int page, int control, const char* text) { Edit(page, control)->SetValue(text); }
  void ShowPage(int page) { sheet_->GetNotebook()->SetSelection(static_cast<size_t>(page)); }
  void Choose(int id) {
    auto* button = dynamic_cast<wxRadioButton*>(sheet_->GetPage(2)->FindWindow(id));
    button->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
  }

  TempHome home_;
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
  char field[5] = {};
  edit->ChangeValue("abcdefg");
  ASSERT_TRUE(DDX_FieldText(true, frame_, kIdP1First, field, sizeof field));
  EXPECT_STREQ(field, "abcd");
  std::strcpy(field, "xy");
  ASSERT_TRUE(DDX_FieldText(false, frame_, kIdP1First, field, sizeof field));
  EXPECT_EQ(edit->GetValue(), "xy");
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
    edit->SetValue(wxString(std::string(100, '7')));
    EXPECT_LE(edit->GetValue().length(), c.limit) << c.control;
  }
}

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
    CABUtility::ClearRecord(&rec_);
    Sheet();
    ShowPage(c.page);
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
  ANSWER_PROMPT(sheet_->OnNew(), AnswerPrompt(shown));
  EXPECT_EQ(host_.adds, 0);
  EXPECT_EQ(sheet_->GetActivePageIndex(), 1);
  Type(1, kIdP2JobTitle, "Boss");
  sheet_->OnNew();
  EXPECT_EQ(host_.adds, 1);
  EXPECT_STREQ(host_.last.jobTitle, "Boss");
}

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
  rec_.secStart = RecDate{1, 2, 2020};
  rec_.addressToUse = 2;
  StoreFieldText(rec_.lastName, sizeof rec_.lastName, "Name");
  Sheet();
  ShowPage(2);
  EXPECT_TRUE(sheet_->GetPage(2)->FindWindow(kIdP3StartDate)->IsEnabled());
  Choose(kIdP3UsePrimary);
  EXPECT_FALSE(sheet_->GetPage(2)->FindWindow(kIdP3StartDate)->IsEnabled());
  Type(2, kIdP3StartDate, "");
  ASSERT_TRUE(sheet_->StoreRecord(false));
  EXPECT_EQ(rec_.addressToUse, 0);
  EXPECT_EQ(rec_.secStart.day, 1);
  EXPECT_EQ(rec_.secStart.year, 2020);

  Choose(kIdP3UseBetween);
  Type(2, kIdP3StartDate, "");
  ASSERT_TRUE(sheet_->StoreRecord(false));
  EXPECT_EQ(rec_.addressToUse, 2);
  EXPECT_EQ(rec_.secStart.day, 0);
  EXPECT_EQ(rec_.secStart.month, 0);
  EXPECT_EQ(rec_.secStart.year, 0);
}

}  // namespace
