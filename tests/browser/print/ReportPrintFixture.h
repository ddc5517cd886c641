#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "browser/print/EnginePrintout.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/PrintJobSettings.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/browser/print/ReportBook.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PrintoutDriver.h"

// Letter paper at the PDF's own resolution.
constexpr int kPdfPpi = 72;
const wxSize kLetterPoints(612, 792);

// The 40-address book open in its view, with an address report of every
// listed address by last name, a new page at each first letter, its
// definition given the footer "Page <number>".
class ReportPrintTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    std::filesystem::remove(book_);
    ReportBook::Make(book_);
    ASSERT_TRUE(Open());
    ReportJob();
  }
  void TearDown() override {
    thePrintJob = PrintJobSettings{};
    OpenBookTest::TearDown();
  }

  // The printout of the view's job printed whole onto a PDF file, drawn at
  // the resolution given.
  void PrintToPdf(const std::string& path, int dotsPerInch = kPdfPpi) {
    CEnginePrintout printout(*view_, "Book");
    PdfPages pdf(path, kLetterPoints.x, kLetterPoints.y, dotsPerInch);
    PrintoutDriver driver(printout, dotsPerInch, kLetterPoints * dotsPerInch / kPdfPpi);
    ASSERT_GT(driver.Prepare(pdf.Dc()), 0);
    driver.PrintAll(pdf.Dc(), [&pdf] { pdf.EndPage(); });
  }

  // The wizard's address report, over every listed address by last name.
  static void ReportJob() {
    ASSERT_EQ(RunPrintWizard(), 1);
    thePrintJob.addressRange = kRangeListed;
    thePrintJob.sortCode = SortCodeFromName("Last Name");
    thePrintJob.letterBreaks = 1;
    CABReportClass definition;
    ASSERT_FALSE(definition.LoadAt(thePrintJob.definitionIndex).empty());
    definition.SetFooter(1, 0.3f, "Page %p");
    ASSERT_TRUE(definition.SaveAt(thePrintJob.definitionIndex));
  }
};
