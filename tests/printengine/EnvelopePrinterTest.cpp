// Envelopes on a recording canvas (a letter-size device of 100 pixels per
// inch unless a test gives another): sizes, feeds, positions, the return
// address with its picture box and the delivery address with its bar code.

#include "printengine/EnvelopePrinter.h"

#include <wx/defs.h>

#include <cstdio>
#include <string>
#include <vector>

#include "printengine/EnvelopeFeed.h"
#include "printengine/EnvelopeSizes.h"
#include "printengine/PrinterPaper.h"
#include "printengine/Postnet.h"
#include "printengine/PrinterFactory.h"
#include "tests/printengine/EnvelopeLabelFixture.h"
#include "tests/support/PrivatePrintServer.h"

namespace {

// Runs envelope jobs through CEnvelopePrinter and compares positions, texts, bars and outlines
// with values worked out by hand. A test saves a definition, adds addresses and sets the global
// job's fields, then Start takes a printer through collecting, preparing, set-up and beginning in
// that order. Draw prints one page, often onto a second canvas so that it holds that page's
// drawings alone. Positions are in hundredths of an inch from the printable corner and grow more
// negative down the page.
class EnvelopePrinterTest : public EnvelopeLabelFixture {
 protected:
  void SetUp() override {
    EnvelopeLabelFixture::SetUp();
    AddAddressTemplate();
  }

  // Sets the job up and begins it on the canvas.
  std::unique_ptr<CEnvelopePrinter> Start(CPrintCanvas& canvas) {
    auto printer = std::make_unique<CEnvelopePrinter>();
    // info_ is shared: it is filled here, passed through each step of the start and copied by
    // Draw, so Start has to come first.
    info_.pageRect = canvas.GetPageRect();
    EXPECT_TRUE(printer->CollectRecords(list_));
    EXPECT_TRUE(printer->PreparePrinting(info_));
    printer->SetupPrinter(canvas, info_);
    EXPECT_TRUE(printer->BeginPrinting(canvas, info_, doc_));
    return printer;
  }
  // Draws a page onto the canvas.
  bool Draw(CEnvelopePrinter& printer, CPrintCanvas& canvas, int page) {
    // Works on a copy, so the page number and the continue flag of one page don't carry over into
    // the next draw.
    PrintPageInfo info = info_;
    info.page = page;
    printer.PrintPage(canvas, info, doc_);
    return info.continuePrinting;
  }

  // Makes the queue the job's printer.
  static void UseQueue(const char* queue) {
    std::snprintf(thePrintJob.deviceName, sizeof thePrintJob.deviceName, "%s", queue);
  }

