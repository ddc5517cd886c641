// The return-address picture on a printed page: a printer loads it and
// draws it through the canvas over a PDF device context at a printer's
// resolution; poppler reads the file back. A bitmap is one image of its
// box's size, a metafile vector drawing inside its box.

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/print.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "printengine/dc/DcPrintCanvas.h"
#include "tests/printengine/PicturePrinter.h"
#include "tests/printengine/picture/PictureFixtures.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/TempHome.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"

namespace {

constexpr int kPrinterPpi = 300;
constexpr int kRenderPpi = 100;  // a rendered pixel is one logical unit
constexpr uint32_t kBlueRef = 0xFF0000, kGreenRef = 0x00FF00;
constexpr int kNullPen = 5, kTransparent = 1, kAlignTop = 0;
constexpr uint32_t kStockNullPen = 0x80000008;

// The rectangle a printer hands over, and the box the picture goes into:
// the sides 5 units in, the top 13 up, the bottom 5 down.
constexpr PrintRect kRect{100, -100, 400, -400};
constexpr PrintRect kBox{105, -87, 395, -405};
// A square picture in that box: 290 by 290, centred from top to bottom.
constexpr PrintRect kSquare{105, -101, 395, -391};

// One page through the print framework: the picture in kRect, drawn by a
// printer on the canvas over the framework's context (printable area at the
// page's corner, as on GTK).
class PicturePrintout : public wxPrintout {
 public:
  explicit PicturePrintout(const std::string& picture) : picture_(picture) {}

  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override { *minPage = *maxPage = *from = *to = 1; }
  bool OnPrintPage(int) override {
    PrintDeviceCaps caps;
    GetPPIPrinter(&caps.ppiX, &caps.ppiY);
    GetPageSizePixels(&caps.pageWidth, &caps.pageHeight);
    CDcPrintCanvas canvas(*GetDC(), caps);
    PicturePrinter printer;
    loaded = printer.LoadPicture(picture_);
    printer.DrawPicture(canvas, kRect);
    return true;
  }

  bool loaded = false;

 private:
  std::string picture_;
};

// A drawing in a 100 by 100 window: a blue square at 10..40 and a green
// circle at 55..90; the Windows metafile also writes "Seal" at (10, 60).
std::vector<uint8_t> SealWmf() {
  return WmfBuilder()
      .Pen(0, 0, kNullPen)
      .Brush(kBlueRef)
      .Add(WmfRecord::kRectangle, {40, 40, 10, 10})
      .Brush(kGreenRef)
      .Add(WmfRecord::kEllipse, {90, 90, 55, 55})
      .Font(-14)
      .Add(WmfRecord::kSetBkMode, {kTransparent})
      .Add(WmfRecord::kSetTextAlign, {kAlignTop})
      .Text(10, 60, "Seal")
      .Placeable(0, 0, 100, 100);
}

std::vector<uint8_t> SealEmf() {
  return EmfBuilder()
      .Add(EmfRecord::kSelectObject, {static_cast<int32_t>(kStockNullPen)})
      .Add(EmfRecord::kCreateBrushIndirect, {1, 0, static_cast<int32_t>(kBlueRef), 0})
      .Add(EmfRecord::kSelectObject, {1})
      .Add(EmfRecord::kRectangle, {10, 10, 40, 40})
      .Add(EmfRecord::kCreateBrushIndirect, {2, 0, static_cast<int32_t>(kGreenRef), 0})
      .Add(EmfRecord::kSelectObject, {2})
      .Add(EmfRecord::kEllipse, {55, 55, 90, 90})
      .Bytes(0, 0, 100, 100);
}

// Whether the rendered pixel lies in the box (logical units, y upwards),
// give or take a pixel of smoothing.
bool InBox(int x, int y, const PrintRect& box) {
  return x >= box.left - 1 && x <= box.right + 1 && -y <= box.top + 1 && -y >= box.bottom - 1;
}

class PrintedPictureTest : public testing::Test {
 protected:
  PrintedPictureTest() {
    caps_.ppiX = caps_.ppiY = kPrinterPpi;
    caps_.pageWidth = caps_.physicalWidth = 8500 * kPrinterPpi / 1000;
    caps_.pageHeight = caps_.physicalHeight = 11000 * kPrinterPpi / 1000;
  }

  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    PictureFixtures::Write(home_.Path(name), bytes);
  }

  // Prints one letter page that shows the picture file in kRect, with a
  // line of text in the canvas's font before and after it, and measures
  // that text before and after the picture.
  std::string Print(const std::string& picture) {
    const std::string pdf = home_.Path(picture + ".pdf");
    PdfPages pages(pdf, 612, 792, kPrinterPpi);
    {
      CDcPrintCanvas canvas(pages.Dc(), caps_);
      canvas.SetFont(PrintFont::FromPoints("Sans", 12, false, false));
      canvas.DrawText("Before", 500, -100);
      widthBefore_ = canvas.GetTextExtent("Before").width;
      PicturePrinter printer;
      EXPECT_TRUE(printer.LoadPicture(home_.Path(picture)));
      printer.DrawPicture(canvas, kRect);
      widthAfter_ = canvas.GetTextExtent("Before").width;
      canvas.DrawText("After", 500, -200);
    }
    pages.Close();
    return pdf;
  }

