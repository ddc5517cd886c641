// Envelopes and labels printed onto PDF pages through the canvas over a wx
// device context, read back with poppler: page sizes, where the texts lie,
// the return-address picture, and the POSTNET bars on a 600-dpi raster; the
// envelope's outline on a preview page drawn into a bitmap.

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "printengine/EnvelopePrinter.h"
#include "printengine/LabelPrinter.h"
#include "printengine/Postnet.h"
#include "printengine/PrinterPaper.h"
#include "printengine/ReportPrinter.h"
#include "printengine/ReturnText.h"
#include "printengine/dc/DcPrintCanvas.h"
#include "tests/printengine/EnvelopeLabelFixture.h"
#include "tests/printengine/pdf/LetterPdf.h"
#include "tests/printengine/picture/PictureFixtures.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/print/GreyRaster.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"
#include "tests/support/print/PostnetScan.h"

namespace {

constexpr double kPointsPerHundredth = 0.72;
// How far a text may lie from where it belongs.
constexpr double kTolerancePoints = 2.0;
constexpr int kScanDpi = 600;
// The resolution of the print system's printer context: drawn at it, a page
// comes out as the print queue's page does, word for word; in whole points
// (72) the fit chose other type sizes, up to 12 points of width apart.
constexpr int kPrinterDpi = 300;
constexpr int kUnitsPerInch = 100;  // a page rendered at this resolution has a pixel a logical unit

// A page size in points.
struct Points {
  double x = 0;
  double y = 0;
};

// A page of the given size in points, at dpi dots per inch.
PrintDeviceCaps PageCaps(double widthPoints, double heightPoints, int dpi) {
  PrintDeviceCaps caps;
  caps.ppiX = caps.ppiY = dpi;
  caps.pageWidth = caps.physicalWidth = static_cast<int>(std::lround(widthPoints * dpi / 72));
  caps.pageHeight = caps.physicalHeight = static_cast<int>(std::lround(heightPoints * dpi / 72));
  return caps;
}

// One bar found on the raster: its left and right columns and its height.
struct FoundBar {
  int left = 0;
  int right = 0;
  int height = 0;
};

// The bars a scan along row y finds between x0 and x1, each measured up and
// down from the row.
std::vector<FoundBar> ScanBars(const GreyRaster& raster, int y, int x0, int x1) {
  std::vector<FoundBar> bars;
  for (const GreyRaster::Run& run : raster.RowRuns(y, x0, x1))
    bars.push_back({run.first, run.last, raster.ColumnRunThrough((run.first + run.last) / 2, y).Length()});
  return bars;
}

// The box a printer's picture is drawn into inside the box the printer
// gives: the sides 5 units in, the top 13 up and the bottom 5 down.
PrintRect PictureInset(const PrintRect& box) { return {box.left + 5, box.top + 13, box.right - 5, box.bottom - 5}; }

// A page of the file rendered at one pixel a logical unit.
wxImage RenderPage(const std::string& pdf, int page) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const std::string number = std::to_string(page), dpi = std::to_string(kUnitsPerInch), stem = pdf + "-render";
  const char* const argv[] = {"pdftoppm", "-r", dpi.c_str(), "-f", number.c_str(), "-l", number.c_str(),
                              "-singlefile", "-png", pdf.c_str(), stem.c_str(), nullptr};
  if (wxExecute(argv, wxEXEC_SYNC) != 0) return wxImage();
  return wxImage(wxString::FromUTF8(stem + ".png"), wxBITMAP_TYPE_PNG);
}

// The coloured pixels of a rendered page (text is black and grey), as
// points in logical units (y upwards).
std::vector<PrintPoint> ColouredPixels(const wxImage& page) {
  std::vector<PrintPoint> coloured;
  for (int y = 0; y < page.GetHeight(); ++y)
    for (int x = 0; x < page.GetWidth(); ++x) {
      const int r = page.GetRed(x, y), g = page.GetGreen(x, y), b = page.GetBlue(x, y);
      if (std::max({r, g, b}) - std::min({r, g, b}) > 64) coloured.push_back({x, -y});
    }
  return coloured;
}

// Whether the point lies in the box, give or take a pixel of smoothing.
bool InBox(const PrintPoint& p, const PrintRect& box) {
  return p.x >= box.left - 1 && p.x <= box.right + 1 && p.y <= box.top + 1 && p.y >= box.bottom - 1;
}

// A clip-art drawing in a 100 by 100 window: a blue square and a green
// circle, without outlines.
std::vector<uint8_t> ClipArtWmf() {
  constexpr uint32_t kBlue = 0xFF0000, kGreen = 0x00FF00;
  return WmfBuilder()
      .Pen(0, 0, PictureFixtures::kNullPen)
      .Brush(kBlue)
      .Add(WmfRecord::kRectangle, {40, 40, 10, 10})
      .Brush(kGreen)
      .Add(WmfRecord::kEllipse, {90, 90, 55, 55})
      .Placeable(0, 0, 100, 100);
}

class EnvelopeLabelPdfTest : public EnvelopeLabelFixture {
 protected:
  void SetUp() override {
    EnvelopeLabelFixture::SetUp();
    AddAddressTemplate();
  }

  // The collected, prepared and set-up job.
  template <class Printer>
  std::unique_ptr<Printer> Prepare() {
    auto printer = std::make_unique<Printer>();
    CRecordingCanvas canvas;
    EXPECT_TRUE(printer->CollectRecords(list_));
    EXPECT_TRUE(printer->PreparePrinting(info_));
    printer->SetupPrinter(canvas, info_);
    return printer;
  }

  // The page size in points of the paper the set-up chose.
  static Points PaperPoints(const CPrintEngine& printer) {
    const PrinterPaper& paper = printer.GetPrinterPaper();
    const PaperSizeCode* size = CPrinterPaper::FindSize(paper.paperCode);
    if (!size) return {};
    const double width = size->widthHundredthsMm * 72.0 / 2540, length = size->lengthHundredthsMm * 72.0 / 2540;
    return paper.portrait ? Points{width, length} : Points{length, width};
  }

