// An address report through its paper's page format on a recording canvas:
// which record pages land in which panel of which sheet, how the passes of
// a two-sided or booklet job hand over, and organiser pages without a column.

#include <string>
#include <vector>

#include "printengine/PrintPassFlags.h"
#include "tests/printengine/PrintJobFixture.h"

namespace {

const char kBooklet[] = "Booklet 8 1/2 x 11 in";

class ReportPageFormatTest : public PrintJobFixture {
 protected:
  // A report of one record per page on this paper, over records P1..Pn.
  void UseOnePerPage(const std::string& paper, int records, int columns = 1) {
    TestReport report;
    report.paper = paper;
    report.rows = 1;
    report.columns = columns;
    UseNameReport(report);
    for (int i = 1; i <= records; ++i) AddNamed("P" + std::to_string(i));
  }

  // The record pages of one sheet: per panel (left to right, by where the
  // panel's footer sits), the record printed on it, "" for a blank panel.
  struct Sheet {
    std::vector<std::string> panels;
    bool continues = true;
  };
  Sheet PrintSheet(CReportPrinter& printer, int number, int panelWidth, int panelCount, bool preview = false) {
    CRecordingCanvas canvas(canvas_.GetCaps());
    PrintPageInfo info = info_;
    info.page = number;
    info.preview = preview;
    info.continuePrinting = true;
    printer.PrintPage(canvas, info, doc_);
    Sheet sheet{std::vector<std::string>(panelCount), info.continuePrinting};
    for (const std::string& record : Records(canvas, TextFont())) {
      const int panel = canvas.FindText(record)->box.left / panelWidth;
      sheet.panels[panel] = record;
    }
    return sheet;
  }
  // Every sheet of the pass, until the printer clears continue.
  std::vector<std::vector<std::string>> PrintPass(CReportPrinter& printer, int panelWidth, int panelCount) {
    std::vector<std::vector<std::string>> sheets;
    for (int n = 1; n <= 20; ++n) {
      Sheet sheet = PrintSheet(printer, n, panelWidth, panelCount);
      sheets.push_back(sheet.panels);
      if (!sheet.continues) break;
    }
    return sheets;
  }

  // A landscape letter sheet at 100 pixels per inch.
  CRecordingCanvas canvas_{PrintDeviceCaps{100, 100, 1100, 850, 0, 0, 1100, 850}};
};

using Pass = std::vector<std::vector<std::string>>;

TEST_F(ReportPageFormatTest, AFivePageBookletPrintsItsOutsideThenItsInside) {
  UseOnePerPage(kBooklet, 5);
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  printer.Passes().StartFirstPass();
  EXPECT_EQ(PrintPass(printer, 550, 2), (Pass{{"", "P1"}, {"", "P3"}}));
  EXPECT_EQ(printer.Passes().bookletFrontPassDone, 1);
  EXPECT_EQ(PrintPass(printer, 550, 2), (Pass{{"P2", ""}, {"P4", "P5"}}));
}

TEST_F(ReportPageFormatTest, ATwoSidedReportPrintsOddPagesThenEvenPagesAndABlankBack) {
  UseOnePerPage("Letter 8 1/2 x 11 in", 3);
  thePrintJob.duplex = 1;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(PrintPass(printer, 1100, 1), (Pass{{"P1"}, {"P3"}}));
  EXPECT_EQ(printer.Passes().printDuplexSide, 0);
  EXPECT_EQ(PrintPass(printer, 1100, 1), (Pass{{"P2"}, {""}}));
}

// Two jobs of the same booklet hand over their passes each on its own: one
// job's outside sheets leave the other on its outside.
TEST_F(ReportPageFormatTest, EachJobHandsOverItsOwnPasses) {
  UseOnePerPage(kBooklet, 5);
  CReportPrinter first;
  CReportPrinter second;
  ASSERT_TRUE(Begin(first, canvas_));
  ASSERT_TRUE(Begin(second, canvas_));
  const Pass outside{{"", "P1"}, {"", "P3"}};
  EXPECT_EQ(PrintPass(first, 550, 2), outside);
  EXPECT_EQ(PrintPass(second, 550, 2), outside);
  EXPECT_EQ(PrintPass(first, 550, 2), (Pass{{"P2", ""}, {"P4", "P5"}}));
}

TEST_F(ReportPageFormatTest, PreviewShowsAnySheetOfThePassAndHandsNothingOver) {
  UseOnePerPage(kBooklet, 5);
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  for (int n : {2, 1, 2}) {
    const Sheet sheet = PrintSheet(printer, n, 550, 2, true);
    EXPECT_EQ(sheet.panels, n == 1 ? (std::vector<std::string>{"", "P1"}) : (std::vector<std::string>{"", "P3"}));
    EXPECT_EQ(sheet.continues, n == 1);
  }
  EXPECT_EQ(printer.Passes().bookletFrontPassDone, 0);
}

// Three-up sheets: panels start 0, 3.63 and 7.26 inches from the paper's
// left edge, each with its half-inch margin.
TEST_F(ReportPageFormatTest, ThreeUpSheetsHoldThreePagesSideBySide) {
  UseOnePerPage("Avery 41256 (3.75 x 6.75 in. Wide)", 4);
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(PrintPass(printer, 363, 3), (Pass{{"P1", "P2", "P3"}, {"P4", "", ""}}));
  CRecordingCanvas canvas(canvas_.GetCaps());
  PrintPageInfo info = info_;
  printer.PrintPage(canvas, info, doc_);
  EXPECT_EQ(canvas.FindText("P1")->box.left, 50);
  EXPECT_EQ(canvas.FindText("P2")->box.left, 363 + 50);
  EXPECT_EQ(canvas.FindText("P3")->box.left, 726 + 50);
  // The footer sits 0.3 inch above the panel's 6.75-inch bottom edge.
  std::vector<int> footerBottoms;
  for (const RecordedDraw& d : canvas.Draws())
    if (d.text.rfind("Page ", 0) == 0) footerBottoms.push_back(d.box.bottom);
  EXPECT_EQ(footerBottoms, (std::vector<int>{-645, -645, -645}));
}

// Without a column the organiser formats end after one sheet with title and
// footer, as plain pages do.
TEST_F(ReportPageFormatTest, WithoutAColumnEveryFormatEndsAfterOneSheet) {
  UseOnePerPage("Letter 8 1/2 x 11 in", 2);
  for (const char* paper : {"Avery 41206 (3.75 x 6.75 in. Tall)", "Avery 41307 (5.5 x 8.5 in. Tall)",
                            "Day-Timer 29000 (3.75 x 6.75 in. Tall)", "Avery 41357 (5.5 x 8.5 in. Wide)",
                            "Avery 41256 (3.75 x 6.75 in. Wide)", kBooklet, "Letter 8 1/2 x 11 in"}) {
    SCOPED_TRACE(paper);
    TestReport report;
    report.paper = paper;
    report.columns = 0;
    AddReport(report);
    CReportPrinter printer;
    ASSERT_TRUE(Begin(printer, canvas_));
    CRecordingCanvas canvas(canvas_.GetCaps());
    PrintPageInfo info = info_;
    printer.PrintPage(canvas, info, doc_);
    EXPECT_FALSE(info.continuePrinting);
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"Address Book", "Page 1"}));
  }
}

}  // namespace
