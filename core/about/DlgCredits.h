#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <array>

class wxAnimationCtrl;

// Credits: the credits picture with the names of the people who made the
// program scrolling up through a small white box on it. A 20 ms timer drives
// a cycle of picture frames; each time the cycle comes back to the first
// frame the text scrolls once, one pixel a tick, from below the box until
// it has passed.
//
// Movie mode: when the profile value "Credits" of section "Application"
// names an animation file (an animated GIF or ANI) that can be played, the
// dialog is sized to it and plays it in a loop instead.
class CDlgCredits : public wxDialog {
 public:
  static constexpr int kId = 101;
  static constexpr int kTimerMilliseconds = 20;
  // The text box in the client area.
  static constexpr int kBoxLeft = 65, kBoxTop = 105, kBoxRight = 240, kBoxBottom = 145;
  static constexpr int kStartOffset = 31;
  // The picture's size until it is loaded.
  static constexpr int kDefaultPictureSize = 300;
  static constexpr const char* kMovieSection = "Application";
  static constexpr const char* kMovieKey = "Credits";

  explicit CDlgCredits(wxWindow* parent);
  ~CDlgCredits() override;

  // One step of the timer.
  void Tick();

  bool IsScrolling() const { return scrolling_; }
  int GetTextOffset() const { return offset_; }
  int GetTextHeight() const { return textHeight_; }
  const wxString& GetText() const { return text_; }
  bool HasPicture() const { return picture_.IsOk(); }
  // The movie's window in movie mode, else null.
  wxAnimationCtrl* GetMovie() const { return movie_; }

 private:
  static constexpr int kFrameCount = 32;

  // Movie mode when the profile names a playable animation.
  bool OpenMovie();
  void StartPicture();
  void LoadText();
  void PlaceWindows();
  void OnPaint(wxPaintEvent& event);
  void PaintText(wxPaintEvent& event);

  wxBitmap picture_;
  wxSize pictureSize_{kDefaultPictureSize, kDefaultPictureSize};
  wxPoint picturePos_;
  wxAnimationCtrl* movie_ = nullptr;
  wxWindow* textWindow_ = nullptr;
  wxTimer timer_;
  // Frame durations in ticks; the first frame is the picture, 0 ends the
  // cycle.
  std::array<int, kFrameCount> frameTicks_{5};
  int frame_ = 0;
  int ticks_ = 0;
  wxString text_;
  int textHeight_ = 0;
  int offset_ = kStartOffset;
  bool scrolling_ = false;
};
