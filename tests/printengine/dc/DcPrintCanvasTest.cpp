// The canvas over a wx device context, on a memory bitmap: positions in
// hundredths of an inch with y upwards, upright text, fonts at their size,
// explicit fills.

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <vector>

#include "printengine/RecordingCanvas.h"
#include "printengine/dc/DcPrintCanvas.h"
#include "printengine/picture/Dib.h"
#include "printengine/picture/MetaFileInfo.h"
#include "tests/printengine/picture/PictureFixtures.h"
#include "tests/support/TempHome.h"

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

// A bitmap stretched over its box and a metafile played over its box, on a
// context that draws a printer's dots as they are and on one scaled down to
// the screen as Print Preview's is: each lands in its box and nowhere else.
TEST_F(DcPrintCanvasTest, PicturesFillTheirBoxesOnPrinterAndPreviewContexts) {
  TempHome home;
  PictureFixtures::Write(home.Path("logo.bmp"), BitmapFile(2, 2, 24, PictureFixtures::kMagenta));
  PictureFixtures::Write(home.Path("seal.wmf"), PictureFixtures::Wmf().Placeable(0, 0, 100, 100));
  CDib bitmap;
  ASSERT_TRUE(bitmap.Load(home.Path("logo.bmp")));
  CMetaFileInfo metafile;
  metafile.LoadPlaceable(home.Path("seal.wmf"));
  ASSERT_FALSE(metafile.IsEmpty());
  const PrintRect bitmapBox{50, -50, 150, -150}, metafileBox{200, -200, 350, -350};
  for (const int ppi : {100, 300}) {
    SCOPED_TRACE(ppi);
    dc_.SetUserScale(100.0 / ppi, 100.0 / ppi);
    dc_.Clear();
    caps_.ppiX = caps_.ppiY = ppi;
    caps_.pageWidth = caps_.physicalWidth = caps_.pageHeight = caps_.physicalHeight = 4 * ppi;
    {
      CDcPrintCanvas canvas(dc_, caps_);
      canvas.DrawBitmap(bitmap, bitmapBox);
      canvas.DrawMetafile(metafile, metafileBox);
    }
    const wxImage image = Image();
    dc_.SelectObject(bitmap_);
    const auto at = [&](int x, int y) {
      return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    const wxColour magenta(255, 0, 255), blue(0, 0, 255);
    EXPECT_EQ(at(52, 52), magenta);
    EXPECT_EQ(at(148, 148), magenta);
    // The metafile's square lies at 10..40 of its 100 units: 1.5 pixels a unit.
    EXPECT_EQ(at(200 + 37, 200 + 37), blue);
    const auto inside = [](int x, int y, const PrintRect& box) {
      return x >= box.left - 1 && x <= box.right && y >= -box.top - 1 && y <= -box.bottom;
    };
    int inkOutside = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x)
        if (!inside(x, y, bitmapBox) && !inside(x, y, metafileBox) && at(x, y) != *wxWHITE) ++inkOutside;
    EXPECT_EQ(inkOutside, 0);
  }
}

}  // namespace
