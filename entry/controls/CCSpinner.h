#pragma once

#include <wx/timer.h>
#include <wx/window.h>

// The spin messages a spinner sends its buddy ("ab_SpinUp", "ab_SpinDown"):
// one event type each, made once per process.
wxDECLARE_EVENT(EVT_AB_SPIN_UP, wxCommandEvent);
wxDECLARE_EVENT(EVT_AB_SPIN_DOWN, wxCommandEvent);

// A small up/down button beside an edit. Pressing a half sends its spin
// message to the buddy at once and then every 90 ms while the pointer stays
// on that half; dragging off the half stops the repeat until the pointer
// comes back, and releasing the button ends it.
class CCSpinner : public wxWindow {
 public:
  static constexpr int kWidth = 13;
  static constexpr int kControlId = 151;
  static constexpr int kRepeatTimer = 1;
  static constexpr int kRepeatMilliseconds = 90;

  // Which half is pressed (or held with the pointer outside it).
  enum Half : int { kNone = 0, kUp = 1, kDown = 2 };

  CCSpinner() = default;
  ~CCSpinner() override;
  bool Create(const wxRect& rect, wxWindow* parent, wxWindow* buddy);

  Half GetPressedHalf() const { return pressed_; }
  Half GetHeldOutsideHalf() const { return heldOutside_; }
  bool IsCapturing() const { return capturing_; }
  // Sends the pressed half's message again, as each timer tick does.
  void Repeat();

 private:
  Half HalfAt(const wxPoint& point) const;
  wxRect HalfRect(Half half) const;
  void Send(Half half);
  void Release();
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);

  Half pressed_ = kNone;
  Half heldOutside_ = kNone;
  bool capturing_ = false;
  wxWindow* buddy_ = nullptr;
  wxTimer timer_;
};
