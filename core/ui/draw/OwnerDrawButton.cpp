/*
 * Turns mouse, Space and focus events into a pressed look and a button event. The handlers change
 * pressed_ through SetPressed, which asks for a repaint, and OnPaint hands the drawing to the
 * subclass's Render. tracking_ marks a mouse press in progress and keyPress_ a Space press; a
 * release without its flag sends no click.
 */
#include "core/ui/draw/OwnerDrawButton.h"

#include <wx/dcclient.h>

bool COwnerDrawButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                              const wxSize& size, long style, const wxString& name) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // Render paints every pixel
  if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, wxDefaultValidator, name)) return false;
  SetLabel(label);
  Bind(wxEVT_PAINT, &COwnerDrawButton::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &COwnerDrawButton::OnLeftDown, this);
  // The second press of a quick pair arrives as a double click, not as a left down; without this
  // binding it would not press the button.
  Bind(wxEVT_LEFT_DCLICK, &COwnerDrawButton::OnLeftDown, this);
  Bind(wxEVT_MOTION, &COwnerDrawButton::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &COwnerDrawButton::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &COwnerDrawButton::OnCaptureLost, this);
  Bind(wxEVT_SET_FOCUS, &COwnerDrawButton::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &COwnerDrawButton::OnFocus, this);
  Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) { HandleKeyDown(e); });
  Bind(wxEVT_KEY_UP, [this](wxKeyEvent& e) { HandleKeyUp(e); });
  return true;
}

bool COwnerDrawButton::Enable(bool enable) {
  // wxWidgets returns false when the state did not change, so no repaint is needed.
  if (!wxControl::Enable(enable)) return false;
  Refresh(false);
  return true;
}

void COwnerDrawButton::SetPressed(bool pressed) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  Refresh(false);
}

void COwnerDrawButton::Click() {
  OnPressBegin();
  SetPressed(true);
  // Paints at once; otherwise the two repaint requests would merge and the pressed look would
  // never appear.
  Update();
  SetPressed(false);
  Update();
  SendClick();
}

void COwnerDrawButton::SendClick() {
  wxCommandEvent click(wxEVT_BUTTON, GetId());
  click.SetEventObject(this);
  ProcessWindowEvent(click);
}

void COwnerDrawButton::HandleKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_SPACE) {
    event.Skip();
    return;
  }
  if (keyPress_) return;  // auto-repeat
  keyPress_ = true;
  OnPressBegin();
  SetPressed(true);
}

void COwnerDrawButton::HandleKeyUp(wxKeyEvent& event) {
  // A Space release whose press began in another window is passed on and does not click.
  if (event.GetKeyCode() != WXK_SPACE || !keyPress_) {
    event.Skip();
    return;
  }
  keyPress_ = false;
  SetPressed(false);
  Update();
  SendClick();
}

void COwnerDrawButton::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

void COwnerDrawButton::OnLeftDown(wxMouseEvent&) {
  if (!HasFocus()) SetFocus();
  tracking_ = true;
  if (!HasCapture()) CaptureMouse();
  OnPressBegin();
  SetPressed(true);
}

void COwnerDrawButton::OnMotion(wxMouseEvent& event) {
  // Dragging off the button shows it released, and dragging back shows it pressed again, while the
  // press goes on.
  if (tracking_) SetPressed(GetClientRect().Contains(event.GetPosition()));
}

void COwnerDrawButton::OnLeftUp(wxMouseEvent& event) {
  // The capture is given up before the click is sent, so a window opened by the click's handler
  // can receive the mouse.
  if (HasCapture()) ReleaseMouse();
  if (!tracking_) return;
  tracking_ = false;
  SetPressed(false);
  if (!GetClientRect().Contains(event.GetPosition())) return;
  Update();
  SendClick();
}

void COwnerDrawButton::OnCaptureLost(wxMouseCaptureLostEvent&) {
  tracking_ = false;
  SetPressed(false);
}

void COwnerDrawButton::OnFocus(wxFocusEvent& event) {
  const bool gained = event.GetEventType() == wxEVT_SET_FOCUS;
  // Losing the focus cancels a Space press, so the later key release sends no click.
  if (!gained && keyPress_) {
    keyPress_ = false;
    SetPressed(false);
  }
  Refresh(false);
  OnFocusChanged(gained, event.GetWindow());
  event.Skip();
}
