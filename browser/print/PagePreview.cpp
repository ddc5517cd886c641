#include "browser/print/PagePreview.h"

bool CPagePreview::UpdatePageRendering() {
  drawing_ = true;
  const bool drawn = wxPrintPreview::UpdatePageRendering();
  drawing_ = false;
  return drawn;
}

bool CPagePreview::PaintPage(wxPreviewCanvas* canvas, wxDC& dc) {
  if (drawing_) return DrawBlankPage(canvas, dc);
  return wxPrintPreview::PaintPage(canvas, dc);
}
