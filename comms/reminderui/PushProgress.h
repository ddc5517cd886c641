#pragma once

#include <wx/stopwatch.h>

#include <memory>

class CDlgUpdateReminder;
class wxWindow;
class wxWindowDisabler;

// The progress of a push of many addresses' dates that the user did not
// start from the Event Reminder (an import, a paste, a merge, an Undo): once
// the push has run half a second, "Updating Event Reminder" shows with its
// Cancel, the other windows are disabled and kept painted, and Cancel stops
// the push between two addresses. A push that ends sooner shows nothing.
class CPushProgress {
 public:
  // How long a push runs before the window shows: half a second. A test of
  // Cancel sets it to nothing, as a push of a whole book can end sooner.
  static inline long showAfterMs = 500;

  explicit CPushProgress(wxWindow* parent);
  ~CPushProgress();
  CPushProgress(const CPushProgress&) = delete;
  CPushProgress& operator=(const CPushProgress&) = delete;

  // Asked between addresses: whether the user pressed Cancel.
  bool Cancelled();

 private:
  wxWindow* parent_;
  wxStopWatch watch_;
  long pumpedAt_ = 0;
  CDlgUpdateReminder* dialog_ = nullptr;
  std::unique_ptr<wxWindowDisabler> disabler_;
};
