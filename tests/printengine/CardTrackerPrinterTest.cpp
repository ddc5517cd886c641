// The card tracker on the recording canvas: the year range a job lists and
// reserves, the year table beside each address block and the title's
// column headings.

#include <memory>
#include <string>
#include <vector>

#include "printengine/CardTrackerPrinter.h"
#include "printengine/PrintPassFlags.h"
#include "printengine/PrinterFactory.h"
#include "tests/printengine/PrintJobFixture.h"

namespace {

// Checks how a job's two years become the years listed and the lines reserved, then prints card
// trackers and looks at the recorded texts. The fixture adds the "Cards" template, and
// UseCardTracker saves a definition that names it and points the global job at that definition. A
// printer is made only after that, then begun, and pages are drawn one at a time. Template columns
// are found by position: at 100 pixels per inch the year column runs from 200 to 300 right of the
// body's left edge.
constexpr char kBookletPaper[] = "Booklet 8 1/2 x 11 in";

// Two different rules are checked. The years are cut to 1994 to 2003, but the reserved lines
// follow the job's own years as to - from + 2: 1990 to 1996 lists three years and reserves 8
// lines, and 2001 to 2010 reserves 11. An end year of 0 reserves 12 whatever the start. For 2003
// to 1998 the sum would be -3, and 2 is expected.
TEST(CardYearRange, TheJobsRangeWithinTheYearsThatHaveMarks) {
  struct Case {
    int from, to;
    CardYearRange years;
    int reservedLines;
  };
  const Case cases[] = {
      {0, 0, {1994, 2003}, 12},     // no range: every year
      {1999, 0, {1999, 1999}, 12},  // one year
      {1996, 1998, {1996, 1998}, 4},
      {2000, 1998, {2000, 1998}, 0},  // backwards: no years, no lines
      {2003, 1998, {2003, 1998}, 2},
      {1990, 1996, {1994, 1996}, 8},  // before the first year with marks
      {2001, 2010, {2001, 2003}, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
    EXPECT_EQ(CardYearRange::FromJob(c.from, c.to), c.years);
    EXPECT_EQ(CardYearRange::ReservedLines(c.from, c.to), c.reservedLines);
  }
}

class CardTrackerPrinterTest : public PrintJobFixture {
 protected:
  void SetUp() override {
    PrintJobFixture::SetUp();
    // The name column is 2 inches wide and the others 1 inch each, which puts the year, sent and
    // received columns 2, 3 and 4 inches from the left. YearColumn and the heading test rely on
    // these widths.
    AddTemplate("Cards", {2.0f, 1.0f, 1.0f, 1.0f},
                {{{kFieldNameOrOrganization, "", "", true},
                  {kFieldYearColumn},
                  {kFieldSentColumn},
                  {kFieldReceivedColumn}}});
  }

  static void UseCardTracker(const std::string& title, const std::string& paper = "Letter 8 1/2 x 11 in",
                             int orientation = 0) {
    CABCardTrackerClass def;
    def.SetName("Test Cards");
    def.SetPaperName(paper);
    def.SetOrientation(orientation);
    def.SetTemplateName("Cards");
    def.SetColumns(1);
    def.SetMargins(0.5f, 0.5f, 0.5f, 0.5f);
    def.SetTextFont(10, "Arial", 0, 0);
    def.SetTitleFont(14, "Arial", 1, 0);
    def.SetTitle(1, 0.3f, title.c_str());
    def.SetFooter(0, 0.3f, "");
    // The job refers to the definition by the position AddNew returns, so each further call saves
    // another definition and moves the job on to it.
    const int position = def.AddNew();
    ASSERT_GE(position, 0);
    thePrintJob.printKind = kPrintKindCardTracker;
    thePrintJob.definitionIndex = position;
  }

  // One address printed on the first page with a card tracker of this title.
  Page PrintFirstPage(const std::string& title, const std::string& paper = "Letter 8 1/2 x 11 in") {
    UseCardTracker(title, paper);
    AddNamed("Adams");
    // The printer is kept in the fixture, so a test can still ask for its layout or page count
    // after the page comes back.
    printer_ = std::make_unique<CCardTrackerPrinter>();
    EXPECT_TRUE(Begin(*printer_, canvas_));
    return PrintOnePage(*printer_, 1);
  }

  static int LineHeight() {
    CRecordingCanvas canvas;
    canvas.SetFont(TextFont());
    return canvas.GetFontMetrics().height;
  }

  // The texts listed in the template's year column (2 to 3 inches) below
  // the column's own heading in the block's first row.
  static std::vector<std::string> YearColumn(const CRecordingCanvas& canvas, int bodyLeft) {
    std::vector<std::string> years;
    // Position alone picks the texts out: a text must lie wholly inside the column, and one that
    // starts exactly on its left edge is passed over.
    for (const RecordedDraw& d : canvas.Draws())
      if (d.kind == RecordedDraw::Kind::Text && d.box.left > bodyLeft + 200 && d.box.right < bodyLeft + 300)
        years.push_back(d.text);
    EXPECT_FALSE(years.empty());
    // The first text found is taken to be the column heading, which relies on it being drawn
    // before the years. The check for an empty list matters because erasing from an empty vector
    // is undefined.
    if (!years.empty()) years.erase(years.begin());
    return years;
  }

  CRecordingCanvas canvas_;
  std::unique_ptr<CCardTrackerPrinter> printer_;
};

TEST_F(CardTrackerPrinterTest, TheFactoryMakesTheCardTracker) {
  UseCardTracker("Cards");
  EXPECT_NE(dynamic_cast<CCardTrackerPrinter*>(CreatePrinter(FilledJobOfKind(kPrintKindCardTracker)).get()), nullptr);
}

TEST_F(CardTrackerPrinterTest, EachAddressListsTheYearsOfTheRangeBesideItsBlock) {
  struct Case {
    int from, to;
    std::vector<std::string> years;
    int reservedLines;
  };
  const std::vector<std::string> all = {"1994", "1995", "1996", "1997", "1998",
                                        "1999", "2000", "2001", "2002", "2003"};
  const Case cases[] = {
      {0, 0, all, 12},
      {1999, 0, {"1999"}, 12},
      {2000, 1998, {}, 0},
      {1990, 1995, {"1994", "1995"}, 7},
  };
  // One definition and one address serve all the cases. Only the job's range changes, and a new
  // printer is begun for each.
  UseCardTracker("Cards");
  AddNamed("Adams");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
    thePrintJob.rangeFrom = c.from;
    thePrintJob.rangeTo = c.to;
    CRecordingCanvas canvas;
    CCardTrackerPrinter printer;
    ASSERT_TRUE(Begin(printer, canvas));
    Page page = PrintOnePage(printer, 1);
    const int left = printer.GetLayout().left;
    EXPECT_EQ(YearColumn(*page.canvas, left), c.years);
    // Stops here if the address made no entry, since the next step reads the first one.
    ASSERT_EQ(printer.GetEntries().size(), 1u);
    // The one-line block is shorter than any table but the empty one.
    const int height = printer.GetEntries()[0].blockHeight;
    if (c.reservedLines > 0)
      EXPECT_EQ(height, -c.reservedLines * LineHeight());
    else
      EXPECT_GT(height, -2 * LineHeight());
  }
}

TEST_F(CardTrackerPrinterTest, TitleLinesTwoToFourHeadTemplateColumnsOneToThree) {
  Page page = PrintFirstPage("Greeting Cards\nYear\nSent\nReceived");
  const int left = printer_->GetLayout().left;
  CRecordingCanvas metrics;
  // This has to match the title font that UseCardTracker saves, 14 point bold, or the line step
  // worked out below is wrong.
  metrics.SetFont(PrintFont::FromPoints("Arial", 14, true, false));
  const PrintFontMetrics title = metrics.GetFontMetrics();
  const RecordedDraw* first = page.canvas->FindText("Greeting Cards");
  ASSERT_NE(first, nullptr);
  const struct {
    const char* text;
    int x;
  } headings[] = {{"Year", left + 200}, {"Sent", left + 300}, {"Received", left + 400}};
  for (const auto& h : headings) {
    const RecordedDraw* d = page.canvas->FindText(h.text);
    ASSERT_NE(d, nullptr) << h.text;
    EXPECT_EQ(d->box.left, h.x) << h.text;
    EXPECT_LT(d->box.top, first->box.top) << h.text;
    // All three headings share one line, exactly one title line under the first, external leading
    // included.
    EXPECT_EQ(d->box.top, first->box.top - (title.height + title.externalLeading)) << h.text;
  }
}

TEST_F(CardTrackerPrinterTest, ATitleWithoutLineFeedsPrintsLikeAReportTitle) {
  Page page = PrintFirstPage("Cards/Centre/Right");
  // Without a line feed the slashes divide the title into parts. Only their presence is checked,
  // not where they stand.
  for (const char* part : {"Cards", "Centre", "Right"}) EXPECT_NE(page.canvas->FindText(part), nullptr) << part;
}

TEST_F(CardTrackerPrinterTest, BookletPaperPrintsOrdinaryPages) {
  Page page = PrintFirstPage("Cards", kBookletPaper);
  EXPECT_EQ(CountPages(*printer_, canvas_), 1);
  EXPECT_FALSE(page.continues);
  // The job is given no year range here, so all ten years are expected.
  EXPECT_EQ(YearColumn(*page.canvas, printer_->GetLayout().left).size(), 10u);
}

// The printer is set up in the orientation the definition gives on Booklet
// paper as on letter paper; an organiser paper still turns it its own way.
TEST_F(CardTrackerPrinterTest, BookletPaperFollowsTheDefinitionsOrientation) {
  struct Case {
    const char* paper;
    int orientation;
    bool portrait;
  };
  // Orientation 0 is expected to give portrait and 1 landscape on the first two papers. The
  // organiser paper comes out landscape although its definition says 0.
  const Case cases[] = {
      {kBookletPaper, 0, true},
      {kBookletPaper, 1, false},
      {"Letter 8 1/2 x 11 in", 0, true},
      {"Letter 8 1/2 x 11 in", 1, false},
      {"Day-Timer 29010 (5.5 x 8.5 in. Wide)", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper) + " orientation " + std::to_string(c.orientation));
    UseCardTracker("Cards", c.paper, c.orientation);
    CCardTrackerPrinter printer;
    PrintPageInfo info;
    printer.SetupPrinter(canvas_, info);
    // The portrait flag is compared only once set-up has marked the paper as set.
    ASSERT_TRUE(printer.GetPrinterPaper().set);
    EXPECT_EQ(printer.GetPrinterPaper().portrait, c.portrait);
  }
}

