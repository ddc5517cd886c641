// The wizard's finish page: the chosen definition's title, the lines of
// what can be customised by printout, the picture at its side while shown,
// and Customize, after which the wizard prints the definition the customise
// sheet saved and the printing-choices page offers what was saved.

#include <gtest/gtest.h>

#include <wx/testing.h>

#include <functional>
#include <vector>

#include "printcustom/CustomKinds.h"
#include "printcustom/ui/PrCusSht.h"
#include "printcustom/ui/SidePicture.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABBaseReportDef.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrWizPg2.h"
#include "printwizard/ui/PrWizPg4.h"
#include "tests/printcustom/ui/ExpectSaveName.h"
#include "tests/printwizard/PrintWizardFixture.h"
#include "tests/printwizard/ui/WizardDriving.h"

namespace {

// Runs the customise sheet's part when the finish page opens it.
class ExpectCustomise : public wxExpectModalBase<CPrCusSht, ExpectCustomise> {
 public:
  explicit ExpectCustomise(std::function<void(CPrCusSht&)> act) : act_(std::move(act)) {}

 protected:
  // The act runs in place of showing the sheet, and the return code is read after it, so a code
  // that the act leaves on the sheet is what the finish page gets back from ShowModal.
  int OnInvoked(CPrCusSht* sheet) const override {
    act_(*sheet);
    return sheet->GetReturnCode();
  }

