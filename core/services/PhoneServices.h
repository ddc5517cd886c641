#pragma once

#include <string>

#include "core/services/ServiceSlot.h"

struct AddrRec;

// The telephone side of the program: the call log and the dialling
// commands. The telephone subsystem installs its implementation at start-up
// (Install(this)); while none is installed there is no call log and the
// telephone commands are off.
class PhoneServices : public ServiceSlot<PhoneServices> {
 public:
  virtual ~PhoneServices() = default;

  // Opens the call log "PHONELOG.FIL" of the program folder; failures are
  // handled inside.
  virtual void OpenCallLog() = 0;
  // Runs one of the telephone commands above.
  virtual void RunCommand(int command) = 0;

  // Whether a telephony line can be used on this system; when not, the
  // dialling commands only show the "Dialing Not Supported" notice.
  virtual bool IsTelephonyAvailable() const = 0;
  virtual void ShowDialNotSupported() = 0;

  // What the Dial dialog chose: the number to dial and whether the call is
  // to be entered in the call log.
  struct DialChoice {
    std::string number;
    bool logCall = false;
  };
  // Runs the Dial dialog on a copy of an address, starting from the call
  // log's log-calls choice and storing the dialog's choice back on OK. True
  // on OK, with the dialog's dial choices written into the record.
  virtual bool RunDialDialog(AddrRec& record, DialChoice& choice) = 0;
  // Dials the number; true when the call was placed. `cancelled` tells
  // whether the call was cancelled before it was connected.
  virtual bool Dial(const std::string& number, bool& cancelled) = 0;
  // Enters a call to the address in the call log (the Enter Call dialog).
  virtual void LogCallForAddress(const AddrRec& record) = 0;

  // The Call Log dialog; with a first or last name (as GetCallLogNames of
  // the view makes them), the last call of that name is selected.
  virtual void ShowCallLog(const std::string& first, const std::string& last) = 0;
  // Whether the call log holds a call of that name.
  virtual bool FindCall(const std::string& first, const std::string& last) const = 0;
};
