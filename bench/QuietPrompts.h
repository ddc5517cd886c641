#pragma once

#include <wx/defs.h>

#include <string>

#include "core/services/UserPrompts.h"

// Answers every message box of a benchmarked run at once with Yes or OK,
// for its lifetime.
class QuietPrompts : public UserPrompts {
 public:
  QuietPrompts() : previous_(Install(this)) {}
  ~QuietPrompts() override { Install(previous_); }
  int ShowMessage(const std::string&, long) override { return wxYES; }
  void BeginBusy() override {}
  void EndBusy() override {}

 private:
  UserPrompts* previous_;
};
