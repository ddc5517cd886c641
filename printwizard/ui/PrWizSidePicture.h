#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

// The picture at the left of the Date Range and List/Year pages: a frame of
// 129 by 249 pixels with the whole picture stretched into the 119 by 239
// inside it. Nothing is drawn when the picture cannot be loaded.
class CPrWizSidePicture : public wxPanel {
 public:
  CPrWizSidePicture(wxWindow* parent, const char* picture);

  bool HasPicture() const { return bitmap_.IsOk(); }

 private:
  wxBitmap bitmap_;
};
