#include <gdk/gdk.h>
#include <pango/pangocairo.h>
#include <wx/dc.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>
#include <wx/listbox.h>
#include <wx/settings.h>

#include <string>
#include <vector>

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

// The font the cairo graphics context lays text out in: the drawing
// context's, scaled as the context scales it by the screen's font
// resolution against 96 dots per inch.
wxFont CairoLayoutFont(const wxFont& font) {
  GdkScreen* screen = gdk_screen_get_default();
  const float factor = screen ? static_cast<float>(gdk_screen_get_resolution(screen) / 96.0) : 1.0f;
  return factor == 1.0f ? font : font.Scaled(factor);
}

// The one layout every text is laid out in, made once: brought up to date
// with the cairo context it is used on (its target's font options and its
// transformation), it lays text out as one made for that context does, and
// making a layout with its own Pango context costs more than the laying out
// of a short text.
PangoLayout* SharedLayout(cairo_t* cairo) {
  static PangoLayout* const layout = pango_cairo_create_layout(cairo);
  pango_cairo_update_layout(cairo, layout);
  return layout;
}

// The text laid out in the context's font, as the cairo graphics context
// lays out the texts it measures and draws.
PangoLayout* CairoLayout(cairo_t* cairo, const wxFont& font, const std::string& utf8) {
  PangoLayout* layout = SharedLayout(cairo);
  pango_layout_set_font_description(layout, CairoLayoutFont(font).GetNativeFontInfo()->description);
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  // Only the font's own underline and strike-through, not the last text's.
  pango_layout_set_attributes(layout, nullptr);
  font.GTKSetPangoAttrs(layout);
  return layout;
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

bool CABUtilityDraw::DrawTextIfFits(wxDC& dc, const std::string& utf8, int x, int y, int width, const wxRect& clip) {
  wxGraphicsContext* gc = dc.GetGraphicsContext();
  auto* cairo = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (!cairo || !dc.GetFont().IsOk() || utf8.empty()) {
    const wxString text = wxString::FromUTF8(utf8);
    if (dc.GetTextExtent(text).x > width) return false;
    DrawTextClipped(dc, text, x, y, clip);
    return true;
  }
  PangoLayout* layout = CairoLayout(cairo, dc.GetFont(), utf8);
  int laidWidth = 0;
  pango_layout_get_pixel_size(layout, &laidWidth, nullptr);
  const bool fits = laidWidth <= width;
  if (fits) {
    cairo_save(cairo);
    cairo_rectangle(cairo, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cairo);
    const wxColour colour = dc.GetTextForeground();
    cairo_set_source_rgba(cairo, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    cairo_move_to(cairo, x, y);
    pango_cairo_show_layout(cairo, layout);
    cairo_restore(cairo);
  }
  return fits;
}

void CABUtilityDraw::DrawVerticalLines(wxDC& dc, const std::vector<int>& xs, int top, int bottom) {
  wxGraphicsContext* gc = dc.GetGraphicsContext();
  if (!gc) {
    for (const int x : xs) dc.DrawLine(x, top, x, bottom);
    return;
  }
  if (xs.empty()) return;
  std::vector<wxPoint2DDouble> begins;
  std::vector<wxPoint2DDouble> ends;
  for (const int x : xs) {
    begins.emplace_back(x, top);
    ends.emplace_back(x, bottom);
  }
  gc->StrokeLines(xs.size(), begins.data(), ends.data());
}
