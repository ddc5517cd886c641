#pragma once

#include <string>

// The program's help: opens the page of a help context. The application
// installs the help layer at start-up (Install(layer)) and removes it at exit
// (Install(nullptr)); while none is installed, windows offer no help (their
// Help buttons are disabled).
class HelpLayer {
 public:
  virtual ~HelpLayer() = default;

  // Opens the page of the context in the program's own help.
  virtual void ShowContext(int context) = 0;

  // Opens the page of the context in another help file of the program folder.
  virtual void ShowFileContext(const std::string& helpFile, int context) = 0;

  static void Install(HelpLayer* layer) { Slot() = layer; }
  static HelpLayer* Installed() { return Slot(); }

 private:
  static HelpLayer*& Slot() {
    static HelpLayer* installed = nullptr;
    return installed;
  }
};
