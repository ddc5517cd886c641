#pragma once

#include <memory>

#include "printengine/picture/MetaCanvas.h"

class wxDC;
class wxGraphicsContext;

// The metafile player's canvas over a device context, drawn through
// wxGraphicsContext (smooth on screen, vector in a PDF). Coordinates are the
// context's logical units: a wxGCDC's own graphics context is drawn on as it
// stands; any other context gets one of its own for the canvas's life.
class CGraphicsMetaCanvas : public CMetaCanvas {
 public:
  explicit CGraphicsMetaCanvas(wxDC& dc);
  ~CGraphicsMetaCanvas() override;

  // False when the context offers no graphics context.
  bool IsOk() const { return gc_ != nullptr; }

  void DrawFigures(const std::vector<MetaFigure>& figures, bool closed, const MetaPen& pen, const MetaBrush& brush,
                   bool winding) override;
  void DrawText(const MetaText& text) override;
  void DrawImage(const MetaImage& image, const MetaPoint& topLeft, const MetaPoint& size) override;

 private:
  std::unique_ptr<wxGraphicsContext> owned_;
  wxGraphicsContext* gc_ = nullptr;
};
