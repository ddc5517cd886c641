// Labels on a recording canvas (a letter sheet at 100 pixels per inch): the
// grid with its start row and column, return labels and their page counts,
// continuous stock, the fit check with its auto-fit, and pages that follow
// from their numbers alone.

#include "printengine/LabelPrinter.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "printengine/PrinterFactory.h"
#include "printengine/ReturnText.h"
#include "tests/printengine/EnvelopeLabelFixture.h"
#include "tests/printengine/picture/PictureFixtures.h"

namespace {

// The bar-code warning naming the labels that print without a code, with
// their count.
std::string NoCodeWarning(const std::vector<std::string>& names) {
  std::string text = "WARNING: Bar Code exceeds label size - unexpected output.\n";
  for (const std::string& name : names) text += "\n" + name + ": no bar code";
  return text + "\n\nLabels without a bar code (not even the five-digit code fits them): " +
         std::to_string(names.size());
}

class LabelPrinterTest : public EnvelopeLabelFixture {
 protected:
  void SetUp() override { EnvelopeLabelFixture::SetUp(); }

  // Writes the labels' definition over the address template.
  void AddLabels(const TestLabels& labels = {}) {
    if (!templateAdded_) AddAddressTemplate(labelTemplate_);
    templateAdded_ = true;
    EnvelopeLabelFixture::AddLabels(labels);
  }

  // Addresses N00, N01, ... in list order.
  void AddAddresses(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "N%02d", i);
      AddAddress(name);
    }
  }

  // Labels an inch wide: narrower than the longest street at any size.
  static TestLabels NarrowLabels() {
    TestLabels narrow;
    narrow.labelWidth = 1.0f;
    return narrow;
  }

  // Addresses whose street, as long as a street may be, is wider than the
  // label at the text font.
  void AddLongAddresses(int count) {
    const std::string street(sizeof(AddrRec::address1) - 1, 'W');
    for (int i = 0; i < count; ++i) AddAddress("L0" + std::to_string(i), street);
  }

  std::unique_ptr<CLabelPrinter> Start() {
    auto printer = std::make_unique<CLabelPrinter>();
    info_.pageRect = canvas_.GetPageRect();
    EXPECT_TRUE(printer->CollectRecords(list_));
    EXPECT_TRUE(printer->PreparePrinting(info_));
    printer->SetupPrinter(canvas_, info_);
    EXPECT_TRUE(printer->BeginPrinting(canvas_, info_, doc_));
    return printer;
  }
  struct Drawn {
    std::vector<RecordedDraw> draws;
    bool continues = true;
  };
  Drawn Draw(CLabelPrinter& printer, int page) {
    CRecordingCanvas out;
    PrintPageInfo info = info_;
    info.page = page;
    printer.PrintPage(out, info, doc_);
    return {out.Draws(), info.continuePrinting};
  }
  static std::vector<const RecordedDraw*> Names(const Drawn& drawn) {
    std::vector<const RecordedDraw*> names;
    for (const RecordedDraw& d : drawn.draws)
      if (d.kind == RecordedDraw::Kind::Text && d.text.size() == 3 && d.text[0] == 'N') names.push_back(&d);
    return names;
  }
  static std::vector<PrintRect> Outlines(const Drawn& drawn) {
    std::vector<PrintRect> boxes;
    for (const RecordedDraw& d : drawn.draws)
      if (d.kind == RecordedDraw::Kind::Rectangle) boxes.push_back(d.box);
    return boxes;
  }
  // The font heights of the texts drawn.
  static std::set<int> TextHeights(const Drawn& drawn) {
    std::set<int> heights;
    for (const RecordedDraw& d : drawn.draws)
      if (d.kind == RecordedDraw::Kind::Text) heights.insert(d.font.height);
    return heights;
  }
  static bool Within(const PrintRect& box, const PrintRect& cell) {
    return box.left >= cell.left && box.right <= cell.right && box.top <= cell.top && box.bottom >= cell.bottom;
  }
  // The Avery-like sheet's cell (row, column), from 0: the area starts at
  // (0.18, 0.50) inch.
  static PrintRect Cell(int row, int column) {
    const int x = 18 + 275 * column, y = -50 - 100 * row;
    return {x, y, x + 262, y - 100};
  }

  static constexpr const char* kOverflow = "WARNING: Address record output exceeds label size - unexpected output.";

  CRecordingCanvas canvas_;
  float labelTemplate_ = 2.5f;  // the address template's width
  bool templateAdded_ = false;
};

