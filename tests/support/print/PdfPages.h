#pragma once

#include <memory>
#include <string>

class wxDC;
class wxGraphicsContext;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

// A device context that writes a PDF file: a wxGCDC over a cairo context on
// a cairo PDF surface. Its unit is one dot of the resolution given (the PDF
// point, 72 per inch, by default; a printer's 300 dots per inch scale it
// down) and its text is real PDF text, so that pdftotext finds it where it
// was drawn.
class PdfPages {
 public:
  static constexpr int kPointsPerInch = 72;

  // A file of pages of the given size in points (letter: 612 x 792).
  PdfPages(const std::string& path, double widthPoints, double heightPoints, int dotsPerInch = kPointsPerInch);
  ~PdfPages();
  PdfPages(const PdfPages&) = delete;
  PdfPages& operator=(const PdfPages&) = delete;

  wxDC& Dc();
  // Ends the page drawn so far; the next drawing goes onto a new page.
  void EndPage();
  // Writes the file out; nothing is drawn afterwards.
  void Close();

 private:
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cairo_ = nullptr;
  std::unique_ptr<wxDC> dc_;
};
