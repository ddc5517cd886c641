#pragma once

#include <string>
#include <vector>

#include "core/services/UserPrompts.h"

// Notes every message box the code under test shows and answers OK.
class PromptLog : public UserPrompts {
 public:
  PromptLog() : previous_(Install(this)) {}
  ~PromptLog() override { Install(previous_); }
  PromptLog(const PromptLog&) = delete;
  PromptLog& operator=(const PromptLog&) = delete;

  int ShowMessage(const std::string& text, long style) override {
    shown.push_back(text);
    return DefaultAnswer(style);
  }
  void BeginBusy() override {}
  void EndBusy() override {}

  std::vector<std::string> shown;

 private:
  UserPrompts* previous_;
};