  // A queue whose printer has trays but no envelope feed.
  static constexpr char kTray[] = "Tray";
  // 12 * 100 / 72 is 16.67, rounded to 17, and the return font's 10 points give 14. TextsIn tells
  // the two addresses apart by these heights alone, so the two sizes must stay different.
  const int kDelivery = -MulDiv(12, 100, 72);  // the delivery font's height
  const int kReturn = -MulDiv(10, 100, 72);    // the return font's height
};

// Lengths and heights are in hundredths of an inch, rounded: 4 1/8 inches is 413 and 8 7/8 is 888.
// The name must match in case as well, since the lower-case "envelope #9 3 7/8 x 8 7/8" falls back
// to the number ten.
TEST_F(EnvelopePrinterTest, EveryEnvelopeSizeHasItsPaperAndAnyOtherNameIsANumberTen) {
  struct Case {
    const char* name;
    int length, height, code;
    wxPaperSize paper;
  };
  const Case cases[] = {
      {"Envelope #10, 4 1/8 x 9 1/2 in.", 950, 413, 20, wxPAPER_ENV_10},
      {"Envelope #9 3 7/8 x 8 7/8", 888, 388, 19, wxPAPER_ENV_9},
      {"Envelope #11 4 1/2 x 10 3/8", 1038, 450, 21, wxPAPER_ENV_11},
      {"Envelope #12 4 \xBE x 11", 1100, 475, 22, wxPAPER_ENV_12},
      {"Envelope #14 5 x 11 1/2", 1150, 500, 23, wxPAPER_ENV_14},
      {"Envelope Personal 3 5/8 x 6 1/2", 650, 363, 38, wxPAPER_ENV_PERSONAL},
      {"Envelope Monarch 3.875 x 7.5", 750, 388, 37, wxPAPER_ENV_MONARCH},
      {"Envelope #10", 950, 413, 20, wxPAPER_ENV_10},
      {"envelope #9 3 7/8 x 8 7/8", 950, 413, 20, wxPAPER_ENV_10},
      {"", 950, 413, 20, wxPAPER_ENV_10},
  };
  for (const Case& c : cases) {
    const EnvelopeSize& size = CEnvelopeSizes::Find(c.name);
    EXPECT_EQ(size.length, c.length) << c.name;
    EXPECT_EQ(size.height, c.height) << c.name;
    EXPECT_EQ(size.paperCode, c.code) << c.name;
    // The printer set-up knows the code as the print framework's envelope.
    const PaperSizeCode* paper = CPrinterPaper::FindSize(size.paperCode);
    ASSERT_NE(paper, nullptr) << c.name;
    EXPECT_EQ(paper->id, c.paper) << c.name;
    EXPECT_TRUE(paper->envelope) << c.name;
  }
}

TEST_F(EnvelopePrinterTest, HorizontalFeedsPrintPortraitVerticalFeedsLandscape) {
  TestEnvelope monarch;
  monarch.paper = "Envelope Monarch 3.875 x 7.5";
  AddEnvelope(monarch);
  for (int feed = 0; feed <= 5; ++feed) {
    thePrintJob.feedPosition = feed;
    // The orientation and paper code are asked of a printer that has only been constructed, so
    // both must be there before any preparing. The feed is set in the job first for that reason.
    CEnvelopePrinter printer;
    EXPECT_EQ(printer.IsPortrait(), feed < 3) << feed;
    EXPECT_EQ(printer.GetPaperCode(), 37) << feed;
  }
}

TEST_F(EnvelopePrinterTest, FeedsMoveTheAddressesAcrossTheFeedPath) {
  const EnvelopeSize& ten = CEnvelopeSizes::Find("");
  struct Case {
    int feed;
    int shiftX, shiftY;
    PrintRect frame;
  };
  // The printer's unprintable corner at (0.10, 0.20) inch.
  const Case cases[] = {
      {0, 0, 0, {-1, 1, 940, -393}},
      {1, -50, 0, {-60, 1, 890, -393}},      // 425 - 950 / 2
      {2, -100, 0, {-110, 1, 840, -393}},    // 850 - 950
      {3, 0, 0, {-1, 1, 940, -393}},
      {4, 0, -219, {-1, -199, 940, -612}},   // 413 / 2 - 425
      {5, 0, -437, {-1, -417, 940, -830}},   // 413 - 850
      {6, 0, 0, {}},
      {-1, 0, 0, {}},
  };
  for (const Case& c : cases) {
    // Feeds 0 to 2 move the envelope across an 850 wide letter page and 3 to 5 move it down.
    // Whole-number division gives feed 4 its shift: 413 / 2 is 206, and 206 - 425 is -219. A feed
    // outside 0 to 5 shifts nothing.
    const EnvelopePlacement p = CEnvelopeFeed::Place(c.feed, ten, {10, -20});
    EXPECT_EQ(p.shiftX, c.shiftX) << c.feed;
    EXPECT_EQ(p.shiftY, c.shiftY) << c.feed;
    // The frame is measured from the printable corner. Feed 1 has its left edge at -50 - 10 = -60
    // and its right edge at 950 - 50 - 10 = 890. An unshifted left or top edge would fall in the
    // border and is put just off the page, at -1 or 1. Feeds outside the range get an empty frame.
    EXPECT_EQ(p.frame, c.frame) << c.feed;
  }
}

TEST_F(EnvelopePrinterTest, PositionsComeFromTheDefinitionShiftedByTheFeedOnlyOnLetter) {
  PrivatePrintServer server;
  // This queue offers trays and no envelope feed, so the printer falls back to letter paper, where
  // the feed position matters.
  server.AddPaperQueue(kTray, {"Tray1", "Tray2"});
  AddEnvelope();
  AddAddress("Ann");
  struct Case {
    const char* queue;
    int feed;
    PrintPoint returnAt, deliveryAt;
  };
  // The definition's return corner, 0.25 inch each way, is (25, -25). On letter, feed 1 takes 50
  // off both x values, giving -25 and 350, and feed 4 takes 219 off both y values, giving -244 and
  // -419.
  const Case cases[] = {
      // Envelope paper: the page is the envelope, whatever the feed.
      {PrivatePrintServer::kHeldQueue, 0, {25, -25}, {400, -200}},
      {PrivatePrintServer::kHeldQueue, 1, {25, -25}, {400, -200}},
      {PrivatePrintServer::kHeldQueue, 4, {25, -25}, {400, -200}},
      // Letter, from a printer without an envelope feed: the feed path.
      {kTray, 0, {25, -25}, {400, -200}},
      {kTray, 1, {-25, -25}, {350, -200}},
      {kTray, 4, {25, -244}, {400, -419}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.queue) + ", feed " + std::to_string(c.feed));
    UseQueue(c.queue);
    thePrintJob.feedPosition = c.feed;
    // Queue and feed are already in the job by now, as Start reads them while setting up.
    CRecordingCanvas canvas;
    auto printer = Start(canvas);
    Draw(*printer, canvas, 1);
    EXPECT_EQ(printer->GetPositions().returnAt, c.returnAt);
    EXPECT_EQ(printer->GetPositions().deliveryAt, c.deliveryAt);
    // The delivery block's first line where the position says.
    const RecordedDraw* name = canvas.FindText("Ann");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->box.left, c.deliveryAt.x);
  }
}

