#include "entry/controls/DrawTransparentBitmap.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

void DrawTransparentBitmap(wxDC& dc, const wxBitmap& bitmap, int x, int y, const wxColour& key) {
  if (!bitmap.IsOk()) return;
  // A copy of the pixels gets the mask of the key colour, so that the
  // caller's bitmap keeps no mask of ours.
  wxBitmap masked = bitmap.GetSubBitmap(wxRect(wxPoint(0, 0), bitmap.GetSize()));
  masked.SetMask(new wxMask(masked, key));
  dc.DrawBitmap(masked, x, y, true);
}
