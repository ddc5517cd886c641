#pragma once

#include <functional>

#include "comms/phone/DialerWindow.h"

class CDlgDialStatus;
class wxWindow;

// The dialer's windows: the status window of a call and the no-line notice,
// owned by the window the parent function names when they open.
class CDialerWindows : public DialerWindow {
 public:
  using Parent = std::function<wxWindow*()>;
  explicit CDialerWindows(Parent parent) : parent_(std::move(parent)) {}

  bool RunStatus(CPhoneDialer& dialer) override;
  void CloseStatus(bool ok) override;
  void SetStatusText(int control, const std::string& text) override;
  void OfferTalk() override;
  void ShowNoLineNotice() override;

 private:
  Parent parent_;
  CDlgDialStatus* status_ = nullptr;
};
