// The Paper, Title/Footer and Records pages on fixture definitions: what
// each shows when its tab is first opened and what Save then stores, as
// tables; the measurement edits in inches and millimetres; the messages of
// numbers that do not read.

#include <gtest/gtest.h>

#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "entry/controls/CCMeasureEdit.h"
#include "entry/controls/PictureToggleButton.h"
#include "printcustom/CustomPageIds.h"
#include "printcustom/NumberText.h"
#include "printcustom/ui/PrCusPg4.h"
#include "tests/printcustom/ui/CustomSheetFixture.h"
#include "tests/support/AnswerPrompt.h"

namespace {

// Opens the customise sheet over a stored definition, changes controls on its pages, saves, and
// reads the definition back to see what was kept. Stored alters the definition before a sheet
// opens, and ShowTab brings up the Title/Footer or Records page before its controls are used. The
// table tests delete the sheet after each row, but the stored definition stays, so what one row
// saves is what the next one starts from unless Stored resets it.
class CustomPages : public CustomSheetFixture {
 protected:
  void SetUp() override {
    CustomSheetFixture::SetUp();
    AddTemplate();
    position_ = AddStock(kCustomReport, "Phone List");
  }
  void TearDown() override {
    // The display unit is a static setting shared by the measurement edits, so a metric row would
    // otherwise leak into later tests.
    CCMeasureEdit::SetMetricDisplay(false);
    CustomSheetFixture::TearDown();
  }
  // Changes the stored definition before the sheet opens.
  template <class Change>
  void Stored(Change change) {
    const auto definition = Load(kCustomReport, position_);
    change(*definition);
    // A failed save returns from Stored alone; the calling test still runs on with the old
    // definition.
    ASSERT_TRUE(definition->SaveAt(position_));
  }
  // Gives null when the sheet has no such control or it is not a text edit, and the callers use
  // the result unchecked.
  wxTextCtrl* Edit(int id) const { return dynamic_cast<wxTextCtrl*>(sheet_->FindWindow(id)); }
  // Saves the sheet and reads the definition back.
  std::unique_ptr<CABBaseReportDef> SaveAndLoad() {
    sheet_->Save();
    // Loads a new object from the store, so the checks see what was written and not the sheet's
    // own copy.
    return Load(kCustomReport, position_);
  }