  // Begins the job on the canvas and draws every page, calling endPage
  // after each.
  void PrintAll(CPrintEngine& printer, CPrintCanvas& canvas, const std::function<void()>& endPage) {
    info_.pageRect = canvas.GetPageRect();
    ASSERT_TRUE(printer.BeginPrinting(canvas, info_, doc_));
    const int pages = printer.CountPages(canvas, info_, doc_);
    for (int page = 1; page <= pages; ++page) {
      PrintPageInfo info = info_;
      info.page = page;
      printer.PrintPage(canvas, info, doc_);
      endPage();
    }
  }

  // Prints the job whole onto a PDF file of that size, as a printer of that
  // resolution draws it.
  void PrintToPdf(CPrintEngine& printer, const std::string& path, Points points, int dpi = kPrinterDpi) {
    PdfPages pdf(path, points.x, points.y, dpi);
    CDcPrintCanvas canvas(pdf.Dc(), PageCaps(points.x, points.y, dpi));
    PrintAll(printer, canvas, [&pdf] { pdf.EndPage(); });
  }

  // What a second run of the same job draws, page by page, measured as on
  // such a PDF page.
  template <class Printer>
  std::vector<std::vector<RecordedDraw>> Predict(Points points, int dpi) {
    PdfPages scratch(home_.Path("scratch.pdf"), points.x, points.y, dpi);
    CDcPrintCanvas metrics(scratch.Dc(), PageCaps(points.x, points.y, dpi));
    CRecordingCanvas canvas(metrics);
    auto printer = Prepare<Printer>();
    std::vector<std::vector<RecordedDraw>> pages;
    PrintAll(*printer, canvas, [&] {
      pages.push_back(canvas.Draws());
      canvas.Clear();
    });
    return pages;
  }

  static void ExpectNear(const PdfText::Word* word, double x, double y, const std::string& what) {
    ASSERT_NE(word, nullptr) << what;
    EXPECT_NEAR(word->xMin, x, kTolerancePoints) << what;
    EXPECT_NEAR(word->yMin, y, kTolerancePoints) << what;
  }
};

TEST_F(EnvelopeLabelPdfTest, EnvelopePagesHaveTheEnvelopesSizeLyingAsItIsDrawn) {
  const char* const sizes[] = {"Envelope #10, 4 1/8 x 9 1/2 in.", "Envelope #9 3 7/8 x 8 7/8",
                               "Envelope #11 4 1/2 x 10 3/8",     "Envelope #12 4 \xBE x 11",
                               "Envelope #14 5 x 11 1/2",         "Envelope Personal 3 5/8 x 6 1/2",
                               "Envelope Monarch 3.875 x 7.5"};
  AddAddress("Ann");
  for (const char* name : sizes) {
    TestEnvelope envelope;
    envelope.paper = name;
    AddEnvelope(envelope);
    const EnvelopeSize& size = CEnvelopeSizes::Find(name);
    for (int feed : {kFeedHorizontalRight, kFeedVerticalCentre}) {
      thePrintJob.feedPosition = feed;
      auto printer = Prepare<CEnvelopePrinter>();
      const std::string path = home_.Path("envelope.pdf");
      PrintToPdf(*printer, path, PaperPoints(*printer));
      const PdfText pdf(path);
      ASSERT_EQ(pdf.Pages(), 1) << name << " feed " << feed;
      // Long side across, whatever the feed.
      EXPECT_NEAR(pdf.PageWidth(), size.length * kPointsPerHundredth, 1.0) << name << " feed " << feed;
      EXPECT_NEAR(pdf.PageHeight(), size.height * kPointsPerHundredth, 1.0) << name << " feed " << feed;
    }
  }
}

TEST_F(EnvelopeLabelPdfTest, EnvelopeTextsLieAtTheDefinitionsPositions) {
  AddEnvelope();
  AddAddress("Zed", "1234 Main St", "12345-6789");
  AddAddress("Yve", "77 Elm Rd", "12345");
  SetReturnText("Ann Sender\nHome Road");
  thePrintJob.feedPosition = kFeedVerticalLeft;
  auto printer = Prepare<CEnvelopePrinter>();
  const Points points = PaperPoints(*printer);
  PrintToPdf(*printer, home_.Path("envelopes.pdf"), points);
  const PdfText pdf(home_.Path("envelopes.pdf"));
  ASSERT_EQ(pdf.Pages(), 2);
  EXPECT_NEAR(pdf.PageWidth(), 684, 1.0);
  EXPECT_NEAR(pdf.PageHeight(), 297.4, 1.0);
  const char* names[] = {"Zed", "Yve"};
  for (int page = 1; page <= 2; ++page) {
    // The return address 0.25 inch from the top and left, the delivery
    // address 2 inches down and 4 across.
    ExpectNear(pdf.Find(page, "Ann"), 18, 18, "return address");
    const PdfText::Word* ann = pdf.Find(page, "Ann");
    ExpectNear(pdf.Find(page, "Home"), 18, ann ? ann->yMax : 0, "second return line");
    ExpectNear(pdf.Find(page, names[page - 1]), 288, 144, names[page - 1]);
  }
}

