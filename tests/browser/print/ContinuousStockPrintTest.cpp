// Labels on continuous (pin-feed) stock printed through the view's Print
// into the held queue of a print server of the test's own: every page of
// the spooled job is exactly one row of labels, to the point, not the
// print framework's whole millimetres.

#include <gtest/gtest.h>
#include <wx/cmndata.h>

#include <string>
#include <vector>

#include "browser/print/ProgramPrinter.h"
#include "browser/print/ProgramPrinterPaper.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/PrinterPaper.h"
#include "tests/browser/print/FinishedWizard.h"
#include "tests/browser/print/ReportPrintFixture.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/print/PdfText.h"

namespace {

// How far the printed page may be from the stock's size.
constexpr double kStockSizeTolerancePoints = 0.5;

// A stock: labels across, their pitch and width across, the pitch down.
struct Stock {
  int across;
  float horizontalPitch;
  float labelWidth;
  float verticalPitch;
  double widthInches;  // the paper: one row of labels
};

// The saved label definition made continuous stock of the given measures,
// the job's labels of every listed address without bar codes.
void UseStock(const Stock& stock) {
  thePrintJob.addressRange = kRangeListed;
  thePrintJob.barCode = 0;
  thePrintJob.linesPerLabel = 0;
  CABLabelClass definition;
  EXPECT_FALSE(definition.LoadAt(thePrintJob.definitionIndex).empty());
  definition.SetOrientation(1);
  definition.SetColumns(stock.across);
  definition.SetRows(1);
  definition.SetHorizontalPitch(stock.horizontalPitch);
  definition.SetLabelWidth(stock.labelWidth);
  definition.SetVerticalPitch(stock.verticalPitch);
  definition.SetLabelHeight(stock.verticalPitch - 0.0625f);
  definition.SetTextFont(7, "Sans", 0, 0);
  EXPECT_TRUE(definition.SaveAt(thePrintJob.definitionIndex));
}

}  // namespace

TEST_F(ReportPrintTest, ContinuousStockPrintsOnPagesOfItsExactSize) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  // 3.5 by 15/16 inch, one across: 88.9 by 23.8 mm, which whole
  // millimetres make 89 by 24. Two across at a 3.5-inch pitch, 3.4 wide,
  // an inch down: 7.1 inches (180.34 mm) by one.
  const Stock stocks[] = {{1, 3.5f, 3.5f, 0.9375f, 3.5}, {2, 3.5f, 3.4f, 1.0f, 7.1}};
  size_t spooledBefore = 0;
  for (const Stock& stock : stocks) {
    SCOPED_TRACE(stock.widthInches);
    FinishedWizard wizard(kWizardLabel, [&stock] { UseStock(stock); });
    Command(kCmdPrint);
    const std::vector<std::string> spooled = server.SpooledFiles();
    ASSERT_EQ(spooled.size(), spooledBefore + 1);
    spooledBefore = spooled.size();
    const PdfText printed(spooled.back());
    // The book's 40 addresses, a row of labels a page.
    EXPECT_EQ(printed.Pages(), (40 + stock.across - 1) / stock.across);
    EXPECT_NEAR(printed.PageWidth(), stock.widthInches * kPointsPerInch, kStockSizeTolerancePoints);
    EXPECT_NEAR(printed.PageHeight(), stock.verticalPitch * kPointsPerInch, kStockSizeTolerancePoints);
  }
}

// The print data of a user-defined paper carries its exact size, in every
// copy, from the printout's inches or else from its tenths of a millimetre;
// the framework's own measure is the nearest whole millimetres.
TEST(ProgramPrinterPaperTest, APrintDataOfAUserDefinedPaperCarriesItsExactSize) {
  struct Case {
    PrinterPaper paper;
    double width, length;  // points
    wxSize millimetres;
  };
  const Case cases[] = {
      {{true, true, kPaperUserDefined, 238, 889, 0.9375, 3.5}, 252, 67.5, {89, 24}},
      {{true, true, kPaperUserDefined, 254, 1803, 0, 0}, 1803 / 254.0 * 72, 72, {180, 25}},
  };
  for (const Case& c : cases) {
    const wxPrintData data = ProgramPrinter::PrintData(c.paper);
    const wxPrintData copy = wxPrintDialogData(data).GetPrintData();
    for (const wxPrintData* d : {&data, &copy}) {
      const auto size = ProgramPrinterPaper::Attached(*d);
      ASSERT_TRUE(size.has_value());
      EXPECT_DOUBLE_EQ(size->width, c.width);
      EXPECT_DOUBLE_EQ(size->length, c.length);
      EXPECT_EQ(d->GetPaperId(), wxPAPER_NONE);
      EXPECT_EQ(d->GetPaperSize(), c.millimetres);
    }
  }
  // Other papers carry none.
  EXPECT_FALSE(ProgramPrinterPaper::Attached(ProgramPrinter::PrintData({true, true, 1})).has_value());
  EXPECT_FALSE(ProgramPrinterPaper::Attached(ProgramPrinter::PrintData()).has_value());
}
