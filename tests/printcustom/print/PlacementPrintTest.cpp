// An envelope whose addresses were moved on the Placement page, saved and
// printed: the PDF has them where the page put them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "printcustom/ui/CusPagesIds.h"
#include "printcustom/ui/PrCusP10.h"
#include "printengine/EnvelopePrinter.h"
#include "printengine/dc/DcPrintCanvas.h"
#include "tests/printcustom/ui/PageHost.h"
#include "tests/printengine/EnvelopeLabelFixture.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"

namespace {

// Prints an envelope to PDF before and after its delivery address is moved through the Placement
// page, then compares where the words landed. PrintToPdf runs the envelope printer on the
// fixture's list and job, and ExpectAt turns expected inches into points. The page has to save
// before the second print, which reads the stored envelope anew. Envelope sizes come in hundredths
// of an inch, so 72 points per inch makes the factor 0.72.
constexpr double kPointsPerHundredth = 0.72;
// How far a text may lie from where it belongs, in points.
constexpr double kTolerancePoints = 2.0;

class PlacementPrint : public EnvelopeLabelFixture {
 protected:
  void SetUp() override {
    EnvelopeLabelFixture::SetUp();
    AddAddressTemplate();
  }

  // Prints the job's envelopes onto PDF pages of the envelope's size.
  PdfText PrintToPdf(const std::string& name) {
    CEnvelopePrinter printer;
    // The PDF page cannot be made until the envelope's size is known, so the printer is set up on
    // a recording canvas first.
    CRecordingCanvas setup;
    EXPECT_TRUE(printer.CollectRecords(list_));
    EXPECT_TRUE(printer.PreparePrinting(info_));
    printer.SetupPrinter(setup, info_);
    const EnvelopeSize& size = printer.GetSize();
    // A portrait feed has the envelope's height across the page and its length down it; otherwise
    // the two change places.
    const bool portrait = CEnvelopeFeed::IsPortrait(thePrintJob.feedPosition);
    const double width = (portrait ? size.height : size.length) * kPointsPerHundredth;
    const double height = (portrait ? size.length : size.height) * kPointsPerHundredth;
    PrintDeviceCaps caps;
    // At 72 pixels per inch one device unit is one PDF point, so page sizes and word positions
    // need no further scaling.
    caps.ppiX = caps.ppiY = PdfPages::kPointsPerInch;
    caps.pageWidth = caps.physicalWidth = static_cast<int>(std::lround(width));
    caps.pageHeight = caps.physicalHeight = static_cast<int>(std::lround(height));
    const std::string path = home_.Path(name);
    {
      // The inner block destroys the canvas and then the PDF before PdfText reads the file.
      PdfPages pdf(path, width, height);
      CDcPrintCanvas canvas(pdf.Dc(), caps);
      info_.pageRect = canvas.GetPageRect();
      EXPECT_TRUE(printer.BeginPrinting(canvas, info_, doc_));
      for (int page = 1; page <= printer.CountPages(canvas, info_, doc_); ++page) {
        PrintPageInfo info = info_;
        info.page = page;
        printer.PrintPage(canvas, info, doc_);
        pdf.EndPage();
      }
    }
    return PdfText(path);
  }

  // The null check returns from this helper alone, so the calling test goes on to its next check.
  static void ExpectAt(const PdfText::Word* word, double xInches, double yInches, const char* what) {
    ASSERT_NE(word, nullptr) << what;
    EXPECT_NEAR(word->xMin, xInches * PdfPages::kPointsPerInch, kTolerancePoints) << what;
    EXPECT_NEAR(word->yMin, yInches * PdfPages::kPointsPerInch, kTolerancePoints) << what;
  }
};

TEST_F(PlacementPrint, ADeliveryAddressMovedOnThePlacementPagePrintsAtItsNewPosition) {
  TestEnvelope envelope;  // the delivery address 2 inches down and 4 across
  const int position = AddEnvelope(envelope);
  AddAddress("Zed");
  SetReturnText("Ann Sender");
  thePrintJob.feedPosition = kFeedVerticalLeft;
  // The temporary PdfText lives until the call ends, so the word pointer stays valid inside
  // ExpectAt.
  ExpectAt(PrintToPdf("before.pdf").Find(1, "Zed"), envelope.deliveryLeft, envelope.deliveryTop, "as stored");

  PageHost<CABEnvelopeClass> host;
  host.Open<CPrCusP10>(position);
  // The move from 2 to 1.5 inches down is 36 points, and from 4 to 3.25 across 54, far beyond the
  // tolerance of 2.
  host.Type(kIdDeliveryTop, "1.5");
  host.Type(kIdDeliveryLeft, "3.25");
  host.Save();
  host.Close();

  const PdfText pdf = PrintToPdf("after.pdf");
  ASSERT_EQ(pdf.Pages(), 1);
  ExpectAt(pdf.Find(1, "Zed"), 3.25, 1.5, "delivery address");
  ExpectAt(pdf.Find(1, "Ann"), envelope.returnLeft, envelope.returnTop, "return address");
}

}  // namespace
