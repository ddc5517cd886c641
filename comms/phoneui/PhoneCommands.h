#pragma once

#include <string>

#include "comms/phone/PhoneDialer.h"
#include "comms/phone/PhoneLog.h"
#include "comms/phoneui/CallLogWindows.h"
#include "comms/phoneui/DialerWindows.h"
#include "core/services/PhoneServices.h"

struct ProgramOptions;

// The telephone side of the program, as the application installs it: the
// one dialer and the one call log with their windows, the application's
// telephone commands (Dial, Dial Setup, Modem Setup, Enter Call, Call Log)
// and what the address view asks of them. Dialogs open over the program's
// main window.
class CPhoneCommands : public PhoneServices {
 public:
  // The options must outlive this object; they give the custom telephones'
  // labels and the field captions of a Find in the call log.
  explicit CPhoneCommands(const ProgramOptions& options);

  // PhoneServices
  void OpenCallLog() override { log_.Open(); }
  void RunCommand(int command) override;
  bool IsTelephonyAvailable() const override { return true; }
  void ShowDialNotSupported() override;
  bool RunDialDialog(AddrRec& record, DialChoice& choice) override;
  bool Dial(const std::string& number, bool& cancelled) override;
  void LogCallForAddress(const AddrRec& record) override { log_.LogCallForAddress(&record); }
  void ShowCallLog(const std::string& first, const std::string& last) override { log_.ShowCallLog(first, last); }
  bool FindCall(const std::string& first, const std::string& last) const override {
    return log_.FindCall(first, last);
  }

  // A tick of the status bar's one-second timer.
  void OnTick() { dialer_.OnTick(); }
  CPhoneDialer& GetDialer() { return dialer_; }
  CPhoneLog& GetLog() { return log_; }

 private:
  // The application's Dial: a number typed into the number dialog.
  void DialTypedNumber();

  const ProgramOptions& options_;
  CDialerWindows dialerWindows_;
  CPhoneDialer dialer_;
  CCallLogWindows logWindows_;
  CPhoneLog log_;
};