  int position_ = 0;
};

TEST_F(CustomPages, PaperChoosesTheStoredNameAndStoresTheSelection) {
  // The stored name may be just the start of an entry, in any case: "tabloid 11" selects "Tabloid
  // 11 x 17 in". The A4 name matches no entry, so nothing is selected and Save stores an empty
  // name.
  const struct {
    const char* stored;
    const char* shown;  // the selected entry; empty: none
  } cases[] = {{"Legal 8 1/2 x 14 in", "Legal 8 1/2 x 14 in"},
               {"LEGAL", "Legal 8 1/2 x 14 in"},
               {"tabloid 11", "Tabloid 11 x 17 in"},
               {"A4 210 x 297 mm", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Stored([&](CABBaseReportDef& d) { d.SetPaperName(c.stored); });
    Open(kCustomReport, position_);
    auto* papers = dynamic_cast<wxListBox*>(sheet_->FindWindow(kIdPaperList));
    ASSERT_NE(papers, nullptr);
    EXPECT_EQ(papers->GetCount(), 11u);
    EXPECT_EQ(papers->GetStringSelection(), c.shown);
    EXPECT_EQ(SaveAndLoad()->GetPaperName(), c.shown);
    delete sheet_;
    sheet_ = nullptr;
  }
}

TEST_F(CustomPages, PaperShowsAndStoresMarginsAndOrientation) {
  // Starting from landscape makes the later press on portrait a real change, from 1 to 0.
  Stored([](CABBaseReportDef& d) { d.SetOrientation(1); });
  Open(kCustomReport, position_);
  EXPECT_EQ(Edit(kIdTopMargin)->GetValue(), "0.5");
  EXPECT_EQ(Edit(kIdBottomMargin)->GetValue(), "0.75");
  EXPECT_EQ(Edit(kIdLeftMargin)->GetValue(), "1");
  EXPECT_EQ(Edit(kIdRightMargin)->GetValue(), "1.25");
  auto* portrait = dynamic_cast<CPictureToggleButton*>(sheet_->FindWindow(kIdPortrait));
  auto* landscape = dynamic_cast<CPictureToggleButton*>(sheet_->FindWindow(kIdLandscape));
  EXPECT_TRUE(portrait->HasPicture());
  EXPECT_EQ(landscape->GetCheck(), 1);
  EXPECT_EQ(portrait->GetCheck(), 0);
  Edit(kIdTopMargin)->SetValue("0.3");
  // The spaces around the 2 must not stop it from reading as a number.
  Edit(kIdRightMargin)->SetValue(" 2 ");
  portrait->CheckExclusive();
  const auto stored = SaveAndLoad();
  float top, bottom, left, right;
  stored->GetMargins(top, bottom, left, right);
  EXPECT_FLOAT_EQ(top, 0.3f);
  EXPECT_FLOAT_EQ(bottom, 0.75f);
  EXPECT_FLOAT_EQ(left, 1.0f);
  EXPECT_FLOAT_EQ(right, 2.0f);
  EXPECT_EQ(stored->GetOrientation(), 0);
}

TEST_F(CustomPages, AMarginThatIsNoNumberKeepsItAndTheLaterOnesAsLoaded) {
  // The margins are read bottom, right, top, left; all are typed anew, one
  // of them wrong.
  const struct {
    // The rows depend on their order, since each saves into the same definition. A wrong top still
    // stores bottom and right as 2 and keeps top 0.5 and left 1; the last row then stores top as 2
    // and left stays 1, having never been saved as 2.
    int wrong;
    float top, bottom, left, right;
  } cases[] = {{kIdBottomMargin, 0.5f, 0.75f, 1.0f, 1.25f},
               {kIdTopMargin, 0.5f, 2.0f, 1.0f, 2.0f},
               {kIdLeftMargin, 2.0f, 2.0f, 1.0f, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wrong);
    Open(kCustomReport, position_);
    for (int id : {kIdTopMargin, kIdBottomMargin, kIdLeftMargin, kIdRightMargin}) Edit(id)->SetValue("2");
    Edit(c.wrong)->SetValue("two");
    ShownMessage shown;
    std::unique_ptr<CABBaseReportDef> stored;
    // Save shows a modal message here, which the prepared answer closes so that the test can go
    // on.
    ANSWER_PROMPT(stored = SaveAndLoad(), AnswerPrompt(shown));
    EXPECT_EQ(shown.message, kEnterNumberMessage);
    float top, bottom, left, right;
    stored->GetMargins(top, bottom, left, right);
    EXPECT_FLOAT_EQ(top, c.top);
    EXPECT_FLOAT_EQ(bottom, c.bottom);
    EXPECT_FLOAT_EQ(left, c.left);
    EXPECT_FLOAT_EQ(right, c.right);
    delete sheet_;
    sheet_ = nullptr;
  }
}

TEST_F(CustomPages, TitleFooterMarginsGoThroughTheMeasurementEdits) {
  // A margin left as shown must not be read back from its rounded text: a third of an inch shows
  // as 0.33" and 1 inch as 25 mm, yet both are saved unrounded. A typed 50 in metric is 50 / 25.4,
  // about 1.97 inches. The stored 12 inches comes up as 0.50" and is saved as 0.5.
  const struct {
    bool metric;
    float storedTitle;    // inches
    const char* shown;    // the title margin's edit
    const char* typed;    // into the footer margin's edit
    float savedTitle;     // left as shown: stored as it was
    float savedFooter;
  } cases[] = {{false, 1.5f, "1.50\"", "2.25", 1.5f, 2.25f},
               {true, 1.0f, "25 mm", "50", 1.0f, 50.0f / 25.4f},
               {false, 1.0f / 3, "0.33\"", "0.25", 1.0f / 3, 0.25f},
               {false, 12.0f, "0.50\"", "0.25", 0.5f, 0.25f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // Set before the sheet opens, so the edits show their margins in this row's unit.
    CCMeasureEdit::SetMetricDisplay(c.metric);
    Stored([&](CABBaseReportDef& d) { d.SetTitle(1, c.storedTitle, "Friends"); });
    Open(kCustomReport, position_);
    ShowTab(CustomPage::TitleFooter);
    EXPECT_EQ(Edit(kIdTitleMargin)->GetValue(), c.shown);
    EXPECT_EQ(Edit(kIdTitleText)->GetValue(), "Friends");
    Edit(kIdFooterMargin)->SetValue(c.typed);
    Edit(kIdTitleText)->SetValue("Family");
    const auto stored = SaveAndLoad();
    EXPECT_NEAR(stored->GetTitle().margin, c.savedTitle, 1e-4);
    EXPECT_EQ(stored->GetTitle().text, "Family");
    EXPECT_EQ(stored->GetTitle().flag, 1);
    EXPECT_NEAR(stored->GetFooter().margin, c.savedFooter, 1e-4);
    EXPECT_EQ(stored->GetFooter().text, "Page");
    // The footer's text is set, so it prints (its flag was 0 when stored).
    EXPECT_EQ(stored->GetFooter().flag, 1);
    delete sheet_;
    sheet_ = nullptr;
  }
}

TEST_F(CustomPages, TitleFooterShowsTheTextFontAndKeepsBothFonts) {
  Open(kCustomReport, position_);
  ShowTab(CustomPage::TitleFooter);
  EXPECT_EQ(sheet_->FindWindow(kIdTextFontLabel)->GetLabel(), "Arial; font size = 10");
  const auto stored = SaveAndLoad();
  EXPECT_EQ(stored->GetTextFont(), (DefFont{10, "Arial", 0, 0}));
  // The label shows the text font alone, so this makes sure that saving the page does not lose the
  // title font.
  EXPECT_EQ(stored->GetTitleFont(), (DefFont{14, "Times", 1, 1}));
}

TEST_F(CustomPages, RecordsRowsAsManyAsFitOrANumber) {
  // A stored 0 stands for as many as fit. With that choice made, the number in the edit is
  // ignored, so a 3 or 4 typed there still saves 0.
  const struct {
    int32_t storedRows;
    bool shownAsMany;
    bool choose;         // the choice the user makes
    const char* typed;   // into the rows edit
    int32_t savedRows;
  } cases[] = {{0, true, true, "3", 0}, {0, true, false, "3", 3}, {4, false, true, "4", 0}, {4, false, false, "7", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.storedRows << " " << c.choose << " " << c.typed);
    Stored([&](CABBaseReportDef& d) {
      d.SetRows(c.storedRows);
      // The row before has saved 3 columns, so the 2 expected below has to be put back.
      d.SetColumns(2);
    });
    Open(kCustomReport, position_);
    auto* page = dynamic_cast<CPrCusPg4*>(ShowTab(CustomPage::Records));
    auto* asMany = dynamic_cast<wxRadioButton*>(sheet_->FindWindow(kIdAsManyAsFit));
    EXPECT_EQ(asMany->GetValue(), c.shownAsMany);
    EXPECT_EQ(Edit(kIdRows)->IsEnabled(), !c.shownAsMany);
    EXPECT_EQ(Edit(kIdColumns)->GetValue(), "2");
    // Calls the page directly, because setting a radio button from code sends no event and the
    // rows edit would not follow.
    page->ChooseAsManyAsFit(c.choose);
    EXPECT_EQ(Edit(kIdRows)->IsEnabled(), !c.choose);
    // Setting the text from code works on a disabled edit too, which is how a number gets in
    // beside the as-many-as-fit choice.
    Edit(kIdRows)->SetValue(c.typed);
    Edit(kIdColumns)->SetValue("3");
    const auto stored = SaveAndLoad();
    EXPECT_EQ(stored->GetRows(), c.savedRows);
    EXPECT_EQ(stored->GetColumns(), 3);
    delete sheet_;
    sheet_ = nullptr;
  }
}

TEST_F(CustomPages, ACountThatIsNoWholeNumberKeepsTheLoadedValue) {
  Stored([](CABBaseReportDef& d) { d.SetRows(4); });
  Open(kCustomReport, position_);
  ShowTab(CustomPage::Records);
  // 4.5 is a number but not a whole one, so the integer message appears and the loaded 4 is stored
  // again.
  Edit(kIdRows)->SetValue("4.5");
  ShownMessage shown;
  std::unique_ptr<CABBaseReportDef> stored;
  ANSWER_PROMPT(stored = SaveAndLoad(), AnswerPrompt(shown));
  EXPECT_EQ(shown.message, kEnterIntegerMessage);
  EXPECT_EQ(stored->GetRows(), 4);
  EXPECT_EQ(stored->GetColumns(), 2);
}

}  // namespace
