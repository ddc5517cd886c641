// The print wizard's window: the kind page, the chain built for the chosen
// printout, Finish filling the print job and Cancel filling nothing.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/simplebook.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "entry/controls/PictureToggleButton.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/AccessibleName.h"
#include "printwizard/ui/PrWizPg1.h"
#include "printwizard/ui/PrWizPg4.h"
#include "printwizard/ui/PrWizRunner.h"
#include "printwizard/ui/PrWizSht.h"
#include "tests/printwizard/PrintWizardFixture.h"
#include "tests/printwizard/ui/WizardDriving.h"
#include "tests/support/EventPump.h"

namespace {

// Drives the wizard window through its real event loop. A test that needs a live window queues a
// lambda with CallAfter and then enters Run, or RunPrintWizard in the last test. The modal loop
// executes the lambda, which chooses a printout, clicks through its pages and closes the sheet
// with Finish or Cancel so that the call returns. What the lambda sees goes into locals declared
// before it, and those are checked afterwards along with the globals thePrintJob and
// LastWizardKind.
class PrintWizardSheet : public PrintWizardFixture {};

TEST_F(PrintWizardSheet, EveryPrintoutGoesFromTheKindPageToFinish) {
  for (const PrintWizardKindInfo& info : AllKinds()) {
    // The letters end on their own page without printing (LettersPageTest).
    if (info.kind == kWizardLetters) continue;
    SCOPED_TRACE(info.bitmap);
    // The last argument selects printing or preview: false gives the closing line checked below,
    // true gives "Press Finish to Preview".
    CPrWizSht sheet(nullptr, nullptr, false);
    EXPECT_EQ(sheet.GetTitle(), "Printing Wizard");
    std::vector<int> shown;
    bool kindButtons = false;
    bool finishButtons = false;
    // Queued, not called: the lambda runs once Run is handling events. Its reference captures stay
    // valid because Run returns before the locals go out of scope.
    sheet.CallAfter([&] {
      shown.push_back(sheet.ActivePage()->GetId());
      kindButtons = !Shown(sheet, kIdWizardBack) && Shown(sheet, kIdWizardNext) && !Shown(sheet, kIdWizardFinish);
      Choose(sheet, info.kind);
      // Next is hidden on the last page, which ends the loop. The kind page was recorded before
      // it, so a chain of three pages gives 1 + 2 entries and matches Pages().size().
      while (Shown(sheet, kIdWizardNext)) {
        Click(sheet, kIdWizardNext);
        shown.push_back(sheet.ActivePage()->GetId());
      }
      EXPECT_EQ(shown.size(), sheet.Pages().size());
      finishButtons = Shown(sheet, kIdWizardBack) && !Shown(sheet, kIdWizardNext) && Shown(sheet, kIdWizardFinish);
      EXPECT_EQ(sheet.FindWindow(kIdFinishClosingLine)->GetLabel(), "Press Finish to Print.");
      Click(sheet, kIdWizardFinish);
    });
    EXPECT_EQ(sheet.Run(), CPrWizSht::kResultPrint);
    EXPECT_EQ(shown.front(), kIdKindPage);
    EXPECT_EQ(shown.back(), kIdFinishPage);
    EXPECT_TRUE(kindButtons);
    EXPECT_TRUE(finishButtons);
    // The job and the remembered choice use separate numberings, so each is compared with its own
    // field of the kind's entry.
    EXPECT_EQ(thePrintJob.printKind, info.printKind);
    EXPECT_EQ(LastWizardKind, info.kind);
  }
}

// Each picture of the kind page is named: its name stands under it, is its
// tip and its name for screen readers, and the tab key reaches the pictures
// in the page's order.
TEST_F(PrintWizardSheet, EachPrintoutOfTheKindPageIsNamed) {
  const struct {
    PrintWizardKind kind;
    const char* name;
  } names[] = {{kWizardReport, "Address Report"},       {kWizardSpreadsheet, "Spreadsheet"},
               {kWizardCallLog, "Call Log Report"},      {kWizardCardTracker, "Card Tracker Report"},
               {kWizardEnvelope, "Envelopes"},           {kWizardLabel, "Labels"},
               {kWizardReturnLabel, "Return Labels"},    {kWizardLetters, "Letters"}};
  CPrWizSht sheet(nullptr, nullptr, false);
  // Shown without Run, since this test only reads positions, names and focusability and clicks
  // nothing.
  sheet.Show();
  CPrWizPg1& page = sheet.KindPage();
  for (const auto& n : names) {
    SCOPED_TRACE(n.name);
    CPictureToggleButton& button = page.Button(n.kind);
    EXPECT_EQ(button.GetToolTipText(), n.name);
    EXPECT_EQ(AccessibleName::Get(button), n.name);
    const wxRect picture = button.GetRect();
    const wxStaticText* caption = nullptr;
    for (wxWindow* child : page.GetChildren()) {
      auto* text = dynamic_cast<wxStaticText*>(child);
      if (text && text->GetLabel() == n.name) caption = text;
    }
    ASSERT_NE(caption, nullptr);
    // y grows downwards, so the caption's top edge may not lie above the picture's bottom edge.
    EXPECT_GE(caption->GetRect().y, picture.GetBottom());
    // The caption may be wider than its picture, so only its centre has to fall within the
    // picture. A caption at x 100 with width 40 has its centre at 120, which fits a picture
    // spanning 90 to 149.
    const int middle = caption->GetRect().x + caption->GetRect().width / 2;
    EXPECT_TRUE(middle >= picture.x && middle <= picture.GetRight()) << middle;
  }
  // Children are listed in creation order, which wxWidgets uses as the tab order unless it is
  // changed. CanAcceptFocus drops the captions, leaving the buttons to compare with AllKinds.
  std::vector<int> tabOrder, kindOrder;
  for (wxWindow* child : page.GetChildren())
    if (child->CanAcceptFocus()) tabOrder.push_back(child->GetId());
  for (const PrintWizardKindInfo& info : AllKinds()) kindOrder.push_back(info.buttonId);
  EXPECT_EQ(tabOrder, kindOrder);
}

// The sheet keeps one size, large enough for every page, from the kind page
// to the last page of every printout, and stands on the screen.
TEST_F(PrintWizardSheet, TheSheetKeepsOneSizeOnTheScreenForEveryPage) {
  for (const PrintWizardKindInfo& info : AllKinds()) {
    SCOPED_TRACE(info.name);
    CPrWizSht sheet(nullptr, nullptr, false);
    std::vector<wxSize> sizes;
    std::vector<wxSize> needed;
    wxRect shown;
    wxRect screen;
    sheet.CallAfter([&] {
      shown = sheet.GetScreenRect();
      screen = wxDisplay(0u).GetClientArea();
      Choose(sheet, info.kind);
      // The size on the kind page comes first and is the one that every later size is compared
      // with.
      sizes.push_back(sheet.GetSize());
      // Next is clicked before the test of the loop, because measuring starts with the page after
      // the kind page. The last page is measured too, as the condition is read after it shows.
      do {
        Click(sheet, kIdWizardNext);
        sizes.push_back(sheet.GetSize());
        needed.push_back(sheet.ActivePage()->GetBestSize());
        EXPECT_GE(sheet.ActivePage()->GetSize().x, needed.back().x) << sheet.ActivePage()->GetId();
        EXPECT_GE(sheet.ActivePage()->GetSize().y, needed.back().y) << sheet.ActivePage()->GetId();
      } while (Shown(sheet, kIdWizardNext));
      Click(sheet, kIdWizardCancel);
    });
    sheet.Run();
    // With a single entry the comparison below would hold trivially, so at least one page change
    // must have been recorded.
    ASSERT_GT(sizes.size(), 1u);
    for (const wxSize& size : sizes) EXPECT_EQ(size, sizes.front());
    EXPECT_TRUE(screen.Contains(shown)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
  }
}

TEST_F(PrintWizardSheet, BackToTheKindPageAndAnotherPrintoutBuildsItsChainAfresh) {
  CPrWizSht sheet(nullptr, nullptr, true);
  // Both globals get values that neither printout chosen below would leave, and only after the
  // sheet is built. Finding them unchanged at the end shows that Cancel wrote nothing.
  thePrintJob.printKind = kPrintKindCardList;
  LastWizardKind = kWizardCardTracker;
  bool oldPageGone = false;
  sheet.CallAfter([&] {
    Choose(sheet, kWizardEnvelope);
    Click(sheet, kIdWizardNext);
    Click(sheet, kIdWizardNext);
    // Watches a page of the envelope chain for its destruction. Skip lets other handlers see the
    // event as well.
    sheet.ActivePage()->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) {
      oldPageGone = true;
      e.Skip();
    });
    EXPECT_EQ(sheet.FindWindow(kIdFinishClosingLine)->GetLabel(), "Press Finish to Preview");
    Click(sheet, kIdWizardBack);
    Click(sheet, kIdWizardBack);
    EXPECT_EQ(sheet.ActivePage(), &sheet.KindPage());
    Choose(sheet, kWizardLabel);
    Click(sheet, kIdWizardNext);
    // Going back alone is not what is tested here: the old page must be gone once Next has been
    // clicked with another printout chosen.
    EXPECT_TRUE(oldPageGone);
    EXPECT_EQ(sheet.FindWindow(kIdEnvelopeOptionsPage), nullptr);
    EXPECT_NE(sheet.FindWindow(kIdLabelOptionsPage), nullptr);
    EXPECT_EQ(sheet.State().Kind(), kWizardLabel);
    Click(sheet, kIdWizardCancel);
  });
  EXPECT_EQ(sheet.Run(), CPrWizSht::kResultNothing);
  // Cancel fills nothing.
  EXPECT_EQ(thePrintJob.printKind, kPrintKindCardList);
  EXPECT_EQ(LastWizardKind, kWizardCardTracker);
}

