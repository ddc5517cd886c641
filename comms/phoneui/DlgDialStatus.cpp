#include "comms/phoneui/DlgDialStatus.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "browser/find/DialogEnd.h"
#include "comms/phone/PhoneDialer.h"
#include "core/services/WindowText.h"
#include "core/ui/draw/ABUtilityDraw.h"

namespace {

constexpr int kFrameInset = 2;
constexpr int kStatusLineWidth = 260;

}  // namespace

CDlgDialStatus::CDlgDialStatus(wxWindow* parent, CPhoneDialer& dialer)
    : wxDialog(parent, CPhoneDialer::kStatusWindowId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxBORDER_NONE),
      dialer_(dialer) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  const auto text = [&](int id, const std::string& initial) {
    column->Add(new wxStaticText(this, id, WindowText(initial), wxDefaultPosition, wxSize(kStatusLineWidth, -1)), 0,
                wxLEFT | wxRIGHT | wxTOP, 12);
  };
  text(CPhoneDialer::kTitleText, dialer.GetTitle());
  text(CPhoneDialer::kStateText, kFirstState);
  text(CPhoneDialer::kHintText, "");
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  talk_ = new wxButton(this, kIdTalk, "&Talk");
  talk_->Hide();
  buttons->Add(talk_, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
  column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 12);
  SetSizerAndFit(column);
  Bind(wxEVT_PAINT, &CDlgDialStatus::OnPaint, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { dialer_.Talk(); }, kIdTalk);
}

CDlgDialStatus::~CDlgDialStatus() { Unwatch(); }

int CDlgDialStatus::ShowModal() {
  CentreOnParent();
  Watch();
  const int result = wxDialog::ShowModal();
  Unwatch();
  return result;
}

void CDlgDialStatus::SetText(int control, const std::string& text) {
  if (wxWindow* window = FindWindow(control)) window->SetLabel(WindowText(text));
}

void CDlgDialStatus::OfferTalk() {
  talk_->Show();
  talk_->SetDefault();
  talk_->SetFocus();
  Layout();
  Fit();
}

void CDlgDialStatus::Close(bool ok) { EndDialogWith(*this, ok ? wxID_OK : wxID_CANCEL); }

void CDlgDialStatus::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  CABUtilityDraw::DrawRaisedFrame(dc, wxRect(GetClientSize()).Deflate(kFrameInset), false);
}

void CDlgDialStatus::Watch() {
  watched_ = dialer_.ModemDescriptor();
  if (watched_ >= 0)
    watch_.reset(wxEventLoopBase::AddSourceForFD(watched_, this, wxEVENT_SOURCE_INPUT | wxEVENT_SOURCE_EXCEPTION));
}

// Once the dialer has closed the modem, the watch goes at once: a watch on a
// closed descriptor is ready at every turn of the event loop, so that a
// yield in between (a message box, a repaint) would never end. GLib lets a
// source be removed from inside its own call.
void CDlgDialStatus::FollowModem() {
  dialer_.OnModemInput();
  if (watch_ && dialer_.ModemDescriptor() != watched_) Unwatch();
}

void CDlgDialStatus::Unwatch() {
  watch_.reset();
  watched_ = -1;
}