TEST_F(LabelPrinterTest, APartlyUsedSheetStartsAtItsStartCellAndTheNextPageTakesOn) {
  AddLabels();
  AddAddresses(40);
  thePrintJob.startRow = 2;
  thePrintJob.startColumn = 3;
  auto printer = Start();
  EXPECT_EQ(printer->CountPages(canvas_, info_, doc_), 2);

  const Drawn first = Draw(*printer, 1);
  const std::vector<const RecordedDraw*> page1 = Names(first);
  ASSERT_EQ(page1.size(), 25u);
  EXPECT_EQ(page1.front()->text, "N00");
  EXPECT_TRUE(Within(page1.front()->box, Cell(1, 2)));
  EXPECT_TRUE(Within(page1[1]->box, Cell(2, 0)));
  EXPECT_TRUE(first.continues);

  const Drawn second = Draw(*printer, 2);
  const std::vector<const RecordedDraw*> page2 = Names(second);
  ASSERT_EQ(page2.size(), 15u);
  EXPECT_EQ(page2.front()->text, "N25");
  EXPECT_TRUE(Within(page2.front()->box, Cell(0, 0)));
  EXPECT_FALSE(second.continues);
}

TEST_F(LabelPrinterTest, AStartBeyondTheGridIsLoweredToItsLastRowAndColumn) {
  AddLabels();
  AddAddresses(5);
  thePrintJob.startRow = 12;
  thePrintJob.startColumn = 7;
  auto printer = Start();
  EXPECT_EQ(printer->Job().startRow, 10);
  EXPECT_EQ(printer->Job().startColumn, 3);
  // The block the wizard filled keeps the start the user gave.
  EXPECT_EQ(thePrintJob.startRow, 12);
  EXPECT_EQ(thePrintJob.startColumn, 7);
  const Drawn first = Draw(*printer, 1);
  const std::vector<const RecordedDraw*> names = Names(first);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(Within(names.front()->box, Cell(9, 2)));
  EXPECT_EQ(printer->CountPages(canvas_, info_, doc_), 2);
  EXPECT_EQ(Names(Draw(*printer, 2)).front()->text, "N01");
}

TEST_F(LabelPrinterTest, ReturnLabelPagesByStockAndCount) {
  struct Case {
    bool continuous;
    float height;
    int count;
    int pages;
  };
  const Case cases[] = {
      {true, 1.5f, 0, 6},      // 1100 / 150 - 1
      {true, 1.0f, 0, 9},
      {true, 0.9375f, 0, 9},
      {true, 1.5f, 4, 4},
      {false, 1.0f, 2, 2},
      {false, 1.0f, 0, 1},     // at least one page
  };
  for (const Case& c : cases) {
    TestLabels labels;
    labels.continuous = c.continuous;
    labels.labelHeight = c.height;
    labels.down = c.continuous ? 1 : 10;
    AddLabels(labels);
    SetReturnText("Me");
    thePrintJob.returnLabelCount = c.count;
    auto printer = Start();
    EXPECT_EQ(printer->GetReturnPages(), c.pages) << c.height << " " << c.count;
    EXPECT_EQ(printer->CountPages(canvas_, info_, doc_), c.pages);
    for (int page = 1; page <= c.pages; ++page)
      EXPECT_EQ(Draw(*printer, page).continues, page < c.pages) << page;
  }
}

TEST_F(LabelPrinterTest, ContinuousStockIsAPaperOneLabelRowLong) {
  TestLabels labels = PinFeed();
  AddLabels(labels);
  CLabelPrinter printer;
  EXPECT_EQ(printer.GetPaperWidth(), 1803);  // (7 + 0.1) x 254
  EXPECT_EQ(printer.GetPaperLength(), 254);
  EXPECT_NEAR(printer.GetPaperWidthInches(), 7.1, 1e-6);
  EXPECT_NEAR(printer.GetPaperLengthInches(), 1.0, 1e-6);
  EXPECT_EQ(printer.GetPaperCode(), 256);
  // A preview's job shows the stock on letter.
  thePrintJob.isPreview = 1;
  EXPECT_EQ(CLabelPrinter().GetPaperCode(), 1);

  labels.across = 1;
  labels.labelWidth = 3.5f;
  AddLabels(labels);
  EXPECT_EQ(CLabelPrinter().GetPaperWidth(), 889);
  labels.continuous = false;
  AddLabels(labels);
  thePrintJob.isPreview = 0;
  EXPECT_EQ(CLabelPrinter().GetPaperCode(), 1);
}

