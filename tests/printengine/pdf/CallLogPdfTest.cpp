// The shipped call-log report printed onto a letter PDF page and read back
// with poppler: each call follows the one before by the call's own drawn
// height, a note or none, and a topic cut at its column ends with an
// ellipsis.

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/services/IntlTimeFormat.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/CallLogPrinter.h"
#include "printengine/dc/DcPrintCanvas.h"
#include "tests/printengine/FakeCallLogRows.h"
#include "tests/printengine/PrintJobFixture.h"
#include "tests/printengine/pdf/LetterPdf.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"

namespace {

constexpr char kEllipsisUtf8[] = "\xE2\x80\xA6";

class CallLogPdfTest : public PrintJobFixture {
 protected:
  CallLogPdfTest() : PrintJobFixture(true) {}

  void SetUp() override {
    PrintJobFixture::SetUp();
    theIntlTimeFormat.Reload();
    thePrintJob.printKind = kPrintKindCallLog;
    thePrintJob.definitionIndex = 0;  // the shipped "Call Log Report"
    thePrintJob.barCode = 1;          // every call of the log
  }

  void AddCall(const std::string& name, const std::string& date, const std::string& notes,
               const std::string& topic = "Plans") {
    calls_.calls.push_back({name, "555-0100", notes, date, "9:30", "00:01:05", topic});
  }

  std::string PrintToPdf() {
    const std::string path = home_.Path("calls.pdf");
    PdfPages pdf(path, kLetterShort, kLetterLong);
    CDcPrintCanvas canvas(pdf.Dc(), LetterCaps(false));
    CCallLogPrinter printer;
    PrintAllPages(printer, canvas, [&pdf] { pdf.EndPage(); });
    return path;
  }

  // The job laid out as the preview lays it out, on the screen's bitmap of
  // the page (the printer's 300 dots per inch scaled onto screenDpi pixels
  // per inch: the zoom), then printed from the preview onto a PDF file
  // measuring in points, as the print system's context does.
  std::string PrintFromPreview(int screenDpi) {
    constexpr int kPrinterDpi = 300;
    const PrintDeviceCaps caps = LetterCaps(false, kPrinterDpi);
    const wxSize screen(caps.pageWidth * screenDpi / kPrinterDpi, caps.pageHeight * screenDpi / kPrinterDpi);
    wxBitmap bitmap(screen);
    wxMemoryDC dc(bitmap);
    dc.SetUserScale(static_cast<double>(screen.x) / caps.pageWidth, static_cast<double>(screen.y) / caps.pageHeight);
    CDcPrintCanvas preview(dc, caps);
    CCallLogPrinter printer;
    EXPECT_TRUE(Begin(printer, preview));
    const int pages = CountPages(printer, preview);
    const std::string path = home_.Path("calls.pdf");
    PdfPages pdf(path, kLetterShort, kLetterLong);
    CDcPrintCanvas paper(pdf.Dc(), LetterCaps(false));
    for (int page = 1; page <= pages; ++page) {
      PrintPageInfo info = info_;
      info.pageRect = paper.GetPageRect();
      info.page = page;
      printer.PrintPage(paper, info, doc_);
      pdf.EndPage();
    }
    return path;
  }

  FakeCallLogRows calls_;
};

// Calls without a note, with a note of one line and of several: every
// call starts the same distance below the lowest line of the call before,
// so a call with a one-line note (which stands on the call's second line)
// takes no more room than one without, and no blank line follows a note.
// The long topic stops at the column's edge with an ellipsis.
TEST_F(CallLogPdfTest, EachCallFollowsTheLastByItsDrawnHeight) {
  const std::string longNote =
      "Wants the spring catalogue sent to the new warehouse, with the price list of last autumn and the order "
      "form for the bulk discount; call again after the fifteenth to confirm that everything arrived there.";
  AddCall("Ann", "3/2/26", "");
  AddCall("Bob", "3/3/26", "Call back tomorrow.");
  AddCall("Cy", "3/4/26", "");
  AddCall("Di", "3/5/26", longNote);
  AddCall("Ed", "3/6/26", "", "Quarterly budget review and the plans for the spring catalogue of the shop");
  const PdfText pdf(PrintToPdf());
  ASSERT_EQ(pdf.Pages(), 1);
  std::vector<double> tops;
  for (const char* name : {"Ann", "Bob", "Cy", "Di", "Ed"}) {
    const PdfText::Word* word = pdf.Find(1, name);
    ASSERT_NE(word, nullptr) << name;
    tops.push_back(word->yMin);
  }
  // The space between each call's lowest line and the next call.
  std::vector<double> spaces;
  for (size_t call = 0; call + 1 < tops.size(); ++call) {
    double lowest = tops[call];
    for (const PdfText::Word& word : pdf.WordsOn(1))
      if (word.yMin >= tops[call] - 0.5 && word.yMin < tops[call + 1] - 0.5) lowest = std::max(lowest, word.yMax);
    spaces.push_back(tops[call + 1] - lowest);
  }
  for (size_t call = 1; call < spaces.size(); ++call) EXPECT_NEAR(spaces[call], spaces[0], 1.0) << "after call " << call;
  // The one-line note on its call's second line, the long one on several.
  const PdfText::Word* back = pdf.Find(1, "back");
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(back->yMin, pdf.Find(1, "tomorrow.")->yMin, 0.5);
  EXPECT_LT(back->yMin, tops[2]);
  const PdfText::Word* there = pdf.Find(1, "there.");
  ASSERT_NE(there, nullptr);
  const double lineStep = pdf.Find(1, "555-0100")->yMin - tops[0];
  EXPECT_GT(there->yMin, tops[3] + 3 * lineStep);
  // The topic: cut at the block's right edge, 0.75 inch in, with "…".
  const double right = kLetterShort - 0.75 * PdfPages::kPointsPerInch;
  bool marked = false;
  for (const PdfText::Word& word : pdf.WordsOn(1)) {
    EXPECT_LE(word.xMax, right + 0.5) << word.text;
    if (word.text.ends_with(kEllipsisUtf8) && std::abs(word.yMin - tops[4]) < 1) marked = true;
  }
  EXPECT_TRUE(marked);
}

}  // namespace

