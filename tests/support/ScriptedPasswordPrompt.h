#pragma once

#include <deque>
#include <string>
#include <vector>

#include "kordex/Kordex32.h"

// Answers the engine's password questions from a list while it lives; an
// exhausted list cancels. Remembers the attempt number of every question.
class ScriptedPasswordPrompt : public kordex::PasswordPrompt {
 public:
  ScriptedPasswordPrompt() { kordex::SetPasswordPrompt(this); }
  ~ScriptedPasswordPrompt() override { kordex::SetPasswordPrompt(nullptr); }
  ScriptedPasswordPrompt(const ScriptedPasswordPrompt&) = delete;
  ScriptedPasswordPrompt& operator=(const ScriptedPasswordPrompt&) = delete;

  bool AskPassword(const char*, int attempt, std::string& password) override {
    attempts.push_back(attempt);
    return Next(password);
  }
  bool AskNewPassword(const char*, std::string& password) override { return Next(password); }

  std::deque<std::string> answers;
  std::vector<int> attempts;

 private:
  bool Next(std::string& password) {
    if (answers.empty()) return false;
    password = answers.front();
    answers.pop_front();
    return true;
  }
};
