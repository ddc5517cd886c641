#pragma once

#include <cstdint>
#include <string>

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
