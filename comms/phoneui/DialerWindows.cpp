/*
 * Runs the dialer's windows modally and passes its requests on to the status window. status_ is
 * set while RunStatus waits in ShowModal; at other times requests to close, set text or offer talk
 * do nothing.
 */
#include "comms/phoneui/DialerWindows.h"

#include "comms/phoneui/DlgDialStatus.h"
#include "comms/phoneui/DlgNoLineNotice.h"

bool CDialerWindows::RunStatus(CPhoneDialer& dialer) {
  CDlgDialStatus status(parent_(), dialer);
  status_ = &status;
  const int result = status.ShowModal();
  status_ = nullptr;
  return result == wxID_OK;
}

void CDialerWindows::CloseStatus(bool ok) {
  if (status_) status_->Close(ok);
}

void CDialerWindows::SetStatusText(int control, const std::string& text) {
  if (status_) status_->SetText(control, text);
}

void CDialerWindows::OfferTalk() {
  if (status_) status_->OfferTalk();
}

void CDialerWindows::ShowNoLineNotice() {
  CDlgNoLineNotice notice(parent_());
  notice.ShowModal();
}
