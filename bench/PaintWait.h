#pragma once

// Waits, taking the toolkit's events, until a window has painted once: a
// command is timed from a window as the user sees it, and a result counts
// once it is on the screen. Where a window paints before it shows what is
// timed (a placeholder first), only a paint that starts while `shows`
// holds counts. A window that does not paint within five seconds ends the
// run.
//
//   PaintWait wait(list);
//   frame->Show();
//   wait.Until();

#include <wx/app.h>
#include <wx/window.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <utility>

class PaintWait {
 public:
  explicit PaintWait(wxWindow& window, std::function<bool()> shows = {}) : window_(window), shows_(std::move(shows)) {
    window_.Bind(wxEVT_PAINT, &PaintWait::OnPaint, this);
    window_.Refresh();
  }
  ~PaintWait() { window_.Unbind(wxEVT_PAINT, &PaintWait::OnPaint, this); }
  PaintWait(const PaintWait&) = delete;
  PaintWait& operator=(const PaintWait&) = delete;

  void Until() const {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!painted_ && std::chrono::steady_clock::now() < limit) wxYield();
    if (!painted_) std::abort();
  }

 private:
  void OnPaint(wxPaintEvent& event) {
    if (!shows_ || shows_()) painted_ = true;
    event.Skip();
  }

  wxWindow& window_;
  std::function<bool()> shows_;
  bool painted_ = false;
};
