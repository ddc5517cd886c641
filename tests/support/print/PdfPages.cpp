/*
 * Draws through wxWidgets into a PDF file that cairo writes, page by page.
 */
#include "tests/support/print/PdfPages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

PdfPages::PdfPages(const std::string& path, double widthPoints, double heightPoints, int dotsPerInch)
    : surface_(cairo_pdf_surface_create(path.c_str(), widthPoints, heightPoints)), cairo_(cairo_create(surface_)) {
  wxGraphicsContext* context = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo_);
  dc_ = std::make_unique<wxGCDC>(context);
  // At 300 dots per inch this is 0.24, so 300 units span 72 points.
  const double scale = static_cast<double>(kPointsPerInch) / dotsPerInch;
  dc_->SetUserScale(scale, scale);
}

PdfPages::~PdfPages() { Close(); }

wxDC& PdfPages::Dc() { return *dc_; }

void PdfPages::EndPage() {
  // Pending drawing must reach cairo before the page is ended.
  dc_->GetGraphicsContext()->Flush();
  cairo_show_page(cairo_);
}

void PdfPages::Close() {
  // The destructor calls this again after an explicit Close.
  if (!surface_) return;
  // The device context draws on cairo_, so it goes first.
  dc_.reset();
  cairo_destroy(cairo_);
  cairo_surface_finish(surface_);
  cairo_surface_destroy(surface_);
  cairo_ = nullptr;
  surface_ = nullptr;
}
