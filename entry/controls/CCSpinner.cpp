/*
 * Turns mouse input on a two-part button into events for a buddy window. pressed_ decides both
 * what is sent and which half looks sunken, and heldOutside_ remembers that half while the pointer
 * is off it. The timer runs from press to release; a tick with nothing pressed sends nothing, so
 * dragging off needs no timer change. A button release and a lost capture both end in Release,
 * which resets the shared state.
 */
#include "entry/controls/CCSpinner.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

wxDEFINE_EVENT(EVT_AB_SPIN_UP, wxCommandEvent);
wxDEFINE_EVENT(EVT_AB_SPIN_DOWN, wxCommandEvent);

CCSpinner::~CCSpinner() {
  // wxWidgets expects a window to give up the mouse capture before it is destroyed.
  timer_.Stop();
  if (HasCapture()) ReleaseMouse();
}

bool CCSpinner::Create(const wxRect& rect, wxWindow* parent, wxWindow* buddy) {
  buddy_ = buddy;
  pressed_ = heldOutside_ = kNone;
  capturing_ = false;
  // On failure no timer owner or handler has been set, but buddy_ already holds the new value.
  if (!wxWindow::Create(parent, kControlId, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE)) return false;
  // OnPaint fills the whole client area itself, so the system need not erase it first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  timer_.SetOwner(this, kRepeatTimer);
  Bind(wxEVT_PAINT, &CCSpinner::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CCSpinner::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CCSpinner::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CCSpinner::OnMotion, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CCSpinner::OnCaptureLost, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Repeat(); }, kRepeatTimer);
  return true;
}

// The lower half begins half the client height down.
CCSpinner::Half CCSpinner::HalfAt(const wxPoint& point) const {
  // With a height of 21 the middle is 10: rows 0 to 9 are up and 10 to 20 down. HalfRect splits
  // the same way, so the odd row belongs to the lower half in both.
  const wxSize size = GetClientSize();
  if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y) return kNone;
  return point.y >= size.y / 2 ? kDown : kUp;
}

wxRect CCSpinner::HalfRect(Half half) const {
  const wxSize size = GetClientSize();
  const int middle = size.y / 2;
  return half == kUp ? wxRect(0, 0, size.x, middle) : wxRect(0, middle, size.x, size.y - middle);
}

void CCSpinner::Send(Half half) {
  if (!buddy_ || half == kNone) return;
  // The event carries the buddy's id, but its event object is the spinner. ProcessEvent runs the
  // handlers before Send returns.
  wxCommandEvent event(half == kUp ? EVT_AB_SPIN_UP : EVT_AB_SPIN_DOWN, buddy_->GetId());
  event.SetEventObject(this);
  buddy_->GetEventHandler()->ProcessEvent(event);
}

void CCSpinner::Repeat() {
  Send(pressed_);
}

void CCSpinner::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  for (Half half : {kUp, kDown}) {
    const wxRect rect = HalfRect(half);
    wxRendererNative::Get().DrawPushButton(this, dc, rect, pressed_ == half ? int(wxCONTROL_PRESSED) : 0);
    // The arrow: a small triangle in the middle of its half.
    const wxPoint c(rect.x + rect.width / 2, rect.y + rect.height / 2);
    // For up, d is -1: the base lies at c.y + 1 and the tip at c.y - 2. For down the signs swap.
    const int d = half == kUp ? -1 : 1;
    const wxPoint arrow[] = {{c.x - 3, c.y - d}, {c.x + 3, c.y - d}, {c.x, c.y + 2 * d}};
    dc.SetPen(*wxTRANSPARENT_PEN);
    const wxSystemColour ink = IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT;
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(ink)));
    dc.DrawPolygon(3, arrow);
  }
}

void CCSpinner::OnLeftDown(wxMouseEvent& event) {
  const Half half = HalfAt(event.GetPosition());
  if (half != kNone) {
    if (buddy_) buddy_->SetFocus();
    pressed_ = half;
    Send(half);
    RefreshRect(HalfRect(half));
    timer_.Start(kRepeatMilliseconds);
    capturing_ = true;
    // With the capture, motion and the button release still arrive when the pointer has left this
    // narrow window.
    if (!HasCapture()) CaptureMouse();
  }
  event.Skip();
}

void CCSpinner::OnMotion(wxMouseEvent& event) {
  if (capturing_) {
    const Half under = HalfAt(event.GetPosition());
    if (pressed_ != kNone && under != pressed_) {
      heldOutside_ = pressed_;
      pressed_ = kNone;
      RefreshRect(HalfRect(heldOutside_));
    } else if (heldOutside_ != kNone && under == heldOutside_) {
      pressed_ = heldOutside_;
      heldOutside_ = kNone;
      RefreshRect(HalfRect(pressed_));
    }
  }
  event.Skip();
}

void CCSpinner::OnLeftUp(wxMouseEvent& event) {
  if (pressed_ == kNone && heldOutside_ == kNone && !capturing_) {
    event.Skip();
    return;
  }
  Release();
}

void CCSpinner::OnCaptureLost(wxMouseCaptureLostEvent&) {
  capturing_ = false;
  Release();
}

void CCSpinner::Release() {
  // Read before the fields are cleared, since the half to repaint may be in either of them.
  const Half was = pressed_ != kNone ? pressed_ : heldOutside_;
  if (HasCapture()) ReleaseMouse();
  capturing_ = false;
  timer_.Stop();
  pressed_ = heldOutside_ = kNone;
  if (was != kNone) RefreshRect(HalfRect(was));
}
