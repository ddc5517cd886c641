#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>

// The splash window shown while the program starts: the picture "SPLASHU"
// without a caption, centred on the screen. Escape closes it; it is deleted
// when its window is destroyed, so keepers hold it in a wxWeakRef.
class CSplashWnd : public wxFrame {
 public:
  static constexpr int kId = 132;

  CSplashWnd();

  bool HasPicture() const { return picture_.IsOk(); }

  // Shows the window and lets the toolkit paint it before the start-up goes
  // on, for a second at most: the start-up holds the window thread until its
  // first dialog, and a splash not painted now would stand black or empty
  // until then.
  void ShowPainted();

 private:
  void OnPaint(wxPaintEvent& event);

  wxBitmap picture_;
  bool painted_ = false;
};
