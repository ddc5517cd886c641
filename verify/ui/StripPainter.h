#pragma once

// Paints one frame at a time of an animation strip (AnimationFrame: 5 frames
// of 127 x 98 pixels stacked vertically) into a target window. Header-only,
// so that the program's own progress window draws the same way as the
// library's.

#include <wx/bitmap.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/window.h>

#include "verify/engine/AnimationFrame.h"

class CStripPainter {
 public:
  explicit CStripPainter(const wxBitmap& strip) : strip_(strip) {}

  // The window the frames are painted into; its paint event draws the
  // current frame.
  void Attach(wxWindow* target) {
    target_ = target;
    target_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    target_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  }
  bool HasTarget() const { return target_ != nullptr; }
  bool HasStrip() const { return strip_.IsOk(); }

  // Repaints the target with the next frame; false without target or strip.
  bool DrawFrame() {
    if (!HasTarget() || !HasStrip()) return false;
    frame_ = next_;
    next_ = AnimationFrame::Next(next_);
    target_->Refresh();
    target_->Update();
    return true;
  }
  int GetFrame() const { return frame_; }

 private:
  void Paint() {
    wxAutoBufferedPaintDC dc(target_);
    dc.SetBackground(wxBrush(target_->GetBackgroundColour()));
    dc.Clear();
    if (!HasStrip()) return;
    const wxSize client = target_->GetClientSize();
    const AnimationFrame at = AnimationFrame::Of(client.x, client.y, frame_);
    wxMemoryDC source(strip_);
    dc.Blit(at.destX, at.destY, at.width, at.height, &source, 0, at.sourceY);
  }

  wxBitmap strip_;
  wxWindow* target_ = nullptr;
  int frame_ = 0;  // the frame the target shows
  int next_ = 0;   // the frame DrawFrame shows next
};
