#pragma once

#include <string>

#include "kordex/Kordex32.h"

// The program's answer to the engine's password questions: shows the
// password dialog over the program's main window. It installs itself as the
// engine's prompt for its lifetime; the application keeps one from start-up
// to exit. Nothing typed is kept beyond the question.
class CABPasswordPrompt : public kordex::PasswordPrompt {
 public:
  CABPasswordPrompt();
  ~CABPasswordPrompt() override;
  CABPasswordPrompt(const CABPasswordPrompt&) = delete;
  CABPasswordPrompt& operator=(const CABPasswordPrompt&) = delete;

  bool AskPassword(const char* path, int attempt, std::string& password) override;
  bool AskNewPassword(const char* path, std::string& password) override;
};
