/*
 * Prints the sheets of an engine job through the callbacks of wx's printout. The prepare step gets
 * the job its printer object, begins it on a canvas made from the printout's device context and
 * stores the sheet count, on which the page range and the page check then rest. Drawing a page
 * builds a fresh canvas and page info and hands both to the job.
 */
#include "browser/print/EnginePrintout.h"

#include <utility>

#include "browser/print/PrintStatusWindow.h"
#include "browser/print/PrintoutCanvas.h"

namespace {

PrintPageInfo PageInfo(const wxPrintout& printout, const CPrintCanvas& canvas, int page) {
  PrintPageInfo info;
  info.page = page;
  info.pageRect = canvas.GetPageRect();
  info.preview = printout.IsPreview();
  return info;
}

}  // namespace

CEnginePrintout::CEnginePrintout(PrintoutSteps& steps, const wxString& title)
    : CEnginePrintout(std::make_shared<CEngineJob>(steps), title) {}

CEnginePrintout::CEnginePrintout(std::shared_ptr<CEngineJob> job, const wxString& title)
    : wxPrintout(title), job_(std::move(job)) {}

void CEnginePrintout::OnPreparePrinting() {
  // A preview prepares once, whatever it shows later.
  if (prepared_) return;
  // Set before the job is asked, so a failed prepare is not tried again: the count stays 0 and
  // every page number is refused.
  prepared_ = true;
  if (!job_->Prepare(IsPreview())) return;
  const std::unique_ptr<CPrintCanvas> canvas = MakePrintoutCanvas(*this);
  PrintPageInfo info = PageInfo(*this, *canvas, 1);
  job_->Begin(*canvas, info);
  pageCount_ = job_->CountSheets(*canvas, info);
}

void CEnginePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = pageCount_ > 0 ? 1 : 0;
  *maxPage = pageCount_;
  *pageFrom = *minPage;
  *pageTo = pageCount_;
}

bool CEnginePrintout::HasPage(int page) { return page >= 1 && page <= pageCount_; }

bool CEnginePrintout::OnPrintPage(int page) {
  if (!job_->Printer() || !HasPage(page)) return false;
  if (status_ && !status_->PageStarts(page)) return false;
  const std::unique_ptr<CPrintCanvas> canvas = MakePrintoutCanvas(*this);
  PrintPageInfo info = PageInfo(*this, *canvas, page);
  job_->PrintPage(*canvas, info);
  ++pagesDrawn_;
  return true;
}
