#pragma once

#include <wx/dc.h>

// Keeps a device context's drawing state when built (mapping mode, scales,
// origins, drawing objects, colours and raster operation) and puts it back on
// Restore, so that code which changes the mapping to draw a picture leaves the
// context as it found it.
class CDCStateSaver {
 public:
  explicit CDCStateSaver(wxDC& dc);
  CDCStateSaver(const CDCStateSaver&) = delete;
  CDCStateSaver& operator=(const CDCStateSaver&) = delete;

  void Restore();

 private:
  wxDC& dc_;
  wxMappingMode mapMode_;
  double userScaleX_, userScaleY_;
  double logicalScaleX_, logicalScaleY_;
  wxPoint deviceOrigin_, logicalOrigin_;
  wxPen pen_;
  wxBrush brush_, background_;
  wxFont font_;
  wxColour textForeground_, textBackground_;
  int backgroundMode_;
  wxRasterOperationMode function_;
};
