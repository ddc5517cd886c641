#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/listbox.h>
#include <wx/settings.h>

#include "core/ui/draw/ABUtilityDraw.h"

namespace {

// A two-pixel frame just outside rect: the outer line in the button-shadow
// colour and the inner one black on the dark sides, both white on the light
// sides. Sunken frames are dark on the top and left, raised ones on the
// bottom and right. Shortened, the top and bottom lines stop one pixel short
// of the right-hand line, and the top right corner is left as it was.
void DrawFrame(wxDC& dc, const wxRect& rect, bool shortenRight, bool sunken) {
  const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  const wxColour topLeft[2] = {sunken ? shadow : *wxWHITE, sunken ? *wxBLACK : *wxWHITE};
  const wxColour bottomRight[2] = {sunken ? *wxWHITE : shadow, sunken ? *wxWHITE : *wxBLACK};
  const wxPen oldPen = dc.GetPen();
  const wxBrush oldBrush = dc.GetBrush();
  for (int ring = 0; ring < 2; ++ring) {
    const int gap = 2 - ring;  // the outer line first
    const int left = rect.GetLeft() - gap, top = rect.GetTop() - gap;
    const int right = rect.GetRight() + gap, bottom = rect.GetBottom() + gap;
    const int across = right - left + (shortenRight ? 0 : 1);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(topLeft[ring]));
    dc.DrawRectangle(left, top, across, 1);
    dc.DrawRectangle(left, top, 1, bottom - top);
    dc.SetBrush(wxBrush(bottomRight[ring]));
    dc.DrawRectangle(left, bottom, across, 1);
    dc.DrawRectangle(right, top + 1, 1, bottom - top);
  }
  dc.SetPen(oldPen);
  dc.SetBrush(oldBrush);
}

}  // namespace

int CABUtilityDraw::ListIndexFromPoint(wxListBox* list, int x, int y) {
  if (!list || x <= 0 || y <= 0) return -1;
  const int index = list->HitTest(wxPoint(x, y));
  return index == wxNOT_FOUND ? -1 : index;
}

void CABUtilityDraw::DrawSunkenFrame(wxDC& dc, const wxRect& rect, bool shortenRight) { DrawFrame(dc, rect, shortenRight, true); }

void CABUtilityDraw::DrawRaisedFrame(wxDC& dc, const wxRect& rect, bool shortenRight) { DrawFrame(dc, rect, shortenRight, false); }

void CABUtilityDraw::DrawTextUnmeasured(wxDC& dc, const wxString& text, int x, int y) {
  if (wxGraphicsContext* gc = dc.GetGraphicsContext())
    gc->DrawText(text, x, y);
  else
    dc.DrawText(text, x, y);
}

void CABUtilityDraw::DrawTextClipped(wxDC& dc, const wxString& text, int x, int y, const wxRect& clip) {
  wxGraphicsContext* gc = dc.GetGraphicsContext();
  if (!gc) {
    wxDCClipper clipper(dc, clip);
    dc.DrawText(text, x, y);
    return;
  }
  gc->PushState();
  gc->Clip(clip.x, clip.y, clip.width, clip.height);
  gc->DrawText(text, x, y);
  gc->PopState();
}
