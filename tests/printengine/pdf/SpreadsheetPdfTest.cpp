// The spreadsheet printed onto PDF pages, read back with poppler: the title
// and the caption row below it keep apart on every page, and the grid's
// dotted and solid lines as the paper shows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printengine/SpreadsheetPrinter.h"
#include "printengine/dc/DcPrintCanvas.h"
#include "tests/printengine/SpreadsheetFixture.h"
#include "tests/printengine/pdf/LetterPdf.h"
#include "tests/support/print/GreyRaster.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"

namespace {

// Whether the word is one of the words of the texts.
bool IsWordOf(const std::string& word, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    size_t start = 0;
    while (start <= text.size()) {
      const size_t end = std::min(text.find(' ', start), text.size());
      if (text.compare(start, end - start, word) == 0) return true;
      start = end + 1;
    }
  }
  return false;
}

class SpreadsheetPdfTest : public SpreadsheetFixture {
 protected:
  // Prints the job whole onto a letter PDF file turned as given, drawn at
  // dpi dots per inch.
  void PrintToPdf(const std::string& path, bool landscape, int dpi = PdfPages::kPointsPerInch) {
    PdfPages pdf(path, landscape ? kLetterLong : kLetterShort, landscape ? kLetterShort : kLetterLong, dpi);
    CDcPrintCanvas canvas(pdf.Dc(), LetterCaps(landscape, dpi));
    CSpreadsheetPrinter printer;
    PrintAllPages(printer, canvas, [&pdf] { pdf.EndPage(); });
  }
};

}  // namespace

// Portrait and landscape, a short and a long title: no word of the title
// touches a word of the caption row, whose last column runs under the
// title's right end.
TEST_F(SpreadsheetPdfTest, TheTitleStandsAboveTheCaptionRow) {
  const std::vector<int> fields = {kFieldLastName, kFieldFirstName, kFieldCity, kFieldState, kFieldHomePhone};
  for (int i = 0; i < 90; ++i)
    Add({{kFieldLastName, "Name" + std::to_string(i)}, {kFieldFirstName, "Ann"}, {kFieldCity, "Avon"},
         {kFieldState, "ME"}, {kFieldHomePhone, "555-0100"}});
  std::vector<std::string> captions;
  for (int field : fields) captions.push_back(Caption(field));
  struct Case {
    const char* title;
    bool landscape;
  };
  const Case cases[] = {
      {"Sheet", false},
      {"Sheet", true},
      {"Members of the Riverside Garden Club by Street, Town and Telephone", false},
      {"Members of the Riverside Garden Club by Street, Town and Telephone", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + (c.landscape ? " landscape" : " portrait"));
    SheetLook look;
    look.title = c.title;
    look.orientation = c.landscape ? 1 : 0;
    UseSpreadsheet(fields, look);
    const std::string path = home_.Path("sheet.pdf");
    PrintToPdf(path, c.landscape);
    const PdfText pdf(path);
    ASSERT_GT(pdf.Pages(), 1);
    for (int page = 1; page <= pdf.Pages(); ++page) {
      std::vector<PdfText::Word> title, captionWords;
      for (const PdfText::Word& word : pdf.WordsOn(page)) {
        if (IsWordOf(word.text, {c.title}) && word.yMin < 72) title.push_back(word);
        // The caption row lies just below the title, above the first line.
        if (IsWordOf(word.text, captions) && word.yMin < 108) captionWords.push_back(word);
      }
      ASSERT_FALSE(title.empty()) << "page " << page;
      ASSERT_GE(captionWords.size(), captions.size()) << "page " << page;
      for (const PdfText::Word& t : title)
        for (const PdfText::Word& caption : captionWords)
          EXPECT_FALSE(Overlap(t, caption)) << "page " << page << ": \"" << t.text << "\" over \"" << caption.text
                                            << "\"";
    }
  }
}

// A small sheet in the dotted style and in the thin solid one, rasterised
// at 300 dpi: along the table's left border the dotted line is dots with
// gaps of one length, the solid line one unbroken stroke.
TEST_F(SpreadsheetPdfTest, TheDottedGridIsDotsWithRegularGapsOnPaper) {
  constexpr int kDpi = 300;
  for (int i = 0; i < 3; ++i) Add({{kFieldLastName, "Name" + std::to_string(i)}, {kFieldCity, "Avon"}});
  struct Case {
    int lineStyle;
    bool dotted;
  };
  for (const Case c : {Case{5, true}, Case{1, false}}) {
    SCOPED_TRACE(c.lineStyle);
    UseSpreadsheet({kFieldLastName, kFieldCity}, c.lineStyle);
    const std::string path = home_.Path("grid" + std::to_string(c.lineStyle) + ".pdf");
    PrintToPdf(path, false, kDpi);
    const GreyRaster page = GreyRaster::Render(path, 1, kDpi);
    ASSERT_TRUE(page.Ok());
    // The left border, half an inch in, runs from the caption row down to
    // the body's bottom: the column near it with the most ink between 2
    // and 9 inches down.
    const int top = 2 * kDpi, bottom = 9 * kDpi;
    int border = 0, most = 0;
    for (int x = kDpi / 4; x < 3 * kDpi / 4; ++x) {
      int ink = 0;
      for (const GreyRaster::Run& run : page.ColumnRuns(x, top, bottom)) ink += run.Length();
      if (ink > most) {
        most = ink;
        border = x;
      }
    }
    ASSERT_GT(most, 0);
    const std::vector<GreyRaster::Run> runs = page.ColumnRuns(border, top, bottom);
    if (!c.dotted) {
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_EQ(runs.front().Length(), bottom - top + 1);
      continue;
    }
    // Dots every few hundredths of an inch, the gaps between them alike
    // (the first and last dots may be cut by the scanned stretch).
    ASSERT_GT(runs.size(), 50u);
    std::vector<int> gaps, dots;
    for (size_t i = 1; i < runs.size(); ++i) gaps.push_back(runs[i].first - runs[i - 1].last - 1);
    for (size_t i = 1; i + 1 < runs.size(); ++i) dots.push_back(runs[i].Length());
    const auto [shortGap, longGap] = std::minmax_element(gaps.begin(), gaps.end());
    const auto [shortDot, longDot] = std::minmax_element(dots.begin(), dots.end());
    EXPECT_GE(*shortGap, 2);
    EXPECT_LE(*longGap - *shortGap, 1);
    EXPECT_LE(*longDot - *shortDot, 1);
  }
}

