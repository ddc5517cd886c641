#pragma once

#include "core/ui/draw/BitmapResource.h"
#include "verify/ui/StripPainter.h"

// The progress window's animation: the picture resource "CASS_ANIMATE" painted
// one frame at a time (nothing when the picture is missing).
class CBitmapFrameWnd : public CStripPainter {
 public:
  CBitmapFrameWnd() : CStripPainter(Load()) {}

 private:
  static wxBitmap Load() {
    wxBitmap strip;
    LoadBitmapResource("CASS_ANIMATE", strip);
    return strip;
  }
};
