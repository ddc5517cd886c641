/*
 * Plays a strip of equal frames by copying one part of a single picture to the window on each
 * paint. Load sets the picture and frame count, Start runs the timer, and each tick moves frame_
 * on and asks for a repaint. Until a load succeeds, painting draws nothing.
 */
#include "core/ui/draw/AnimationWnd.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>

#include "core/ui/draw/BitmapResource.h"

CAnimationWnd::CAnimationWnd(wxWindow* frameControl)
    : wxWindow(frameControl->GetParent(), wxID_ANY, frameControl->GetPosition(), frameControl->GetSize()),
      timer_(this, kTimerId) {
  frameControl->Hide();
  // The sizer now places this window where it placed the hidden control.
  if (wxSizer* sizer = frameControl->GetContainingSizer()) sizer->Replace(frameControl, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { NextFrame(); }, kTimerId);
  Bind(wxEVT_PAINT, &CAnimationWnd::OnPaint, this);
}

CAnimationWnd::~CAnimationWnd() { timer_.Stop(); }

bool CAnimationWnd::Load(const std::string& picture, int frames, bool vertical) {
  picture_ = wxBitmap();
  frame_ = 0;
  frames_ = frames;
  vertical_ = vertical;
  if (frames <= 0 || !LoadBitmapResource(picture, picture_)) return false;
  return picture_.IsOk() && picture_.GetWidth() > 0 && picture_.GetHeight() > 0;
}

bool CAnimationWnd::Load(const std::string& picture, int frames, bool vertical, int intervalMs) {
  // A running timer keeps its old interval until Start is called again.
  intervalMs_ = intervalMs > 0 ? intervalMs : kDefaultIntervalMs;
  return Load(picture, frames, vertical);
}

void CAnimationWnd::Start() {
  timer_.Stop();
  timer_.Start(intervalMs_);
  frame_ = 0;
  Refresh();
}

void CAnimationWnd::Stop() { timer_.Stop(); }

// The current frame's part of the picture.
wxRect CAnimationWnd::FrameRect() const {
  if (vertical_) {
    // Whole pixels only: a height of 100 with 3 frames gives 33 each, and the last row is not
    // shown. Callers make sure that frames_ is above zero.
    const int height = picture_.GetHeight() / frames_;
    return {0, frame_ * height, picture_.GetWidth(), height};
  }
  const int width = picture_.GetWidth() / frames_;
  return {frame_ * width, 0, width, picture_.GetHeight()};
}

void CAnimationWnd::NextFrame() {
  if (frames_ <= 0) return;
  frame_ = (frame_ + 1) % frames_;
  Refresh(false);
}

void CAnimationWnd::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (!picture_.IsOk() || frames_ <= 0) return;
  const wxRect frame = FrameRect();
  wxMemoryDC source(picture_);
  dc.Blit(0, 0, frame.width, frame.height, &source, frame.x, frame.y);
}