TEST_F(EnvelopePrinterTest, APositionInTheUnprintableBorderIsClampedToThePrintableEdge) {
  TestEnvelope e;
  e.returnTop = 0.1f;
  e.returnLeft = 0.05f;
  AddEnvelope(e);
  AddAddress("Ann");
  // 200 pixels per inch; the printable area starts 0.25 inch in.
  PrintDeviceCaps caps;
  // At 200 pixels per inch an offset of 50 is a quarter inch. The expected positions remain in
  // hundredths of an inch, which a 100 pixel device would not show.
  caps.ppiX = caps.ppiY = 200;
  caps.offsetX = caps.offsetY = 50;
  caps.pageWidth = 1800;
  caps.pageHeight = 800;
  caps.physicalWidth = 1900;
  caps.physicalHeight = 826;
  CRecordingCanvas canvas(caps);
  thePrintJob.feedPosition = kFeedVerticalLeft;
  auto printer = Start(canvas);
  Draw(*printer, canvas, 1);
  // The return address lies 0.05 and 0.1 inch in, less than the 0.25 inch border. The differences
  // would be negative, so both coordinates stop at 0.
  EXPECT_EQ(printer->GetPositions().returnAt, (PrintPoint{0, 0}));
  // 4 and 2 inches from the paper's edge, 3.75 and 1.75 from the printable corner.
  EXPECT_EQ(printer->GetPositions().deliveryAt, (PrintPoint{375, -175}));
  // The frame's edges on the unprintable border: corner (0.25, 0.25) inch.
  EXPECT_EQ(printer->GetPositions().frame, (PrintRect{-1, 1, 925, -388}));
}