TEST_F(EnvelopeLabelPdfTest, TheBarCodeScansAsPostnetBarsAQuarterInchUnderTheAddress) {
  AddEnvelope();
  AddAddress("Ann", "77 Elm Rd", "12345");
  AddAddress("Bob", "PO Box 7", "12345-6789");
  AddAddress("Cy", "1234 Main St", "12345 6789");
  const size_t expectedBars[] = {32, 52, 62};
  thePrintJob.barCode = 1;
  thePrintJob.feedPosition = kFeedVerticalLeft;
  auto printer = Prepare<CEnvelopePrinter>();
  const Points points = PaperPoints(*printer);
  const std::vector<std::vector<RecordedDraw>> predicted = Predict<CEnvelopePrinter>(points, kScanDpi);
  ASSERT_EQ(predicted.size(), 3u);
  const std::string path = home_.Path("bars.pdf");
  PrintToPdf(*printer, path, points, kScanDpi);
  const PdfText pdf(path);
  const std::string dpi = std::to_string(kScanDpi), stem = home_.Path("bars");
  const char* const argv[] = {"pdftoppm", "-r", dpi.c_str(), "-gray", path.c_str(), stem.c_str(), nullptr};
  ASSERT_EQ(wxExecute(argv, wxEXEC_SYNC), 0);

  const double pxPerHundredth = kScanDpi / 100.0;
  const double pitch = CPostnet::kPitch * pxPerHundredth;
  for (int page = 1; page <= 3; ++page) {
    std::vector<PrintRectF> bars;
    const RecordedDraw* lastText = nullptr;
    for (const RecordedDraw& d : predicted[static_cast<size_t>(page - 1)]) {
      if (d.kind == RecordedDraw::Kind::Bar) bars.push_back(d.exact);
      if (d.kind == RecordedDraw::Kind::Text && d.font.height == -MulDiv(12, 100, 72)) lastText = &d;
    }
    ASSERT_EQ(bars.size(), expectedBars[page - 1]) << page;
    ASSERT_NE(lastText, nullptr);
    // The prediction's last address line is where the PDF has it, and the
    // bars start a quarter inch below it.
    const PdfText::Word* zip = pdf.Find(page, lastText->text.substr(0, lastText->text.find(' ')));
    ExpectNear(zip, lastText->box.left * kPointsPerHundredth, -lastText->box.top * kPointsPerHundredth, "ZIP line");
    EXPECT_DOUBLE_EQ(bars.front().top, lastText->box.bottom - 25.0);

    const GreyRaster raster(stem + "-" + std::to_string(page) + ".pgm");
    ASSERT_TRUE(raster.Ok()) << page;
    const int baseline = static_cast<int>(std::lround(-bars.front().bottom * pxPerHundredth));
    const std::vector<FoundBar> found =
        ScanBars(raster, baseline - 4, static_cast<int>(bars.front().left * pxPerHundredth) - 40,
                 static_cast<int>(bars.back().right * pxPerHundredth) + 40);
    ASSERT_EQ(found.size(), bars.size()) << page;
    const std::string pattern = CPostnet::Pattern(CPostnet::Compose(
        page == 1 ? "12345" : "12345-6789", page == 1 ? "77 Elm Rd" : page == 2 ? "PO Box 7" : "1234 Main St"));
    int fullTop = 0;
    for (size_t i = 0; i < found.size(); ++i) {
      const double expected = (pattern[i] == '|' ? CPostnet::kFullBar : CPostnet::kHalfBar) * pxPerHundredth;
      EXPECT_NEAR(found[i].height, expected, expected * 0.1) << "page " << page << " bar " << i;
      EXPECT_NEAR(found[i].right - found[i].left + 1, CPostnet::kBarWidth * pxPerHundredth, 3) << i;
    }
    const double meanPitch = static_cast<double>(found.back().left - found.front().left) / (found.size() - 1);
    EXPECT_NEAR(meanPitch, pitch, pitch * 0.1) << page;
    // The first bar is a full frame bar: its top a quarter inch under the address.
    for (int y = baseline - 4; raster.Dark(found.front().left + 1, y); --y) fullTop = y;
    EXPECT_NEAR(fullTop * 72.0 / kScanDpi, -bars.front().top * kPointsPerHundredth, kTolerancePoints) << page;
  }
}

TEST_F(EnvelopeLabelPdfTest, PrintPreviewDrawsTheEnvelopesOutlineInTheFeedPath) {
  // A printer without an envelope feed: the envelope goes onto letter.
  PrivatePrintServer server;
  server.AddPaperQueue("Tray", {"Tray1", "Tray2"});
  std::snprintf(thePrintJob.deviceName, sizeof thePrintJob.deviceName, "%s", "Tray");
  AddEnvelope();
  AddAddress("Ann");
  thePrintJob.feedPosition = kFeedVerticalCentre;
  thePrintJob.isPreview = 1;
  info_.preview = true;
  auto printer = Prepare<CEnvelopePrinter>();
  ASSERT_EQ(theEnvelopePaperFlag, 1);
  // The feed path's page, 11 x 8.5 inches at 100 pixels per inch.
  wxBitmap bitmap(1100, 850, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    PrintDeviceCaps caps;
    caps.ppiX = caps.ppiY = 100;
    caps.pageWidth = caps.physicalWidth = 1100;
    caps.pageHeight = caps.physicalHeight = 850;
    CDcPrintCanvas canvas(dc, caps);
    PrintAll(*printer, canvas, [] {});
  }
  const wxImage image = bitmap.ConvertToImage();
  auto dark = [&](int x, int y) { return image.GetRed(x, y) < 128; };
  // A #10 envelope centred across the 8.5-inch path: 2.19 inches down,
  // 9.5 inches long, 4.13 high.
  for (int x = 100; x < 900; x += 50) {
    EXPECT_TRUE(dark(x, 219)) << "top edge at " << x;
    EXPECT_TRUE(dark(x, 632)) << "bottom edge at " << x;
  }
  for (int y = 250; y < 600; y += 50) {
    EXPECT_TRUE(dark(950, y)) << "right edge at " << y;
    EXPECT_FALSE(dark(0, y)) << "no left edge at " << y;
  }
}

TEST_F(EnvelopeLabelPdfTest, EachLabelsFirstLineLiesAtTheAreasCornerPlusThePitches) {
  AddLabels();
  for (int i = 0; i < 30; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "N%02d", i);
    AddAddress(name);
  }
  auto printer = Prepare<CLabelPrinter>();
  const std::string path = home_.Path("labels.pdf");
  PrintToPdf(*printer, path, {612, 792});
  const PdfText pdf(path);
  ASSERT_EQ(pdf.Pages(), 1);
  const PdfText::Word* first = pdf.Find(1, "N00");
  ASSERT_NE(first, nullptr);
  // Inside the first label: 0.1875 inch from the left, 0.5 from the top.
  EXPECT_GE(first->xMin, 13.5 - 1);
  EXPECT_LE(first->xMax, 13.5 + 2.625 * 72);
  EXPECT_GE(first->yMin, 36 - 1);
  EXPECT_LE(first->yMax, 36 + 72);
  for (int i = 1; i < 30; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "N%02d", i);
    const int row = i / 3, column = i % 3;
    ExpectNear(pdf.Find(1, name), first->xMin + column * 2.75 * 72, first->yMin + row * 72.0, name);
  }
}

