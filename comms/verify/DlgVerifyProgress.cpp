/*
 * Runs a long job on the window thread while its own dialog stays responsive. The first paint
 * queues OnFirstPaint, which calls the owner and does not return until the run is over. Meanwhile
 * progress messages come in through OnLibraryMessage, and both they and the timer pump waiting
 * events. A click on Cancel therefore arrives nested inside the run and is passed to the owner
 * from there.
 */
#include "comms/verify/DlgVerifyProgress.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include "comms/verify/PumpWaitingMessages.h"
#include "core/services/ABUtility.h"
#include "verify/engine/VerifyBatch.h"

namespace {

constexpr const char* kCaption = "Verifying Addresses";
constexpr int kAnimateEvery = 5;

}  // namespace

CDlgVerifyProgress::CDlgVerifyProgress(wxWindow* parent, VerifyProgressOwner& owner)
    : wxDialog(parent, kId, wxString("Morlux ") + kCaption), owner_(owner), timer_(this, kTimer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* picture = new wxPanel(this, kAnimation, wxDefaultPosition,
                              wxSize(AnimationFrame::kFrameWidth + 20, AnimationFrame::kFrameHeight + 20));
  animation_.Attach(picture);
  top->Add(picture, 0, wxALIGN_CENTER | wxALL, 8);
  counter_ = new wxStaticText(this, kCounter, wxString(), wxDefaultPosition, wxSize(160, -1), wxALIGN_CENTRE_HORIZONTAL);
  top->Add(counter_, 0, wxALIGN_CENTER | wxALL, 8);
  top->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALIGN_CENTER | wxALL, 8);
  SetSizerAndFit(top);
  ShowCount();
  if (auto* main = dynamic_cast<wxTopLevelWindow*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr))
    SetIcons(main->GetIcons());
  Centre();
  // Only the first paint starts the run. CallAfter delays it until this handler has returned, so
  // the run does not block inside the paint event.
  Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
    event.Skip();
    if (painted_) return;
    painted_ = true;
    CallAfter(&CDlgVerifyProgress::OnFirstPaint);
  });
  Bind(wxEVT_TIMER, &CDlgVerifyProgress::OnTimer, this, kTimer);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); }, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Cancel(); });
  timer_.Start(1);
}

void CDlgVerifyProgress::ShowCount() { counter_->SetLabel(wxString::Format("Address %i", address_)); }

// The whole library run happens here, once the dialog is on the screen. A
// cancel that came too late (the library finished anyway) still ends with OK.
void CDlgVerifyProgress::OnFirstPaint() {
  const int result = owner_.OnVerifyStart(*this);
  timer_.Stop();
  const int end = result ? wxID_OK : wxID_CANCEL;
  // A cancel during the run has already ended the modal state, so here only the return code is
  // replaced.
  if (IsModal())
    EndModal(end);
  else
    SetReturnCode(end);
}

void CDlgVerifyProgress::Cancel() {
  if (cancelled_) return;
  // Set before anything else, so that a second click or a close during the pumping neither ends
  // the dialog nor tells the owner twice.
  cancelled_ = true;
  if (IsModal()) EndModal(wxID_CANCEL);
  owner_.OnVerifyCancel();
}

void CDlgVerifyProgress::OnTimer(wxTimerEvent&) {
  ++ticks_;
  // Draws on ticks 1, 5, 10, 15 and so on; a failed draw is reported only if there is a strip to
  // draw from.
  if ((ticks_ == 1 || ticks_ % kAnimateEvery == 0) && !animation_.DrawFrame() && animation_.HasStrip())
    theUtility.MessageBoxText("Animation Draw Failed", wxOK, -1);
  ShowCount();
  PumpWaitingMessages();
}

int CDlgVerifyProgress::OnLibraryMessage(int32_t message) {
  if (message == WM_VERIFY_STEP) {
    // The count starts at 1 and so names the address in hand: after the first finished one it
    // shows "Address 2".
    ++address_;
    ShowCount();
  }
  PumpWaitingMessages();
  return 1;
}