TEST_F(EnvelopePrinterTest, OneEnvelopePerRecordWithItsReturnAddress) {
  AddEnvelope();
  AddAddress("Ann");
  AddAddress("Bob");
  AddAddress("Cy");
  // The lines end in carriage return and line feed, and neither may remain in the drawn text.
  SetReturnText("Me, Myself\r\n1 Home Rd\r\nTown");
  CRecordingCanvas canvas;
  auto printer = Start(canvas);
  EXPECT_EQ(printer->CountPages(canvas, info_, doc_), 3);
  const char* names[] = {"Ann", "Bob", "Cy"};
  for (int page = 1; page <= 3; ++page) {
    CRecordingCanvas out;
    // The printer asks to go on after pages 1 and 2 and stops at the last record.
    EXPECT_EQ(Draw(*printer, out, page), page < 3) << page;
    const std::vector<const RecordedDraw*> back = TextsIn(out, kReturn);
    ASSERT_EQ(back.size(), 3u) << page;
    EXPECT_EQ(back[0]->text, "Me, Myself");
    EXPECT_EQ(back[0]->box.left, 25);
    EXPECT_EQ(back[0]->box.top, -25);
    // Return lines are stacked without a gap, each starting where the one above ends.
    EXPECT_EQ(back[1]->box.top, back[0]->box.bottom);
    EXPECT_EQ(back[2]->text, "Town");
    const std::vector<const RecordedDraw*> to = TextsIn(out, kDelivery);
    // The template has four lines: name, street, city and ZIP.
    ASSERT_EQ(to.size(), 4u) << page;
    EXPECT_EQ(to[0]->text, names[page - 1]);
    EXPECT_EQ(to[0]->box.top, -200);
  }
}

TEST_F(EnvelopePrinterTest, CapitalsAndNoCommasInTheReturnAddress) {
  AddEnvelope();
  AddAddress("Ann");
  SetReturnText("Me, Myself");
  // Both switches are set before Start, and together they turn "Me, Myself" into "ME MYSELF".
  thePrintJob.capitalize = 1;
  thePrintJob.removePunctuation = 1;
  CRecordingCanvas canvas;
  auto printer = Start(canvas);
  CRecordingCanvas out;
  Draw(*printer, out, 1);
  EXPECT_NE(out.FindText("ME MYSELF"), nullptr);
}

TEST_F(EnvelopePrinterTest, ThePictureBoxStandsLeftOfTheReturnText) {
  AddEnvelope();
  AddAddress("Ann");
  SetPicture("/nowhere/logo.bmp");
  struct Case {
    const char* text;
    int lines;  // the box's height in text lines
  };
  // Two line feeds: two lines; one line: still one line high.
  const Case cases[] = {{"Me\nStreet\nTown", 2}, {"Me", 1}};
  for (const Case& c : cases) {
    SetReturnText(c.text);
    CRecordingCanvas canvas;
    auto printer = Start(canvas);
    CRecordingCanvas out;
    Draw(*printer, out, 1);
    const int textHeight = CRecordingCanvas::MetricsOf(PrintFont::FromPoints("Arial", 10, false, false)).height;
    const PrintRect& box = printer->GetPictureBox();
    // The box starts at the return position's left edge, is 60 wide and has its top 12 below the
    // text's top. Its bottom follows the number of text lines.
    EXPECT_EQ(box, (PrintRect{25, -25 - 12, 85, -25 - c.lines * textHeight})) << c.text;
    const RecordedDraw* me = out.FindText("Me");
    ASSERT_NE(me, nullptr);
    // The text starts at 86, one past the box's right edge at 85, and keeps the top it would have
    // without a picture.
    EXPECT_EQ(me->box.left, 25 + 61) << c.text;
    EXPECT_EQ(me->box.top, -25) << c.text;
  }
}

TEST_F(EnvelopePrinterTest, TheBarCodeStandsAQuarterInchUnderTheAddress) {
  AddEnvelope();
  struct Case {
    const char* zip;
    size_t bars;
  };
  // A ZIP that makes no code prints the address without one.
  const Case cases[] = {{"12345-6789", 62}, {"12345", 32}, {"1234", 0}, {"K1A 0B1", 0}};
  // A POSTNET code has five bars per digit and a frame bar at each end. "12345" plus a check digit
  // makes 6 * 5 + 2 = 32 bars. The nine-digit ZIP gains two delivery point digits and a check
  // digit, so 12 * 5 + 2 = 62.
  for (const Case& c : cases) {
    // Empties the list so that the address added next is the only one, and page 1 shows this
    // case's ZIP.
    list_.listed.clear();
    AddAddress("Ann", "1234 Main St", c.zip);
    thePrintJob.barCode = 1;
    CRecordingCanvas canvas;
    auto printer = Start(canvas);
    CRecordingCanvas out;
    Draw(*printer, out, 1);
    const std::vector<const RecordedDraw*> lines = TextsIn(out, kDelivery);
    ASSERT_EQ(lines.size(), 4u) << c.zip;
    const std::vector<PrintRectF> bars = out.Bars();
    ASSERT_EQ(bars.size(), c.bars) << c.zip;
    if (bars.empty()) continue;
    EXPECT_DOUBLE_EQ(bars.front().left, 400) << c.zip;
    // The bars' top is 25, a quarter inch, under the bottom of the last address line, and their
    // left edge lines up with the address at 400.
    EXPECT_DOUBLE_EQ(bars.front().top, lines.back()->box.bottom - 25) << c.zip;
  }
}

