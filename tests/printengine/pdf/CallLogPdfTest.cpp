// The shipped call-log report printed onto a letter PDF page and read back
// with poppler: each call follows the one before by the call's own drawn
// height, a note or none, and a topic cut at its column ends with an
// ellipsis.

#include <gtest/gtest.h>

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
