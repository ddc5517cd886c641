/*
 * Shows that work is going on and collects the user's wish to stop. The timer redraws the picture
 * and the record label, while the working code calls Advance and Pump and reads the flag through
 * IsCancelled. Nothing here stops the work or closes the window.
 */
#include "verify/ui/DlgProcessStatus.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "verify/engine/AnimationFrame.h"
#include "verify/ui/LibraryWindows.h"

namespace {

constexpr int kAnimateEvery = 5;

}  // namespace

CDlgProcessStatus::CDlgProcessStatus(wxWindow* owner) : wxDialog(owner, kId, "Status"), timer_(this, kTimer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* picture = new wxPanel(this, kAnimation, wxDefaultPosition,
                              wxSize(AnimationFrame::kFrameWidth + 20, AnimationFrame::kFrameHeight + 20));
  animation_.Attach(picture);
  top->Add(picture, 0, wxALIGN_CENTER | wxALL, 8);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, "Processing:"), 0, wxRIGHT, 6);
  counter_ = new wxStaticText(this, kCounter, "Record 1", wxDefaultPosition, wxSize(120, -1));
  row->Add(counter_);
  top->Add(row, 0, wxALIGN_CENTER | wxALL, 8);
  top->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALIGN_CENTER | wxALL, 8);
  SetSizerAndFit(top);
  LibraryWindows::Decorate(*this, "Status");
  Bind(wxEVT_TIMER, &CDlgProcessStatus::OnTimer, this, kTimer);
  Bind(wxEVT_BUTTON, &CDlgProcessStatus::OnCancel, this, wxID_CANCEL);
  // The event is neither skipped nor answered with Destroy, so the window stays until its owner
  // destroys it and the owner's pointer remains valid.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { cancel_ = 1; });
  Show();
  timer_.Start(1);
}

void CDlgProcessStatus::Pump() { LibraryWindows::PumpMessages(); }

void CDlgProcessStatus::Advance() {
  // Counting starts at 1, so the first call leads to "Record 2", shown at the next timer tick.
  ++record_;
  Pump();
}

void CDlgProcessStatus::OnTimer(wxTimerEvent&) {
  ++ticks_;
  // Frames are drawn at ticks 1, 5, 10, 15 and so on; the first tick is included so that the
  // picture is not blank at the start.
  if ((ticks_ == 1 || ticks_ % kAnimateEvery == 0) && !animation_.DrawFrame())
    LibraryWindows::ShowMessage("Animation Draw Failed", wxOK);
  counter_->SetLabel(wxString::Format("Record %i", record_));
  Pump();
}

void CDlgProcessStatus::OnCancel(wxCommandEvent&) { cancel_ = 1; }
