/*
 * Drives the picture buttons with synthetic mouse and key events, and checks their drawing by
 * rendering a control and reading single pixels against system colours. Each fixture builds its
 * buttons in frame_, and the order of creation matters: a group starts at a button with wxRB_GROUP
 * and runs over the later siblings up to the next such button. Clicks are counted in clicks_ under
 * the window id. The transparent drawing and the font cache, which need no window, are tested on
 * their own.
 */
#include <gtest/gtest.h>
#include <wx/font.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/ui/draw/3DPicBtn.h"
#include "entry/controls/DrawTransparentBitmap.h"
#include "core/ui/draw/FontA.h"
#include "entry/controls/PictureToggleButton.h"
#include "tests/entry/controls/EntryWindowFixture.h"

namespace {

// The picture is one row of green, red, green, drawn at x 1 on a blue strip of five pixels. Strip
// pixels 1 and 3 therefore fall under key-coloured ones and must stay blue, pixel 2 turns red, and
// pixel 0 lies outside the picture.
TEST(DrawTransparentBitmap, KeyColouredPixelsLeaveTheDestination) {
  wxBitmap picture(3, 1, 24);
  {
    // The block ends this DC before the picture is used, because a bitmap should not be drawn
    // while it is still selected into a memory DC.
    wxMemoryDC dc(picture);
    dc.SetBackground(*wxGREEN_BRUSH);
    dc.Clear();
    dc.SetPen(*wxRED_PEN);
    dc.DrawPoint(1, 0);
  }
  const Rendered r(wxSize(5, 1), [&](wxDC& dc) { DrawTransparentBitmap(dc, picture, 1, 0, *wxGREEN); }, *wxBLUE);
  EXPECT_EQ(r.At(0, 0), *wxBLUE);
  EXPECT_EQ(r.At(1, 0), *wxBLUE);
  EXPECT_EQ(r.At(2, 0), *wxRED);
  EXPECT_EQ(r.At(3, 0), *wxBLUE);
  EXPECT_EQ(picture.GetMask(), nullptr);  // the caller's bitmap is left alone
  // A plain draw still shows green, so the key colour was neither painted over nor masked out in
  // the picture itself.
  EXPECT_EQ(Rendered(wxSize(3, 1), [&](wxDC& dc) { dc.DrawBitmap(picture, 0, 0); }).At(0, 0), *wxGREEN);
}

// env_, lab_ and text_ form one group with env_ checked. other_ starts a group of its own and is
// checked too, so a test can see that a change in the first group does not reach it. The frame
// owns the buttons as its children, so nothing here deletes them.
class ToggleTest : public EntryWindowTest {
 protected:
  void SetUp() override {
    EntryWindowTest::SetUp();
    // Two groups: envelope, label, caption-only; then a text, then a group of one.
    env_ = new CPictureToggleButton(frame_, 1378, "IDB_ENV", 1, wxDefaultPosition, wxSize(80, 60), wxRB_GROUP);
    lab_ = new CPictureToggleButton(frame_, 1379, "IDB_LAB", 0, wxDefaultPosition, wxSize(80, 60));
    text_ = new CPictureToggleButton(frame_, 1380, "Caption only", 0, wxDefaultPosition, wxSize(80, 60));
    new wxStaticText(frame_, wxID_ANY, "between");
    other_ = new CPictureToggleButton(frame_, 1390, "IDB_ENV", 1, wxDefaultPosition, wxSize(80, 60), wxRB_GROUP);
    CountClicks();
  }
  CPictureToggleButton *env_, *lab_, *text_, *other_;
};

TEST_F(ToggleTest, ClickingChecksItAndUnchecksTheRestOfItsGroup) {
  Click(lab_);
  EXPECT_EQ(lab_->GetCheck(), 1);
  EXPECT_EQ(env_->GetCheck(), 0);
  EXPECT_EQ(text_->GetCheck(), 0);
  EXPECT_EQ(other_->GetCheck(), 1);  // another group
  EXPECT_EQ(clicks_[1379], 1);

  Click(lab_);  // a checked button stays checked
  EXPECT_EQ(lab_->GetCheck(), 1);

  text_->CheckExclusive();  // from the last button of the group back to its start
  EXPECT_EQ(text_->GetCheck(), 1);
  EXPECT_EQ(lab_->GetCheck(), 0);

  // Space clicks only as a pair of key down and key up, and the pair must count as one click.
  Key(env_, wxEVT_KEY_DOWN, WXK_SPACE);
  Key(env_, wxEVT_KEY_UP, WXK_SPACE);
  EXPECT_EQ(env_->GetCheck(), 1);
  EXPECT_EQ(text_->GetCheck(), 0);
  EXPECT_EQ(clicks_[1378], 1);
}

TEST_F(ToggleTest, ArrowKeysMoveTheFocusRoundTheGroup) {
  env_->SetFocus();
  // The focus may arrive later than the call, so the test waits for it; otherwise the first arrow
  // key could be judged against the wrong starting point.
  ASSERT_TRUE(PumpUntilFocusOn(env_));
  Key(env_, wxEVT_KEY_DOWN, WXK_RIGHT);
  EXPECT_FOCUS_ON(lab_);
  Key(lab_, wxEVT_KEY_DOWN, WXK_DOWN);
  EXPECT_FOCUS_ON(text_);
  Key(text_, wxEVT_KEY_DOWN, WXK_RIGHT);  // round to the group's first button
  EXPECT_FOCUS_ON(env_);
  Key(env_, wxEVT_KEY_DOWN, WXK_LEFT);
  EXPECT_FOCUS_ON(text_);
}

// A label inside a group: it neither ends the group nor takes the focus.
class LabelledGroupTest : public EntryWindowTest {
 protected:
  // The children stand in the order first_, label, second_, next_, last_, which gives the groups
  // {first_, second_} and {next_, last_}, each with its first button checked.
  void SetUp() override {
    EntryWindowTest::SetUp();
    first_ = new CPictureToggleButton(frame_, 1, "A", 1, wxDefaultPosition, wxSize(60, 40), wxRB_GROUP);
    new wxStaticText(frame_, wxID_ANY, "between");
    second_ = new CPictureToggleButton(frame_, 2, "B", 0, wxDefaultPosition, wxSize(60, 40));
    next_ = new CPictureToggleButton(frame_, 3, "C", 1, wxDefaultPosition, wxSize(60, 40), wxRB_GROUP);
    last_ = new CPictureToggleButton(frame_, 4, "D", 0, wxDefaultPosition, wxSize(60, 40));
  }
  CPictureToggleButton *first_, *second_, *next_, *last_;
};

TEST_F(LabelledGroupTest, TheGroupRunsOverTheLabelToTheNextGroupStart) {
  second_->CheckExclusive();
  EXPECT_EQ(first_->GetCheck(), 0);
  EXPECT_EQ(second_->GetCheck(), 1);
  EXPECT_EQ(next_->GetCheck(), 1);  // another group

  // The search back from last_ has to stop at next_, the start of its group; if it went on,
  // second_ would lose its check.
  last_->CheckExclusive();
  EXPECT_EQ(next_->GetCheck(), 0);
  EXPECT_EQ(second_->GetCheck(), 1);

  first_->SetFocus();
  ASSERT_TRUE(PumpUntilFocusOn(first_));
  Key(first_, wxEVT_KEY_DOWN, WXK_RIGHT);
  EXPECT_FOCUS_ON(second_);
  Key(second_, wxEVT_KEY_DOWN, WXK_RIGHT);  // round, not on into the next group
  EXPECT_FOCUS_ON(first_);
}

TEST_F(ToggleTest, DrawsRaisedWhenOffAndSunkenWhenOn) {
  ASSERT_TRUE(env_->HasPicture());
  const wxSize size = env_->GetClientSize();
  // Centres the picture: in a client area of 80 by 60 it starts at (40 - 32, 30 - 20) = (8, 10).
  const wxPoint picture(size.x / 2 - 32, size.y / 2 - 20);  // IDB_ENV is 64 by 40

  // env_ was created checked, so this first rendering already shows the sunken state.
  const Rendered on = RenderOf(env_);
  EXPECT_EQ(on.At(0, 0), *wxBLACK);
  EXPECT_EQ(on.At(1, 1), Sys(wxSYS_COLOUR_BTNSHADOW));
  EXPECT_EQ(on.At(size.x - 1, size.y - 1), Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
  EXPECT_EQ(on.At(picture.x, picture.y), Sys(wxSYS_COLOUR_BTNHIGHLIGHT));  // green shows the "on" face
  EXPECT_EQ(on.At(picture.x + 10, picture.y + 20), *wxWHITE);            // the envelope

  env_->SetCheck(0);
  const Rendered off = RenderOf(env_);
  EXPECT_EQ(off.At(0, 0), Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
  EXPECT_EQ(off.At(size.x - 1, size.y - 1), *wxBLACK);
  EXPECT_EQ(off.At(size.x - 2, size.y - 2), Sys(wxSYS_COLOUR_BTNSHADOW));
  EXPECT_EQ(off.At(picture.x, picture.y), Sys(wxSYS_COLOUR_BTNFACE));
  EXPECT_EQ(off.At(picture.x + 10, picture.y + 20), *wxWHITE);

  // While pressed the picture moves 2 pixels right and down.
  Mouse(env_, wxEVT_LEFT_DOWN, wxPoint(3, 3));
  // Rendered with the mouse button still down. The envelope's corner moves from (3, 4) to (5, 6)
  // within the picture, and the pixel it leaves shows the "on" face although the button was set to
  // off before the press.
  const Rendered pressed = RenderOf(env_);
  EXPECT_EQ(on.At(picture.x + 3, picture.y + 4), *wxBLACK);  // the envelope's corner
  EXPECT_EQ(pressed.At(picture.x + 3, picture.y + 4), Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
  EXPECT_EQ(pressed.At(picture.x + 5, picture.y + 6), *wxBLACK);
  Mouse(env_, wxEVT_LEFT_UP, wxPoint(3, 3));
  EXPECT_EQ(env_->GetCheck(), 1);
}

TEST_F(ToggleTest, WithoutAPictureTheCaptionIsDrawn) {
  EXPECT_FALSE(text_->HasPicture());
  const wxSize size = text_->GetClientSize();
  const Rendered r = RenderOf(text_);
  const wxRect middle(4, size.y / 3, size.x - 8, size.y / 3);
  // With a client area of 80 by 60 the middle third has 72 * 20 = 1440 pixels, and at least 21 of
  // them must differ from the face colour to count as text.
  EXPECT_LT(r.Count(middle, Sys(wxSYS_COLOUR_BTNFACE)), middle.width * middle.height - 20);
  EXPECT_EQ(r.Count(wxRect(4, 4, size.x - 8, 8), Sys(wxSYS_COLOUR_BTNFACE)), (size.x - 8) * 8);  // above it
}

// Valid types run from 0 to 17; the numbers on either side give a null font, and creating type 18
// fails.
TEST(CFontA, CachesEighteenFontsByType) {
  CFontA& cache = CFontA::Get();
  EXPECT_EQ(cache.GetFont(18), nullptr);
  EXPECT_EQ(cache.GetFont(-1), nullptr);
  EXPECT_FALSE(cache.CreateFontOfType(18));
  const wxFont* bold = cache.GetFont(3);
  ASSERT_NE(bold, nullptr);
  EXPECT_EQ(cache.GetFont(3), bold);
  EXPECT_EQ(bold->GetNumericWeight(), 700);
  // 8 points at 96 dpi are 10.67 pixels, rounded to 11, and 11 pixels convert back to 8.25 points,
  // not 8.
  EXPECT_DOUBLE_EQ(bold->GetFractionalPointSize(), 11 * 72.0 / 96);  // -MulDiv(8, 96, 72) pixels
  EXPECT_TRUE(cache.GetFont(1)->GetUnderlined());
  EXPECT_EQ(cache.GetFont(2)->GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_EQ(cache.GetFont(17)->GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_DOUBLE_EQ(cache.GetFont(17)->GetFractionalPointSize(), 16 * 72.0 / 96);
  EXPECT_EQ(cache.GetFont(12)->GetNumericWeight(), 400);
  ASSERT_TRUE(cache.CreateFontOfType(3));
  // Fetched anew instead of through bold, so the check holds even if creating the type again
  // replaced the cached font.
  EXPECT_EQ(cache.GetFont(3)->GetNumericWeight(), 700);
}

class PicBtnTest : public EntryWindowTest {
 protected:
  void SetUp() override {
    EntryWindowTest::SetUp();
    // The argument true makes this the default button, the one that takes the black frame when no
    // other button has the focus.
    button_ = new C3DPicBtn(frame_, 1, "Close", true, wxDefaultPosition, wxSize(80, 26));
    CountClicks();
  }
  C3DPicBtn* button_;
};

// Only button_ and second are in the group, since the toggle button with wxRB_GROUP ends it and
// button 4 comes after that. With two members, a step either way lands on the other one, so Right
// from second has to wrap round.
TEST_F(PicBtnTest, ArrowKeysMoveRoundTheButtonsGroup) {
  auto* second = new C3DPicBtn(frame_, 2, "Next", false, wxDefaultPosition, wxSize(80, 26));
  new CPictureToggleButton(frame_, 3, "IDB_ENV", 1, wxDefaultPosition, wxSize(80, 60), wxRB_GROUP);
  new C3DPicBtn(frame_, 4, "Other group", false, wxDefaultPosition, wxSize(80, 26));
  second->SetFocus();
  ASSERT_TRUE(PumpUntilFocusOn(second));
  Key(second, wxEVT_KEY_DOWN, WXK_RIGHT);
  EXPECT_FOCUS_ON(button_);
  Key(button_, wxEVT_KEY_DOWN, WXK_UP);
  EXPECT_FOCUS_ON(second);
  Key(second, wxEVT_KEY_DOWN, WXK_DOWN);
  EXPECT_FOCUS_ON(button_);
  // Moving the focus must not press anything, so no id at all may have been counted.
  EXPECT_EQ(clicks_.size(), 0u);
}

TEST_F(PicBtnTest, SpaceAndClicksSendOneCommandAndDraggingOffSendsNone) {
  Key(button_, wxEVT_KEY_DOWN, WXK_SPACE);
  Key(button_, wxEVT_KEY_UP, WXK_SPACE);
  EXPECT_EQ(clicks_[1], 1);

  Click(button_);
  EXPECT_EQ(clicks_[1], 2);

  Mouse(button_, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  EXPECT_TRUE(button_->IsPressed());
  // x 200 is outside the button, which is 80 wide: the pressed look goes at once, and the release
  // out there leaves the count at 2.
  Mouse(button_, wxEVT_MOTION, wxPoint(200, 5));
  EXPECT_FALSE(button_->IsPressed());
  Mouse(button_, wxEVT_LEFT_UP, wxPoint(200, 5));
  EXPECT_EQ(clicks_[1], 2);
  EXPECT_FALSE(button_->IsPressed());
}

TEST_F(PicBtnTest, DrawsRaisedWithTheDefaultFrameAndSunkenWhilePressed) {
  EXPECT_TRUE(button_->IsDefaultNow());
  EXPECT_EQ(button_->GetFont(), *CFontA::Get().GetFont(0));
  const wxSize size = button_->GetClientSize();
  const Rendered raised = RenderOf(button_);
  EXPECT_EQ(raised.At(0, 0), *wxBLACK);  // the default frame
  EXPECT_EQ(raised.At(1, 1), Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
  // The default frame takes the outermost pixel and pushes the raised edge in by one, so the
  // shadow is 3 from the far corner, where an unframed toggle button has it at 2.
  EXPECT_EQ(raised.At(size.x - 3, size.y - 3), Sys(wxSYS_COLOUR_BTNSHADOW));

  Mouse(button_, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  const Rendered pressed = RenderOf(button_);
  EXPECT_EQ(pressed.At(1, 1), *wxBLACK);
  EXPECT_EQ(pressed.At(2, 2), Sys(wxSYS_COLOUR_BTNSHADOW));
  Mouse(button_, wxEVT_LEFT_UP, wxPoint(5, 5));

  // A disabled button gives up being the default, and its black frame goes with it.
  button_->Disable();
  EXPECT_FALSE(button_->IsDefaultNow());
  EXPECT_NE(RenderOf(button_).At(0, 0), *wxBLACK);
}

TEST_F(PicBtnTest, TheFocusedButtonIsTheDefaultUntilTheFocusLeavesTheButtons) {
  // Created without the default argument, so only the focus can make it the default.
  auto* other = new C3DPicBtn(frame_, 2, "Other");
  auto* edit = new wxTextCtrl(frame_, 3, "");
  other->SetFocus();
  ASSERT_TRUE(PumpUntilFocusOn(other));
  EXPECT_TRUE(other->IsDefaultNow());
  EXPECT_FALSE(button_->IsDefaultNow());
  edit->SetFocus();  // not a button: the button created as the default takes over again
  EXPECT_FOCUS_ON(edit);
  EXPECT_TRUE(button_->IsDefaultNow());
  EXPECT_FALSE(other->IsDefaultNow());
}

TEST_F(PicBtnTest, ACaptionTooWideForOneLineWrapsAndStaysCentred) {
  // Measured while the label is still the short "Close", as the height of one line to compare the
  // wrapped caption with.
  const int oneLine = button_->CaptionRect().height;
  button_->SetLabel("Close this window and go back");
  wxString wrapped;
  const wxRect caption = button_->CaptionRect(&wrapped);
  EXPECT_TRUE(wrapped.Contains("\n"));
  EXPECT_GE(caption.height, 2 * oneLine);
  const wxSize size = button_->GetClientSize();
  // Halving whole numbers can shift a centre by a pixel, hence the tolerance of 1.
  EXPECT_LE(std::abs(caption.x + caption.width / 2 - size.x / 2), 1);
  EXPECT_LE(std::abs(caption.y + caption.height / 2 - size.y / 2), 1);
  EXPECT_LE(caption.width, size.x);
}

}  // namespace
