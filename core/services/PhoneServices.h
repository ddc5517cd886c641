#pragma once

#include "core/services/ServiceSlot.h"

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
};
