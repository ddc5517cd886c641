#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <algorithm>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "tests/browser/print/ReportPrintFixture.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"

namespace {

// How far a text may lie from where the recording canvas puts it.
constexpr double kCanvasTolerancePoints = 2.0;

std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

}  // namespace

TEST_F(ReportPrintTest, ThePrintoutPutsEveryTextWhereTheRecordingCanvasDoes) {
  const Prediction prediction = Predict(home_.Path("scratch.pdf"));
  ASSERT_FALSE(prediction.pages.empty());
  PrintToPdf(home_.Path("report.pdf"));
  const PdfText pdf(home_.Path("report.pdf"));

  ASSERT_EQ(pdf.Pages(), static_cast<int>(prediction.pages.size()));
  EXPECT_NEAR(pdf.PageWidth(), 612, 0.5);
  EXPECT_NEAR(pdf.PageHeight(), 792, 0.5);
  for (size_t page = 0; page < prediction.pages.size(); ++page) {
    int texts = 0;
    for (const RecordedDraw& draw : prediction.pages[page]) {
      if (draw.kind != RecordedDraw::Kind::Text || FirstWord(draw.text).empty()) continue;
      ++texts;
      const double x = draw.box.left * 0.72;
      const double y = -draw.box.top * 0.72;
      bool found = false;
      for (const PdfText::Word& word : pdf.WordsOn(static_cast<int>(page) + 1))
        found = found || (word.text == FirstWord(draw.text) &&
                          std::abs(word.xMin - x) <= kCanvasTolerancePoints &&
                          std::abs(word.yMin - y) <= kCanvasTolerancePoints);
      EXPECT_TRUE(found) << "page " << page + 1 << ": \"" << draw.text << "\" at " << x << ", " << y;
    }
    EXPECT_GT(texts, 2) << "page " << page + 1;
    // The title at the top, the footer's page number at the bottom.
    const PdfText::Word* title = pdf.Find(static_cast<int>(page) + 1, "Address");
    ASSERT_NE(title, nullptr);
    EXPECT_LT(title->yMax, pdf.PageHeight() / 4);
    const PdfText::Word* number = pdf.Find(static_cast<int>(page) + 1, std::to_string(page + 1));
    ASSERT_NE(number, nullptr) << "page " << page + 1;
    EXPECT_GT(number->yMin, pdf.PageHeight() * 3 / 4);
  }
}

TEST_F(ReportPrintTest, RecordsComeInNameOrderWithANewPageAtEachLetter) {
  PrintToPdf(home_.Path("report.pdf"));
  const PdfText pdf(home_.Path("report.pdf"));
  std::vector<std::string> names = ReportBook::LastNames();
  std::sort(names.begin(), names.end());
  std::map<char, std::set<int>> pagesOfLetter;
  int previousPage = 1;
  for (const std::string& name : names) {
    int page = 0;
    for (const PdfText::Word& word : pdf.Words())
      if (word.text.rfind(name, 0) == 0) {
        page = word.page;
        break;
      }
    ASSERT_GT(page, 0) << name;
    EXPECT_GE(page, previousPage) << name;
    previousPage = page;
    pagesOfLetter[name[0]].insert(page);
  }
  // Ten letters of four short records each: one page per letter.
  EXPECT_EQ(pdf.Pages(), static_cast<int>(pagesOfLetter.size()));
  std::set<int> pages;
  for (const auto& [letter, onPages] : pagesOfLetter) {
    EXPECT_EQ(onPages.size(), 1u) << letter;
    pages.insert(onPages.begin(), onPages.end());
  }
  EXPECT_EQ(pages.size(), pagesOfLetter.size());
}

namespace {

// The words of each page's texts, page by page.
std::vector<std::multiset<std::string>> WordsByPage(const Prediction& prediction) {
  std::vector<std::multiset<std::string>> pages;
  for (const std::vector<RecordedDraw>& draws : prediction.pages) {
    std::multiset<std::string>& words = pages.emplace_back();
    for (const RecordedDraw& draw : draws) {
      if (draw.kind != RecordedDraw::Kind::Text) continue;
      size_t at = 0;
      while (at < draw.text.size()) {
        const size_t blank = std::min(draw.text.find(' ', at), draw.text.size());
        if (blank > at) words.insert(draw.text.substr(at, blank - at));
        at = blank + 1;
      }
    }
  }
  return pages;
}

// Makes the shipped report definition of that name the job's.
bool UseReport(const std::string& name) {
  CABReportClass definition;
  for (int position = 0;; ++position) {
    const std::string found = definition.LoadAt(position);
    if (found.empty()) return false;
    if (found != name) continue;
    thePrintJob.definitionIndex = position;
    return true;
  }
}

}  // namespace

// A report laid out for the preview, on the screen's bitmap of the page at
// any zoom, and for paper, on a context that measures in points (as the
// print system's does) or in a printer's dots, has the same pages with the
// same words on each: the number of records in a column and where a line
// is cut do not depend on the context that measures them.
TEST_F(ReportPrintTest, ThePreviewLaysOutTheSamePagesAsPaper) {
  thePrintJob.letterBreaks = 0;
  const char* const reports[] = {"Day-Timer Pages", "Address Book - 3 Columns", "Phone List"};
  // The paper's context: dots per inch.
  const int papers[] = {kPdfPpi, kPrinterDpi};
  // Screen pixels per inch of the preview's bitmap (the zoom).
  const int zooms[] = {35, 67, 100};
  for (const char* report : reports) {
    SCOPED_TRACE(report);
    ASSERT_TRUE(UseReport(report));
    for (int dpi : papers) {
      SCOPED_TRACE(dpi);
      PdfPages printer(home_.Path("paper.pdf"), kLetterPoints.x, kLetterPoints.y, dpi);
      CDcPrintCanvas paperMetrics(printer.Dc(), LetterCaps(dpi));
      const std::vector<std::multiset<std::string>> paper = WordsByPage(Predict(paperMetrics));
      ASSERT_FALSE(paper.empty());
      for (int zoom : zooms) {
        SCOPED_TRACE(zoom);
        // The preview's bitmap, the printer's dots scaled onto it as the
        // printout scales them.
        const wxSize screen = kLetterPoints * zoom / kPdfPpi;
        wxBitmap bitmap(screen);
        wxMemoryDC dc(bitmap);
        const PrintDeviceCaps caps = LetterCaps(kPrinterDpi);
        dc.SetUserScale(static_cast<double>(screen.x) / caps.pageWidth,
                        static_cast<double>(screen.y) / caps.pageHeight);
        CDcPrintCanvas previewMetrics(dc, caps);
        const std::vector<std::multiset<std::string>> preview = WordsByPage(Predict(previewMetrics));
        ASSERT_EQ(preview.size(), paper.size());
        for (size_t page = 0; page < paper.size(); ++page)
          EXPECT_EQ(preview[page], paper[page]) << "page " << page + 1;
      }
    }
  }
}
