/*
 * Holds start-up work in a queue and filters the program's events to choose when it runs.
 * Whichever trigger comes first empties the queue, so the others find nothing left.
 */
#include "app/AfterFirstPaint.h"

#include <utility>

CAfterFirstPaint::CAfterFirstPaint() : fallback_(this) {
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { RunNow(); });
  wxEvtHandler::AddFilter(this);
}

CAfterFirstPaint::~CAfterFirstPaint() {
  wxEvtHandler::RemoveFilter(this);
  fallback_.Stop();
}

void CAfterFirstPaint::Add(std::function<void()> work, AtEnd atEnd) {
  pieces_.push_back({std::move(work), atEnd});
  // A running timer is not restarted, so the delay counts from the first waiting piece.
  if (!fallback_.IsRunning()) fallback_.StartOnce(kFallbackMilliseconds);
}

std::vector<CAfterFirstPaint::Piece> CAfterFirstPaint::TakeWaiting() {
  fallback_.Stop();
  return std::exchange(pieces_, {});
}

void CAfterFirstPaint::RunNow() {
  for (Piece& piece : TakeWaiting()) piece.work();
}

void CAfterFirstPaint::Finish() {
  for (Piece& piece : TakeWaiting())
    if (piece.atEnd == AtEnd::kRun) piece.work();
}

// The paint itself goes on first: the pieces run once the toolkit is idle
// again, after the whole window has been drawn.
int CAfterFirstPaint::FilterEvent(wxEvent& event) {
  if (pieces_.empty()) return Event_Skip;
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_MENU || type == wxEVT_MENU_OPEN) {
    // The filter runs before the event's handlers, so the command finds the work done.
    RunNow();
  } else if (type == wxEVT_PAINT && !runQueued_) {
    // Several paints before the queued call share one run.
    runQueued_ = true;
    CallAfter([this] {
      runQueued_ = false;
      RunNow();
    });
  }
  return Event_Skip;
}