// The address lines of envelopes and labels with the name in bold, the
// organisation and both street lines: a street may hold a line break.
class AddressLinesPdfTest : public EnvelopeLabelPdfTest {
 protected:
  void SetUp() override {
    EnvelopeLabelFixture::SetUp();
    AddTemplate(kTemplate, {2.5f},
                {{{kFieldTitleFirstLast, "", "", true}},
                 {{kFieldOrganization}},
                 {{kFieldAddressLine1}},
                 {{kFieldAddressLine2}},
                 {{kFieldCityStateZip}}});
  }

  // Makes the address the only one the job prints.
  int32_t OnlyAddress(const FieldTexts& fields) {
    const int32_t id = Add(fields);
    list_.listed = {id};
    return id;
  }

  // The first words of the lines, in order down the page: each lies a
  // line below the one before, and no two words of the page share a
  // baseline unless they stand side by side.
  static void ExpectOwnLines(const PdfText& pdf, const std::vector<std::string>& firstWords) {
    const PdfText::Word* above = nullptr;
    for (const std::string& text : firstWords) {
      const PdfText::Word* word = pdf.Find(1, text);
      ASSERT_NE(word, nullptr) << text;
      if (above) {
        EXPECT_GE(word->yMax - above->yMax, 0.8 * (above->yMax - above->yMin)) << text << " under " << above->text;
      }
      above = word;
    }
    // Words on one baseline stand side by side; words on different
    // baselines lie most of a line apart.
    const std::vector<PdfText::Word> words = pdf.WordsOn(1);
    for (size_t i = 0; i < words.size(); ++i)
      for (size_t j = i + 1; j < words.size(); ++j) {
        const PdfText::Word &a = words[i], &b = words[j];
        const double apart = std::abs(a.yMax - b.yMax), height = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
        if (apart < 1) {
          EXPECT_FALSE(a.xMin < b.xMax && b.xMin < a.xMax) << "\"" << a.text << "\" over \"" << b.text << "\"";
        } else {
          EXPECT_GE(apart, 0.8 * height) << "\"" << a.text << "\" and \"" << b.text << "\"";
        }
      }
  }
};

// A street of two lines, with and without an organisation above it, on a
// report, an envelope and a label: each line of the street takes a line of
// its own and the city moves down below it.
TEST_F(AddressLinesPdfTest, EachLineOfAFieldTakesALineOfItsOwn) {
  const std::string street = "77 Two-Line Street\r\nRear Building";
  struct Case {
    const char* kind;
    bool organisation;
  };
  const Case cases[] = {{"report", true}, {"report", false}, {"envelope", true},
                        {"envelope", false}, {"label", true}, {"label", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.organisation ? " with organisation" : " without"));
    FieldTexts fields = {{kFieldFirstName, "Ann"}, {kFieldLastName, "Avery"}, {kFieldAddressLine1, street},
                         {kFieldCity, "Avon"}, {kFieldState, "ME"}, {kFieldZip, "04101"}};
    if (c.organisation) fields.push_back({kFieldOrganization, "Caf\xE9 Cr\xE8me"});
    OnlyAddress(fields);
    const std::string path = home_.Path(std::string(c.kind) + ".pdf");
    const std::string kind = c.kind;
    if (kind == "report") {
      TestReport report;
      report.templateName = kTemplate;
      AddReport(report);
      thePrintJob.skipEmptyFields = 1;  // as envelopes and labels do
      PrintToPdf(*Prepare<CReportPrinter>(), path, {612, 792});
    } else if (kind == "envelope") {
      AddEnvelope();
      thePrintJob.feedPosition = kFeedVerticalLeft;
      auto printer = Prepare<CEnvelopePrinter>();
      PrintToPdf(*printer, path, PaperPoints(*printer));
    } else {
      AddLabels();
      PrintToPdf(*Prepare<CLabelPrinter>(), path, {612, 792});
    }
    const PdfText pdf(path);
    ASSERT_EQ(pdf.Pages(), 1);
    std::vector<std::string> lines = {"Ann", "77", "Rear", "Avon,"};
    if (c.organisation) lines.insert(lines.begin() + 1, "Caf\xC3\xA9");
    ExpectOwnLines(pdf, lines);
    EXPECT_TRUE(log_.messages.empty());
  }
}

// Label jobs on the shipped label definitions and templates.
class StockLabelPdfTest : public EnvelopeLabelPdfTest {
 protected:
  StockLabelPdfTest() { useStock_ = true; }

  // Where a stock sheet's labels lie, in inches.
  struct StockLabel {
    double left = 0;
    double width = 0;
    double top = 0;
    double height = 0;
    double across = 0;  // the horizontal and vertical pitch
    double down = 0;

    // The label of the sheet that holds a word's middle, in points from the
    // sheet's top-left corner (empty when the middle lies on no label).
    struct Box {
      double left = 0, top = 0, right = 0, bottom = 0;
      bool Holds(const PdfText::Word& w, double slack) const {
        return w.xMin >= left - slack && w.xMax <= right + slack && w.yMin >= top - slack && w.yMax <= bottom + slack;
      }
    };
    Box LabelOf(const PdfText::Word& word) const {
      const double x = (word.xMin + word.xMax) / 2 / 72, y = (word.yMin + word.yMax) / 2 / 72;
      const double column = std::floor((x - left) / across), row = std::floor((y - top) / down);
      const double l = left + column * across, t = top + row * down;
      if (x > l + width || y > t + height) return {};
      return {l * 72, t * 72, (l + width) * 72, (t + height) * 72};
    }
  };

