#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// A window shown maximised at a start has never stood at its normal place
// and size as far as the window manager knows, and some window managers
// (xfwm4) un-maximise such a window to a place of their own. This gives the
// window its normal rectangle (its frame's top-left corner and its size
// inside the frame) when it is first un-maximised after it was shown
// maximised.
class FirstUnmaximise {
 public:
  FirstUnmaximise() = default;
  ~FirstUnmaximise();
  FirstUnmaximise(const FirstUnmaximise&) = delete;
  FirstUnmaximise& operator=(const FirstUnmaximise&) = delete;

  // Watches the window, about to be shown maximised, whose normal rectangle
  // is `normal`.
  void Watch(wxTopLevelWindow& window, const wxRect& normal);
  // Whether the window has yet to be given its normal rectangle: until
  // then, the place and size it has when not maximised are none the user
  // chose.
  bool Pending() const { return handler_ != 0; }

 private:
  void StateChanged(bool maximised);
  void Stop();

  wxTopLevelWindow* window_ = nullptr;
  wxRect normal_;
  unsigned long handler_ = 0;
  bool shownMaximised_ = false;
};
