#pragma once

#include "core/services/UserPrompts.h"

// The user prompts of a windowed program: wx message boxes captioned with
// the application's display name, and wx's busy cursor. Installed for its
// lifetime.
class DialogPrompts : public UserPrompts {
 public:
  DialogPrompts();
  ~DialogPrompts() override;
  DialogPrompts(const DialogPrompts&) = delete;
  DialogPrompts& operator=(const DialogPrompts&) = delete;

  int ShowMessage(const std::string& text, long style) override;
  void BeginBusy() override;
  void EndBusy() override;

 private:
  UserPrompts* previous_;
};