// Three addresses without a home phone, the names, phones and addresses
// sheet: the empty column closes up, and its caption goes with it instead
// of standing over the next column's. Every other caption starts where its
// column's texts start, and no two captions touch.
TEST_F(SpreadsheetPdfTest, AClosedUpColumnsCaptionDoesNotStandOverTheNextColumns) {
  const std::vector<int> fields = {kFieldLastFirst, kFieldWorkPhoneAndExt, kFieldHomePhoneAndExt, kFieldAddressLine1,
                                   kFieldCityStateZip};
  const char* const lasts[] = {"Avery", "Brook", "Corbin"};
  for (const char* last : lasts)
    Add({{kFieldLastName, last}, {kFieldFirstName, "Ann"}, {kFieldWorkPhone, "555-0100"},
         {kFieldAddressLine1, "12 Oak Lane"}, {kFieldCity, "Avon"}, {kFieldState, "ME"}, {kFieldZip, "04101"}});
  SheetLook look;
  look.orientation = 1;
  UseSpreadsheet(fields, look);
  const std::string path = home_.Path("closed-up.pdf");
  PrintToPdf(path, true);
  const PdfText pdf(path);
  ASSERT_EQ(pdf.Pages(), 1);
  const PdfText::Word* firstLine = pdf.Find(1, "Avery,");
  ASSERT_NE(firstLine, nullptr);
  std::vector<std::string> captions;
  for (int field : fields) captions.push_back(Caption(field));
  std::vector<PdfText::Word> captionRow;
  for (const PdfText::Word& word : pdf.WordsOn(1))
    if (IsWordOf(word.text, captions) && word.yMax <= firstLine->yMin + 1) captionRow.push_back(word);
  for (size_t i = 0; i < captionRow.size(); ++i)
    for (size_t j = i + 1; j < captionRow.size(); ++j)
      EXPECT_FALSE(Overlap(captionRow[i], captionRow[j]))
          << "\"" << captionRow[i].text << "\" over \"" << captionRow[j].text << "\"";
  // Each shown column: the first word of its caption above the first word
  // of its text on the first line.
  struct Column {
    int field;
    const char* firstText;
  };
  const Column shown[] = {{kFieldLastFirst, "Avery,"},
                          {kFieldWorkPhoneAndExt, "555-0100"},
                          {kFieldAddressLine1, "12"},
                          {kFieldCityStateZip, "Avon,"}};
  size_t captionWords = 0;
  for (const Column& column : shown) {
    const std::string caption = Caption(column.field);
    captionWords += static_cast<size_t>(std::count(caption.begin(), caption.end(), ' ')) + 1;
    const std::string firstWord = caption.substr(0, caption.find(' '));
    const auto heading = std::find_if(captionRow.begin(), captionRow.end(),
                                      [&](const PdfText::Word& w) { return w.text == firstWord; });
    const PdfText::Word* text = pdf.Find(1, column.firstText);
    ASSERT_NE(heading, captionRow.end()) << caption;
    ASSERT_NE(text, nullptr) << column.firstText;
    EXPECT_NEAR(heading->xMin, text->xMin, 1.0) << caption;
  }
  EXPECT_EQ(captionRow.size(), captionWords);
}

// A street of two lines in a sheet without blank lines between addresses:
// the table keeps one line per address, the street's lines side by side,
// and nothing prints over the next address's line.
TEST_F(SpreadsheetPdfTest, AFieldOfSeveralLinesStaysOnItsAddresssLine) {
  Add({{kFieldLastName, "Avery"}, {kFieldAddressLine1, "77 Two-Line Street\r\nRear Building"}, {kFieldCity, "Avon"}});
  Add({{kFieldLastName, "Brook"}, {kFieldAddressLine1, "12 Oak Lane"}, {kFieldCity, "Avon"}});
  thePrintJob.blankLineBetween = 0;
  UseSpreadsheet({kFieldLastName, kFieldAddressLine1, kFieldCity});
  const std::string path = home_.Path("two-line.pdf");
  PrintToPdf(path, false);
  const PdfText pdf(path);
  ASSERT_EQ(pdf.Pages(), 1);
  const PdfText::Word* street = pdf.Find(1, "Street");
  const PdfText::Word* rear = pdf.Find(1, "Rear");
  ASSERT_NE(street, nullptr);
  ASSERT_NE(rear, nullptr);
  EXPECT_NEAR(rear->yMax, street->yMax, 0.5);
  EXPECT_GT(rear->xMin, street->xMax);
  const std::vector<PdfText::Word> words = pdf.WordsOn(1);
  ExpectNoWordOverAnother(words);
}
