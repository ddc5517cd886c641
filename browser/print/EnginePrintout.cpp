#include "browser/print/EnginePrintout.h"

#include "printengine/RecordingCanvas.h"
#include "printengine/dc/DcPrintCanvas.h"

CEnginePrintout::CEnginePrintout(PrintoutSteps& steps, const wxString& title) : wxPrintout(title), steps_(steps) {}

CEnginePrintout::~CEnginePrintout() {
  if (!printer_) return;
  // The framework's device context is gone by now; ending draws nothing.
  CRecordingCanvas canvas;
  PrintPageInfo info = PageInfo(canvas, pageCount_);
  steps_.OnEndPrinting(*printer_, canvas, info);
}

std::unique_ptr<CPrintCanvas> CEnginePrintout::MakeCanvas() {
  PrintDeviceCaps caps;
  GetPPIPrinter(&caps.ppiX, &caps.ppiY);
  GetPageSizePixels(&caps.pageWidth, &caps.pageHeight);
  // The framework hands a preview a context the size of the page's picture
  // on the screen: it is scaled so that the printer's dots fill it, as they
  // fill a printer's page (scale 1). A context that does not know its size
  // keeps the scale it has.
  wxDC& dc = *GetDC();
  const wxSize size = dc.GetSize();
  if (size.x > 0 && size.y > 0 && caps.pageWidth > 0 && caps.pageHeight > 0)
    dc.SetUserScale(static_cast<double>(size.x) / caps.pageWidth, static_cast<double>(size.y) / caps.pageHeight);
  const wxRect paper = GetPaperRectPixels();
  caps.physicalWidth = paper.width;
  caps.physicalHeight = paper.height;
  // The printable area starts at the page's corner on GTK.
  caps.offsetX = 0;
  caps.offsetY = 0;
  return std::make_unique<CDcPrintCanvas>(dc, caps);
}

PrintPageInfo CEnginePrintout::PageInfo(const CPrintCanvas& canvas, int page) const {
  PrintPageInfo info;
  info.page = page;
  info.pageRect = canvas.GetPageRect();
  info.preview = IsPreview();
  return info;
}

void CEnginePrintout::OnPreparePrinting() {
  // A preview prepares once, whatever it shows later.
  if (prepared_) return;
  prepared_ = true;
  const std::unique_ptr<CPrintCanvas> canvas = MakeCanvas();
  PrintPageInfo info = PageInfo(*canvas, 1);
  printer_ = steps_.OnPreparePrinting(info);
  if (!printer_) return;
  steps_.OnBeginPrinting(*printer_, *canvas, info);
  pageCount_ = printer_->CountPages(*canvas, info, steps_.PrintDocument());
}

void CEnginePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = pageCount_ > 0 ? 1 : 0;
  *maxPage = pageCount_;
  *pageFrom = *minPage;
  *pageTo = pageCount_;
}

bool CEnginePrintout::HasPage(int page) { return page >= 1 && page <= pageCount_; }

bool CEnginePrintout::OnPrintPage(int page) {
  if (!printer_ || !HasPage(page)) return false;
  const std::unique_ptr<CPrintCanvas> canvas = MakeCanvas();
  PrintPageInfo info = PageInfo(*canvas, page);
  steps_.OnPrintPage(*printer_, *canvas, info);
  ++pagesDrawn_;
  return true;
}
