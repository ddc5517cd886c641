#pragma once

#include <wx/defs.h>

#include <string>
#include <vector>

#include "core/record/Cp1252.h"
#include "core/services/UserPrompts.h"

// While it lives, every message box the layers below the windows show is
// answered as a user who goes on would answer it (Yes to a question, else
// OK), and its text is kept (UTF-8), in order.
class RecordedPrompts : public UserPrompts {
 public:
  RecordedPrompts() : previous_(Install(this)) {}
  ~RecordedPrompts() override { Install(previous_); }
  RecordedPrompts(const RecordedPrompts&) = delete;
  RecordedPrompts& operator=(const RecordedPrompts&) = delete;

  int ShowMessage(const std::string& text, long style) override {
    shown.push_back(Cp1252::ToUtf8(text));
    return (style & wxYES_NO) ? wxYES : wxOK;
  }
  void BeginBusy() override {}
  void EndBusy() override {}

  std::vector<std::string> shown;

 private:
  UserPrompts* previous_;
};
