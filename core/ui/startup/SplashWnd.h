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

 private:
  void OnPaint(wxPaintEvent& event);

  wxBitmap picture_;
};
