/*
 * Feeds a printout the measurements and calls of a print job. Prepare comes before PrintAll, as it
 * fetches the page range that PrintAll walks; PreviewPage takes its page from the caller. Each of
 * them attaches the context first and detaches it at the end, so the printout keeps no pointer to
 * it between calls.
 */
#include "tests/support/print/PrintoutDriver.h"

#include <wx/print.h>

namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

PrintoutDriver::PrintoutDriver(wxPrintout& printout, int ppi, wxSize pagePixels)
    : printout_(printout), ppi_(ppi), pagePixels_(pagePixels) {}

void PrintoutDriver::Attach(wxDC& dc) {
  printout_.SetDC(&dc);
  printout_.SetPPIScreen(ppi_, ppi_);
  printout_.SetPPIPrinter(ppi_, ppi_);
  printout_.SetPageSizePixels(pagePixels_.x, pagePixels_.y);
  // The cast drops the fraction: 2550 pixels at 300 per inch are 215.9 mm, given as 215.
  printout_.SetPageSizeMM(static_cast<int>(pagePixels_.x * kMillimetresPerInch / ppi_),
                          static_cast<int>(pagePixels_.y * kMillimetresPerInch / ppi_));
  printout_.SetPaperRectPixels(wxRect(wxPoint(0, 0), pagePixels_));
}

int PrintoutDriver::Prepare(wxDC& dc) {
  Attach(dc);
  printout_.OnPreparePrinting();
  int from = 0, to = 0;
  printout_.GetPageInfo(&minPage_, &maxPage_, &from, &to);
  printout_.SetDC(nullptr);
  return maxPage_;
}

void PrintoutDriver::PrintAll(wxDC& dc, const std::function<void()>& endPage) {
  Attach(dc);
  printout_.OnBeginPrinting();
  printout_.OnBeginDocument(minPage_, maxPage_);
  // HasPage can end the job before the last page announced.
  for (int page = minPage_; page <= maxPage_ && printout_.HasPage(page); ++page) {
    printout_.OnPrintPage(page);
    endPage();
  }
  printout_.OnEndDocument();
  printout_.OnEndPrinting();
  printout_.SetDC(nullptr);
}

bool PrintoutDriver::PreviewPage(wxDC& dc, int page) {
  Attach(dc);
  printout_.OnBeginPrinting();
  printout_.OnBeginDocument(page, page);
  const bool drawn = printout_.OnPrintPage(page);
  printout_.OnEndDocument();
  printout_.OnEndPrinting();
  printout_.SetDC(nullptr);
  return drawn;
}
