// The record flow of an address report on a recording canvas: collecting
// and sorting the records, columns and rows, letter breaks, page counting,
// the page layout with title and footer, and the job's messages.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/printengine/PrintJobFixture.h"

namespace {

class ReportFlowTest : public PrintJobFixture {
 protected:
  // The last names drawn on each page, page 1 first, up to the last page.
  std::vector<std::vector<std::string>> NamesByPage(CReportPrinter& printer) {
    std::vector<std::vector<std::string>> pages;
    for (int page = 1; page <= 100; ++page) {
      Page p = PrintOnePage(printer, page);
      pages.push_back(Records(*p.canvas, TextFont()));
      if (!p.continues) break;
    }
    return pages;
  }
  std::vector<std::string> SortTexts(const CPrintEngine& printer) {
    std::vector<std::string> texts;
    for (const PrintRecordEntry& e : printer.GetEntries()) texts.push_back(e.sortText);
    return texts;
  }

  CRecordingCanvas canvas_;
};

TEST_F(ReportFlowTest, AnEmptyJobIsOnePageWithTitleAndFooter) {
  UseNameReport();
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(printer.GetRecordCount(), 0);
  EXPECT_EQ(CountPages(printer, canvas_), 1);
  Page page = PrintOnePage(printer, 1);
  EXPECT_FALSE(page.continues);
  EXPECT_EQ(page.canvas->Texts(), (std::vector<std::string>{"Address Book", "Page 1"}));
}

// Title 14 points (character height 19, line 23 on the recording canvas),
// margins half an inch, title and footer 0.3 inch from the edges.
TEST_F(ReportFlowTest, TheReportLayoutComesFromMarginsTitleAndFooter) {
  UseNameReport();
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  PrintOnePage(printer, 1);
  const PageLayout& l = printer.GetLayout();
  EXPECT_EQ(l.titleTop, -30);
  EXPECT_EQ(l.bodyTop, -53);        // below the title's line
  EXPECT_EQ(l.bodyBottom, -1047);   // above the footer's line
  EXPECT_EQ(l.footerBottom, -1070);
  EXPECT_EQ(l.left, 50);
  EXPECT_EQ(l.right, 800);
  EXPECT_EQ(l.columnGap, 90);       // ten average characters of the title font
  EXPECT_EQ(l.lineHeight, 24);      // its height and external leading
  EXPECT_EQ(l.topMargin, -50);
  EXPECT_EQ(l.bottomMargin, -50);
  EXPECT_EQ(l.leftMargin, 50);
  EXPECT_EQ(l.rightMargin, 50);
  EXPECT_EQ(l.titleMargin, -30);
  EXPECT_EQ(l.footerMargin, -30);
}

TEST_F(ReportFlowTest, WithoutTitleOrFooterTheMarginsBoundTheBody) {
  TestReport report;
  report.titleFlag = 0;
  report.footerFlag = 0;
  report.top = 1.0f;
  report.bottom = 1.25f;
  UseNameReport(report);
  AddNamed("Adams");
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  Page page = PrintOnePage(printer, 1);
  EXPECT_EQ(printer.GetLayout().bodyTop, -100);
  EXPECT_EQ(printer.GetLayout().bodyBottom, -975);
  EXPECT_EQ(page.canvas->Texts(), (std::vector<std::string>{"Adams"}));
  EXPECT_EQ(page.canvas->FindText("Adams")->box.top, -100);
}

TEST_F(ReportFlowTest, TitleAndFooterPartsSitInTheirBands) {
  TestReport report;
  report.title = "Friends/Address Book/Private";
  report.footer = "/Page %p";
  UseNameReport(report);
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  Page page = PrintOnePage(printer, 1);
  const RecordedDraw* left = page.canvas->FindText("Friends");
  const RecordedDraw* centre = page.canvas->FindText("Address Book");
  const RecordedDraw* right = page.canvas->FindText("Private");
  const RecordedDraw* footer = page.canvas->FindText("Page 1");
  ASSERT_TRUE(left && centre && right && footer);
  EXPECT_EQ(left->box.left, 50);
  EXPECT_EQ(left->box.top, -30);
  EXPECT_EQ((centre->box.left + centre->box.right) / 2, 425);
  EXPECT_EQ(right->box.right, 800);
  EXPECT_EQ(footer->box.bottom, -1070);
  EXPECT_EQ((footer->box.left + footer->box.right) / 2, 425);
}

TEST_F(ReportFlowTest, FixedRowsTimesColumnsRecordsAreExactlyOnePage) {
  TestReport report;
  report.rows = 3;
  report.columns = 2;
  UseNameReport(report);
  for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6"}) AddNamed(name);
  {
    CReportPrinter printer;
    ASSERT_TRUE(Begin(printer, canvas_));
    EXPECT_EQ(CountPages(printer, canvas_), 1);
    Page page = PrintOnePage(printer, 1);
    EXPECT_FALSE(page.continues);
    EXPECT_EQ(Records(*page.canvas, TextFont()).size(), 6u);
    // The second column starts a column width and a gap to the right.
    EXPECT_EQ(page.canvas->FindText("A4")->box.left, 50 + (750 - 90) / 2 + 90);
    EXPECT_EQ(page.canvas->FindText("A4")->box.top, -53);
  }
  AddNamed("A7");
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(CountPages(printer, canvas_), 2);
}

TEST_F(ReportFlowTest, ALetterChangeAtTheTopOfAColumnStartsNoPage) {
  TestReport report;
  report.rows = 2;
  report.columns = 3;
  UseNameReport(report);
  for (const char* name : {"cole", "Adams", "Baker", "allen", "Brown", "Clark"}) AddNamed(name);
  thePrintJob.sortCode = 1;
  thePrintJob.letterBreaks = 1;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(CountPages(printer, canvas_), 1);
  EXPECT_EQ(NamesByPage(printer),
            (std::vector<std::vector<std::string>>{{"Adams", "allen", "Baker", "Brown", "Clark", "cole"}}));
}

// The first column of a page that a full page began.
TEST_F(ReportFlowTest, ALetterChangeAtTheTopOfAPagesFirstColumnStartsNoFurtherPage) {
  TestReport report;
  report.rows = 2;
  UseNameReport(report);
  for (const char* name : {"Adams", "Allen", "Baker", "Brown"}) AddNamed(name);
  thePrintJob.sortCode = 1;
  thePrintJob.letterBreaks = 1;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(CountPages(printer, canvas_), 2);
  EXPECT_EQ(NamesByPage(printer), (std::vector<std::vector<std::string>>{{"Adams", "Allen"}, {"Baker", "Brown"}}));
}

TEST_F(ReportFlowTest, ALetterChangeInsideAColumnStartsAPage) {
  TestReport report;
  report.rows = 3;
  report.columns = 2;
  UseNameReport(report);
  for (const char* name : {"Adams", "Baker", "Brown", "Clark"}) AddNamed(name);
  thePrintJob.sortCode = 1;
  thePrintJob.letterBreaks = 1;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(CountPages(printer, canvas_), 3);
  EXPECT_EQ(NamesByPage(printer),
            (std::vector<std::vector<std::string>>{{"Adams"}, {"Baker", "Brown"}, {"Clark"}}));
}

// A record taller than the column: its name and a long note, in a body of
// under an inch, between other records.
struct CarriedCase {
  const char* name;
  int columns;
  bool shortFirst;   // a short record ahead of it on its first page
  bool oneParagraph; // the note one long paragraph that wraps, else lines of their own
  bool shaded;
};

class CarriedBlockTest : public PrintJobFixture, public testing::WithParamInterface<CarriedCase> {};

// Every word of the records on the pages in order, each line wholly inside
// the body: the long record's lines carried on from column to column and
// page to page, each once, then the record after it.
TEST_P(CarriedBlockTest, ABlockTallerThanTheColumnGoesOnInTheNextColumnsWithEveryLineOnce) {
  const CarriedCase& c = GetParam();
  TestReport report;
  report.bottom = 9.5f;  // a body of under an inch
  report.columns = c.columns;
  AddTemplate(report.templateName, {2.0f}, {{{kFieldLastName}}, {{kFieldNote}}});
  AddReport(report);
  thePrintJob.shadeAlternate = c.shaded ? 1 : 0;
  std::vector<std::string> expected;
  if (c.shortFirst) {
    AddNamed("Aaron");
    expected.push_back("Aaron");
  }
  expected.push_back("Long");
  std::string note;
  for (int word = 1; word <= 130; ++word) {
    const std::string text = "w" + std::to_string(word);
    note += (note.empty() ? "" : c.oneParagraph ? " " : "\r\n") + text;
    expected.push_back(text);
  }
  Add({{kFieldLastName, "Long"}}, {}, note);
  AddNamed("Short");
  expected.push_back("Short");

  CReportPrinter printer;
  CRecordingCanvas canvas;
  ASSERT_TRUE(Begin(printer, canvas));
  const int pages = CountPages(printer, canvas);
  EXPECT_GT(pages, 2);
  std::vector<std::string> words;
  std::vector<int> wordPages;
  int outside = 0, shadeOutside = 0, unshaded = 0;
  for (int n = 1; n <= pages; ++n) {
    Page page = PrintOnePage(printer, n);
    EXPECT_EQ(page.continues, n < pages) << "page " << n;
    const PrintRect body = printer.GetLayout().Body();
    std::vector<PrintRect> shades;
    for (const RecordedDraw& d : page.canvas->Draws()) {
      const bool inside = d.box.top <= body.top && d.box.bottom >= body.bottom;
      if (d.kind == RecordedDraw::Kind::Fill) {
        shadeOutside += inside ? 0 : 1;
        shades.push_back(d.box);
      }
      if (d.kind != RecordedDraw::Kind::Text || d.font != TextFont()) continue;
      outside += inside ? 0 : 1;
      // Led by the long record, every page shades all of its pieces.
      const bool shaded = std::any_of(shades.begin(), shades.end(), [&d](const PrintRect& r) {
        return d.box.left >= r.left && d.box.left < r.right && d.box.top <= r.top && d.box.bottom >= r.bottom;
      });
      if (c.shaded && !c.shortFirst && d.text != "Short") unshaded += shaded ? 0 : 1;
      std::istringstream line(d.text);
      for (std::string word; line >> word;) {
        words.push_back(word);
        wordPages.push_back(n);
      }
    }
  }
  EXPECT_EQ(words, expected);
  // The record after it follows below the last piece (which leaves room for
  // it in every case here), not on a page of its own.
  ASSERT_GE(wordPages.size(), 2u);
  EXPECT_EQ(wordPages.back(), wordPages[wordPages.size() - 2]) << "the next record on the long one's last page";
  EXPECT_EQ(outside, 0) << "lines not wholly inside the body";
  EXPECT_EQ(shadeOutside, 0) << "shading outside the body";
  EXPECT_EQ(unshaded, 0) << "lines of the long record left unshaded";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarriedBlockTest,
    testing::Values(CarriedCase{"OneColumn", 1, false, false, false}, CarriedCase{"TwoColumns", 2, false, false, false},
                    CarriedCase{"AfterAShortRecord", 1, true, false, false},
                    CarriedCase{"OneWrappedParagraph", 2, true, true, false},
                    CarriedCase{"Shaded", 1, true, false, true}, CarriedCase{"ShadedTwoColumns", 2, false, false, true}),
    [](const testing::TestParamInfo<CarriedCase>& info) { return std::string(info.param.name); });

TEST_F(ReportFlowTest, AGroupWithNoListedMembersGivesAnEmptyJob) {
  UseNameReport();
  Add({{kFieldLastName, "Member"}}, {5});
  AddNamed("Other");
  thePrintJob.addressRange = kRangeGroup;
  thePrintJob.groupIndex = 9;
  {
    CReportPrinter printer;
    ASSERT_TRUE(Begin(printer, canvas_));
    EXPECT_EQ(printer.GetRecordCount(), 0);
    EXPECT_EQ(CountPages(printer, canvas_), 1);
  }
  thePrintJob.groupIndex = 5;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  ASSERT_EQ(printer.GetRecordCount(), 1);
  EXPECT_EQ(NamesByPage(printer), (std::vector<std::vector<std::string>>{{"Member"}}));
}

TEST_F(ReportFlowTest, ARecordThatCannotBeLoadedIsDroppedWithoutAHole) {
  UseNameReport();
  const int32_t first = AddNamed("First");
  list_.listed.push_back(987654);
  const int32_t last = AddNamed("Last");
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(log_.messages, (std::vector<std::string>{"Unable to complete operation."}));
  ASSERT_EQ(printer.GetRecordCount(), 2);
  ASSERT_EQ(printer.GetEntries().size(), 2u);
  EXPECT_EQ(printer.GetEntries()[0].recordId, first);
  EXPECT_EQ(printer.GetEntries()[1].recordId, last);
  EXPECT_EQ(NamesByPage(printer), (std::vector<std::vector<std::string>>{{"First", "Last"}}));
}

TEST_F(ReportFlowTest, TheSelectedRowsAloneInTheirListOrder) {
  UseNameReport();
  const int32_t a = AddNamed("Alpha");
  AddNamed("Beta");
  const int32_t c = AddNamed("Gamma");
  list_.selected = {c, a};
  thePrintJob.addressRange = kRangeSelected;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(NamesByPage(printer), (std::vector<std::vector<std::string>>{{"Gamma", "Alpha"}}));
}

TEST_F(ReportFlowTest, ASelectionThatCannotBeHadStopsTheJobWithAMessage) {
  UseNameReport();
  list_.selected = {AddNamed("Alpha")};
  list_.selectionFails = true;
  thePrintJob.addressRange = kRangeSelected;
  CReportPrinter printer;
  EXPECT_FALSE(printer.CollectRecords(list_));
  EXPECT_EQ(log_.messages, (std::vector<std::string>{"Not enough memory to complete operation."}));
}

TEST_F(ReportFlowTest, ADefinitionIndexThatNamesNoDefinitionStartsNoJob) {
  UseNameReport();
  AddNamed("Adams");
  thePrintJob.definitionIndex = 10;
  CReportPrinter printer;
  EXPECT_FALSE(Begin(printer, canvas_));
  EXPECT_EQ(log_.messages, (std::vector<std::string>{"Unable to complete operation."}));
}

// The one collation of the program: letter case and accents beside their
// base letters, never the bytes' order.
TEST_F(ReportFlowTest, SortingByLastNameUsesTheProgramsCollation) {
  UseNameReport();
  for (const char* name : {"Zeller", "\xC5" "berg", "abbott", "Aberg", "Baker"}) AddNamed(name);
  thePrintJob.sortCode = 1;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(NamesByPage(printer),
            (std::vector<std::vector<std::string>>{{"abbott", "Aberg", "\xC5" "berg", "Baker", "Zeller"}}));
}

TEST_F(ReportFlowTest, AnEventDateSortOrdersByTheDayFirst) {
  UseNameReport();
  Add({{kFieldLastName, "January12"}}, {}, {}, [](AddrRec& r) { r.event1Date = {12, 1, 2020}; });
  Add({{kFieldLastName, "December5"}}, {}, {}, [](AddrRec& r) { r.event1Date = {5, 12, 2021}; });
  Add({{kFieldLastName, "NoDate"}});
  thePrintJob.sortCode = 7;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(SortTexts(printer), (std::vector<std::string>{"", "05/12/2021", "12/01/2020"}));
  EXPECT_EQ(NamesByPage(printer), (std::vector<std::vector<std::string>>{{"NoDate", "December5", "January12"}}));
}

TEST_F(ReportFlowTest, SortCodeZeroKeepsTheListOrderWithTheListsFirstSortField) {
  UseNameReport();
  Add({{kFieldLastName, "Young"}, {kFieldCity, "Boston"}});
  Add({{kFieldLastName, "Abel"}, {kFieldCity, "Austin"}});
  list_.sortKeys[0] = kFieldCity;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(SortTexts(printer), (std::vector<std::string>{"Boston", "Austin"}));
  EXPECT_EQ(NamesByPage(printer), (std::vector<std::vector<std::string>>{{"Young", "Abel"}}));
}

TEST_F(ReportFlowTest, EachRecordIsMeasuredOnceAndPagesDependOnTheirNumberAlone) {
  UseNameReport();
  for (int i = 0; i < 60; ++i) AddNamed("Name" + std::to_string(100 + i));
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  const int pages = CountPages(printer, canvas_);
  ASSERT_EQ(pages, 3);
  EXPECT_EQ(printer.GetMeasureCount(), 60);
  const std::vector<std::string> third = PrintOnePage(printer, 3).canvas->Texts();
  const std::vector<std::string> first = PrintOnePage(printer, 1).canvas->Texts();
  EXPECT_EQ(PrintOnePage(printer, 3).canvas->Texts(), third);
  EXPECT_EQ(PrintOnePage(printer, 1).canvas->Texts(), first);
  EXPECT_EQ(printer.GetMeasureCount(), 60);
  size_t drawn = 0;
  for (const auto& names : NamesByPage(printer)) drawn += names.size();
  EXPECT_EQ(drawn, 60u);
}

TEST_F(ReportFlowTest, GatheringShowsTheStatusTextAndStepsTheMeter) {
  UseNameReport();
  for (const char* name : {"A", "B", "C", "D"}) AddNamed(name);
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(log_.paneTexts, (std::vector<std::string>{"Formatting report...", ""}));
  EXPECT_EQ(log_.meter, (std::vector<int>{25, 50, 75, 99, 100}));
}

// The meter of a job of many records moves by whole percents, each once:
// every step hands the waiting events out.
TEST_F(ReportFlowTest, TheMeterStepsEachPercentOnceForManyRecords) {
  UseNameReport();
  for (int i = 0; i < 150; ++i) AddNamed("N" + std::to_string(i));
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  ASSERT_FALSE(log_.meter.empty());
  EXPECT_EQ(log_.meter.back(), 100);
  EXPECT_TRUE(std::is_sorted(log_.meter.begin(), log_.meter.end()));
  EXPECT_EQ(std::adjacent_find(log_.meter.begin(), log_.meter.end()), log_.meter.end())
      << log_.meter.size() << " steps for 99 percents";
}

// The meter of a long job moves at its pace, not at every percent: with a
// quarter of the pace's interval between two records, at most every fourth
// record's step shows, and the end.
TEST_F(ReportFlowTest, TheMeterOfALongJobStepsAtItsPace) {
  UseNameReport();
  constexpr size_t kRecords = 150;
  for (size_t i = 0; i < kRecords; ++i) AddNamed("N" + std::to_string(i));
  CReportPrinter printer;
  const MeterPace::Ticking quarter(MeterPace::kInterval / 4);
  ASSERT_TRUE(Begin(printer, canvas_));
  ASSERT_FALSE(log_.meter.empty());
  EXPECT_EQ(log_.meter.back(), 100);
  EXPECT_TRUE(std::is_sorted(log_.meter.begin(), log_.meter.end()));
  EXPECT_LE(log_.meter.size(), kRecords / 4 + 1) << ::testing::PrintToString(log_.meter);
  EXPECT_GE(log_.meter.size(), kRecords / 10) << ::testing::PrintToString(log_.meter);
}

// A font too large for any column: one message, one page with title and
// footer, and the job stops there.
TEST_F(ReportFlowTest, WhenNoColumnFitsTheJobIsOnePageAfterOneMessage) {
  TestReport report;
  report.columns = 0;
  UseNameReport(report);
  AddNamed("Adams");
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(CountPages(printer, canvas_), 1);
  Page page = PrintOnePage(printer, 1);
  EXPECT_FALSE(page.continues);
  EXPECT_EQ(page.canvas->Texts(), (std::vector<std::string>{"Address Book", "Page 1"}));
  PrintOnePage(printer, 2);
  EXPECT_EQ(log_.messages, (std::vector<std::string>{"The selected font is too large. Some items may be truncated. "}));
}

TEST_F(ReportFlowTest, EveryPagesFirstRecordIsShaded) {
  TestReport report;
  report.rows = 3;
  UseNameReport(report);
  for (const char* name : {"A1", "A2", "A3", "A4", "A5"}) AddNamed(name);
  thePrintJob.shadeAlternate = 1;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  ASSERT_EQ(CountPages(printer, canvas_), 2);
  for (int number : {2, 1}) {
    Page page = PrintOnePage(printer, number);
    std::vector<int> shadedTops;
    for (const RecordedDraw& d : page.canvas->Draws())
      if (d.kind == RecordedDraw::Kind::Fill) shadedTops.push_back(d.box.top);
    ASSERT_FALSE(shadedTops.empty()) << number;
    EXPECT_EQ(shadedTops.front(), -53) << number;
    EXPECT_EQ(shadedTops.size(), number == 1 ? 2u : 1u) << number;
  }
}

}  // namespace