TEST_F(LabelPrinterTest, ContinuousStockPrintsFromThePapersCornerWithoutMargins) {
  AddLabels(PinFeed());
  AddAddresses(3);
  thePrintJob.isPreview = 1;  // outlines show the cells
  auto printer = Start();
  EXPECT_EQ(printer->CountPages(canvas_, info_, doc_), 2);
  // In Print Preview the sheet's margins are 0 too.
  EXPECT_EQ(Outlines(Draw(*printer, 1)), (std::vector<PrintRect>{{0, 0, 340, -100}, {350, 0, 690, -100}}));
  // The same job printed draws no outlines.
  thePrintJob.isPreview = 0;
  const Drawn second = Draw(*Start(), 2);
  EXPECT_EQ(Names(second).front()->text, "N02");
  EXPECT_TRUE(Outlines(second).empty());
}

TEST_F(LabelPrinterTest, PrintPreviewOutlinesEveryCellThatGetsALabel) {
  AddLabels();
  AddAddresses(4);
  thePrintJob.isPreview = 1;
  auto printer = Start();
  EXPECT_EQ(Outlines(Draw(*printer, 1)), (std::vector<PrintRect>{Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(1, 0)}));
}

TEST_F(LabelPrinterTest, ALineLimitSizesTheFontAsACellHeight) {
  AddLabels();
  thePrintJob.linesPerLabel = 5;
  AddAddresses(2);
  auto printer = Start();
  EXPECT_EQ(printer->GetFontHeight(), 20);  // 100 / 5
  EXPECT_TRUE(log_.messages.empty());
  EXPECT_EQ(TextHeights(Draw(*printer, 1)), std::set<int>{20});
}

// A line limit sizes the type; it never leaves an address's later lines
// off the label.
TEST_F(LabelPrinterTest, ALineLimitNeverLeavesOutAnAddresssLaterLines) {
  AddLabels();
  AddAddresses(1);
  std::vector<std::string> whole;
  for (int limit : {0, 2}) {
    SCOPED_TRACE(limit);
    thePrintJob.linesPerLabel = limit;
    auto printer = Start();
    std::vector<std::string> texts;
    for (const RecordedDraw& d : Draw(*printer, 1).draws)
      if (d.kind == RecordedDraw::Kind::Text) texts.push_back(d.text);
    if (limit == 0) whole = texts;
    EXPECT_EQ(texts, whole);
  }
  EXPECT_GT(whole.size(), 2u);
}

TEST_F(LabelPrinterTest, AnAddressThatNeverFitsShrinksTheFontToItsFloorNotToNothing) {
  AddLabels(NarrowLabels());
  thePrintJob.linesPerLabel = 5;
  AddLongAddresses(3);
  auto printer = Start();
  // The job's font stops at its floor, a cell no larger than that of a
  // 6-point character (here), so each label stays at it, never smaller,
  // and, not fitting even so, is named.
  EXPECT_EQ(printer->GetFontHeight(), 10);
  EXPECT_EQ(log_.messages, std::vector<std::string>{std::string(kOverflow) + "\n\nL00\nL01\nL02"});
  CRecordingCanvas metrics;
  PrintFont cell;
  cell.height = 10;
  EXPECT_GE(CAddressFit::FloorSize(metrics, cell), 10);
  EXPECT_EQ(TextHeights(Draw(*printer, 1)), std::set<int>{10});
}

TEST_F(LabelPrinterTest, AShrinkThatMakesTheAddressFitStopsThereWithoutAWarning) {
  TestLabels labels;
  labels.labelHeight = 0.8f;  // four lines of 0.20 inch fill it: too tall
  AddLabels(labels);
  thePrintJob.linesPerLabel = 4;
  AddAddresses(2);
  auto printer = Start();
  EXPECT_EQ(printer->GetFontHeight(), 10);
  EXPECT_TRUE(log_.messages.empty());
}

TEST_F(LabelPrinterTest, WithoutALineLimitAnOversizedAddressIsNamedInTheOneWarning) {
  AddLabels(NarrowLabels());
  AddLongAddresses(3);
  AddAddresses(1);
  auto printer = Start();
  EXPECT_EQ(printer->GetFontHeight(), -MulDiv(10, 100, 72));
  EXPECT_EQ(log_.messages, std::vector<std::string>{std::string(kOverflow) + "\n\nL00\nL01\nL02"});
}

// More addresses that do not fit than a screen holds: the warning names
// the first of them and counts the rest.
TEST_F(LabelPrinterTest, TheWarningNamesAScreenfulOfAddressesAndCountsTheRest) {
  AddLabels(NarrowLabels());
  AddLongAddresses(25);
  Start();
  ASSERT_EQ(log_.messages.size(), 1u);
  const std::string& text = log_.messages.front();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 20 + 1);
  EXPECT_TRUE(text.ends_with("\nL019\n... and 5 more.")) << text;
}

