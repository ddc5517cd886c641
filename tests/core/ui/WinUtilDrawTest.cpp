/*
 * Tests the drawing helpers by rendering into memory and comparing single pixels, and the control
 * helpers on a frame that is really shown. The shared fixture owns that frame and can hand mouse
 * events straight to a control. Focus changes arrive through the event loop, so the focus test
 * waits for them, while the button test sends its clicks directly and renders each state on
 * demand.
 */
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include "core/ui/draw/BitmapResource.h"
#include "core/ui/draw/DCStateSaver.h"
#include "core/ui/draw/MaskedBitmapButton.h"
#include "core/ui/draw/WinUtil.h"
#include "tests/support/WindowProbe.h"
#include "tests/support/gui/FocusWait.h"

namespace {

const wxColour kLight(250, 250, 250), kDark(20, 20, 20);

TEST(DrawBevelLines, DarkBottomRightThenLightTopLeft) {
  // The right and bottom edges are exclusive: with a width of 2 the dark lines fill 28 and 29, the
  // light ones 10 and 11, and both 12 and 30 keep the background.
  const Rendered r(wxSize(40, 40), [](wxDC& dc) { DrawBevelLines(dc, 10, 10, 30, 30, 2, kLight, kDark); });
  const wxColour background = r.At(0, 0);
  EXPECT_EQ(r.At(20, 29), kDark);  // outer bottom
  EXPECT_EQ(r.At(20, 28), kDark);  // inner bottom
  EXPECT_EQ(r.At(29, 20), kDark);
  EXPECT_EQ(r.At(28, 20), kDark);
  EXPECT_EQ(r.At(20, 10), kLight);
  EXPECT_EQ(r.At(20, 11), kLight);
  EXPECT_EQ(r.At(10, 20), kLight);
  EXPECT_EQ(r.At(11, 20), kLight);
  // This corner lies on both the top and the right line, so its colour tells which was drawn
  // later.
  EXPECT_EQ(r.At(29, 10), kLight);  // the light lines are drawn last
  EXPECT_EQ(r.At(20, 12), background);
  EXPECT_EQ(r.At(20, 30), background);
  EXPECT_EQ(r.At(30, 20), background);
}

TEST(CDCStateSaver, RestoresTheMappingAndTheDrawingObjects) {
  wxBitmap bitmap(10, 10, 24);
  wxMemoryDC dc(bitmap);
  dc.SetUserScale(1.0, 1.0);
  dc.SetPen(*wxRED_PEN);
  // The saver has to be made after the red pen is set and before the changes below, since Restore
  // brings back the state it found here.
  CDCStateSaver saver(dc);
  dc.SetMapMode(wxMM_LOMETRIC);
  dc.SetUserScale(2.0, 3.0);
  dc.SetDeviceOrigin(5, 6);
  dc.SetLogicalOrigin(7, 8);
  dc.SetPen(*wxBLUE_PEN);
  dc.SetTextForeground(*wxGREEN);
  saver.Restore();
  double sx = 0, sy = 0;
  dc.GetUserScale(&sx, &sy);
  EXPECT_EQ(dc.GetMapMode(), wxMM_TEXT);
  EXPECT_DOUBLE_EQ(sx, 1.0);
  EXPECT_DOUBLE_EQ(sy, 1.0);
  EXPECT_EQ(dc.GetDeviceOrigin(), wxPoint(0, 0));
  EXPECT_EQ(dc.GetLogicalOrigin(), wxPoint(0, 0));
  EXPECT_EQ(dc.GetPen().GetColour(), *wxRED);
  // The test never sets a text colour of its own before the saver, so it can only check that the
  // green is gone.
  EXPECT_NE(dc.GetTextForeground(), *wxGREEN);
  // Scale and origins together: a scale of 2 left behind would by itself turn 10 into 20.
  EXPECT_EQ(dc.LogicalToDeviceX(10), 10);
}

TEST(LoadBitmapResource, FindsTheProgramsPictures) {
  wxBitmap bitmap;
  ASSERT_TRUE(LoadBitmapResource("PRINTU", bitmap));
  EXPECT_EQ(bitmap.GetSize(), wxSize(40, 32));
  EXPECT_FALSE(LoadBitmapResource("NO_SUCH_PICTURE", bitmap));
  EXPECT_EQ(bitmap.GetSize(), wxSize(40, 32));  // left as it was
  // A name with a path in it is refused, although it ends in the name that loaded above.
  EXPECT_FALSE(LoadBitmapResource("../pictures/PRINTU", bitmap));
}

// A shown frame with a few controls in it.
class ShownFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "test");
    frame_->Show();
  }
  // Destroy does not delete a top-level window at once but leaves it to the event loop, after its
  // pending events.
  void TearDown() override { frame_->Destroy(); }

  // ProcessEvent runs the handlers before it returns, so a caller can check the effect on its next
  // line. The position is relative to the window, not the screen.
  static void Send(wxWindow* window, wxEventType type, const wxPoint& at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
  }

  wxFrame* frame_ = nullptr;
};