// Two-sided on Booklet paper, the fronts carry the odd pages and the backs
// the even ones, as on letter paper (a blank back after an odd last page).
TEST_F(CardTrackerPrinterTest, TwoSidedOnBookletPaperPutsOddPagesOnFrontsAndEvenOnBacks) {
  UseCardTracker("Cards", kBookletPaper);
  // Sixteen addresses, each with a ten-year table beside it, are there to fill at least three
  // pages, so that more than one sheet is compared.
  for (char letter = 'A'; letter <= 'P'; ++letter) AddNamed(std::string("Adams") + letter);
  printer_ = std::make_unique<CCardTrackerPrinter>();
  ASSERT_TRUE(Begin(*printer_, canvas_));
  const int pages = CountPages(*printer_, canvas_);
  ASSERT_GE(pages, 3);
  // Pages index this from 1, and two spare entries leave room for the blank back. With 3 pages
  // there are 2 sheets, and the back of the second looks up page 4, an empty entry that matches a
  // side without records.
  std::vector<std::vector<std::string>> onePage(static_cast<size_t>(pages) + 2);
  for (int page = 1; page <= pages; ++page) onePage[page] = Records(*PrintOnePage(*printer_, page).canvas, TextFont());
  // Duplex is switched on only after the one-sided pages have been recorded as the reference.
  thePrintJob.duplex = 1;
  for (int side : {1, 0}) {
    for (int sheet = 1; sheet <= (pages + 1) / 2; ++sheet) {
      SCOPED_TRACE((side ? "front " : "back ") + std::to_string(sheet));
      printer_->Passes().printDuplexSide = side;
      // The printer is asked for a sheet and not a page: sheet 2 carries page 3 on its front and
      // page 4 on its back.
      const int page = side ? 2 * sheet - 1 : 2 * sheet;
      EXPECT_EQ(Records(*PrintOnePage(*printer_, sheet).canvas, TextFont()), onePage[page]);
    }
  }
}

}  // namespace
