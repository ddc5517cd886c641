#include <gtest/gtest.h>
#include <wx/dcmemory.h>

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