  // Makes the shipped label definition of that name the job's, over the
  // shipped templates; where its first label lies.
  StockLabel UseStockLabels(const std::string& name) {
    CABLabelClass def;
    std::string key;
    for (int position = 0; def.GetKeyAt(position, key); ++position) {
      if (!def.Get(key) || def.GetName() != name) continue;
      thePrintJob.printKind = kPrintKindLabel;
      thePrintJob.definitionIndex = position;
      float top = 0, bottom = 0, left = 0, right = 0;
      def.GetMargins(top, bottom, left, right);
      return {left, def.GetLabelWidth(), top, def.GetLabelHeight(), def.GetHorizontalPitch(), def.GetVerticalPitch()};
    }
    ADD_FAILURE() << "no stock labels " << name;
    return {};
  }
};

// The stock 5160 sheet, the third label of the first row: an organisation
// too long for the label at the label's type is drawn smaller, whole and
// inside the label's right edge (8.3125 inches), without a warning; the
// address that fits goes whole.
TEST_F(StockLabelPdfTest, TextTooWideForItsLabelIsDrawnSmallerInsideTheLabelsEdge) {
  UseStockLabels("Avery 5160 Address Labels");
  thePrintJob.startColumn = 3;
  const std::string organisation = "University of Wisconsin-Madison Department of Computer Sciences";
  for (const char* name : {"Ann", "Bob"})
    Add({{kFieldFirstName, name}, {kFieldOrganization, organisation}, {kFieldAddressLine1, "1210 W Dayton St"},
         {kFieldCity, "Madison"}, {kFieldState, "WI"}, {kFieldZip, "53706"}});
  AddAddress("Cy");
  const std::string path = home_.Path("wide.pdf");
  PrintToPdf(*Prepare<CLabelPrinter>(), path, {612, 792});
  EXPECT_TRUE(log_.messages.empty());
  const PdfText pdf(path);
  ASSERT_EQ(pdf.Pages(), 1);
  int whole = 0;
  for (const PdfText::Word& word : pdf.WordsOn(1)) whole += word.text == "Sciences" ? 1 : 0;
  EXPECT_EQ(whole, 2);
  const double labelRight = (0.1875 + 2 * 2.75 + 2.625) * 72;
  for (const PdfText::Word& word : pdf.WordsOn(1)) EXPECT_LE(word.xMax, labelRight + 0.5) << word.text;
  // Bob's label is the first of the second row, wholly inside it.
  const PdfText::Word* bob = pdf.Find(1, "Bob");
  ASSERT_NE(bob, nullptr);
  for (const PdfText::Word& word : pdf.WordsOn(1))
    if (word.yMin > bob->yMin - 1 && word.yMin < bob->yMin + 72 && word.xMin < 200) {
      EXPECT_LE(word.xMax, (0.1875 + 2.625) * 72 + 0.5) << word.text;
    }
  EXPECT_NE(pdf.Find(1, "Cy"), nullptr);
}

// Every stock label stock: an ordinary address fits without a warning and
// its text keeps clear of the label's left edge.
TEST_F(StockLabelPdfTest, AnOrdinaryAddressFitsEveryStockLabelWithoutAWarning) {
  for (const char* stock : {"Avery 5160 Address Labels", "Avery 5163 Shipping Labels",
                            "Avery 5267 Return Address Labels"}) {
    SCOPED_TRACE(stock);
    const StockLabel label = UseStockLabels(stock);
    list_.listed.clear();
    AddAddress("Ann Avery", "12 Oak Lane");
    const std::string path = home_.Path("fits.pdf");
    PrintToPdf(*Prepare<CLabelPrinter>(), path, {612, 792});
    EXPECT_TRUE(log_.messages.empty());
    const PdfText pdf(path);
    ASSERT_EQ(pdf.Pages(), 1);
    for (const PdfText::Word& word : pdf.WordsOn(1)) {
      EXPECT_GE(word.xMin, (label.left + 0.05) * 72) << word.text;
      EXPECT_LE(word.xMax, (label.left + label.width) * 72) << word.text;
    }
  }
}

// The stock return labels (half an inch high, one under the next) with a
// picture and a return address of five lines, its street on two: the
// address is taller than the label at the label's type, so it is drawn
// smaller, all five lines in every label without a warning; each label's
// lines start at its own top and stop at its bottom, never over the lines
// of the label above or below.
TEST_F(StockLabelPdfTest, AReturnAddressTallerThanItsLabelIsDrawnSmallerInsideIt) {
  UseStockLabels("Avery 5267 Return Address Labels");
  SetReturnText("Ann Sender\r\n77 Two-Line Street\r\nRear Building\r\nAvon, ME  04101\r\nUSA");
  thePrintJob.returnLabelCount = 1;
  PictureFixtures::Write(home_.Path("logo.bmp"), BitmapFile(4, 2, 24, 0x00FF00));
  SetPicture(home_.Path("logo.bmp"));
  const std::string path = home_.Path("tall-return.pdf");
  PrintToPdf(*Prepare<CLabelPrinter>(), path, {612, 792});
  EXPECT_TRUE(log_.messages.empty());
  const PdfText pdf(path);
  ASSERT_EQ(pdf.Pages(), 1);
  const std::vector<PdfText::Word> words = pdf.WordsOn(1);
  ExpectNoWordOverAnother(words);
  // The first row's labels start at the sheet's half-inch top margin.
  for (const PdfText::Word& word : words) EXPECT_GE(word.yMin, 0.5 * 72 - 0.5) << word.text;
  int names = 0, countries = 0;
  for (const PdfText::Word& word : words) {
    names += word.text == "Sender" ? 1 : 0;
    countries += word.text == "USA" ? 1 : 0;
  }
  EXPECT_EQ(names, 80);
  EXPECT_EQ(countries, 80);
}