// The choice is read straight after construction, so the constructor must already have made it. 42
// is no printout's number and has to fall back to the report.
TEST_F(PrintWizardSheet, TheWizardStartsOnTheLastPrintout) {
  const struct {
    int last;
    PrintWizardKind chosen;
  } cases[] = {{kWizardEnvelope, kWizardEnvelope}, {kWizardReturnLabel, kWizardReturnLabel}, {42, kWizardReport}};
  for (const auto& c : cases) {
    LastWizardKind = c.last;
    CPrWizSht sheet(nullptr, nullptr, false);
    EXPECT_EQ(sheet.KindPage().ChosenKind(), c.chosen) << c.last;
  }
}

// The keyboard starts on the printout the wizard starts on: the focus
// stands on its picture, the one Enter goes on with, and is there again
// when the user comes back to the kind page.
TEST_F(PrintWizardSheet, TheFocusStandsOnThePrintoutChosen) {
  for (const PrintWizardKindInfo& info : AllKinds()) {
    SCOPED_TRACE(info.name);
    LastWizardKind = info.kind;
    CPrWizSht sheet(nullptr, nullptr, false);
    CPictureToggleButton& chosen = sheet.KindPage().Button(info.kind);
    bool shown = false;
    bool back = false;
    sheet.CallAfter([&] {
      // Focus changes may arrive through later events, so the check pumps until the focus is there
      // instead of reading it once.
      shown = PumpUntil([&chosen] { return wxWindow::FindFocus() == &chosen; });
      Click(sheet, kIdWizardNext);
      Click(sheet, kIdWizardBack);
      back = PumpUntil([&chosen] { return wxWindow::FindFocus() == &chosen; });
      Click(sheet, kIdWizardCancel);
    });
    sheet.Run();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(back);
  }
}