  // The page rendered at one pixel a logical unit.
  wxImage Render(const std::string& pdf) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const std::string png = home_.Path(std::filesystem::path(pdf).filename().string() + "-page");
    const std::string command = "pdftoppm -r " + std::to_string(kRenderPpi) + " -singlefile -png '" + pdf + "' '" +
                                png + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return wxImage(wxString::FromUTF8(png + ".png"), wxBITMAP_TYPE_PNG);
  }

  // The pixels that are not white, outside the box.
  static int InkOutside(const wxImage& page, const PrintRect& box) {
    int ink = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
      for (int x = 0; x < page.GetWidth(); ++x)
        if (!InBox(x, y, box) && x < 450 && (page.GetRed(x, y) < 250 || page.GetBlue(x, y) < 250)) ++ink;
    return ink;
  }

  // The one image of the file covers the box on paper, and the page is
  // green there and blank around it.
  void ExpectTheBitmapInItsBox(const std::string& pdf) {
    std::vector<PdfText::Image> images;
    for (const PdfText::Image& image : PdfText(pdf).Images())
      if (image.type == "image") images.push_back(image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].page, 1);
    ASSERT_GT(images[0].xPpi, 0);
    ASSERT_GT(images[0].yPpi, 0);
    EXPECT_NEAR(images[0].width * 100.0 / images[0].xPpi, kBox.Width(), 1.0);
    EXPECT_NEAR(images[0].height * 100.0 / images[0].yPpi, kBox.Height(), 1.0);
    const wxImage page = Render(pdf);
    ASSERT_TRUE(page.IsOk());
    // Just inside the box's corners (the colour as the PDF's renderer
    // gives it back).
    for (const PrintPoint corner : {PrintPoint{kBox.left + 5, -kBox.top + 5}, PrintPoint{kBox.right - 5, -kBox.bottom - 5}}) {
      const wxColour colour = At(page, corner.x, corner.y);
      EXPECT_TRUE(colour.Red() < 20 && colour.Green() > 235 && colour.Blue() < 20) << colour.GetAsString().ToStdString();
    }
    EXPECT_EQ(InkOutside(page, kBox), 0);
  }

  static wxColour At(const wxImage& page, int x, int y) {
    return wxColour(page.GetRed(x, y), page.GetGreen(x, y), page.GetBlue(x, y));
  }

  TempHome home_;
  PrintDeviceCaps caps_;
  int widthBefore_ = 0;
  int widthAfter_ = 0;
};

TEST_F(PrintedPictureTest, ABitmapIsOneImageOfItsBoxsSize) {
  Write("logo.bmp", BitmapFile(4, 2, 24, kGreenRef));
  ExpectTheBitmapInItsBox(Print("logo.bmp"));
}

// The same through the print framework onto the held queue of a print
// server of the test's own: the spooled job is the page's PDF.
TEST_F(PrintedPictureTest, ABitmapPrintsAtItsBoxsSizeOnAPrinter) {
  Write("logo.bmp", BitmapFile(4, 2, 24, kGreenRef));
  PrivatePrintServer server;
  wxPrintData data;
  data.SetPrinterName(PrivatePrintServer::kHeldQueue);
  data.SetPaperId(wxPAPER_LETTER);
  wxPrintDialogData dialogData(data);
  wxPrinter printer(&dialogData);
  PicturePrintout printout(home_.Path("logo.bmp"));
  ASSERT_TRUE(printer.Print(nullptr, &printout, false));
  EXPECT_TRUE(printout.loaded);
  const std::vector<std::string> spooled = server.SpooledFiles();
  ASSERT_EQ(spooled.size(), 1u);
  ExpectTheBitmapInItsBox(spooled[0]);
}

TEST_F(PrintedPictureTest, AMetafileIsVectorDrawingInsideItsBox) {
  struct Case {
    const char* file;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"seal.wmf", SealWmf()}, {"seal.emf", SealEmf()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Write(c.file, c.bytes);
    const std::string pdf = Print(c.file);
    const PdfText text(pdf);
    // Nothing was turned into pixels.
    EXPECT_TRUE(text.Images().empty());
    const wxImage page = Render(pdf);
    ASSERT_TRUE(page.IsOk());
    // The square picture fills the box's width: 2.9 units a window unit.
    EXPECT_EQ(At(page, 105 + 72, 101 + 72), *wxBLUE);   // the square's middle
    EXPECT_EQ(At(page, 105 + 210, 101 + 210), *wxGREEN);  // the circle's
    EXPECT_EQ(At(page, 105 + 130, 101 + 130), *wxWHITE);  // between them
    EXPECT_EQ(InkOutside(page, kSquare), 0);
    EXPECT_EQ(widthAfter_, widthBefore_);
  }
  // The metafile's text is text, inside the picture; the canvas's text
  // after the picture keeps the canvas's font.
  const PdfText text(home_.Path("seal.wmf.pdf"));
  const PdfText::Word* seal = text.Find(1, "Seal");
  ASSERT_NE(seal, nullptr);
  constexpr double kPointsPerUnit = 0.72;
  EXPECT_GE(seal->xMin, kSquare.left * kPointsPerUnit);
  EXPECT_LE(seal->xMax, kSquare.right * kPointsPerUnit);
  EXPECT_GE(seal->yMin, -kSquare.top * kPointsPerUnit);
  EXPECT_LE(seal->yMax, -kSquare.bottom * kPointsPerUnit);
  const PdfText::Word* before = text.Find(1, "Before");
  const PdfText::Word* after = text.Find(1, "After");
  ASSERT_NE(before, nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_NEAR(after->yMax - after->yMin, before->yMax - before->yMin, 0.5);
}

}  // namespace
