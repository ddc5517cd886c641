#pragma once

#include "core/services/ServiceSlot.h"

// The telephone side of the program: the call log and the dialling
// commands. The telephone subsystem installs its implementation at start-up
// (Install(this)); while none is installed there is no call log and the
// telephone commands are off.
class PhoneServices : public ServiceSlot<PhoneServices> {
 public:
  // The telephone commands of the main menu.
  static constexpr int kDial = 32778;
  static constexpr int kDialSetup = 32779;
  static constexpr int kModemSetup = 32860;
  static constexpr int kEnterCall = 32850;
  static constexpr int kCallLog = 32851;

  virtual ~PhoneServices() = default;

  // Opens the call log "PHONELOG.FIL" of the program folder; failures are
  // handled inside.
  virtual void OpenCallLog() = 0;
  // Runs one of the telephone commands above.
  virtual void RunCommand(int command) = 0;
};
