#pragma once

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <string>

// A small window that plays the frames of a picture resource in a loop: the
// frames lie in one picture, stacked top to bottom (vertical) or side by side,
// and each tick of its timer shows the next one, after the last the first.
// It is made over a frame control of a dialog, whose place and size it takes
// (the control is hidden), as the progress windows lay it out.
class CAnimationWnd : public wxWindow {
 public:
  static constexpr int kTimerId = 5252;
  // The interval between frames until a load gives one (and instead of an
  // interval that is not above zero, which would spin the timer).
  static constexpr int kDefaultIntervalMs = 150;

  explicit CAnimationWnd(wxWindow* frameControl);
  ~CAnimationWnd() override;

  // Drops the old picture and loads the named one; false when it cannot be
  // loaded or has no frames. The current frame becomes the first.
  bool Load(const std::string& picture, int frames, bool vertical);
  // The same, keeping the interval between frames in milliseconds (the
  // default one when it is not above zero).
  bool Load(const std::string& picture, int frames, bool vertical, int intervalMs);
  // (Re)starts the timer at the interval and shows the first frame.
  void Start();
  void Stop();

  // Shows the next frame, after the last the first (each timer tick).
  void NextFrame();
  int GetFrame() const { return frame_; }
  bool IsRunning() const { return timer_.IsRunning(); }
  int GetInterval() const { return timer_.GetInterval(); }

 private:
  wxRect FrameRect() const;
  void OnPaint(wxPaintEvent& event);

  wxBitmap picture_;
  int frames_ = 0;
  int frame_ = 0;
  bool vertical_ = true;
  int intervalMs_ = kDefaultIntervalMs;
  wxTimer timer_;
};
