/*
 * Draws its own film strip of frames stacked top to bottom and has the base class paint them one
 * by one. The strip is made once, in the constructor, and DrawFrame reports a missing target or
 * strip before the base class paints.
 */
#include "verify/ui/AnimationWnd.h"

#include "verify/ui/LibraryWindows.h"

CAnimationWnd::CAnimationWnd() : CStripPainter(MakeStrip()) {}

wxBitmap CAnimationWnd::MakeStrip() {
  wxBitmap strip(AnimationFrame::kFrameWidth, AnimationFrame::kFrameHeight * AnimationFrame::kFrames);
  wxMemoryDC dc(strip);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  for (int frame = 0; frame < AnimationFrame::kFrames; ++frame) {
    const int top = frame * AnimationFrame::kFrameHeight;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(14, top + 24, 100, 56);
    dc.DrawLine(14, top + 24, 64, top + 56);
    dc.DrawLine(64, top + 56, 114, top + 24);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxBLUE, 3));
    // The glass moves 20 pixels per frame: frame 0 has it at 24, frame 2 at 64, the middle of the
    // envelope.
    const int x = 24 + frame * 20;
    dc.DrawCircle(x, top + 40, 12);
    dc.DrawLine(x + 8, top + 48, x + 18, top + 60);
  }
  // A bitmap must be released from its memory DC before it is used elsewhere.
  dc.SelectObject(wxNullBitmap);
  return strip;
}

bool CAnimationWnd::DrawFrame() {
  if (!HasTarget()) {
    LibraryWindows::ShowMessage("NULL DC", wxOK);
    return false;
  }
  if (!HasStrip()) {
    LibraryWindows::ShowMessage("NULL Bitmap", wxOK);
    return false;
  }
  return CStripPainter::DrawFrame();
}
