#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

// The picture frame at the left of a customise page (control 1317), or of
// another page with a picture at its side: it holds
// a picture resource while its page is shown and paints it inset by 5 pixels,
// either its top-left part unscaled or the whole picture stretched into the
// inset. Without a loaded picture it paints nothing.
class CSidePicture : public wxWindow {
 public:
  static constexpr int kWidth = 129;
  static constexpr int kHeight = 249;
  static constexpr int kInset = 5;

  CSidePicture(wxWindow* parent, bool stretch);
  // A frame of another size (the picture inset by kInset all round).
  CSidePicture(wxWindow* parent, bool stretch, const wxSize& size);

  // Loads the picture resource of the id ("BMP<id>"); false, holding none,
  // when there is no such picture.
  bool Load(int bitmapId);
  void Release();
  // Follows its page: the picture of the id is held while the page is shown
  // and freed when it is hidden.
  void FollowPage(bool pageShown, int bitmapId);
  bool HasPicture() const { return picture_.IsOk(); }

 private:
  void OnPaint(wxPaintEvent& event);

  bool stretch_;
  wxBitmap picture_;
};
