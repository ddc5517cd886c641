#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <functional>
#include <vector>

#include "core/ui/draw/ABUtilityDraw.h"
#include "tests/support/EventPump.h"
#include "tests/support/gui/ToolkitLayout.h"

namespace {

// Draws a frame around (10,10)-(29,29) on a grey bitmap and reads pixels back.
class ThreeDFrameTest : public testing::Test {
 protected:
  void Draw(void (*draw)(wxDC&, const wxRect&, bool), bool shortenRight) {
    wxMemoryDC dc(bitmap_);
    dc.SetBackground(wxBrush(kBackground));
    dc.Clear();
    draw(dc, wxRect(10, 10, 20, 20), shortenRight);
    dc.SelectObject(wxNullBitmap);
    image_ = bitmap_.ConvertToImage();
  }
  wxColour At(int x, int y) const { return wxColour(image_.GetRed(x, y), image_.GetGreen(x, y), image_.GetBlue(x, y)); }

  const wxColour kBackground{0x40, 0x80, 0x40};
  const wxColour shadow_ = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  wxBitmap bitmap_{40, 40, 24};
  wxImage image_;
};

TEST_F(ThreeDFrameTest, SunkenIsDarkOnTopAndLeft) {
  Draw(CABUtilityDraw::DrawSunkenFrame, false);
  EXPECT_EQ(At(8, 20), shadow_);   // outer left
  EXPECT_EQ(At(9, 20), *wxBLACK);  // inner left
  EXPECT_EQ(At(20, 8), shadow_);   // outer top
  EXPECT_EQ(At(20, 9), *wxBLACK);  // inner top
  EXPECT_EQ(At(31, 20), *wxWHITE);
  EXPECT_EQ(At(30, 20), *wxWHITE);
  EXPECT_EQ(At(20, 31), *wxWHITE);
  EXPECT_EQ(At(20, 30), *wxWHITE);
  EXPECT_EQ(At(20, 20), kBackground);  // the inside is left alone
  EXPECT_EQ(At(7, 20), kBackground);
  EXPECT_EQ(At(32, 20), kBackground);
}

TEST_F(ThreeDFrameTest, RaisedIsDarkOnBottomAndRight) {
  Draw(CABUtilityDraw::DrawRaisedFrame, false);
  EXPECT_EQ(At(8, 20), *wxWHITE);
  EXPECT_EQ(At(20, 9), *wxWHITE);
  EXPECT_EQ(At(31, 20), shadow_);
  EXPECT_EQ(At(30, 20), *wxBLACK);
  EXPECT_EQ(At(20, 31), shadow_);
  EXPECT_EQ(At(20, 30), *wxBLACK);
}

TEST_F(ThreeDFrameTest, ShortenedTopAndBottomStopBeforeTheRightLine) {
  Draw(CABUtilityDraw::DrawSunkenFrame, false);
  EXPECT_EQ(At(31, 8), shadow_);  // the top line runs into the corner
  Draw(CABUtilityDraw::DrawSunkenFrame, true);
  EXPECT_EQ(At(30, 8), shadow_);
  EXPECT_EQ(At(31, 8), kBackground);
  EXPECT_EQ(At(31, 20), *wxWHITE);  // the right line itself stays
}

// A text laid out once to be measured and drawn is drawn pixel for pixel as
// the context measures and draws it, clip included, exactly when it fits
// the width; one a pixel too wide is not drawn. Plain, accented, kerned and
// underlined texts alike.
TEST(DrawTextIfFits, DrawsAsTheContextDrawsExactlyTheTextsThatFit) {
  const wxString texts[] = {"Smith", wxString::FromUTF8("Ødegaard & Søn, Zürich"),
                            "AVAWAY To Ty", "office ffl"};
  wxFont underlined = *wxNORMAL_FONT;
  underlined.SetUnderlined(true);
  // The plain font after the underlined one too: nothing of a text stays
  // with the next.
  const wxFont fonts[] = {*wxNORMAL_FONT, underlined, *wxNORMAL_FONT};
  const wxRect clip(3, 8, 150, 14);
  const wxColour ink(0x20, 0x30, 0xA0);
  // Draws into a white bitmap the way `draw` does and gives the pixels.
  const auto drawn = [&](const wxFont& font, const std::function<void(wxDC&)>& draw) {
    wxBitmap bitmap(200, 30, 24);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      dc.SetFont(font);
      dc.SetTextForeground(ink);
      draw(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    return std::vector<unsigned char>(image.GetData(), image.GetData() + 200 * 30 * 3);
  };
  const std::vector<unsigned char> blank = drawn(*wxNORMAL_FONT, [](wxDC&) {});
  for (const wxFont& font : fonts)
    for (const wxString& text : texts) {
      SCOPED_TRACE(text.utf8_string() + (font.GetUnderlined() ? " underlined" : ""));
      int measured = 0;
      const std::vector<unsigned char> expected = drawn(font, [&](wxDC& dc) {
        ASSERT_NE(dc.GetGraphicsContext(), nullptr);
        measured = dc.GetTextExtent(text).x;
        CABUtilityDraw::DrawTextClipped(dc, text, 3, 5, clip);
      });
      ASSERT_NE(expected, blank);
      for (const int width : {measured, measured + 1, measured - 1}) {
        bool fits = false;
        const std::vector<unsigned char> once =
            drawn(font, [&](wxDC& dc) { fits = CABUtilityDraw::DrawTextIfFits(dc, text.utf8_string(), 3, 5, width, clip); });
        EXPECT_EQ(fits, width >= measured) << width;
        EXPECT_TRUE(once == (fits ? expected : blank)) << width;
      }
    }
}

// A row's upright lines stroked at once leave the pixels that drawing each
// line in turn leaves, one-pixel and wider pens alike.
TEST(DrawVerticalLines, DrawsWhatEachLineDrawnInTurnDraws) {
  const std::vector<int> xs{3, 9, 17, 40};
  for (const int penWidth : {1, 2, 3}) {
    SCOPED_TRACE(penWidth);
    const auto drawn = [&](const std::function<void(wxDC&)>& draw) {
      wxBitmap bitmap(50, 30, 24);
      {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(0x30, 0x60, 0x90), penWidth));
        draw(dc);
      }
      const wxImage image = bitmap.ConvertToImage();
      return std::vector<unsigned char>(image.GetData(), image.GetData() + 50 * 30 * 3);
    };
    const std::vector<unsigned char> inTurn = drawn([&](wxDC& dc) {
      for (const int x : xs) dc.DrawLine(x, 5, x, 21);
    });
    EXPECT_TRUE(drawn([&](wxDC& dc) { CABUtilityDraw::DrawVerticalLines(dc, xs, 5, 21); }) == inTurn);
  }
}

TEST(ListIndexFromPoint, ItemsUnderThePoint) {
  wxFrame frame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(300, 400));
  wxListBox* list = new wxListBox(&frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 400));
  list->Append("first");
  list->Append("second");
  frame.Show();
  ASSERT_TRUE(PumpUntil([list] { return LaidOutByToolkit(*list); }));
  EXPECT_EQ(CABUtilityDraw::ListIndexFromPoint(list, 5, 3), 0);
  EXPECT_EQ(CABUtilityDraw::ListIndexFromPoint(list, 0, 3), -1);
  EXPECT_EQ(CABUtilityDraw::ListIndexFromPoint(list, 5, 0), -1);
  EXPECT_EQ(CABUtilityDraw::ListIndexFromPoint(list, -5, 3), -1);
  EXPECT_EQ(CABUtilityDraw::ListIndexFromPoint(list, 5, 350), -1);  // below the last item
}

}  // namespace
