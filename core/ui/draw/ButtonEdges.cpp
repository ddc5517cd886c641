/*
 * Draws the raised look as two nested one-pixel bevels.
 */
#include "core/ui/draw/ButtonEdges.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "core/ui/draw/WinUtil.h"

void DrawRaisedButtonEdges(wxDC& dc, const wxRect& rect) {
  // GetRight and GetBottom name the last pixel inside, so r and b lie one past it: x 10 and width
  // 20 give r 30.
  const int l = rect.GetLeft(), t = rect.GetTop(), r = rect.GetRight() + 1, b = rect.GetBottom() + 1;
  DrawBevelLines(dc, l, t, r, b, 1, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT), *wxBLACK);
  DrawBevelLines(dc, l + 1, t + 1, r - 1, b - 1, 1, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE),
                 wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
}
