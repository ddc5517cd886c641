// The customise sheet as the user meets it: the tabs and icons of each
// printout, the button row and its keys, the band text, Save of a sheet
// whose tabs were never opened, Save As through the save-name dialog.

#include <gtest/gtest.h>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include <string>
#include <vector>

#include "core/services/HelpIds.h"
#include "printcustom/CustomSheetIds.h"
#include "printcustom/CustomSheetKeys.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "tests/printcustom/ui/CustomSheetFixture.h"
#include "tests/support/RecordingHelp.h"

namespace {

using Page = CustomPage;

// Each test gets a fresh fixture object, so sheet_ starts null, and TearDown deletes whichever
// sheet the test leaves open.
class CustomSheet : public CustomSheetFixture {};

TEST_F(CustomSheet, EachPrintoutShowsItsTabsWithTheirIcons) {
  const struct {
    CustomPrintKind kind;
    std::vector<Page> pages;  // in tab order
  } cases[] = {
      {kCustomReport, {Page::Paper, Page::TitleFooter, Page::Layout, Page::Records}},
      {kCustomSpreadsheet, {Page::Paper, Page::TitleFooter, Page::ColumnOrder, Page::LineStyle}},
      {kCustomCallLog, {Page::Paper, Page::TitleFooter, Page::Layout, Page::Records}},
      {kCustomCardTracker, {Page::Paper, Page::TitleFooter, Page::Layout, Page::Records}},
      {kCustomEnvelope, {Page::Placement, Page::Layout}},
      {kCustomLabel, {Page::Margins, Page::Measurements, Page::Layout}},
      {kCustomReturnLabel, {Page::Margins, Page::Measurements}},
  };
  AddTemplate();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Open overwrites sheet_ without deleting the sheet it held, so each turn of the loop must end
    // by deleting its own.
    CPrCusSht& sheet = Open(c.kind, AddStock(c.kind, "Stock"));
    const std::vector<Page>& expected = c.pages;
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    ASSERT_EQ(book->GetPageCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(book->GetPageText(i), CustomPageCaption(expected[i]));
      EXPECT_EQ(book->GetPage(i), sheet.PageOf(expected[i]));
      // Images are numbered by tab, not by page: Layout has image 2 on a report but image 1 on an
      // envelope.
      EXPECT_EQ(book->GetPageImage(i), static_cast<int>(i));
    }
    // A book without an image list counts as 0 images and fails here, since each case expects at
    // least two.
    EXPECT_EQ(book->GetImageList() ? book->GetImageList()->GetImageCount() : 0, static_cast<int>(expected.size()));
    // Only the two label printouts have a Margins tab, so only they carry a picture id for it; the
    // others keep 0.
    EXPECT_EQ(sheet.Context().marginsPictureId, c.kind == kCustomLabel || c.kind == kCustomReturnLabel ? 352 : 0);
    // Both `sheet` and `book` dangle after this. The null keeps TearDown from deleting the same
    // sheet again if a later turn fails before it opens a new one.
    delete sheet_;
    sheet_ = nullptr;
  }
}

// The Layout page makes its controls when its tab is first opened; the
// sheet then makes room for all of them.
TEST_F(CustomSheet, EveryControlOfAnOpenedTabLiesInsideTheSheet) {
  AddTemplate();
  // Spreadsheets and return labels are left out because they have no Layout tab, and ShowTab
  // expects the page to exist.
  for (CustomPrintKind kind : {kCustomReport, kCustomCallLog, kCustomCardTracker, kCustomEnvelope, kCustomLabel}) {
    SCOPED_TRACE(kind);
    Open(kind, AddStock(kind, "Stock"));
    // Taken before the Layout tab is opened, as the base for the width check at the end of the
    // loop.
    const wxSize laidOut = sheet_->GetSize();
    wxWindow* page = ShowTab(Page::Layout);
    // The controls that lie outside the page or are smaller than they need.
    const auto misplaced = [page] {
      std::vector<std::string> found;
      // Child rectangles are relative to the page's client area, so the rectangle to compare with
      // starts at 0,0 and has the client size.
      const wxRect inside(page->GetClientSize());
      for (wxWindow* control : page->GetChildren()) {
        const wxRect rect = control->GetRect();
        const wxSize least = control->GetEffectiveMinSize();
        // A control must pass both tests: one of 80x20 that needs 90x20 is listed even when it
        // lies wholly inside the page.
        if (inside.Contains(rect) && rect.width >= least.x && rect.height >= least.y) continue;
        found.push_back(wxString::Format("%s: %dx%d of %dx%d at %d,%d in %dx%d", control->GetLabel(), rect.width,
                                         rect.height, least.x, least.y, rect.x, rect.y, inside.width, inside.height)
                            .utf8_string());
      }
      return found;
    };
    // The toolkit lays the new controls out when it gets to it.
    EXPECT_EQ(PumpUntilEqual(misplaced, std::vector<std::string>{}), std::vector<std::string>{});
    // It grows only by what the page lacks.
    EXPECT_EQ(PumpUntilEqual([this] { return sheet_->GetClientSize(); }, sheet_->GetSizer()->GetMinSize()),
              sheet_->GetSizer()->GetMinSize());
    // Room made for the new controls may widen the sheet or leave its width alone, but must not
    // make it narrower than it was first laid out.
    EXPECT_GE(sheet_->GetSize().x, laidOut.x);
    delete sheet_;
    sheet_ = nullptr;
  }
}

