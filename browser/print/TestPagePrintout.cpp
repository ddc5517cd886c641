/*
 * Prints the single test page: the status window may stop it first, then the page's shape is noted
 * and CTestPagePrinter draws on a canvas made for this printout.
 */
#include "browser/print/TestPagePrintout.h"

#include <memory>

#include "browser/print/PrintStatusWindow.h"
#include "browser/print/PrintoutCanvas.h"
#include "printengine/TestPagePrinter.h"

CTestPagePrintout::CTestPagePrintout(const wxString& title, bool duplex, const PrintPassFlags& passes,
                                     CPrintStatusWindow* status)
    : wxPrintout(title), duplex_(duplex), passes_(passes), status_(status) {}

void CTestPagePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

bool CTestPagePrintout::OnPrintPage(int page) {
  if (status_ && !status_->PageStarts(page)) return false;
  int width = 0, height = 0;
  GetPageSizePixels(&width, &height);
  // Set only while printing, so IsLandscape stays false before that, after a stop, and for a
  // square page.
  landscape_ = width > height;
  const std::unique_ptr<CPrintCanvas> canvas = MakePrintoutCanvas(*this);
  PrintPageInfo info;
  info.page = page;
  info.pageRect = canvas->GetPageRect();
  CTestPagePrinter(passes_).Print(*canvas, info, duplex_);
  return true;
}
