#pragma once

#include <string>

#include "core/services/ServiceSlot.h"

// The program's help: opens the page of a help context. The application
// installs the help layer at start-up (Install(layer)) and removes it at exit
// (Install(nullptr)); while none is installed, windows offer no help (their
// Help buttons are disabled).
class HelpLayer : public ServiceSlot<HelpLayer> {
 public:
  virtual ~HelpLayer() = default;

  // Opens the page of the context in the program's own help.
  virtual void ShowContext(int context) = 0;

  // Opens the page of the context in another help file of the program folder.
  virtual void ShowFileContext(const std::string& helpFile, int context) = 0;
};
