// The spreadsheet printout on the recording canvas: its columns measured
// before the first page, the caption row over every page's first line and
// the grid of each line style.

#include <algorithm>
#include <string>
#include <vector>

#include "printengine/PrinterFactory.h"
#include "printengine/SpreadsheetPrinter.h"
#include "tests/printengine/SpreadsheetFixture.h"

namespace {

constexpr int kCellPadding = 8;

class SpreadsheetPrinterTest : public SpreadsheetFixture {
 protected:
  static int Width(const std::string& text, const PrintFont& font) {
    CRecordingCanvas canvas;
    canvas.SetFont(font);
    return canvas.GetTextExtent(text).width;
  }

  static std::vector<const RecordedDraw*> DrawsOf(const CRecordingCanvas& canvas, RecordedDraw::Kind kind) {
    std::vector<const RecordedDraw*> found;
    for (const RecordedDraw& d : canvas.Draws())
      if (d.kind == kind) found.push_back(&d);
    return found;
  }

  CRecordingCanvas canvas_;
};

TEST_F(SpreadsheetPrinterTest, TheFactoryMakesTheSpreadsheetPrinter) {
  UseSpreadsheet({kFieldLastName});
  EXPECT_NE(dynamic_cast<CSpreadsheetPrinter*>(CreatePrinter(FilledJobOfKind(kPrintKindSpreadsheet)).get()), nullptr);
}

TEST_F(SpreadsheetPrinterTest, EveryPageBeginsWithTheCaptionRow) {
  UseSpreadsheet({kFieldLastName, kFieldCity});
  for (int i = 0; i < 120; ++i) Add({{kFieldLastName, "Name" + std::to_string(i)}, {kFieldCity, "Avon"}});
  CSpreadsheetPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  const int pages = CountPages(printer, canvas_);
  ASSERT_GT(pages, 1);
  const PrintFont bold = TextFont(10, true);
  for (int number = 1; number <= pages; ++number) {
    Page page = PrintOnePage(printer, number);
    const std::vector<std::string> captions = Records(*page.canvas, bold);
    EXPECT_EQ(captions, (std::vector<std::string>{Caption(kFieldLastName), Caption(kFieldCity)})) << number;
    // The captions lie above the page's first line.
    const std::vector<std::string> texts = page.canvas->Texts();
    const auto firstCaption = std::find(texts.begin(), texts.end(), Caption(kFieldLastName));
    const auto firstName =
        std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Name", 0) == 0; });
    EXPECT_LT(firstCaption, firstName) << number;
  }
}

// Each column is as wide as its widest text or, when wider, its caption;
// a column whose texts are all empty takes no width.
TEST_F(SpreadsheetPrinterTest, ColumnsTakeTheWidthOfTheirWidestText) {
  UseSpreadsheet({kFieldLastName, kFieldOrganization, kFieldState});
  Add({{kFieldLastName, "Abercrombie-Fitzgerald"}, {kFieldState, "IL"}});
  Add({{kFieldLastName, "Li"}, {kFieldState, "ME"}});
  CSpreadsheetPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  const int line = printer.LineWidth();
  const PrintFont text = TextFont(), bold = TextFont(10, true);
  const std::array<int, kDefColumnFields>& widths = printer.GetColumnWidths();
  EXPECT_EQ(widths[0], line + std::max(Width("Abercrombie-Fitzgerald", text), Width(Caption(kFieldLastName), bold)) +
                           kCellPadding);
  EXPECT_EQ(widths[1], line + kCellPadding);  // every organisation empty
  ASSERT_GT(Width(Caption(kFieldState), bold), Width("IL", text));
  EXPECT_EQ(widths[2], line + Width(Caption(kFieldState), bold) + kCellPadding);

  Page page = PrintOnePage(printer, 1);
  const RecordedDraw* name = page.canvas->FindText("Li");
  const RecordedDraw* state = page.canvas->FindText("ME");
  ASSERT_TRUE(name && state);
  // The empty column disappears: the state follows the name column directly.
  EXPECT_EQ(state->box.left - name->box.left, widths[0]);
}

// With a fixed number of rows the flow places lines without measuring them;
// the printer still measures every line before the first page.
TEST_F(SpreadsheetPrinterTest, FixedRowsStillMeasureEveryColumn) {
  UseSpreadsheet({kFieldLastName, kFieldCity}, 1, 10);
  Add({{kFieldLastName, "Short"}, {kFieldCity, "Avon"}});
  Add({{kFieldLastName, "Considerably Longer"}, {kFieldCity, "Avon"}});
  CSpreadsheetPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(printer.GetMeasureCount(), 2);
  EXPECT_GT(printer.GetColumnWidths()[0], Width("Considerably Longer", TextFont()));
  Page page = PrintOnePage(printer, 1);
  const std::vector<const RecordedDraw*> cities = [&] {
    std::vector<const RecordedDraw*> found;
    for (const RecordedDraw& d : page.canvas->Draws())
      if (d.text == "Avon") found.push_back(&d);
    return found;
  }();
  ASSERT_EQ(cities.size(), 2u);
  EXPECT_EQ(cities[0]->box.left, cities[1]->box.left);
  EXPECT_GT(cities[0]->box.left, page.canvas->FindText("Considerably Longer")->box.right);
}

TEST_F(SpreadsheetPrinterTest, AFirstColumnOfNoneDrawsOnlyTheOuterBoxes) {
  UseSpreadsheet({});
  AddNamed("Adams");
  AddNamed("Baker");
  CSpreadsheetPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  Page page = PrintOnePage(printer, 1);
  EXPECT_EQ(Records(*page.canvas, TextFont()), std::vector<std::string>{});
  EXPECT_EQ(DrawsOf(*page.canvas, RecordedDraw::Kind::Rectangle).size(), 2u);
  // Only the caption row's left border.
  EXPECT_EQ(DrawsOf(*page.canvas, RecordedDraw::Kind::Line).size(), 1u);
}

// Each style's line width, the boxes per line (the double style draws each
// twice, the second 2 units lower and to the right), the dotted pen of the
// last style and the shading, which no style turns off.
TEST_F(SpreadsheetPrinterTest, EachLineStyleDrawsItsGrid) {
  struct Case {
    int style;
    int lineWidth;
    size_t boxesPerLine;
    bool dotted;
  };
  const Case cases[] = {{0, 0, 0, false}, {1, 1, 1, false}, {2, 2, 1, false}, {3, 3, 1, false},
                        {4, 3, 2, false}, {5, 1, 1, true},   {9, 0, 0, false}};
  Add({{kFieldLastName, "Adams"}, {kFieldCity, "Avon"}});
  Add({{kFieldLastName, "Baker"}, {kFieldCity, "Bath"}});
  thePrintJob.shadeAlternate = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    UseSpreadsheet({kFieldLastName, kFieldCity}, c.style);
    CSpreadsheetPrinter printer;
    ASSERT_TRUE(Begin(printer, canvas_));
    EXPECT_EQ(printer.LineWidth(), c.lineWidth);
    Page page = PrintOnePage(printer, 1);
    const std::vector<const RecordedDraw*> boxes = DrawsOf(*page.canvas, RecordedDraw::Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 2 * c.boxesPerLine);
    for (const RecordedDraw* box : boxes) EXPECT_EQ(box->dotted, c.dotted);
    for (const RecordedDraw* line : DrawsOf(*page.canvas, RecordedDraw::Kind::Line)) EXPECT_EQ(line->dotted, c.dotted);
    if (c.boxesPerLine == 2) {
      EXPECT_EQ(boxes[1]->box.left - boxes[0]->box.left, 2);
      EXPECT_EQ(boxes[0]->box.top - boxes[1]->box.top, 2);
    }
    // The first line shaded, the second not, with or without lines.
    const std::vector<const RecordedDraw*> fills = DrawsOf(*page.canvas, RecordedDraw::Kind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    const RecordedDraw* adams = page.canvas->FindText("Adams");
    ASSERT_NE(adams, nullptr);
    EXPECT_LT(fills[0]->box.bottom, adams->box.top);
    EXPECT_GT(fills[0]->box.top, adams->box.bottom);
    // The text sits line width + 4 inside its cell.
    EXPECT_EQ(adams->box.left, printer.GetLayout().left + c.lineWidth + 4);
  }
}

TEST_F(SpreadsheetPrinterTest, TheLastCaptionRunsToTheBodysRightEdge) {
  UseSpreadsheet({kFieldLastName});
  AddNamed("Adams");
  CSpreadsheetPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  Page page = PrintOnePage(printer, 1);
  const int right = printer.GetLayout().right;
  const std::vector<const RecordedDraw*> lines = DrawsOf(*page.canvas, RecordedDraw::Kind::Line);
  ASSERT_EQ(lines.size(), 2u);  // the left border and the last column's right edge
  EXPECT_EQ(lines[1]->box.left, right);
}

}  // namespace
