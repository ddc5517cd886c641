#pragma once

#include "verify/ui/StripPainter.h"

// The library's "CASS_ANIMATE" strip (drawn by the library itself: an
// envelope with a magnifying glass moving across it) painted into the status
// window's picture, one frame per DrawFrame.
class CAnimationWnd : public CStripPainter {
 public:
  CAnimationWnd();
  // Repaints the next frame; false (after a message box naming the failure)
  // when there is no target or no strip.
  bool DrawFrame();

 private:
  static wxBitmap MakeStrip();
};
