#pragma once

#include "printengine/PrintJobSettings.h"

// Runs the print wizard's window for the print engine's entry: installed
// while the object lives (the one installed before comes back after it).
class CPrWizRunner : public PrintWizardWindow {
 public:
  CPrWizRunner();
  ~CPrWizRunner() override;
  CPrWizRunner(const CPrWizRunner&) = delete;
  CPrWizRunner& operator=(const CPrWizRunner&) = delete;

  // The wizard over the program's main window for thePrintDocument.
  int Run() override;

 private:
  PrintWizardWindow* previous_;
};