TEST_F(LabelPrinterTest, ABarCodeWiderThanTheLabelWarnsOnce) {
  labelTemplate_ = 1.0f;
  TestLabels narrow;
  narrow.labelWidth = 1.2f;  // narrower than a five-digit code's 1.43 inch
  AddLabels(narrow);
  thePrintJob.barCode = 1;
  AddAddresses(2);
  auto printer = Start();
  EXPECT_EQ(log_.messages, std::vector<std::string>{NoCodeWarning({"N00", "N01"})});
}

// A bar code that would run past its label's right edge is left out (with
// the warning), not drawn onto the next label; one that would run below
// its bottom makes the address smaller, so that both fit.
TEST_F(LabelPrinterTest, ABarCodeThatDoesNotFitItsLabelIsLeftOut) {
  struct Case {
    float width, height;  // the label's
    std::vector<std::string> messages;
    long bars;
  };
  const Case cases[] = {
      {1.2f, 2.0f, {NoCodeWarning({"Al"})}, 0},  // a 1.43-inch code
      {2.625f, 1.0f, {}, 32},  // four lines, the gap and the bars: 1.06 inches at 10 points
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    labelTemplate_ = 1.0f;
    TestLabels labels;
    labels.labelWidth = c.width;
    labels.labelHeight = labels.verticalPitch = c.height;
    labels.down = 5;
    AddLabels(labels);
    thePrintJob.barCode = 1;
    list_.listed.clear();
    log_.messages.clear();
    AddAddress("Al", "1234 Main St", "12345");
    auto printer = Start();
    EXPECT_EQ(log_.messages, c.messages);
    const Drawn drawn = Draw(*printer, 1);
    EXPECT_TRUE(std::any_of(drawn.draws.begin(), drawn.draws.end(),
                            [](const RecordedDraw& d) { return d.text == "Al"; }));
    EXPECT_EQ(std::count_if(drawn.draws.begin(), drawn.draws.end(),
                            [](const RecordedDraw& d) { return d.kind == RecordedDraw::Kind::Bar; }),
              c.bars);
  }
}

TEST_F(LabelPrinterTest, AddressLabelsCarryTheirBarCodes) {
  TestLabels tall;
  tall.labelHeight = 2.0f;
  tall.verticalPitch = 2.0f;
  tall.down = 5;
  AddLabels(tall);
  thePrintJob.barCode = 1;
  AddAddress("Al", "1234 Main St", "12345");
  AddAddress("Bo", "5 Elm", "1234");
  auto printer = Start();
  // A ZIP of four digits makes no code, and the user is told.
  EXPECT_EQ(log_.messages, std::vector<std::string>{"These addresses print without a bar code: their ZIP code is "
                                                    "neither five digits nor a ZIP+4 (1):\n\nBo"});
  CRecordingCanvas out;
  PrintPageInfo info = info_;
  printer->PrintPage(out, info, doc_);
  // Five digits and the check digit for the first; none for a four-digit ZIP.
  const std::vector<PrintRectF> bars = out.Bars();
  ASSERT_EQ(bars.size(), 32u);
  const PrintRect cell{18, -50, 280, -250};
  EXPECT_TRUE(Within(out.FindText("Al")->box, cell));
  EXPECT_GE(bars.front().left, cell.left);
  EXPECT_LE(bars.back().right, cell.right);
  EXPECT_GE(bars.front().bottom, cell.bottom);
}

// A line limit sizes the type; it never leaves a line of the return
// address off.
TEST_F(LabelPrinterTest, AReturnLabelDrawsEveryLineWhateverTheLineLimit) {
  AddLabels();
  SetReturnText("One\r\nTwo\r\nThree\r\nFour");
  thePrintJob.returnLabelCount = 1;
  thePrintJob.linesPerLabel = 3;
  auto printer = Start();
  CRecordingCanvas out;
  printer->DrawReturnLabel(out, CReturnText::FromJob(printer->Job()), Cell(0, 0));
  EXPECT_EQ(out.Texts(), (std::vector<std::string>{"One", "Two", "Three", "Four"}));
  out.Clear();
  printer->DrawReturnLabel(out, CReturnText::FromJob(printer->Job()), {18, -50, 280, -250});
  EXPECT_EQ(out.Texts().size(), 4u);
}

