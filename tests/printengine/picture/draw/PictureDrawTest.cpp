#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcgraph.h>  // after a header that sets up wx

#include <string>
#include <vector>

#include "printengine/picture/Dib.h"
#include "printengine/picture/MetaFileInfo.h"
#include "tests/printengine/picture/MetafileBuilder.h"
#include "tests/printengine/picture/PictureFixtures.h"
#include "tests/printengine/picture/draw/DrawCanvas.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowProbe.h"

namespace {

const wxColour kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);
constexpr uint32_t kRedRef = 0x0000FF, kGreenRef = 0x00FF00, kBlueRef = 0xFF0000;
constexpr int kNullPen = 5;
constexpr int kTextTop = 0;

// Counts the pixels of the rectangle that are nearly black.
int DarkPixels(const Rendered& drawn, const wxRect& area) {
  int dark = 0;
  for (int y = area.y; y <= area.GetBottom(); ++y)
    for (int x = area.x; x <= area.GetRight(); ++x) {
      const wxColour c = drawn.At(x, y);
      dark += c.Red() < 60 && c.Green() < 60 && c.Blue() < 60;
    }
  return dark;
}

// A drawing in a 100 by 100 box: a blue square, a green circle, a thick red
// line and a line of black text.
std::vector<uint8_t> Drawing() {
  return WmfBuilder()
      .Pen(0, 0, kNullPen)
      .Brush(kBlueRef)
      .Add(WmfRecord::kRectangle, {40, 40, 10, 10})
      .Brush(kGreenRef)
      .Add(WmfRecord::kEllipse, {50, 90, 10, 50})
      .Pen(kRedRef, 4)
      .Add(WmfRecord::kMoveTo, {60, 10})
      .Add(WmfRecord::kLineTo, {60, 90})
      .Font(-16)
      .Add(WmfRecord::kSetBkMode, {1})
      .Add(WmfRecord::kSetTextAlign, {kTextTop})
      .Text(10, 72, "MMMM")
      .Placeable(0, 0, 100, 100);
}

// Onto a plain device context, and onto one drawing through a graphics
// context of its own (as printouts do).
TEST(PictureDraw, AWindowsMetafileIsDrawnIntoTheRectangle) {
  TempHome home;
  PictureFixtures::Write(home.Path("drawing.wmf"), Drawing());
  CMetaFileInfo picture;
  picture.LoadPlaceable(home.Path("drawing.wmf"));
  ASSERT_FALSE(picture.IsEmpty());
  for (const bool throughGraphics : {false, true}) {
    const Rendered drawn(kCanvas, [&](wxDC& dc) {
      if (!throughGraphics) {
        EXPECT_TRUE(picture.Draw(dc, wxRect(kCanvas), true));
        return;
      }
      wxGCDC graphics(static_cast<wxMemoryDC&>(dc));
      EXPECT_TRUE(picture.Draw(graphics, wxRect(kCanvas), true));
    });
    SCOPED_TRACE(throughGraphics ? "wxGCDC" : "wxMemoryDC");
    EXPECT_EQ(drawn.At(50, 50), kBlue);    // the square, twice its size
    EXPECT_EQ(drawn.At(140, 60), kGreen);  // the circle's centre
    EXPECT_NE(drawn.At(104, 24), kGreen);  // outside the circle, inside its box
    EXPECT_EQ(drawn.At(100, 120), kRed);   // the line
    EXPECT_NE(drawn.At(100, 100), kRed);
    EXPECT_GT(DarkPixels(drawn, wxRect(20, 144, 170, 40)), 40);  // the text
    EXPECT_EQ(DarkPixels(drawn, wxRect(20, 186, 170, 12)), 0);
  }
}

// The rectangle is in the context's logical units.
TEST(PictureDraw, TheRectangleIsInLogicalUnits) {
  CMetaFileInfo picture;
  picture.CopyFrom(
      WmfBuilder().Pen(0, 0, kNullPen).Brush(kRedRef).Add(WmfRecord::kRectangle, {100, 100, 0, 0}).Bits(), 100, 100);
  const Rendered drawn(kCanvas, [&](wxDC& dc) {
    dc.SetUserScale(2, 2);
    dc.SetLogicalOrigin(-10, -10);
    EXPECT_TRUE(picture.Draw(dc, wxRect(0, 0, 40, 40), true));  // device pixels 20 to 100
  });
  EXPECT_NE(drawn.At(15, 15), kRed);
  EXPECT_EQ(drawn.At(25, 25), kRed);
  EXPECT_EQ(drawn.At(95, 95), kRed);
  EXPECT_NE(drawn.At(105, 105), kRed);
}

TEST(PictureDraw, AnEnhancedMetafileIsDrawnOverTheRectangle) {
  TempHome home;
  std::vector<uint8_t> pen;
  for (uint32_t v : {1u, 5u, 0u, 0u, 0u}) Append(pen, v);  // slot 1: a null pen
  std::vector<uint8_t> brush;
  for (uint32_t v : {2u, 0u, kRedRef, 0u}) Append(brush, v);  // slot 2: a red brush
  PictureFixtures::Write(home.Path("drawing.emf"), EmfBuilder()
                                          .AddBytes(EmfRecord::kCreatePen, pen)
                                          .Add(EmfRecord::kSelectObject, {1})
                                          .AddBytes(EmfRecord::kCreateBrushIndirect, brush)
                                          .Add(EmfRecord::kSelectObject, {2})
                                          .Add(EmfRecord::kPie, {0, 0, 100, 100, 100, 50, 50, 0})
                                          .Bytes(0, 0, 100, 100));
  CMetaFileInfo picture;
  picture.LoadEnhanced(home.Path("drawing.emf"));
  ASSERT_TRUE(picture.IsEnhanced());
  const Rendered drawn(kCanvas, [&](wxDC& dc) { EXPECT_TRUE(picture.Draw(dc, wxRect(0, 0, 100, 100), true)); });
  // The quarter from the right-hand ray counterclockwise to the top one.
  EXPECT_EQ(drawn.At(70, 30), kRed);
  EXPECT_NE(drawn.At(30, 30), kRed);
  EXPECT_NE(drawn.At(70, 70), kRed);
  EXPECT_NE(drawn.At(150, 150), kRed);  // nothing outside the rectangle
}

TEST(PictureDraw, ABitmapIsStretchedIntoTheRectangle) {
  TempHome home;
  PictureFixtures::Write(home.Path("red.bmp"), BitmapFile(4, 2, 4, kRedRef));
  CDib dib;
  ASSERT_TRUE(dib.Load(home.Path("red.bmp")));
  const Rendered drawn(kCanvas, [&](wxDC& dc) { EXPECT_TRUE(dib.Draw(dc, 10, 10, 80, 40)); });
  EXPECT_EQ(drawn.At(50, 30), kRed);
  EXPECT_EQ(drawn.At(12, 12), kRed);
  EXPECT_NE(drawn.At(50, 60), kRed);
  CDib empty;
  const Rendered nothing(kCanvas, [&](wxDC& dc) { EXPECT_FALSE(empty.Draw(dc, 10, 10, 80, 40)); });
  EXPECT_NE(nothing.At(50, 30), kRed);
}

}  // namespace