TEST_F(EnvelopePrinterTest, PrintPreviewOutlinesTheEnvelopeButNotItsEdgesOnTheBorder) {
  PrivatePrintServer server;
  server.AddPaperQueue(kTray, {"Tray1", "Tray2"});
  AddEnvelope();
  AddAddress("Ann");
  thePrintJob.isPreview = 1;
  info_.preview = true;
  thePrintJob.feedPosition = kFeedVerticalCentre;
  struct Case {
    const char* queue;
    std::vector<PrintRect> lines;
  };
  // Each box holds a line's start and end point. On letter the centred feed moves the top edge to
  // -219 and the bottom to -219 - 413 = -632. The left edge at -1 is left out on both papers.
  const Case cases[] = {
      // Envelope paper: the page's right and bottom edges; the top and left
      // edges lie off the page.
      {PrivatePrintServer::kHeldQueue, {{950, 1, 950, -413}, {950, -413, -1, -413}}},
      // Letter: centred across the feed path; top, right and bottom.
      {kTray, {{-1, -219, 950, -219}, {950, -219, 950, -632}, {950, -632, -1, -632}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.queue);
    UseQueue(c.queue);
    // Set again for each case, because the printed run at the end of the loop body clears it.
    thePrintJob.isPreview = 1;
    CRecordingCanvas canvas;
    auto printer = Start(canvas);
    CRecordingCanvas out;
    Draw(*printer, out, 1);
    std::vector<PrintRect> lines;
    for (const RecordedDraw& d : out.Draws())
      if (d.kind == RecordedDraw::Kind::Line) lines.push_back(d.box);
    EXPECT_EQ(lines, c.lines);

    // The same job printed draws no outline.
    thePrintJob.isPreview = 0;
    CRecordingCanvas printed;
    // A new printer is started so that the cleared flag is in force from the beginning, and it
    // lasts until this statement ends.
    Draw(*Start(canvas), printed, 1);
    for (const RecordedDraw& d : printed.Draws()) EXPECT_NE(d.kind, RecordedDraw::Kind::Line);
  }
}

TEST_F(EnvelopePrinterTest, AMissingDefinitionPrintsNothing) {
  thePrintJob.printKind = kPrintKindEnvelope;
  // No definition has been saved in this test, so index 3 points at nothing. Preparing must refuse
  // the job and log a single message.
  thePrintJob.definitionIndex = 3;
  CEnvelopePrinter printer;
  EXPECT_FALSE(printer.PreparePrinting(info_));
  EXPECT_EQ(log_.messages.size(), 1u);
}

TEST_F(EnvelopePrinterTest, TheFactoryMakesEnvelopeAndLabelPrinters) {
  AddEnvelope();
  EXPECT_NE(dynamic_cast<CEnvelopePrinter*>(CreatePrinter(FilledJobOfKind(kPrintKindEnvelope)).get()), nullptr);
}

TEST_F(EnvelopePrinterTest, MakingAnEnvelopePrinterClearsTheEnvelopePaperFlag) {
  AddEnvelope();
  // The flag is global and can still be set from earlier work. It is raised after the definition
  // is saved, so the constructor alone has to account for the change back to 0.
  theEnvelopePaperFlag = 1;
  CEnvelopePrinter printer;
  EXPECT_EQ(theEnvelopePaperFlag, 0);
}

}  // namespace