 private:
  std::function<void(CPrCusSht&)> act_;
};

class FinishPage : public PrintWizardFixture {
 protected:
  // The base SetUp runs first because the steps after it use Home() and store a record. The layout
  // is added here under the name that AddStock gives its definitions as template, so the two names
  // must stay equal. A failed ASSERT in SetUp keeps the test body from running.
  void SetUp() override {
    PrintWizardFixture::SetUp();
    LinkProgramResources(Home(), {"pictures"});
    CABAddrRecTemp layout;
    layout.SetName("Stock Layout");
    layout.SetStockFlag(1);
    ASSERT_GE(layout.AddNew(), 0);
  }
  // A stock definition of the printout with its default copy.
  static void AddStock(PrintWizardKind kind, const std::string& name, const std::string& title) {
    // The cast goes by number, so both enums must give the same printout the same value.
    const auto definition = MakeCustomDefinition(static_cast<CustomPrintKind>(kind));
    definition->SetName(name);
    definition->SetTemplateName("Stock Layout");
    definition->SetTitle(1, 0.5f, title.c_str());
    definition->SetStockFlag(1);
    const int position = definition->AddNew();
    // An ASSERT leaves AddStock alone, not the test that called it, so after a failure here the
    // caller still runs its wizard. MakeDefaultCopy needs the position AddNew returned, which
    // fixes the order of the two calls.
    ASSERT_GE(position, 0);
    ASSERT_TRUE(definition->MakeDefaultCopy(position));
  }
  // Runs the wizard for the printout (on the book, when given) up to its
  // finish page, then `act`, then Finish.
  static int RunToFinish(PrintWizardKind kind, const std::function<void(CPrWizSht&, CPrWizPg4&)>& act,
                         CKelvorDocData* book = nullptr) {
    CPrWizSht sheet(nullptr, book, false);
    // The steps are queued before Run and carried out by its event loop. Capturing by reference is
    // sound because Run does not return until the wizard has ended.
    sheet.CallAfter([&] {
      Choose(sheet, kind);
      while (sheet.ActivePage()->GetId() != kIdFinishPage) Click(sheet, kIdWizardNext);
      // The cast to a reference throws if the finish page has another class. The act may leave the
      // wizard on an earlier page, as BackToChoices does, so the loop after it clicks Next until
      // the finish page is active again, ready for Finish.
      act(sheet, dynamic_cast<CPrWizPg4&>(*sheet.ActivePage()));
      while (sheet.ActivePage()->GetId() != kIdFinishPage) Click(sheet, kIdWizardNext);
      Click(sheet, kIdWizardFinish);
    });
    return sheet.Run();
  }
  static CPrWizPg2& ChoicesPage(CPrWizSht& sheet) {
    // The page is looked up by its class, so the tests do not depend on its place among the
    // wizard's pages.
    for (CPrWizPage* page : sheet.Pages())
      if (auto* choices = dynamic_cast<CPrWizPg2*>(page)) return *choices;
    throw std::logic_error("no printing-choices page");
  }
  // Back to the printing-choices page.
  static CPrWizPg2& BackToChoices(CPrWizSht& sheet) {
    // The page must come before the active one in the wizard's order, or the clicks on Back would
    // not reach it and the loop would not end.
    CPrWizPg2& choices = ChoicesPage(sheet);
    while (sheet.ActivePage() != &choices) Click(sheet, kIdWizardBack);
    return choices;
  }
};

TEST_F(FinishPage, ListsWhatCanBeCustomisedByPrintout) {
  const struct {
    PrintWizardKind kind;
    std::vector<const char*> lines;
  } cases[] = {
      {kWizardReport, {"Paper size, margins, and orientation", "Title and Footer information", "Fonts",
                       "Fields and layout", "Number of rows and columns per page"}},
      {kWizardSpreadsheet, {"Paper size, margins, and orientation", "Title and Footer information", "Fonts",
                            "Column order", "Line style"}},
      {kWizardCallLog, {"Paper size, margins, and orientation", "Title and Footer information", "Fonts",
                        "Fields and layout", "Number of rows and columns per page"}},
      {kWizardEnvelope, {"Return address placement and font", "Delivery address placement and font",
                         "Fields and layout"}},
      {kWizardLabel, {"Margins", "Label font", "Label measurements", "Fields and layout"}},
      {kWizardReturnLabel, {"Margins", "Label font", "Label measurements"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    AddStock(c.kind, "Stock", "Friends and Family");
    RunToFinish(c.kind, [&](CPrWizSht& sheet, CPrWizPg4& page) {
      EXPECT_EQ(page.Title(), "Friends and Family");
      // Rows past the end of the printout's lines must be hidden and hold no text. The envelope
      // has three lines, so rows 0 to 2 are shown and row 3 onwards is checked against an empty
      // label, without indexing past the vector.
      for (int row = 0; row < CPrWizPg4::kHintRows; ++row) {
        const bool shown = row < static_cast<int>(c.lines.size());
        EXPECT_EQ(page.FindWindow(CPrWizPg4::kIdFirstHint + row)->IsShown(), shown) << row;
        EXPECT_EQ(page.FindWindow(CPrWizPg4::kIdFirstHintIcon + row)->IsShown(), shown) << row;
        const char* line = shown ? c.lines[static_cast<size_t>(row)] : "";
        EXPECT_EQ(page.FindWindow(CPrWizPg4::kIdFirstHint + row)->GetLabel(), line) << row;
      }
      EXPECT_EQ(page.FindWindow(kIdFinishClosingLine)->GetLabel(), "Press Finish to Print.");
      // The side picture is held while the page is shown.
      EXPECT_TRUE(page.SidePicture()->HasPicture());
      EXPECT_EQ(page.SidePicture()->GetSize(), wxSize(142, 293));
      // Leaving the page has to release the picture at once. RunToFinish then goes forward to the
      // finish page again by itself.
      Click(sheet, kIdWizardBack);
      EXPECT_FALSE(page.SidePicture()->HasPicture());
    });
  }
}

TEST_F(FinishPage, ADefinitionSavedUnderANewNameIsTheOnePrinted) {
  AddStock(kWizardReport, "Phone List", "Friends");
  // Set as the last step of the act, so it also shows that the act ran and was not left early by
  // the ASSERT on the tree item.
  bool offered = false;
  const int result = RunToFinish(kWizardReport, [&](CPrWizSht& sheet, CPrWizPg4& page) {
    SaveNameAnswer answer;
    answer.name = "My Club List";
    // The expectations are met in the order given: the customise sheet first, then the name
    // dialog, which comes up from SaveAs while the sheet's own expectation is still running.
    wxTEST_DIALOG(Click(page, CPrWizPg4::kIdCustomize),
                  ExpectCustomise([](CPrCusSht& customise) {
                    EXPECT_EQ(customise.GetTitle(), "Customize Printout");
                    EXPECT_EQ(customise.GetBandText(), "Friends - Phone List");
                    customise.SaveAs();
                  }),
                  ExpectSaveName(answer));
    EXPECT_EQ(answer.offeredName, "My Phone List");
    // The stock definition has index 0, so the one saved under a new name follows it as 1. Its
    // default copy takes no index of its own here.
    EXPECT_EQ(sheet.State().Chosen().index, 1);
    EXPECT_EQ(sheet.State().Chosen().name, "My Club List");
    CPrWizPg2& choices = BackToChoices(sheet);
    const wxTreeItemId item = choices.ItemOf(1);
    ASSERT_TRUE(item.IsOk());
    EXPECT_EQ(choices.Tree().GetItemText(item), "My Club List");
    EXPECT_EQ(choices.Tree().GetItemText(choices.Tree().GetItemParent(item)), "Open Your Saved Reports");
    EXPECT_EQ(choices.Tree().GetSelection(), item);
    // A saved definition can be deleted but has no defaults to go back to. For a stock definition
    // it is the other way round, as SaveOffersDefaultsForTheCustomisedDefinition checks.
    EXPECT_TRUE(choices.FindWindow(kIdDeleteSaved)->IsEnabled());
    EXPECT_FALSE(choices.FindWindow(kIdDefaults)->IsEnabled());
    offered = true;
  });
  EXPECT_TRUE(offered);
  EXPECT_EQ(result, CPrWizSht::kResultPrint);
  // A new state, made once the wizard is gone, shows that the choice was stored and did not just
  // live in the sheet.
  PrintWizardState state(nullptr, false);
  EXPECT_EQ(state.Report().Settings().lastName, "My Club List");
  EXPECT_EQ(state.Report().Settings().lastIndex, 1);
}

// The customise sheet measures in the program's units: it gets the options
// of the book's program.
TEST_F(FinishPage, CustomizeHandsTheSheetTheProgramOptions) {
  AddStock(kWizardReport, "Phone List", "Friends");
  ProgramOptions options;
  options.metricDisplay = true;
  CKelvorDocData book(options);
  const ProgramOptions* given = nullptr;
  RunToFinish(
      kWizardReport,
      [&](CPrWizSht&, CPrWizPg4& page) {
        wxTEST_DIALOG(Click(page, CPrWizPg4::kIdCustomize),
                      ExpectCustomise([&](CPrCusSht& customise) { given = customise.Context().options; }));
      },
      &book);
  // Addresses are compared, so a copy of the options with equal values would fail. The null start
  // value makes the test fail too if the sheet was not opened.
  EXPECT_EQ(given, &options);
}

TEST_F(FinishPage, SaveOffersDefaultsForTheCustomisedDefinition) {
  AddStock(kWizardReport, "Phone List", "Friends");
  RunToFinish(kWizardReport, [&](CPrWizSht& sheet, CPrWizPg4& page) {
    wxTEST_DIALOG(Click(page, CPrWizPg4::kIdCustomize),
                  ExpectCustomise([](CPrCusSht& customise) { customise.Save(); }));
    // Save keeps the name and the index, unlike SaveAs, so the choice stays on the stock
    // definition.
    EXPECT_EQ(sheet.State().Chosen().index, 0);
    CPrWizPg2& choices = BackToChoices(sheet);
    EXPECT_EQ(choices.Tree().GetSelection(), choices.ItemOf(0));
    EXPECT_TRUE(choices.FindWindow(kIdDefaults)->IsEnabled());
    EXPECT_FALSE(choices.FindWindow(kIdDeleteSaved)->IsEnabled());
  });
}

}  // namespace
