#pragma once

#include <stdexcept>

// Thrown by an archive whose bytes end early or cannot be read or written,
// and by an object whose archived bytes make no picture.
class CArchiveException : public std::runtime_error {
 public:
  enum Cause { kGeneric, kEndOfFile, kReadFailed, kWriteFailed };

  explicit CArchiveException(Cause cause) : std::runtime_error("archive exception"), cause_(cause) {}
  Cause GetCause() const { return cause_; }

 private:
  Cause cause_;
};
