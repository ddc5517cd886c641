#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

// The picture frame at the left of a customise page (control 1317): it holds
// a picture resource while its page is shown and paints it inset by 5 pixels,
// either its top-left part unscaled or the whole picture stretched into the
// inset. Without a loaded picture it paints nothing.
class CSidePicture : public wxWindow {
 public:
  static constexpr int kWidth = 129;
  static constexpr int kHeight = 249;
  static constexpr int kInset = 5;

  CSidePicture(wxWindow* parent, bool stretch);

  // Loads the picture resource of the id ("BMP<id>"); false, holding none,
  // when there is no such picture.
  bool Load(int bitmapId);
  void Release();
  bool HasPicture() const { return picture_.IsOk(); }

 private:
  void OnPaint(wxPaintEvent& event);

  bool stretch_;
  wxBitmap picture_;
};
