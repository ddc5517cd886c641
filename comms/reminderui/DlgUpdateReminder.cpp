/*
 * Runs an update of the reminder program behind a small animated window. The first show event
 * queues RunUpdate, which connects, calls the update with a cancel check, and ends the modal loop.
 * The work runs on the window's own thread, so Cancel is noticed only when that check yields to
 * pending events.
 */
#include "comms/reminderui/DlgUpdateReminder.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>

#include <string>

#include "comms/reminders/ReminderDriver.h"
#include "comms/reminders/ReminderStoreNotice.h"
#include "core/services/WindowText.h"
#include "core/ui/draw/AnimationWnd.h"
#include "resources/StringIds.h"

CDlgUpdateReminder::CDlgUpdateReminder(wxWindow* parent, Update update)
    : wxDialog(parent, wxID_ANY, WindowTableText(kStrUpdatingReminder)), update_(std::move(update)) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, WindowTableText(kStrUpdatingReminder)), 0, wxALL, 10);
  top->Add(new wxStaticText(this, wxID_ANY, WindowTableText(kStrUpdatingPatience)), 0, wxLEFT | wxRIGHT, 10);
  auto* frame = new wxWindow(this, kAnimationFrame, wxDefaultPosition, wxSize(64, 48));
  top->Add(frame, 0, wxALIGN_CENTRE | wxTOP, 10);
  animation_ = new CAnimationWnd(frame);
  animation_->Load("BMP" + std::to_string(kAnimationPicture), kAnimationFrames, true, kAnimationIntervalMs);
  top->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALIGN_CENTRE | wxALL, 10);
  SetSizerAndFit(top);
  Centre();
  // The event is not skipped, so wxDialog's own Cancel handling does not close the window; it
  // stays until the running update sees the flag and returns.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    cancelled_ = true;
    animation_->Stop();
  }, wxID_CANCEL);
  Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown() || started_) return;
    started_ = true;
    if (update_)
      CallAfter(&CDlgUpdateReminder::RunUpdate);
    else
      animation_->Start();
  });
}

void CDlgUpdateReminder::RunUpdate() {
  animation_->Start();
  CReminderDriver driver;
  const CReminderDriver::ConnectResult connected = driver.Connect();
  if (connected == CReminderDriver::ConnectResult::kConnected) {
    const wxStopWatch watch;
    long pumpedAt = 0;
    update_(driver, [this, &watch, &pumpedAt] {
      // Asked at 30, 45, 80 and 90 ms, this yields at 45 and 90 only.
      if (const long now = watch.Time(); now - pumpedAt >= kPumpEveryMs) {
        pumpedAt = now;
        wxTheApp->Yield(true);
      }
      // Read after the yield, so a click handled in it counts at once.
      return cancelled_;
    });
  }
  else if (connected == CReminderDriver::ConnectResult::kNotCreated)
    ReminderStoreNotice::TellDatesNotPushed(false);
  animation_->Stop();
  if (IsModal()) EndModal(cancelled_ ? wxID_CANCEL : wxID_OK);
}
