#pragma once

#include <string>

class CPhoneDialer;

// The windows of a call that the dialer reaches through the window layer:
// the status window shown while a call is set up, and the notice shown when
// no line can be used.
class DialerWindow {
 public:
  virtual ~DialerWindow() = default;

  // Shows the status window modally with the dialer's title until it is
  // closed; true when it closed with OK. While it is up it watches the
  // dialer's modem (CPhoneDialer::ModemDescriptor) and calls
  // CPhoneDialer::OnModemInput whenever the modem has sent something; its
  // Cancel button closes it with false, its Talk button (offered once the
  // number is dialled) calls CPhoneDialer::Talk.
  virtual bool RunStatus(CPhoneDialer& dialer) = 0;
  // Closes the status window with OK or Cancel.
  virtual void CloseStatus(bool ok) = 0;
  // Sets one of the status window's texts (CPhoneDialer::kStateText,
  // kHintText).
  virtual void SetStatusText(int control, const std::string& text) = 0;
  // The number is dialled: the user may take the call on the telephone set.
  virtual void OfferTalk() = 0;
  // The notice that no telephone line can be used.
  virtual void ShowNoLineNotice() = 0;
};