// A note of two paragraphs, however its line break was typed, and a note
// whose first paragraph wraps: every line of the note reaches the page, the
// second paragraph on a line of its own below the first, and the next call
// follows below it.
TEST_F(CallLogPdfTest, EveryParagraphOfANoteReachesThePage) {
  struct Case {
    const char *what;
    std::string note;
    const char *lastWord;  // the first paragraph's last word
  };
  const std::string wrapping =
      "Wants the spring catalogue sent to the new warehouse, with the price "
      "list of last autumn and the order "
      "form for the bulk discount.";
  const Case cases[] = {
      {"CR LF", "First line of the note.\r\nSecond line of the note.", "First"},
      {"LF", "First line of the note.\nSecond line of the note.", "First"},
      {"CR", "First line of the note.\rSecond line of the note.", "First"},
      {"wrapped first paragraph", wrapping + "\r\nSecond line of the note.", "discount."},
      {"empty line between", "First line of the note.\r\n\r\nSecond line of the note.", "First"},
      {"first paragraph longer than 260 characters",
       wrapping + " Please keep the invoice with the others for the tax office "
                  "until the end of the year, and "
                  "tell the accounts office to file it promptly.\nSecond line "
                  "of the note.",
       "promptly."},
  };
  ASSERT_GT(cases[5].note.find('\n'), CCallLogPrinter::kLongestFieldText);
  // The call without a telephone number or topic: with empty lines closed
  // up, the note moves up into the topic's place.
  for (const Case &c : cases) {
    for (int skip : {0, 1}) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(skip);
      thePrintJob.skipEmptyFields = skip;
      calls_.calls.clear();
      AddCall("Ann", "3/2/26", c.note, "");
      calls_.calls.back().number.clear();
      AddCall("Bob", "3/3/26", "");
      const PdfText pdf(PrintToPdf());
      ASSERT_EQ(pdf.Pages(), 1);
      const PdfText::Word *first = pdf.Find(1, c.lastWord);
      const PdfText::Word *second = pdf.Find(1, "Second");
      const PdfText::Word *bob = pdf.Find(1, "Bob");
      ASSERT_NE(first, nullptr);
      ASSERT_NE(second, nullptr);
      ASSERT_NE(bob, nullptr);
      // A line of its own: a line's height below the first paragraph's end.
      const double line = first->yMax - first->yMin;
      EXPECT_GT(second->yMin, first->yMin + line / 2);
      EXPECT_GT(bob->yMin, second->yMin + line / 2);
      // "Second line of the note." whole on its line.
      int onLine = 0;
      for (const PdfText::Word &word : pdf.WordsOn(1))
        onLine += word.yMin > second->yMin - 0.5 && word.yMin < second->yMax ? 1 : 0;
      EXPECT_EQ(onLine, 5);
    }
  }
}

// A job laid out for the preview and printed from it: wherever the call
// with a note of two paragraphs falls, at a page's bottom too, both
// paragraphs reach the paper.
TEST_F(CallLogPdfTest, ANotePrintedFromThePreviewReachesThePaperWhole) {
  for (int zoom : {35, 100}) {
    for (int before = 20; before <= 45; ++before) {
      SCOPED_TRACE(zoom);
      SCOPED_TRACE(before);
      calls_.calls.clear();
      for (int call = 0; call < before; ++call) AddCall("Ann", "3/2/26", "");
      AddCall("Zed", "3/3/26", "First line of the note.\r\nSecond line of the note.");
      AddCall("Bob", "3/4/26", "");
      const PdfText pdf(PrintFromPreview(zoom));
      int firsts = 0, seconds = 0;
      for (int page = 1; page <= pdf.Pages(); ++page)
        for (const PdfText::Word &word : pdf.WordsOn(page)) {
          firsts += word.text == "First" ? 1 : 0;
          seconds += word.text == "Second" ? 1 : 0;
        }
      EXPECT_EQ(firsts, 1);
      EXPECT_EQ(seconds, 1);
    }
  }
}
