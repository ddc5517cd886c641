// The customise pages' shared contract, on a page of the test's own: loaded
// once when first initialised and only from a definition, stored only when
// initialised, Help by the page's template, the side picture held only while
// the page is shown, the font label.

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <memory>

#include "core/record/CommandIds.h"
#include "core/services/HelpIds.h"
#include "printcustom/CustomSheetIds.h"
#include "printcustom/ui/PrCusPage.h"
#include "printcustom/ui/SidePicture.h"
#include "printdefs/ABReportKinds.h"
#include "tests/printcustom/ui/CustomFixture.h"
#include "tests/support/RecordingHelp.h"

namespace {

// Exercises the base class of the customise pages through a small page with a single rows edit.
// The edit starts at 7 and the definition at 4, so the number found in either place tells whether
// a load or a store took place. InitDialog brings on the load, Store writes back, and showing or
// hiding the page takes up or drops the side picture.
constexpr int kTemplate = 355;
constexpr int kPicture = 337;
constexpr int kRowsEdit = 1440;

// Edits the definition's rows.
class RowsPage : public CPrCusPage {
 public:
  RowsPage(wxWindow* parent, CustomSheetContext& context) : CPrCusPage(parent, context, kTemplate, kPicture) {
    edit = new wxTextCtrl(this, kRowsEdit, "7");
    Body()->Add(edit);
  }
  void LoadFromDefinition() override {
    ++loads;
    edit->SetValue(std::to_string(Definition().GetRows()));
  }
  void StoreToDefinition() override {
    // Starts from the definition's own count, which is what goes back if TakeInteger leaves rows
    // alone.
    int rows = Definition().GetRows();
    TakeInteger(edit, rows);
    Definition().SetRows(rows);
  }
  wxTextCtrl* edit;
  int loads = 0;
};

class CustomPageTest : public CustomFixture {
 protected:
  void SetUp() override {
    CustomFixture::SetUp();
    definition_ = std::make_unique<CABReportClass>();
    definition_->SetRows(4);
    // The context borrows the definition; definition_ keeps ownership and must outlive any use of
    // the page.
    context_.definition = definition_.get();
    context_.position = 0;
    frame_ = new wxFrame(nullptr, wxID_ANY, "pages");
    // The frame owns the page as its child window, so page_ is a plain pointer that is never
    // deleted here.
    page_ = new RowsPage(frame_, context_);
  }
  void TearDown() override {
    frame_->Destroy();
    definition_.reset();
    CustomFixture::TearDown();
  }

  std::unique_ptr<CABReportClass> definition_;
  CustomSheetContext context_;
  wxFrame* frame_ = nullptr;
  RowsPage* page_ = nullptr;
};

TEST_F(CustomPageTest, LoadsOnceFromTheDefinitionWhenInitialised) {
  EXPECT_FALSE(page_->IsInitialised());
  EXPECT_EQ(page_->edit->GetValue(), "7");
  page_->InitDialog();
  // The second call must not load again, as that would overwrite what the user has typed since the
  // first.
  page_->InitDialog();
  EXPECT_TRUE(page_->IsInitialised());
  EXPECT_EQ(page_->loads, 1);
  EXPECT_EQ(page_->edit->GetValue(), "4");
}

TEST_F(CustomPageTest, WithoutAPositionKeepsTheControlDefaults) {
  // The page holds the context by reference, so a position changed after it was built still counts
  // when it is initialised.
  context_.position = -1;
  page_->InitDialog();
  EXPECT_TRUE(page_->IsInitialised());
  EXPECT_EQ(page_->loads, 0);
  EXPECT_EQ(page_->edit->GetValue(), "7");
}

TEST_F(CustomPageTest, StoresOnlyWhenInitialised) {
  page_->edit->SetValue("9");
  // The page is not initialised yet, so the 9 is dropped and the definition keeps its 4 rows.
  page_->Store();
  EXPECT_EQ(definition_->GetRows(), 4);
  page_->InitDialog();
  // InitDialog has just put the loaded 4 into the edit, so the 9 has to be typed again.
  page_->edit->SetValue("9");
  page_->Store();
  EXPECT_EQ(definition_->GetRows(), 9);
}

TEST_F(CustomPageTest, HelpOpensThePageTemplate) {
  RecordingHelp help;
  wxCommandEvent press(wxEVT_BUTTON, kCmdDialogHelp);
  // The event goes straight to the page, so no Help button or sheet is needed.
  page_->GetEventHandler()->ProcessEvent(press);
  ASSERT_EQ(help.contexts.size(), 1u);
  EXPECT_EQ(help.contexts[0], kHelpDialogBase + kTemplate);
}

TEST_F(CustomPageTest, HoldsTheSidePictureWhileShown) {
  auto* frame = dynamic_cast<CSidePicture*>(page_->FindWindow(kIdSidePicture));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetSize(), wxSize(CSidePicture::kWidth, CSidePicture::kHeight));
  EXPECT_FALSE(frame->HasPicture());
  page_->SetShown(true);
  EXPECT_TRUE(frame->HasPicture());
  page_->SetShown(false);
  EXPECT_FALSE(frame->HasPicture());
}

TEST_F(CustomPageTest, FontLabelShowsNoneWithoutAFace) {
  EXPECT_EQ(CPrCusPage::FontLabel(DefFont{10, "Arial", 1, 0}), "Arial, Bold; font size = 10");
  EXPECT_EQ(CPrCusPage::FontLabel(DefFont{}), "None");
}

}  // namespace
