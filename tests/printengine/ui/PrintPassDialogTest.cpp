// The message dialogs of two-sided and booklet printing, each made from its
// id and driven as the user would answer it.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/statbmp.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printengine/ui/PrintPassDialog.h"
#include "printengine/ui/PrintPassDialogIds.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

// One expected row: the id the dialog is made from, its exact caption, and the labels of its
// wxID_OK and wxID_CANCEL buttons. An ampersand marks the mnemonic letter and counts in the
// comparison.
struct DialogCase {
  int id;
  const char* caption;
  const char* ok;
  const char* cancel;
};

// Ids ending in 2 repeat the caption and buttons of their counterpart, so this table cannot tell
// such a pair apart; the id check and the picture test do that.
const DialogCase kDialogs[] = {
    {kIdDlgBookletPrinting, "Folded Booklet Printing", "&Print Booklet", "Print &Test Page"},
    {kIdDlgBookletTestFrontBack, "Test Page Printing Front/Back", "Continue", "Cancel"},
    {kIdDlgBookletTestInside, "Test Page Printing Inside", "Yes", "No"},
    {kIdDlgBookletReprintInside, "Reprinting Inside Test Page", "Continue", "Cancel"},
    {kIdDlgBookletTestDone, "Test Page is Finished", "Continue", "Cancel"},
    {kIdDlgDuplexFrontBack, "Printing Front/Back Sides", "Continue", "Cancel"},
    {kIdDlgDuplexPrinting, "Double-Sided Printing", "&Print Report", "Print &Test Page"},
    {kIdDlgDuplexFrontTest, "Front Test Page", "Continue", "Cancel"},
    {kIdDlgDuplexFrontTest2, "Front Test Page", "Continue", "Cancel"},
    {kIdDlgDuplexReprintBack, "Reprinting Back Test Page", "Continue", "Cancel"},
    {kIdDlgDuplexReprintBack2, "Reprinting Back Test Page", "Continue", "Cancel"},
    {kIdDlgDuplexBackTest, "Test Page Back", "Yes", "No"},
    {kIdDlgDuplexBackTest2, "Test Page Back", "Yes", "No"},
    {kIdDlgDuplexTestDone, "Double-Sided Test is Finished", "Yes", "No"},
    {kIdDlgDuplexTestDone2, "Double-Sided Test is Finished", "Yes", "No"},
    {kIdDlgDuplexFronts, "Printing Front Sides", "Continue", "Cancel"},
};

// Gives "(none)" when the id is missing or belongs to something other than a button, so the test
// fails with a readable difference instead of dereferencing null.
std::string Label(wxWindow& dialog, int id) {
  auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
  return button ? button->GetLabel().ToStdString() : std::string("(none)");
}

TEST(PrintPassDialogTest, EachDialogHasItsIdCaptionButtonsAndText) {
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.id);
    EXPECT_TRUE(CPrintPassDialog::IsKnown(c.id));
    CPrintPassDialog dialog(c.id);
    EXPECT_EQ(dialog.GetId(), c.id);
    EXPECT_EQ(dialog.GetTitle().ToStdString(), c.caption);
    EXPECT_EQ(Label(dialog, wxID_OK), c.ok);
    EXPECT_EQ(Label(dialog, wxID_CANCEL), c.cancel);
    EXPECT_EQ(dialog.GetParent(), nullptr);
    EXPECT_FALSE(dialog.GetMessageText().empty());
  }
  // An id outside the set must be refused; without this line an IsKnown that accepts everything
  // would pass.
  EXPECT_FALSE(CPrintPassDialog::IsKnown(511));
}

// Every dialog shows a picture of its own beside its text.
TEST(PrintPassDialogTest, EachDialogShowsAPictureOfItsOwn) {
  std::vector<wxImage> seen;
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.id);
    CPrintPassDialog dialog(c.id);
    // ASSERT rather than EXPECT, because the next line dereferences the picture.
    ASSERT_NE(dialog.GetPicture(), nullptr);
    const wxBitmap bitmap = dialog.GetPicture()->GetBitmap();
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(200, 120));
    const wxImage image = bitmap.ConvertToImage();
    // Each picture is compared with all earlier ones, 120 pairs for the 16 dialogs. An image holds
    // three bytes a pixel, so one comparison covers 200 * 120 * 3 = 72000 bytes.
    for (const wxImage& other : seen)
      EXPECT_FALSE(std::equal(image.GetData(), image.GetData() + 200 * 120 * 3, other.GetData()));
    seen.push_back(image);
  }
}

TEST(PrintPassDialogTest, OkAndCancelCloseTheDialogWithTheirIds) {
  for (int answer : {wxID_OK, wxID_CANCEL}) {
    // One dialog with its own button texts and one with Yes and No: whatever the label says,
    // ShowModal must return the standard id.
    for (int id : {kIdDlgBookletPrinting, kIdDlgDuplexBackTest2}) {
      // Shown for real; the button is pressed once its modal loop runs.
      CPrintPassDialog dialog(id);
      // Queued before ShowModal, which blocks until the dialog closes. The dialog may be captured
      // by reference because it outlives its own modal loop.
      dialog.CallAfter([&dialog, answer] { Press(dialog, answer); });
      EXPECT_EQ(dialog.ShowModal(), answer);
    }
  }
}

// Choose takes the question, then whether the job is a booklet, then whether the page is
// landscape.
TEST(PrintPassDialogTest, ALandscapePageTakesTheFlowOfTextVariants) {
  using Q = PrintPassQuestion;
  // A booklet has a single id because orientation must not matter to it; two-sided printing has
  // one id for each orientation.
  struct Case {
    Q question;
    int booklet;
    int portraitTwoSided;
    int landscapeTwoSided;
  };
  // Only the four middle questions switch to an id ending in 2 for landscape. The first and last
  // use the same two-sided dialog either way, and a booklet between passes shares a dialog with a
  // Duplex id.
  const Case cases[] = {
      {Q::PrintOrTest, kIdDlgBookletPrinting, kIdDlgDuplexPrinting, kIdDlgDuplexPrinting},
      {Q::TurnTestSheet, kIdDlgBookletTestFrontBack, kIdDlgDuplexFrontTest, kIdDlgDuplexFrontTest2},
      {Q::ReprintSecond, kIdDlgBookletReprintInside, kIdDlgDuplexReprintBack, kIdDlgDuplexReprintBack2},
      {Q::SecondSideRight, kIdDlgBookletTestInside, kIdDlgDuplexBackTest, kIdDlgDuplexBackTest2},
      {Q::TestFinished, kIdDlgBookletTestDone, kIdDlgDuplexTestDone, kIdDlgDuplexTestDone2},
      {Q::BetweenPasses, kIdDlgDuplexFrontBack, kIdDlgDuplexFronts, kIdDlgDuplexFronts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.question));
    EXPECT_EQ(CPrintPassDialog::Choose(c.question, true, false), c.booklet);
    EXPECT_EQ(CPrintPassDialog::Choose(c.question, true, true), c.booklet);
    EXPECT_EQ(CPrintPassDialog::Choose(c.question, false, false), c.portraitTwoSided);
    EXPECT_EQ(CPrintPassDialog::Choose(c.question, false, true), c.landscapeTwoSided);
  }
}

}  // namespace
