#include "browser/print/PrintoutCanvas.h"

#include <wx/print.h>

#include "printengine/dc/DcPrintCanvas.h"

std::unique_ptr<CPrintCanvas> MakePrintoutCanvas(wxPrintout& printout) {
  PrintDeviceCaps caps;
  printout.GetPPIPrinter(&caps.ppiX, &caps.ppiY);
  printout.GetPageSizePixels(&caps.pageWidth, &caps.pageHeight);
  // A context that does not know its size keeps the scale it has.
  wxDC& dc = *printout.GetDC();
  const wxSize size = dc.GetSize();
  if (size.x > 0 && size.y > 0 && caps.pageWidth > 0 && caps.pageHeight > 0)
    dc.SetUserScale(static_cast<double>(size.x) / caps.pageWidth, static_cast<double>(size.y) / caps.pageHeight);
  const wxRect paper = printout.GetPaperRectPixels();
  caps.physicalWidth = paper.width;
  caps.physicalHeight = paper.height;
  // The printable area starts at the page's corner on GTK.
  caps.offsetX = 0;
  caps.offsetY = 0;
  return std::make_unique<CDcPrintCanvas>(dc, caps);
}
