#pragma once

#include "core/document/NewBookPrompt.h"

// File New's question as the New Address Book dialog over the program's
// main window. Installed for its lifetime.
class CNewBookDialogPrompt : public NewBookPrompt {
 public:
  CNewBookDialogPrompt();
  ~CNewBookDialogPrompt() override;
  CNewBookDialogPrompt(const CNewBookDialogPrompt&) = delete;
  CNewBookDialogPrompt& operator=(const CNewBookDialogPrompt&) = delete;

  bool AskNewBookPath(std::string& path) override;

 private:
  NewBookPrompt* previous_;
};
