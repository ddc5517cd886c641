#pragma once

#include <string>

#include "core/services/ServiceSlot.h"

// How File New asks for the new book's name and folder. The data-exchange
// subsystem installs its New Address Book dialog at start-up; while none is
// installed, New makes no book.
class NewBookPrompt : public ServiceSlot<NewBookPrompt> {
 public:
  virtual ~NewBookPrompt() = default;

  // Asks for the new book; false when the user cancels. path is the folder
  // followed directly by the file name.
  virtual bool AskNewBookPath(std::string& path) = 0;
};