TEST_F(PrintWizardSheet, AnOutsideRequestOffersOnlyItsPrintouts) {
  // 0x84 has two bits set, 2 and 7, and exactly two pictures are expected to stay enabled.
  PrintRequest::Current().mask = 0x84;
  CPrWizSht sheet(nullptr, nullptr, false);
  std::vector<PrintWizardKind> enabled;
  sheet.CallAfter([&] {
    for (const PrintWizardKindInfo& info : AllKinds())
      if (sheet.KindPage().Button(info.kind).IsEnabled()) enabled.push_back(info.kind);
    // Nothing was chosen by the test, so the page itself must start on a printout that the request
    // allows.
    EXPECT_EQ(sheet.KindPage().ChosenKind(), kWizardSpreadsheet);
    Click(sheet, kIdWizardNext);
    Click(sheet, kIdWizardNext);
    Click(sheet, kIdWizardFinish);
  });
  EXPECT_EQ(sheet.Run(), CPrWizSht::kResultPrint);
  EXPECT_EQ(enabled, (std::vector<PrintWizardKind>{kWizardSpreadsheet, kWizardLabel}));
  EXPECT_EQ(thePrintJob.printKind, kPrintKindSpreadsheet);
}

TEST_F(PrintWizardSheet, DoubleClickingAPrintoutGoesOn) {
  CPrWizSht sheet(nullptr, nullptr, false);
  int page = 0;
  int firstOfChain = 0;
  sheet.CallAfter([&] {
    CPictureToggleButton& label = sheet.KindPage().Button(kWizardLabel);
    // Checks the button first, as the first click of a real double click would. The event built
    // below carries only the double click.
    label.CheckExclusive();
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.SetEventObject(&label);
    // ProcessEvent handles the event before it returns, so the new page can be read on the next
    // line.
    label.GetEventHandler()->ProcessEvent(click);
    page = sheet.ActivePage()->GetId();
    // Index 0 is the kind page, so index 1 is the first page of the chain.
    firstOfChain = sheet.Pages()[1]->GetId();
    EXPECT_EQ(sheet.State().Kind(), kWizardLabel);
    Click(sheet, kIdWizardCancel);
  });
  sheet.Run();
  EXPECT_NE(page, kIdKindPage);
  EXPECT_EQ(page, firstOfChain);
}