TEST_F(CustomSheet, ButtonsReadSaveSaveAsCancelHelpInThatOrder) {
  RecordingHelp help;
  AddTemplate();
  CPrCusSht& sheet = Open(kCustomReport, AddStock(kCustomReport, "Stock"));
  const struct {
    int id;
    const char* label;
  } buttons[] = {{kIdCustomSave, "Save"}, {kIdCustomSaveAs, "Save As"}, {kIdCustomCancel, "Cancel"}, {kIdCustomHelp, "Help"}};
  // Starting at -1 lets the first button stand at x = 0. Each later button must lie further right
  // than the one before, so the order of the array is the order on screen.
  int left = -1;
  for (const auto& b : buttons) {
    wxWindow* button = sheet.FindWindow(b.id);
    ASSERT_NE(button, nullptr) << b.label;
    EXPECT_EQ(button->GetLabel(), b.label);
    EXPECT_TRUE(button->IsEnabled()) << b.label;
    EXPECT_GT(button->GetPosition().x, left) << b.label;
    left = button->GetPosition().x;
  }
  // Help opens the help of the page shown.
  wxCommandEvent press(wxEVT_BUTTON, kIdCustomHelp);
  // The first press comes before any tab is chosen, while the report's Paper page is showing; the
  // second follows the change to Records. The recorded contexts must therefore be 354 and then 356
  // above the base.
  sheet.ProcessWindowEvent(press);
  ShowTab(Page::Records);
  sheet.ProcessWindowEvent(press);
  EXPECT_EQ(help.contexts, (std::vector<int>{kHelpDialogBase + 354, kHelpDialogBase + 356}));
}

TEST_F(CustomSheet, KeysMoveAmongTheButtons) {
  AddTemplate();
  CPrCusSht& sheet = Open(kCustomReport, AddStock(kCustomReport, "Stock"));
  // Tab stops at the ends of the row and the arrows wrap round. Tab on Help and Shift+Tab on Save
  // are left to the standard handling, while Right on Help goes to Save and Left on Save goes to
  // Help. Down acts like Right, and Up like Left.
  const struct {
    int from;
    int key;
    bool shift;
    int to;  // 0: the standard handling, the focus stays for this test
  } cases[] = {
      {kIdCustomSave, WXK_TAB, false, kIdCustomSaveAs},     {kIdCustomSaveAs, WXK_TAB, false, kIdCustomCancel},
      {kIdCustomCancel, WXK_TAB, false, kIdCustomHelp},     {kIdCustomHelp, WXK_TAB, false, 0},
      {kIdCustomSave, WXK_TAB, true, 0},                    {kIdCustomSaveAs, WXK_TAB, true, kIdCustomSave},
      {kIdCustomCancel, WXK_TAB, true, kIdCustomSaveAs},    {kIdCustomHelp, WXK_TAB, true, kIdCustomCancel},
      {kIdCustomSave, WXK_RIGHT, false, kIdCustomSaveAs},   {kIdCustomSaveAs, WXK_DOWN, false, kIdCustomCancel},
      {kIdCustomCancel, WXK_RIGHT, false, kIdCustomHelp},   {kIdCustomHelp, WXK_RIGHT, false, kIdCustomSave},
      {kIdCustomSave, WXK_LEFT, false, kIdCustomHelp},      {kIdCustomSaveAs, WXK_UP, false, kIdCustomSave},
      {kIdCustomCancel, WXK_LEFT, false, kIdCustomSaveAs},  {kIdCustomHelp, WXK_UP, false, kIdCustomCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " key " << c.key << (c.shift ? " shift" : ""));
    wxWindow* from = sheet.FindWindow(c.from);
    from->SetFocus();
    // Focus may arrive only after some events have run. Without it on the starting button the rest
    // of the case would mean nothing, hence the assertion.
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == from; }));
    // The toolkit sends this event ahead of its normal key handling. It is built by hand here, so
    // key code, shift state and source button must all be filled in.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = c.key;
    key.m_shiftDown = c.shift;
    key.SetEventObject(from);
    // ProcessEvent returns true only when a handler took the key and did not skip it. For the
    // cases with 0 it must return false, which is what lets the standard handling go on.
    EXPECT_EQ(sheet.GetEventHandler()->ProcessEvent(key), c.to != 0);
    // A hand-made event sets off no native tab navigation, so in the cases with 0 the focus must
    // still be on the starting button.
    wxWindow* to = c.to != 0 ? sheet.FindWindow(c.to) : from;
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == to; }));
  }
}

