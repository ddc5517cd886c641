#pragma once

#include <wx/gdicmn.h>

#include <functional>

class wxDC;
class wxPrintout;

// Runs a printout the way the print framework does, on device contexts the
// test gives: the printer's resolution and page in device pixels, the
// prepare step once, then either the whole job (begin, every page, end, as a
// printer does) or single pages (begin and end around each, as a preview
// does).
class PrintoutDriver {
 public:
  PrintoutDriver(wxPrintout& printout, int ppi, wxSize pagePixels);

  // The prepare step on the context; the printout's last page (0: none).
  int Prepare(wxDC& dc);
  // Every page from the first to the last; endPage after each.
  void PrintAll(wxDC& dc, const std::function<void()>& endPage);
  // One page as a preview draws it.
  bool PreviewPage(wxDC& dc, int page);

 private:
  void Attach(wxDC& dc);

  wxPrintout& printout_;
  int ppi_;
  wxSize pagePixels_;
  int minPage_ = 0;
  int maxPage_ = 0;
};
