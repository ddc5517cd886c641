// The canvas over a wx device context, on a memory bitmap: positions in
// hundredths of an inch with y upwards, upright text, fonts at their size,
// explicit fills.

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "printengine/RecordingCanvas.h"
#include "printengine/dc/DcPrintCanvas.h"

namespace {

// 4 x 4 inches at 100 pixels per inch, white.
class DcPrintCanvasTest : public testing::Test {
 protected:
  DcPrintCanvasTest() : bitmap_(400, 400, 24) {
    dc_.SelectObject(bitmap_);
    dc_.SetBackground(*wxWHITE_BRUSH);
    dc_.Clear();
    caps_.ppiX = caps_.ppiY = 100;
    caps_.pageWidth = caps_.physicalWidth = 400;
    caps_.pageHeight = caps_.physicalHeight = 400;
  }

  wxImage Image() {
    dc_.SelectObject(wxNullBitmap);
    return bitmap_.ConvertToImage();
  }
  static bool Dark(const wxImage& image, int x, int y) { return image.GetRed(x, y) < 128; }

  wxBitmap bitmap_;
  wxMemoryDC dc_;
  PrintDeviceCaps caps_;
};

TEST_F(DcPrintCanvasTest, TextIsUprightBelowItsTopLeftCorner) {
  PrintSize extent;
  {
    CDcPrintCanvas canvas(dc_, caps_);
    canvas.SetFont(PrintFont::FromPoints("Sans", 72, true, false));
    extent = canvas.GetTextExtent("T");
    canvas.DrawText("T", 50, -50);
  }
  const wxImage image = Image();
  int top = 400, bottom = -1, left = 400;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x)
      if (Dark(image, x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
      }
  ASSERT_GE(bottom, 0) << "nothing drawn";
  EXPECT_GE(top, 50);
  EXPECT_GE(left, 50);
  EXPECT_LE(bottom, 50 + extent.height);
  // A T has its bar at the top: the top rows are wider than the bottom ones.
  auto width = [&](int y) {
    int n = 0;
    for (int x = 0; x < 400; ++x) n += Dark(image, x, y);
    return n;
  };
  EXPECT_GT(width(top + 2), 2 * width(bottom - 2));
}

TEST_F(DcPrintCanvasTest, APointSizeComesOutAtThatSize) {
  CDcPrintCanvas canvas(dc_, caps_);
  // 72 points is an inch of character height: a line of about 1.1 to 1.3 inch.
  canvas.SetFont(PrintFont::FromPoints("Sans", 72, false, false));
  const PrintFontMetrics large = canvas.GetFontMetrics();
  EXPECT_GE(large.height, 100);
  EXPECT_LE(large.height, 135);
  canvas.SetFont(PrintFont::FromPoints("Sans", 36, false, false));
  const int half = canvas.GetFontMetrics().height;
  EXPECT_NEAR(2.0 * half, large.height, 4);
  EXPECT_GT(canvas.GetTextExtent("MMMM").width, canvas.GetTextExtent("MM").width);
}

TEST_F(DcPrintCanvasTest, FillsAndRectanglesUseTheirOwnColours) {
  {
    CDcPrintCanvas canvas(dc_, caps_);
    canvas.FillRect({100, -100, 200, -200}, {192, 192, 192});
    canvas.SetPen({0, 0, 0}, 1);
    canvas.SetNoBrush();
    canvas.DrawRectangle({250, -250, 350, -350});
  }
  const wxImage image = Image();
  EXPECT_EQ(image.GetRed(150, 150), 192);
  EXPECT_EQ(image.GetRed(99, 150), 255);
  EXPECT_EQ(image.GetRed(300, 300), 255);  // no brush: the inside stays white
  EXPECT_LT(image.GetRed(250, 300), 128);  // the outline
}

TEST_F(DcPrintCanvasTest, MappingIsHundredthsOfAnInchWithYUpwards) {
  caps_.ppiX = 300;
  caps_.ppiY = 600;
  caps_.pageWidth = 2550;
  caps_.pageHeight = 6600;
  CDcPrintCanvas canvas(dc_, caps_);
  EXPECT_EQ(canvas.LogicalToDevice({100, -100}), (PrintPoint{300, 600}));
  EXPECT_EQ(canvas.DeviceToLogical({300, 600}), (PrintPoint{100, -100}));
  EXPECT_EQ(canvas.GetPageRect(), (PrintRect{0, 0, 850, -1100}));
}

// Predicting where a printout puts its texts on a device: the recording
// canvas measures with the device's fonts and draws nothing there.
TEST_F(DcPrintCanvasTest, ARecordingOverADeviceCanvasMeasuresWithItsFonts) {
  CDcPrintCanvas device(dc_, caps_);
  CRecordingCanvas recorder(device);
  const PrintFont font = PrintFont::FromPoints("Sans", 12, false, false);
  recorder.SetFont(font);
  recorder.DrawText("Springfield", 10, -20);
  device.SetFont(font);
  const PrintSize size = device.GetTextExtent("Springfield");
  ASSERT_EQ(recorder.Draws().size(), 1u);
  EXPECT_EQ(recorder.Draws()[0].box, (PrintRect{10, -20, 10 + size.width, -20 - size.height}));
  EXPECT_EQ(recorder.GetFontMetrics().height, device.GetFontMetrics().height);
  EXPECT_EQ(recorder.GetCaps().ppiY, 100);
  const wxImage image = Image();
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) ASSERT_FALSE(Dark(image, x, y)) << x << "," << y;
}

}  // namespace
