/*
 * Polled by a running push, this creates the progress window late, and yields at intervals so that
 * Cancel can be clicked.
 */
#include "comms/reminderui/PushProgress.h"

#include <wx/app.h>
#include <wx/utils.h>

#include "comms/reminderui/DlgUpdateReminder.h"

CPushProgress::CPushProgress(wxWindow* parent) : parent_(parent) {}

CPushProgress::~CPushProgress() {
  // The other windows are enabled again before the dialog goes, so one of them can become active.
  disabler_.reset();
  if (dialog_) dialog_->Destroy();
}

bool CPushProgress::Cancelled() {
  const long now = watch_.Time();
  if (now < showAfterMs) return false;
  if (!dialog_) {
    dialog_ = new CDlgUpdateReminder(parent_, {});
    disabler_ = std::make_unique<wxWindowDisabler>(dialog_);
    dialog_->Show();
  } else if (now - pumpedAt_ < CDlgUpdateReminder::kPumpEveryMs) {
    return dialog_->WasCancelled();
  }
  pumpedAt_ = now;
  wxTheApp->Yield(true);
  return dialog_->WasCancelled();
}