TEST_F(EnvelopeLabelPdfTest, AContinuousStockPageMeasuresExactlyOneRowOfLabels) {
  AddLabels(PinFeed());
  AddAddress("Ann");
  AddAddress("Bob");
  AddAddress("Cy");
  auto printer = Prepare<CLabelPrinter>();
  // The paper the set-up decided, in its exact inches.
  const PrinterPaper& paper = printer->GetPrinterPaper();
  EXPECT_EQ(paper.paperCode, kPaperUserDefined);
  const std::string path = home_.Path("stock.pdf");
  PrintToPdf(*printer, path, {paper.widthInches * 72, paper.lengthInches * 72});
  const PdfText pdf(path);
  ASSERT_EQ(pdf.Pages(), 2);
  EXPECT_NEAR(pdf.PageWidth(), 7.1 * 72, 0.05);
  EXPECT_NEAR(pdf.PageHeight(), 72, 0.05);
  ASSERT_NE(pdf.Find(1, "Bob"), nullptr);
  EXPECT_NEAR(pdf.Find(1, "Bob")->xMin - pdf.Find(1, "Ann")->xMin, 3.5 * 72, 1.0);
  EXPECT_NE(pdf.Find(2, "Cy"), nullptr);
  // A 15/16-inch pitch: 67.5 points, where whole millimetres (24) would
  // make 68.03 and tenths of a millimetre drift.
  TestLabels stock = PinFeed();
  stock.verticalPitch = 0.9375f;
  stock.labelHeight = 0.875f;
  AddLabels(stock);
  auto shortPitch = Prepare<CLabelPrinter>();
  EXPECT_DOUBLE_EQ(shortPitch->GetPrinterPaper().lengthInches * 72, 67.5);
  EXPECT_EQ(shortPitch->GetPrinterPaper().lengthTenthsMm, 238);
}