TEST_F(CustomSheet, TheBandShowsTheTitleAndTheDefinitionName) {
  AddTemplate();
  const int position = AddStock(kCustomReport, "Phone List");
  // A band text and the name are joined by " - "; with an empty band text, as in the second half,
  // the name stands alone without the separator.
  EXPECT_EQ(Open(kCustomReport, position, "Friends").GetBandText(), "Friends - Phone List");
  delete sheet_;
  sheet_ = nullptr;
  EXPECT_EQ(Open(kCustomReport, position).GetBandText(), "Phone List");
}

TEST_F(CustomSheet, SaveOfTabsNeverOpenedLeavesTheirValues) {
  AddTemplate();
  // A second definition, so that the last check can look at one that the sheet neither opened nor
  // saved.
  AddStock(kCustomReport, "First");
  const int position = AddStock(kCustomReport, "Phone List");
  // Read from the store before the sheet exists, so the later comparison is with the stored values
  // and not with anything the sheet has loaded or changed.
  const ReportDefFields before = Load(kCustomReport, position)->GetFields();
  CPrCusSht& sheet = Open(kCustomReport, position);
  sheet.Save();
  // Save hides the sheet but does not destroy it, so it can still be asked for its position;
  // TearDown deletes it.
  EXPECT_FALSE(sheet.IsShown());
  EXPECT_EQ(sheet.GetDefinitionPosition(), position);
  const auto stored = Load(kCustomReport, position);
  // Even the 12-inch title margin that the Title/Footer page would not take.
  EXPECT_EQ(stored->GetFields(), before);
  EXPECT_EQ(stored->GetSavedCopyFlag(), 0);
  EXPECT_EQ(Load(kCustomReport, 0)->GetSavedCopyFlag(), 1);
}

TEST_F(CustomSheet, SaveAsAsksForTheNameWithTheTextsOfThePrintout) {
  // Caption and prompt differ for each printout, but description labels are shared: report, call
  // log and card tracker use one, both label kinds another.
  const struct {
    CustomPrintKind kind;
    int caption, prompt, label;
  } cases[] = {
      {kCustomReport, kStrSaveReport, kStrSaveReportPrompt, kStrReportDescription},
      {kCustomSpreadsheet, kStrSaveSpreadsheet, kStrSaveSpreadsheetPrompt, kStrPrintoutDescription},
      {kCustomCallLog, kStrSaveCallLog, kStrSaveCallLogPrompt, kStrReportDescription},
      {kCustomCardTracker, kStrSaveCardTracker, kStrSaveCardTrackerPrompt, kStrReportDescription},
      {kCustomEnvelope, kStrSaveEnvelope, kStrSaveEnvelopePrompt, kStrEnvelopeDescription},
      {kCustomLabel, kStrSaveLabel, kStrSaveLabelPrompt, kStrLabelDescription},
      {kCustomReturnLabel, kStrSaveReturnLabel, kStrSaveReturnLabelPrompt, kStrLabelDescription},
  };
  AddTemplate();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const int position = AddStock(c.kind, "Stock");
    CPrCusSht& sheet = Open(c.kind, position);
    SaveNameAnswer answer;
    // The macro runs SaveAs with the expectation answering the modal dialog, and fails the test if
    // no such dialog comes up. `answer.name` is empty, so the offered name is accepted as it
    // stands.
    wxTEST_DIALOG(sheet.SaveAs(), ExpectSaveName(answer));
    EXPECT_EQ(answer.caption, StringTable::Find(c.caption));
    EXPECT_EQ(answer.prompt, StringTable::Find(c.prompt));
    EXPECT_EQ(answer.label, StringTable::Find(c.label));
    EXPECT_EQ(answer.offeredName, "My Stock");
    EXPECT_EQ(answer.offeredDescription, "About Stock");
    // The copy is stored right behind the stock definition and the sheet now works on the copy:
    // with the stock one at 0, the sheet moves to 1.
    EXPECT_EQ(sheet.GetDefinitionPosition(), position + 1);
    const auto saved = Load(c.kind, position + 1);
    EXPECT_EQ(saved->GetName(), "My Stock");
    // Group text and a stock flag of 0 mark the copy as the user's own, although it was made from
    // a stock definition.
    EXPECT_EQ(saved->GetGroupText(), "Open Your Saved Reports");
    EXPECT_EQ(saved->GetStockFlag(), 0);
    delete sheet_;
    sheet_ = nullptr;
  }
}

TEST_F(CustomSheet, SaveAsCancelledWritesNothingAndStaysOpen) {
  AddTemplate();
  const int position = AddStock(kCustomReport, "Stock");
  CPrCusSht& sheet = Open(kCustomReport, position);
  SaveNameAnswer answer;
  // The expectation still collects the texts, then returns this as the dialog's result.
  answer.answer = wxID_CANCEL;
  wxTEST_DIALOG(sheet.SaveAs(), ExpectSaveName(answer));
  EXPECT_TRUE(sheet.IsShown());
  EXPECT_EQ(sheet.GetDefinitionPosition(), position);
  // A newly made definition object does the counting, so this is the store's count: only the stock
  // definition added above.
  EXPECT_EQ(MakeCustomDefinition(kCustomReport)->GetCount(), 1);
}

}  // namespace
