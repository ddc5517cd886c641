// The shipped phone list (name, work and home telephone side by side)
// printed onto PDF pages on letter and on folded booklet paper, read back
// with poppler: a name wider than its column stops where the telephone
// beside it begins, and every word stays on its panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printengine/ReportPrinter.h"
#include "printengine/dc/DcPrintCanvas.h"
#include "tests/printengine/PrintJobFixture.h"
#include "tests/printengine/pdf/LetterPdf.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"

namespace {

constexpr int kStockPhoneList = 2;  // the shipped store's third address report
constexpr char kLongName[] = "Featherstonehaugh-Cholmondeley";

class PhoneListPdfTest : public PrintJobFixture {
 protected:
  PhoneListPdfTest() : PrintJobFixture(true) {}

  void SetUp() override {
    PrintJobFixture::SetUp();
    Add({{kFieldLastName, kLongName}, {kFieldFirstName, "Bartholomew Alexander"}, {kFieldWorkPhone, "(608) 555-0142"},
         {kFieldWorkPhoneExt, "4412"}, {kFieldHomePhone, "(608) 555-0143"}});
    Add({{kFieldLastName, "Smith"}, {kFieldFirstName, "Ann"}, {kFieldWorkPhone, "(207) 555-0100"},
         {kFieldWorkPhoneExt, "100"}, {kFieldHomePhone, "(207) 555-9999"}});
    thePrintJob.printKind = kPrintKindReport;
  }

  // The shipped phone list on this paper, as the job's definition.
  static void UsePhoneList(const std::string& paper) {
    CABReportClass definition;
    ASSERT_EQ(definition.LoadAt(kStockPhoneList), "Phone List");
    definition.SetPaperName(paper);
    thePrintJob.definitionIndex = definition.AddNew();
    ASSERT_GE(thePrintJob.definitionIndex, 0);
  }

  // Prints the job's first pass whole onto a letter PDF file turned as given.
  void PrintToPdf(const std::string& path, bool landscape) {
    PdfPages pdf(path, landscape ? kLetterLong : kLetterShort, landscape ? kLetterShort : kLetterLong);
    CDcPrintCanvas canvas(pdf.Dc(), LetterCaps(landscape));
    CReportPrinter printer;
    PrintAllPages(printer, canvas, [&pdf] { pdf.EndPage(); });
  }
};

}  // namespace

// On letter paper all three columns print; on a booklet's 5 1/2-inch panels
// the columns past the panel's margin are cut off. Either way no word lies
// over another, no word crosses its panel's right margin, and the long
// name gives way to the work telephone beside it.
TEST_F(PhoneListPdfTest, ColumnsKeepApartAndWithinThePanel) {
  struct Case {
    const char* paper;
    bool landscape;
    double panelWidth;  // points
    bool wholeLine;
  };
  const Case cases[] = {{"Letter 8 1/2 x 11 in", false, kLetterShort, true},
                        {"Booklet 8 1/2 x 11 in", true, kLetterLong / 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    UsePhoneList(c.paper);
    const std::string path = home_.Path("phones.pdf");
    PrintToPdf(path, c.landscape);
    const PdfText pdf(path);
    ASSERT_GE(pdf.Pages(), 1);
    const std::vector<PdfText::Word> words = pdf.WordsOn(1);
    ExpectNoWordOverAnother(words);
    constexpr double kRightMargin = 0.75 * PdfPages::kPointsPerInch;
    for (const PdfText::Word& word : words) {
      const double panelRight = (static_cast<int>(word.xMin / c.panelWidth) + 1) * c.panelWidth;
      EXPECT_LE(word.xMax, panelRight - kRightMargin + 0.5) << word.text;
    }
    // The long name's work telephone beside it; on letter paper whole, with
    // its extension, and the home telephone after it.
    const auto name = std::find_if(words.begin(), words.end(),
                                   [](const PdfText::Word& w) { return w.text.rfind(kLongName, 0) == 0; });
    const PdfText::Word* work = pdf.Find(1, "555-0142");
    ASSERT_NE(name, words.end());
    ASSERT_NE(work, nullptr);
    EXPECT_NEAR(name->yMax, work->yMax, 1.0);
    EXPECT_GT(work->xMin, name->xMax);
    EXPECT_EQ(pdf.Find(1, "x4412") != nullptr, c.wholeLine);
    EXPECT_EQ(pdf.Find(1, "555-0143") != nullptr, c.wholeLine);
  }
}
