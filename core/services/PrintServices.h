#pragma once

#include <cstdint>
#include <string>

#include "core/services/ServiceSlot.h"

// What the program uses of the printing subsystem: the print wizard. The
// printing subsystem installs
// its implementation at start-up (Install(this)); while none is installed
// the program has no printing and these commands are off.
class PrintServices : public ServiceSlot<PrintServices> {
 public:
  virtual ~PrintServices() = default;

  // The print wizard without an open book.
  virtual void RunPrintWizard() = 0;
};

// An outside program's print request (the command text's -s and -w): the
// printouts the print wizard may offer, one bit each (0: no request), and
// the request's text.
struct PrintRequest {
  uint16_t mask = 0;
  std::string text;

  static PrintRequest& Current() {
    static PrintRequest request;
    return request;
  }
};