TEST_F(EnvelopeLabelPdfTest, TheReturnPictureIsOneImageOfItsBoxOrVectorsInsideIt) {
  AddEnvelope();
  AddAddress("Ann");
  SetReturnText("Me Sender\nHome Road\nTown");
  thePrintJob.feedPosition = kFeedVerticalLeft;
  PictureFixtures::Write(home_.Path("logo.bmp"), BitmapFile(4, 2, 24, 0x00FF00));
  PictureFixtures::Write(home_.Path("clipart.wmf"), ClipArtWmf());
  // Run-length encoded: a green row under a red one, at 8 and 4 bits a pixel.
  const std::vector<uint32_t> colours = {0x00FF00, 0x0000FF};
  PictureFixtures::Write(home_.Path("runs8.bmp"),
                         RunLengthBitmapFile(4, 2, kBitmapRle8, colours, {4, 0, 0, 0, 4, 1, 0, 1}));
  PictureFixtures::Write(home_.Path("runs4.bmp"),
                         RunLengthBitmapFile(4, 2, kBitmapRle4, colours, {4, 0, 0, 0, 4, 0x11, 0, 1}));
  struct Case {
    std::string picture;  // the job's picture file ("": none)
    size_t images;        // images in the PDF
    bool coloured;        // ink of the picture on the page
    bool missing;         // the user is told the file is not there
  };
  const Case cases[] = {
      {home_.Path("logo.bmp"), 1, true, false},
      {home_.Path("runs8.bmp"), 1, true, false},
      {home_.Path("runs4.bmp"), 1, true, false},
      {home_.Path("clipart.wmf"), 0, true, false},
      {"", 0, false, false},
      {home_.Path("gone.bmp"), 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    SetPicture(c.picture);
    log_.messages.clear();
    auto printer = Prepare<CEnvelopePrinter>();
    const std::string path = home_.Path("picture.pdf");
    PrintToPdf(*printer, path, PaperPoints(*printer), kPrinterDpi);
    const PrintRect box = PictureInset(printer->GetPictureBox());
    const PdfText pdf(path);
    // The envelope prints whole, picture or none.
    ASSERT_EQ(pdf.Pages(), 1);
    EXPECT_NE(pdf.Find(1, "Ann"), nullptr);
    EXPECT_NE(pdf.Find(1, "Sender"), nullptr);
    std::vector<PdfText::Image> images;
    for (const PdfText::Image& image : pdf.Images())
      if (image.type == "image") images.push_back(image);
    ASSERT_EQ(images.size(), c.images);
    for (const PdfText::Image& image : images) {
      ASSERT_GT(image.xPpi, 0);
      ASSERT_GT(image.yPpi, 0);
      EXPECT_NEAR(image.width * 100.0 / image.xPpi, box.Width(), 1.0);
      EXPECT_NEAR(image.height * 100.0 / image.yPpi, box.Height(), 1.0);
    }
    const std::vector<PrintPoint> coloured = ColouredPixels(RenderPage(path, 1));
    EXPECT_EQ(!coloured.empty(), c.coloured);
    for (const PrintPoint& p : coloured) ASSERT_TRUE(InBox(p, box)) << p.x << ", " << p.y;
    // The return text stands right of the picture.
    ASSERT_NE(pdf.Find(1, "Me"), nullptr);
    if (!c.picture.empty()) {
      EXPECT_GT(pdf.Find(1, "Me")->xMin, box.right * kPointsPerHundredth);
    }
    EXPECT_EQ(log_.messages, c.missing ? std::vector<std::string>{"Graphic " + c.picture + " was not found."}
                                       : std::vector<std::string>{});
  }
}

TEST_F(EnvelopeLabelPdfTest, EveryReturnLabelCarriesThePictureAtItsBoxsSize) {
  AddLabels();
  SetReturnText("Me Sender\nHome Road");
  thePrintJob.returnLabelCount = 1;
  PictureFixtures::Write(home_.Path("logo.bmp"), BitmapFile(4, 2, 24, 0x00FF00));
  SetPicture(home_.Path("logo.bmp"));
  auto printer = Prepare<CLabelPrinter>();
  const std::string path = home_.Path("return-labels.pdf");
  PrintToPdf(*printer, path, {612, 792}, kPrinterDpi);
  const PrintRect box = PictureInset(printer->GetPictureBox());
  const PdfText pdf(path);
  ASSERT_EQ(pdf.Pages(), 1);
  std::vector<PdfText::Image> images;
  for (const PdfText::Image& image : pdf.Images())
    if (image.type == "image") images.push_back(image);
  ASSERT_EQ(images.size(), 30u);
  for (const PdfText::Image& image : images) {
    EXPECT_NEAR(image.width * 100.0 / image.xPpi, box.Width(), 1.0);
    EXPECT_NEAR(image.height * 100.0 / image.yPpi, box.Height(), 1.0);
  }
  // The last label's picture lies in its box; every label's text right of
  // its picture.
  const std::vector<PrintPoint> coloured = ColouredPixels(RenderPage(path, 1));
  EXPECT_TRUE(std::any_of(coloured.begin(), coloured.end(), [&](const PrintPoint& p) { return InBox(p, box); }));
  int texts = 0;
  for (const PdfText::Word& word : pdf.WordsOn(1)) texts += word.text == "Sender" ? 1 : 0;
  EXPECT_EQ(texts, 30);
}


// Every path an address goes onto paper by, with an address too big for
// it at its own type: it is drawn smaller, every word on the paper inside
// its label or envelope; one that does not fit even in 6-point type is
// named in the one warning before the job.
TEST_F(StockLabelPdfTest, EveryAddressPrintsWholeInsideItsLabelOrEnvelope) {
  const std::string street = "Suite 500\r\nNorth Tower\r\n233 S Wacker Dr";
  const FieldTexts tallAddress = {{kFieldFirstName, "Ann"}, {kFieldLastName, "Avery"},
                                  {kFieldOrganization, "Willis Holdings"}, {kFieldAddressLine1, street},
                                  {kFieldAddressLine2, "Loading Dock B"}, {kFieldCity, "Chicago"},
                                  {kFieldState, "IL"}, {kFieldZip, "60601-1234"}};
  const FieldTexts wideAddress = {
      {kFieldFirstName, "Bartholomew"}, {kFieldLastName, "Fitzgerald-Worthington"},
      {kFieldOrganization, "University of Wisconsin-Madison Department of Computer Sciences"},
      {kFieldAddressLine1, "1210 W Dayton St"}, {kFieldCity, "Madison"}, {kFieldState, "WI"}, {kFieldZip, "53706"}};
  // The envelopes' template prints the first name, street, city and ZIP.
  const FieldTexts longName = {{kFieldFirstName, "Bartholomew Maximilian Fitzgerald-Worth"}, {kFieldLastName, "Avery"},
                               {kFieldAddressLine1, "1210 W Dayton St"}, {kFieldCity, "Madison"},
                               {kFieldZip, "53706"}};
  // A street of twelve lines: fourteen lines do not fit a 5160 label even
  // in 6-point type.
  const FieldTexts endlessAddress = {{kFieldFirstName, "Cy"}, {kFieldLastName, "Endless"},
                                     {kFieldAddressLine1, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12"},
                                     {kFieldCity, "Chicago"}, {kFieldState, "IL"}, {kFieldZip, "60601"}};
  const std::string fortyCharacters = "Dr. Maximilian Fitzgerald-Worthington Jr";
  ASSERT_EQ(fortyCharacters.size(), 40u);
  // Forty capitals are wider than a 5267 label even in 6-point type.
  const std::string fortyCapitals = "MAXIMILIAN WOLFGANG MONTGOMERY-WADSWORTH";
  ASSERT_EQ(fortyCapitals.size(), 40u);
  // Two such lines beside the return picture: broken, five lines, as many
  // as a 5267 label holds in 6-point type.
  const std::string twoLongLines = fortyCharacters + "\r\n12345 North Wilshire Boulevard Suite 120\r\nAvon, ME  04101";
  const std::string logo = home_.Path("logo.bmp");
  PictureFixtures::Write(logo, BitmapFile(4, 2, 24, 0x00FF00));
  const std::string kNamed =
      "WARNING: Address record output exceeds envelope size - unexpected output.\n\n"
      "Avery, Bartholomew Maximilian Fitzgerald-Worth";
  struct Case {
    const char* what;
    const char* stock;         // labels; null: the stock #10 envelope
    const FieldTexts* address; // null: return labels
    std::string returnText;
    std::string picture;       // the return picture named
    float deliveryLeft;        // envelopes: the delivery address's left edge, inches
    std::vector<std::string> mustPrint;
    std::string message;       // "" none
  };
  const Case cases[] = {
      {"label of seven lines", "Avery 5160 Address Labels", &tallAddress, "", "", 0,
       {"Ann", "Willis", "Suite", "North", "233", "Loading", "Chicago,", "60601-1234"}, ""},
      {"label too wide", "Avery 5160 Address Labels", &wideAddress, "", "", 0,
       {"Bartholomew", "Sciences", "Madison,"}, ""},
      {"label that cannot fit", "Avery 5160 Address Labels", &endlessAddress, "", "", 0, {"Cy"},
       "WARNING: Address record output exceeds label size - unexpected output.\n\nEndless, Cy"},
      {"return label of 40 characters", "Avery 5267 Return Address Labels", nullptr,
       fortyCharacters + "\r\n77 Elm Rd\r\nAvon, ME  04101", "", 0, {"Jr", "Elm", "04101"}, ""},
      {"return label, picture missing", "Avery 5267 Return Address Labels", nullptr,
       fortyCharacters + "\r\n77 Elm Rd\r\nAvon, ME  04101", "/nowhere/logo.bmp", 0, {"Jr", "Elm", "04101"},
       "Graphic /nowhere/logo.bmp was not found."},
      {"return label of two 40-character lines and its picture", "Avery 5267 Return Address Labels", nullptr,
       twoLongLines, logo, 0, {"Jr", "Wilshire", "120", "04101"}, ""},
      {"return label of 40 capitals", "Avery 5267 Return Address Labels", nullptr,
       fortyCapitals + "\r\n77 Elm Rd\r\nAvon, ME  04101", "", 0,
       {"MAXIMILIAN", "WOLFGANG", "MONTGOMERY-WADSWORTH", "Elm", "04101"}, ""},
      {"#10 envelope, long name", nullptr, &longName, "", "", 6.5f, {"Bartholomew", "Fitzgerald-Worth", "53706"}, ""},
      {"#10 envelope, no room", nullptr, &longName, "", "", 9.0f, {}, kNamed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list_.listed.clear();
    log_.messages.clear();
    SetReturnText(c.returnText);
    SetPicture(c.picture);
    thePrintJob.returnLabelCount = 1;
    const std::string path = home_.Path("whole.pdf");
    StockLabel label;
    if (c.address) list_.listed = {Add(*c.address)};
    if (c.stock) {
      label = UseStockLabels(c.stock);
      PrintToPdf(*Prepare<CLabelPrinter>(), path, {612, 792});
    } else {
      TestEnvelope envelope;
      envelope.deliveryLeft = c.deliveryLeft;
      AddEnvelope(envelope);
      thePrintJob.feedPosition = kFeedVerticalLeft;
      auto printer = Prepare<CEnvelopePrinter>();
      PrintToPdf(*printer, path, PaperPoints(*printer));
    }
    EXPECT_EQ(log_.messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    const PdfText pdf(path);
    ASSERT_EQ(pdf.Pages(), 1);
    for (const std::string& word : c.mustPrint) EXPECT_NE(pdf.Find(1, word), nullptr) << word;
    for (const PdfText::Word& word : pdf.WordsOn(1)) {
      EXPECT_LE(word.xMax, pdf.PageWidth() + 0.5) << word.text;
      EXPECT_LE(word.yMax, pdf.PageHeight() + 0.5) << word.text;
      if (c.stock) {
        EXPECT_TRUE(label.LabelOf(word).Holds(word, 0)) << word.text << " at " << word.xMin << ", " << word.yMin;
      }
    }
    // A return picture that is not there keeps no room: the lines are
    // centred in the label as without one.
    if (c.stock && !c.address && c.picture != logo) {
      const PdfText::Word* elm = pdf.Find(1, "Elm");
      ASSERT_NE(elm, nullptr);
      const StockLabel::Box box = label.LabelOf(*elm);
      const PdfText::Word* street = pdf.Find(1, "77");
      ASSERT_NE(street, nullptr);
      EXPECT_LT(street->xMin - box.left, CReturnText::kPictureWidth * kPointsPerHundredth);
    }
  }
}

// "Print bar code" on the stock 5160 sheet: every label carries the
// longest POSTNET code that fits it (the 62-bar code is wider than the
// label, the ZIP+4's 52 bars fit), inside the label, whatever the number of
// lines; every code read back off the page decodes to its address's ZIP.
TEST_F(StockLabelPdfTest, EveryLabelOfA5160SheetCarriesTheLongestCodeThatFits) {
  const StockLabel label = UseStockLabels("Avery 5160 Address Labels");
  thePrintJob.barCode = 1;
  struct Address {
    FieldTexts fields;
    std::string digits;  // what its code reads
  };
  // The shapes of address the sheet's labels take in turn.
  const Address shapes[] = {
      // ZIP+4 with a delivery point
      {{{kFieldAddressLine1, "1234 Main St"}, {kFieldCity, "Chicago"}, {kFieldState, "IL"}, {kFieldZip, "60601-1234"}},
       "606011234"},
      // ZIP+4 without one
      {{{kFieldAddressLine1, "PO Box 7"}, {kFieldCity, "Avon"}, {kFieldState, "ME"}, {kFieldZip, "04101 2222"}},
       "041012222"},
      // four lines with a five-digit ZIP
      {{{kFieldOrganization, "Acme Widgets"}, {kFieldAddressLine1, "77 Elm Rd"}, {kFieldCity, "Springfield"},
        {kFieldState, "IL"}, {kFieldZip, "62701"}},
       "62701"},
      // six lines with a ZIP+4
      {{{kFieldOrganization, "Acme Widgets"}, {kFieldAddressLine1, "Suite 5\r\n88 Oak Ave"},
        {kFieldAddressLine2, "Rear"}, {kFieldCity, "Madison"}, {kFieldState, "WI"}, {kFieldZip, "53706-1685"}},
       "537061685"},
  };
  constexpr size_t kLabels = 30;
  std::vector<Address> addresses;
  for (size_t i = 0; i < kLabels; ++i) {
    Address address = shapes[i % std::size(shapes)];
    address.fields.push_back({kFieldFirstName, "N" + std::to_string(i)});
    addresses.push_back(address);
    Add(address.fields);
  }
  const std::string path = home_.Path("codes.pdf");
  PrintToPdf(*Prepare<CLabelPrinter>(), path, {612, 792}, kScanDpi);
  // The labels whose code has a delivery point print the ZIP+4's code,
  // shorter than their own, and are named so; no other label is.
  ASSERT_EQ(log_.messages.size(), 1u);
  const std::string& warning = log_.messages.front();
  for (size_t i = 0; i < kLabels; ++i)
    EXPECT_EQ(warning.find("\nN" + std::to_string(i) + ": a shorter bar code\n") != std::string::npos, i % 4 == 0)
        << warning;
  EXPECT_TRUE(warning.ends_with("\nLabels with a shorter bar code (the longest code does not fit them): 8")) << warning;
  const GreyRaster raster = GreyRaster::Render(path, 1, kScanDpi);
  ASSERT_TRUE(raster.Ok());
  const std::vector<PostnetScan::Code> codes = PostnetScan::Find(raster, kScanDpi);
  ASSERT_EQ(codes.size(), addresses.size());
  const double toPoints = 72.0 / kScanDpi;
  for (const PostnetScan::Code& code : codes) {
    PdfText::Word bars{1, code.left * toPoints, code.top * toPoints, code.right * toPoints, code.baseline * toPoints,
                       code.bars};
    const StockLabel::Box box = label.LabelOf(bars);
    ASSERT_GT(box.right, 0) << code.bars;
    EXPECT_TRUE(box.Holds(bars, 0.5)) << code.digits;
    const int column = static_cast<int>(std::lround((box.left / 72 - label.left) / label.across));
    const int row = static_cast<int>(std::lround((box.top / 72 - label.top) / label.down));
    const Address& address = addresses[static_cast<size_t>(row * 3 + column)];
    EXPECT_EQ(code.digits, address.digits) << "row " << row << " column " << column << " " << code.bars;
  }
}

}  // namespace
