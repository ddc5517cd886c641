// A stock report whose title or footer was typed or cleared on the
// Title/Footer page, saved and printed into a PDF file: what the page shows
// is what the paper shows.

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <string>

#include "printcustom/CustomPageIds.h"
#include "printcustom/ui/PrCusPg2.h"
#include "printengine/ReportPrinter.h"
#include "printengine/dc/DcPrintCanvas.h"
#include "tests/printcustom/ui/PageHost.h"
#include "tests/printengine/PrintJobFixture.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"

namespace {

constexpr double kLetterWidth = 612, kLetterHeight = 792;
// The stock "Address Book - 2 Columns": titled "Address Book", no footer.
constexpr int kStockReport = 0;

class TitleFooterPrint : public PrintJobFixture {
 protected:
  TitleFooterPrint() : PrintJobFixture(true) {}

  void SetUp() override {
    PrintJobFixture::SetUp();
    Add({{kFieldLastName, "Quill"}, {kFieldFirstName, "Zed"}, {kFieldCity, "Avon"}});
    thePrintJob.printKind = kPrintKindReport;
    thePrintJob.definitionIndex = kStockReport;
  }

  // Types the text into the page's edit and saves, as the sheet's Save does.
  static void TypeAndSave(int editId, const char* text) {
    PageHost<CABReportClass> host;
    host.Open<CPrCusPg2>(kStockReport);
    host.Find<wxTextCtrl>(editId)->ChangeValue(text);
    host.Save();
  }

  // Prints the job onto letter pages.
  PdfText PrintToPdf(const std::string& name) {
    const std::string path = home_.Path(name);
    {
      PdfPages pdf(path, kLetterWidth, kLetterHeight);
      PrintDeviceCaps caps;
      caps.ppiX = caps.ppiY = PdfPages::kPointsPerInch;
      caps.pageWidth = caps.physicalWidth = static_cast<int>(kLetterWidth);
      caps.pageHeight = caps.physicalHeight = static_cast<int>(kLetterHeight);
      CDcPrintCanvas canvas(pdf.Dc(), caps);
      CReportPrinter printer;
      EXPECT_TRUE(Begin(printer, canvas));
      for (int page = 1; page <= CountPages(printer, canvas); ++page) {
        PrintPageInfo info = info_;
        info.page = page;
        printer.PrintPage(canvas, info, doc_);
        pdf.EndPage();
      }
    }
    return PdfText(path);
  }
};

// A footer typed where the stock report had none prints in the page's last
// inch; a title cleared prints no more.
TEST_F(TitleFooterPrint, WhatThePageShowsIsWhatPrints) {
  const PdfText before = PrintToPdf("before.pdf");
  ASSERT_NE(before.Find(1, "Book"), nullptr) << "the stock title";
  ASSERT_EQ(before.Find(1, "Footnote"), nullptr);

  TypeAndSave(kIdFooterText, "Footnote Quokka");
  const PdfText footed = PrintToPdf("footer.pdf");
  ASSERT_EQ(footed.Pages(), 1);
  const PdfText::Word* footer = footed.Find(1, "Quokka");
  ASSERT_NE(footer, nullptr) << "the typed footer";
  EXPECT_GT(footer->yMin, kLetterHeight - PdfPages::kPointsPerInch);
  EXPECT_NE(footed.Find(1, "Book"), nullptr);

  TypeAndSave(kIdTitleText, "");
  const PdfText untitled = PrintToPdf("untitled.pdf");
  EXPECT_EQ(untitled.Find(1, "Book"), nullptr) << "the cleared title";
  EXPECT_NE(untitled.Find(1, "Quokka"), nullptr);
  EXPECT_NE(untitled.Find(1, "Quill"), nullptr);
}

}  // namespace
