#pragma once

#include <wx/defs.h>

#include <string>
#include <vector>

#include "core/record/Cp1252.h"
#include "core/services/UserPrompts.h"

// How RecordedPrompts answers a message box.
enum class PromptAnswer {
  kDefault,  // the box's own default button, as when nobody chooses (UserPrompts::DefaultAnswer)
  kGoOn,     // as a user who goes on: Yes to a question, else OK
};

// While it lives, every message box the layers below the windows show is
// answered by the chosen policy, and its text is kept (UTF-8), in order.
class RecordedPrompts : public UserPrompts {
 public:
  explicit RecordedPrompts(PromptAnswer answer = PromptAnswer::kDefault) : answer_(answer), previous_(Install(this)) {}
  ~RecordedPrompts() override { Install(previous_); }
  RecordedPrompts(const RecordedPrompts&) = delete;
  RecordedPrompts& operator=(const RecordedPrompts&) = delete;

  int ShowMessage(const std::string& text, long style) override {
    shown.push_back(Cp1252::ToUtf8(text));
    if (answer_ == PromptAnswer::kDefault) return DefaultAnswer(style);
    return (style & wxYES_NO) ? wxYES : wxOK;
  }
  void BeginBusy() override {}
  void EndBusy() override {}

  std::vector<std::string> shown;

 private:
  PromptAnswer answer_;
  UserPrompts* previous_;
};
