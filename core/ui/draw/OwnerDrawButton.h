#pragma once

#include <wx/control.h>

// A push button that draws itself. It follows the mouse and the keyboard the
// way a push button does: a press takes the focus and shows the button
// pressed while the pointer stays on it; releasing the button over it, or
// pressing and releasing Space, sends wxEVT_BUTTON with the button's id to
// its parent. Subclasses say how the button looks in Render.
class COwnerDrawButton : public wxControl {
 public:
  // Draws the whole button, in its present state, onto dc at (0, 0) over the
  // client size.
  virtual void Render(wxDC& dc) = 0;

  // Whether the button is drawn pressed (held down by mouse or key).
  bool IsPressed() const { return pressed_; }

  bool Enable(bool enable = true) override;

 protected:
  COwnerDrawButton() = default;
  bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
              long style, const wxString& name);

  // Called when a press begins (mouse down or Space).
  virtual void OnPressBegin() {}
  // Called after the focus came (gained) or went; other is the window that
  // lost or takes the focus, when known.
  virtual void OnFocusChanged(bool /*gained*/, wxWindow* /*other*/) {}
  // Key handling; the default presses on Space down and clicks on Space up,
  // and lets other keys go their usual way.
  virtual void HandleKeyDown(wxKeyEvent& event);
  virtual void HandleKeyUp(wxKeyEvent& event);

  // Shows the button pressed, then released, and sends the click.
  void Click();

 private:
  void SetPressed(bool pressed);
  // Sends wxEVT_BUTTON with the button's id to the parent.
  void SendClick();
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnFocus(wxFocusEvent& event);

  bool pressed_ = false;
  bool tracking_ = false;
  bool keyPress_ = false;
};