// Enter goes on as Next does, from the kind page (whose pictures take no
// Enter of their own) and from the pages after it; on the last page it is
// Finish.
TEST_F(PrintWizardSheet, EnterGoesOnFromEveryPage) {
  CPrWizSht sheet(nullptr, nullptr, false);
  std::vector<int> shown;
  sheet.CallAfter([&] {
    Choose(sheet, kWizardLabel);
    sheet.KindPage().Button(kWizardLabel).SetFocus();
    // Bounded by the number of pages, so an Enter that leads nowhere cannot keep the loop going.
    while (sheet.IsModal() && shown.size() < sheet.Pages().size()) {
      const int before = sheet.ActivePage()->GetId();
      shown.push_back(before);
      // The simulator sends a real key press to whichever window has the keyboard, so the sheet
      // must be active first.
      if (!PumpUntil([&] { return sheet.IsActive(); })) break;
      wxUIActionSimulator().Char(WXK_RETURN);
      // Either outcome counts as progress: another page, or the end of the modal loop when Enter
      // acts as Finish.
      if (!PumpUntil([&] { return !sheet.IsModal() || sheet.ActivePage()->GetId() != before; })) break;
    }
    // Reached with the sheet still open only when Enter failed. Cancel lets Run return, and the
    // result check then fails instead of the test hanging.
    if (sheet.IsModal()) Click(sheet, kIdWizardCancel);
  });
  EXPECT_EQ(sheet.Run(), CPrWizSht::kResultPrint);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), kIdKindPage);
  EXPECT_EQ(shown.back(), kIdFinishPage);
  EXPECT_EQ(thePrintJob.printKind, kPrintKindLabel);
}

}  // namespace

namespace {

// The wizard's window that is up, if any.
CPrWizSht* ShownWizard() {
  // RunPrintWizard creates the sheet itself, so the test has to look it up among the application's
  // top-level windows.
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* sheet = dynamic_cast<CPrWizSht*>(window)) return sheet;
  return nullptr;
}

TEST_F(PrintWizardSheet, ThePrintEntryRunsTheWizardForPrintPreview) {
  CPrWizRunner runner;
  SetPrintPreviewFlag(1);
  wxString closingLine;
  // Queued on the application because no sheet exists yet to queue it on.
  wxTheApp->CallAfter([&] {
    CPrWizSht* sheet = ShownWizard();
    ASSERT_NE(sheet, nullptr);
    Choose(*sheet, kWizardLabel);
    Click(*sheet, kIdWizardNext);
    Click(*sheet, kIdWizardNext);
    closingLine = sheet->FindWindow(kIdFinishClosingLine)->GetLabel();
    Click(*sheet, kIdWizardFinish);
  });
  EXPECT_EQ(RunPrintWizard(), CPrWizSht::kResultPrint);
  EXPECT_EQ(closingLine, "Press Finish to Preview");
  EXPECT_EQ(thePrintJob.printKind, kPrintKindLabel);
  // The view's prepare step sets the preview flag again.
  EXPECT_EQ(thePrintJob.isPreview, 0);
}

}  // namespace
