#pragma once

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>

#include <functional>
#include <vector>

// Start-up work that the first look of the program's windows need not wait
// for (the default printer, the stored run count). Each piece runs once, in
// the order the pieces came: right after the first paint that follows its
// hand-over (or, when no window paints, a second after it), at once when a
// command or a menu comes first, so that a command finds what it needs even
// when it was posted during start-up, and at the program's end (Finish) when
// it must not be lost.
class CAfterFirstPaint : public wxEvtHandler, public wxEventFilter {
 public:
  // What becomes of a piece still waiting when the program ends.
  enum class AtEnd { kDrop, kRun };
  static constexpr int kFallbackMilliseconds = 1000;

  CAfterFirstPaint();
  ~CAfterFirstPaint() override;
  CAfterFirstPaint(const CAfterFirstPaint&) = delete;
  CAfterFirstPaint& operator=(const CAfterFirstPaint&) = delete;

  void Add(std::function<void()> work, AtEnd atEnd);
  // Runs every waiting piece now.
  void RunNow();
  // The program ends: runs the waiting pieces that must not be lost and
  // drops the others.
  void Finish();
  bool IsWaiting() const { return !pieces_.empty(); }

  int FilterEvent(wxEvent& event) override;

 private:
  struct Piece {
    std::function<void()> work;
    AtEnd atEnd;
  };
  // Takes the waiting pieces off (so that a piece that opens a window of
  // its own finds none left to run) and stops the fallback.
  std::vector<Piece> TakeWaiting();

  std::vector<Piece> pieces_;
  bool runQueued_ = false;
  wxTimer fallback_;
};