TEST_F(LabelPrinterTest, AReturnLabelWithAPictureAndOneLine) {
  AddLabels();
  SetReturnText("Me");
  PictureFixtures::Write(home_.Path("logo.bmp"), BitmapFile(4, 2, 24, 0x00FF00));
  SetPicture(home_.Path("logo.bmp"));
  thePrintJob.returnLabelCount = 1;
  auto printer = Start();
  CRecordingCanvas out;
  const PrintRect cell = Cell(0, 0);
  printer->DrawReturnLabel(out, "Me", cell);
  const PrintFontMetrics m = CRecordingCanvas::MetricsOf(PrintFont::FromPoints("Arial", 10, false, false));
  const PrintRect& box = printer->GetPictureBox();
  EXPECT_EQ(box.left, cell.left);
  EXPECT_EQ(box.Width(), 60);
  EXPECT_EQ(box.Height(), 3 * (m.height + m.externalLeading));
  const RecordedDraw* me = out.FindText("Me");
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->box.left, cell.left + 61);
  const int middle = cell.top - 50;
  EXPECT_EQ(me->box.top, middle + m.height);
}

// A picture file that is not there keeps no room: the text is centred in
// the label as without a picture.
TEST_F(LabelPrinterTest, AReturnLabelWhosePictureIsMissingCentresItsText) {
  AddLabels();
  SetReturnText("Me");
  thePrintJob.returnLabelCount = 1;
  const PrintRect cell = Cell(0, 0);
  std::vector<PrintRect> boxes;
  for (const std::string& picture : {std::string(), std::string("/nowhere/logo.bmp")}) {
    SetPicture(picture);
    auto printer = Start();
    CRecordingCanvas out;
    printer->DrawReturnLabel(out, "Me", cell);
    EXPECT_EQ(printer->GetPictureBox(), PrintRect{});
    const RecordedDraw* me = out.FindText("Me");
    ASSERT_NE(me, nullptr);
    boxes.push_back(me->box);
  }
  EXPECT_EQ(boxes[0], boxes[1]);
  EXPECT_GT(boxes[1].left, cell.left + 61);
}

TEST_F(LabelPrinterTest, ReturnLabelsFillTheSheetFromTheStartCellOnTheFirstPageOnly) {
  AddLabels();
  SetReturnText("Me");
  thePrintJob.returnLabelCount = 2;
  thePrintJob.startRow = 10;
  thePrintJob.startColumn = 2;
  auto printer = Start();
  int first = 0, second = 0;
  for (const RecordedDraw& d : Draw(*printer, 1).draws) first += d.kind == RecordedDraw::Kind::Text;
  for (const RecordedDraw& d : Draw(*printer, 2).draws) second += d.kind == RecordedDraw::Kind::Text;
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 30);
}

TEST_F(LabelPrinterTest, PagesDrawnInAnyOrderAreTheSame) {
  auto texts = [](const Drawn& drawn) {
    std::vector<std::pair<std::string, int>> out;
    for (const RecordedDraw& d : drawn.draws)
      if (d.kind == RecordedDraw::Kind::Text) out.emplace_back(d.text, d.box.top);
    return out;
  };
  AddLabels();
  AddAddresses(40);
  thePrintJob.isPreview = 1;
  thePrintJob.startRow = 4;
  thePrintJob.startColumn = 2;
  for (bool returnLabels : {false, true}) {
    SetReturnText(returnLabels ? "Me" : "");
    thePrintJob.returnLabelCount = 3;
    auto forward = Start();
    const Drawn f1 = Draw(*forward, 1), f2 = Draw(*forward, 2);
    auto backward = Start();
    const Drawn b2 = Draw(*backward, 2), b1 = Draw(*backward, 1);
    EXPECT_EQ(texts(f1), texts(b1)) << returnLabels;
    EXPECT_EQ(texts(f2), texts(b2)) << returnLabels;
    EXPECT_EQ(Outlines(f1), Outlines(b1)) << returnLabels;
    EXPECT_EQ(Outlines(f1).size(), 30u - 10u) << returnLabels;
  }
}

TEST_F(LabelPrinterTest, AMissingDefinitionPrintsNothingAndTheFactoryMakesLabels) {
  thePrintJob.printKind = kPrintKindLabel;
  thePrintJob.definitionIndex = 5;
  EXPECT_FALSE(CLabelPrinter().PreparePrinting(info_));
  AddLabels();
  EXPECT_NE(dynamic_cast<CLabelPrinter*>(CreatePrinter(FilledJobOfKind(kPrintKindLabel)).get()), nullptr);
}

}  // namespace
