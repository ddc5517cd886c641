#pragma once

#include <wx/print.h>

// The print preview of the program's printouts.
//
// The preview draws its page onto a bitmap (the first before its window
// shows, the others at idle time) and paints the bitmap into its window.
// Drawing the first page counts the printout's sheets, which steps the
// status bar's meter, and each step paints the windows waiting to be
// painted: the preview's own among them when the window manager has shown,
// placed or maximised it. Painting selects
// the bitmap into a second drawing context, which gives the preview a copy
// of the bitmap as it was (blank) and leaves the drawing to go on on the
// original, which nobody shows. While its page is drawn the preview paints
// the blank paper only; the page follows, once it is whole.
//
// Its Print goes through the print system's dialog, whose file printer
// writes the file the user names: that file is the user's alone (0600), as
// every file the program writes is, whatever the umask and also when it
// replaces an older file of wider permissions.
class CPagePreview : public wxPrintPreview {
 public:
  using wxPrintPreview::wxPrintPreview;

  bool UpdatePageRendering() override;
  bool PaintPage(wxPreviewCanvas* canvas, wxDC& dc) override;
  bool Print(bool interactive) override;

 private:
  bool drawing_ = false;
};
