/*
 * Checks which variant number the tool bar picks for colour, size and menu, and what each number
 * loads. One table of variants drives both the static functions and the loading test, so flags and
 * numbers are compared in both directions. The loading tests put their bars on a bare frame that
 * is never shown. The failure cases point the resource folder at a temporary home through an
 * environment variable and must clear it again before the next test.
 */
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <cstdlib>
#include <span>

#include "core/record/CommandIds.h"
#include "core/ui/frame/ABToolBar.h"
#include "tests/core/ui/FrameFixture.h"

namespace {

struct VariantCase {
  bool colour, large, cardTracker;
  int variant;
};

// The number is a sum: no colour adds 1, small adds 2 and the card tracker menu adds 8. The last
// row, with neither colour nor size but with the card tracker, gives 1 + 2 + 8 = 11.
const VariantCase kVariants[] = {
    {true, true, false, 0},  {false, true, false, 1},  {true, false, false, 2},  {false, false, false, 3},
    {true, true, true, 8},   {false, true, true, 9},   {true, false, true, 10},  {false, false, true, 11},
};

TEST(ToolBarVariants, FollowColourSizeAndMenu) {
  for (const VariantCase& c : kVariants) {
    SCOPED_TRACE(c.variant);
    EXPECT_EQ(CABToolBar::ChooseVariant(c.colour, c.large, c.cardTracker), c.variant);
    EXPECT_EQ(CABToolBar::IsColour(c.variant), c.colour);
    EXPECT_EQ(CABToolBar::IsLarge(c.variant), c.large);
    EXPECT_EQ(CABToolBar::IsCardTracker(c.variant), c.cardTracker);
    EXPECT_TRUE(CABToolBar::IsStandardSet(c.variant));
  }
  // 5 lies in the gap between the two groups, 0 to 3 and 8 to 11.
  EXPECT_FALSE(CABToolBar::IsStandardSet(5));
}

class ToolBarTest : public testing::Test {
 protected:
  void SetUp() override { frame_ = new wxFrame(nullptr, wxID_ANY, "bars"); }
  // Deleting the frame deletes its child windows too, so bars that a test leaves behind need no
  // clean-up.
  void TearDown() override { delete frame_; }

  wxFrame* frame_ = nullptr;
};

TEST_F(ToolBarTest, EveryVariantLoadsItsButtonsAndPictures) {
  for (const VariantCase& c : kVariants) {
    SCOPED_TRACE(c.variant);
    auto* bar = new CABToolBar(frame_, true);
    ASSERT_TRUE(bar->LoadVariant(c.variant));
    EXPECT_EQ(bar->GetVariant(), c.variant);
    EXPECT_EQ(bar->GetToolBitmapSize(), c.large ? wxSize(24, 24) : wxSize(16, 16));
    const std::span<const int> set = CABToolBar::ButtonSet(c.cardTracker);
    ASSERT_EQ(bar->GetToolsCount(), set.size());
    for (size_t i = 0; i < set.size(); ++i) {
      const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
      // A 0 in the set stands for a separator, which counts as a tool, so positions in the set and
      // on the bar stay in step.
      if (set[i] == 0) {
        EXPECT_TRUE(tool->IsSeparator()) << i;
        continue;
      }
      EXPECT_EQ(tool->GetId(), WxCommandId(set[i]));
      const wxImage picture = tool->GetNormalBitmap().ConvertToImage();
      EXPECT_EQ(picture.GetWidth(), c.large ? 24 : 16);
      // The grey check below is for the plain variants: a pixel is grey when its red, green and
      // blue are equal.
      if (c.colour) continue;
      for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
          ASSERT_TRUE(picture.GetRed(x, y) == picture.GetGreen(x, y) && picture.GetGreen(x, y) == picture.GetBlue(x, y))
              << "plain pictures are grey, tool " << set[i];
    }
    bar->Destroy();
  }
}

TEST_F(ToolBarTest, TipsAndStatusTextsComeFromTheCommandStrings) {
  auto* bar = new CABToolBar(frame_, true);
  ASSERT_TRUE(bar->LoadVariant(0));
  EXPECT_EQ(bar->GetToolShortHelp(WxCommandId(kCmdCardTracker)), "Card Tracker");
  EXPECT_EQ(bar->GetToolLongHelp(WxCommandId(kCmdCardTracker)), "View a Card List");
  EXPECT_TRUE(bar->ShowsToolTips());
  EXPECT_FALSE((new CABToolBar(frame_, false))->ShowsToolTips());
}

TEST_F(ToolBarTest, AnUnknownVariantOrMissingPictureFails) {
  auto* bar = new CABToolBar(frame_, true);
  EXPECT_FALSE(bar->LoadVariant(5));
  TempHome home;
  // The environment belongs to the whole process. The check that follows is an EXPECT, which does
  // not leave the test on failure, so the variable is cleared in either case.
  setenv("KELVOR_RESOURCE_DIR", home.Root().c_str(), 1);
  EXPECT_FALSE(bar->LoadVariant(0));
  unsetenv("KELVOR_RESOURCE_DIR");
}

// A main window whose tool bar cannot be made goes on without one.
TEST_F(FrameTest, WithoutPicturesTheFrameHasNoToolBar) {
  setenv("KELVOR_RESOURCE_DIR", home_.Root().c_str(), 1);
  // The failure is reported in a modal message box. The expectation answers it with OK, without
  // which the test would wait for a user, and fails if no box appears.
  wxTEST_DIALOG(MakeFrame(), wxExpectModal<wxMessageDialog>(wxID_OK));
  unsetenv("KELVOR_RESOURCE_DIR");
  ASSERT_TRUE(frame_);
  EXPECT_EQ(frame_->GetToolBar(), nullptr);
  EXPECT_NE(frame_->GetABStatusBar(), nullptr);
}

}  // namespace
