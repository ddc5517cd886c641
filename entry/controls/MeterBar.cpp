#include "entry/controls/MeterBar.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "core/ui/draw/WinUtil.h"

namespace {

wxColour Sys(wxSystemColour index) { return wxSystemSettings::GetColour(index); }

// A block over (left, top) to (right, bottom), right and bottom exclusive: the
// face from (left + 1, top + 1) to (right - 2, bottom - 2) with a bevel on its
// edges, two lines light at the top and left when raised, one line dark at
// the top and left when sunken.
void DrawBlock(wxDC& dc, int left, int top, int right, int bottom, bool raised) {
  const int l = left + 1, t = top + 1, r = right - 2, b = bottom - 2;
  if (r <= l || b <= t) return;
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(Sys(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(l, t, r - l, b - t);
  const wxColour highlight = Sys(wxSYS_COLOUR_BTNHIGHLIGHT), shadow = Sys(wxSYS_COLOUR_BTNSHADOW);
  if (raised)
    DrawBevelLines(dc, l, t, r, b, 2, highlight, shadow);
  else
    DrawBevelLines(dc, l, t, r, b, 1, shadow, highlight);
}

}  // namespace

MeterBar::MeterBar(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos, const wxSize& size,
                   long style) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // Render paints every pixel
  Create(parent, id, pos, size, (style & kMeterShowPercent) | wxBORDER_NONE, wxDefaultValidator, kClassName);
  SetLabel(text);
  SetInitialSize(size);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(this);
    Render(dc);
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Refresh(false);
    event.Skip();
  });
}

void MeterBar::SetRange(uint32_t range) {
  MeterBarState next = state_;
  next.range = range;
  Change(next);
}

void MeterBar::SetPosition(uint32_t position) {
  MeterBarState next = state_;
  next.position = position;
  Change(next);
}

void MeterBar::Change(const MeterBarState& next) {
  const uint32_t width = static_cast<uint32_t>(GetClientSize().x);
  const bool visible =
      next.Percent() != state_.Percent() || next.FilledWidth(width) != state_.FilledWidth(width);
  state_ = next;
  if (!visible) return;
  Refresh(false);
  Update();
}

wxString MeterBar::GetShownText() const {
  if (HasFlag(kMeterShowPercent)) return wxString::Format("%3d %%", static_cast<int>(state_.Percent()));
  return GetLabel().Left(15);
}

void MeterBar::Render(wxDC& dc) {
  const wxSize size = GetClientSize();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(Sys(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(wxPoint(0, 0), size);

  // The filled width is taken as a 16-bit number, as the meter always has.
  const int filled = static_cast<int16_t>(state_.FilledWidth(static_cast<uint32_t>(size.x)));
  if (filled > 4) DrawBlock(dc, 0, 0, filled, size.y, true);
  if (filled < size.x) DrawBlock(dc, filled - 2, size.y / 6, size.x, size.y - size.y / 6, false);

  dc.SetFont(GetFont());
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetTextForeground(Sys(wxSYS_COLOUR_BTNTEXT));
  dc.DrawLabel(GetShownText(), wxRect(size), wxALIGN_CENTER);

  const wxColour desktop = Sys(wxSYS_COLOUR_DESKTOP);
  DrawBevelLines(dc, 0, 0, size.x, size.y, 1, desktop, desktop);
}

uint16_t RegisterMeterBarClass() {
  // Meters are plain wx windows, so there is nothing to hand to the system;
  // the call keeps its once-per-process answer for start-up.
  static bool registered = false;
  if (registered) return 0;
  registered = true;
  return 1;
}

uint32_t MeterBarWndProc(wxWindow* window, unsigned message, uint32_t lParam) {
  auto* meter = dynamic_cast<MeterBar*>(window);
  if (!meter) return 0;
  switch (message) {
    case kMeterSetRange:
      meter->SetRange(lParam);
      return 0;
    case kMeterGetRange:
      return meter->GetRange();
    case kMeterSetPos:
      meter->SetPosition(lParam);
      return meter->GetPosition();
    case kMeterGetPos:
      return meter->GetPosition();
    default:
      return 0;
  }
}
