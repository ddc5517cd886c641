/*
 * Runs the word processor's steps on a worker thread while this dialog keeps the window thread
 * dispatching events. The loop in Run ends when the worker sets a shared flag, and the worker is
 * joined before Run returns. Cancel is handled inside that loop, so the cancel function is called
 * on the window thread while the steps may still be running.
 */
#include "printwizard/ui/LettersProgress.h"

#include <wx/button.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <atomic>
#include <thread>

namespace {

constexpr int kPulseMilliseconds = 100;
constexpr int kMeterWidth = 300;
constexpr const char* kCaption = "Letters";
constexpr const char* kStartingText = "Starting LibreOffice Writer and opening the form letter...";
constexpr const char* kCancellingText = "Cancelling...";

}  // namespace

CLettersProgress::CLettersProgress(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, kCaption, wxDefaultPosition, wxDefaultSize, wxCAPTION), pulse_(this) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  text_ = new wxStaticText(this, kIdText, kStartingText);
  meter_ = new wxGauge(this, kIdMeter, 100, wxDefaultPosition, wxSize(kMeterWidth, -1));
  cancelButton_ = new wxButton(this, wxID_CANCEL);
  top->Add(text_, 0, wxALL, 10);
  top->Add(meter_, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  top->Add(cancelButton_, 0, wxALIGN_CENTER | wxALL, 10);
  SetSizerAndFit(top);
  CentreOnParent();
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { meter_->Pulse(); });
  Bind(wxEVT_BUTTON, &CLettersProgress::OnCancel, this, wxID_CANCEL);
  // The window cannot be closed but by Cancel.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    if (event.CanVeto()) event.Veto();
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    OnCancel(cancel);
  });
}

// The window thread dispatches events until the steps have ended: the
// meter's timer wakes it at least every pulse, so the end is seen in time.
bool CLettersProgress::Run(const std::function<void()>& steps, const std::function<void()>& cancel) {
  cancelled_ = false;
  cancelSteps_ = cancel;
  text_->SetLabel(kStartingText);
  cancelButton_->Enable();
  Show();
  Raise();
  std::atomic<bool> done{false};
  {
    // The inner braces end this before Hide, so the other windows are enabled again when the
    // dialog disappears.
    wxWindowDisabler others(this);
    pulse_.Start(kPulseMilliseconds);
    // The lambda holds references to steps and done; the join below keeps both alive for as long
    // as the thread uses them.
    std::thread worker([&steps, &done] {
      steps();
      done = true;
      wxWakeUpIdle();
    });
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (!done) {
      if (loop)
        loop->Dispatch();
      else
        wxMilliSleep(kPulseMilliseconds);
    }
    worker.join();
    pulse_.Stop();
  }
  Hide();
  cancelSteps_ = nullptr;
  return !cancelled_;
}

void CLettersProgress::OnCancel(wxCommandEvent&) {
  // The cancel function is called at most once in a run.
  if (cancelled_ || !cancelSteps_) return;
  cancelled_ = true;
  text_->SetLabel(kCancellingText);
  cancelButton_->Disable();
  cancelSteps_();
}