TEST_F(ShownFrameTest, ShowDlgControlShowsEnablesAndMovesTheFocusOn) {
  auto* first = new wxButton(frame_, 1001, "One");
  auto* second = new wxButton(frame_, 1002, "Two");
  auto* third = new wxButton(frame_, 1003, "Three");
  // An id that no child has gives false.
  EXPECT_FALSE(ShowDlgControl(frame_, 1999, true, true, false));

  ASSERT_TRUE(ShowDlgControl(frame_, 1002, false, false, false));
  EXPECT_FALSE(second->IsEnabled());
  EXPECT_FALSE(second->IsShown());
  ASSERT_TRUE(ShowDlgControl(frame_, 1002, true, true, false));
  EXPECT_TRUE(second->IsEnabled());
  EXPECT_TRUE(second->IsShown());

  // The focus leaves a control that is being disabled, forwards or backwards.
  second->SetFocus();
  // SetFocus may take effect only later. Without the wait the control might not have the focus yet
  // when it is disabled, and there would be nothing to move on.
  ASSERT_TRUE(PumpUntilFocusOn(second));
  ShowDlgControl(frame_, 1002, false, true, false);
  EXPECT_FOCUS_ON(third);
  // The control has to be usable again before it can take the focus for the second round. The last
  // argument picks the direction: false moved from the second button to the third, true moves to
  // the first.
  ShowDlgControl(frame_, 1002, true, true, false);
  second->SetFocus();
  EXPECT_FOCUS_ON(second);
  ShowDlgControl(frame_, 1002, false, true, true);
  EXPECT_FOCUS_ON(first);
}

TEST_F(ShownFrameTest, MaskedBitmapButtonDrawsThePictureOfItsState) {
  auto* button = new CMaskedBitmapButton(frame_, 1615, "PRINT");
  ASSERT_TRUE(button->HasPicture());
  EXPECT_EQ(button->GetClientSize(), wxSize(40, 32));
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  // Each call draws the button's state at that moment into a fresh picture, without waiting for a
  // paint event.
  auto render = [button] { return Rendered(button->GetClientSize(), [button](wxDC& dc) { button->Render(dc); }); };

  const Rendered up = render();
  EXPECT_EQ(up.At(0, 0), *wxWHITE);   // the raised picture
  EXPECT_EQ(up.At(4, 4), face);       // light grey shows the button face
  EXPECT_EQ(up.At(16, 7), *wxWHITE);  // the printer's paper

  int clicks = 0;
  // Button events travel up to the parent, so the frame can count them; the id check keeps other
  // buttons out of the count.
  frame_->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) { clicks += e.GetId() == 1615; });
  Send(button, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(render().At(0, 0), *wxBLACK);  // the pressed picture
  // The click is made of both halves: the press alone changes the picture, and the release inside
  // the button sends the event.
  Send(button, wxEVT_LEFT_UP, wxPoint(5, 5));
  EXPECT_EQ(clicks, 1);

  button->Disable();
  const Rendered off = render();
  EXPECT_EQ(off.At(16, 7), face);  // the disabled picture leaves the paper grey
  // The temporary button takes itself off the frame when the statement ends, so the frame does not
  // delete it again.
  EXPECT_EQ(CMaskedBitmapButton(frame_, 1616, "NOPICTURE").HasPicture(), false);
}

}  // namespace
