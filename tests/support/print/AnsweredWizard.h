#pragma once

#include "printengine/PrintJobSettings.h"

// A print wizard answered at once with Finish on the address report: it fills
// the job from the report's last-used settings, as the wizard's own state
// does, and returns 1. Installed behind RunPrintWizard while it lives.
class AnsweredWizard : public PrintWizardWindow {
 public:
  AnsweredWizard() : previous_(PrintWizardWindow::Install(this)) {}
  ~AnsweredWizard() override { PrintWizardWindow::Install(previous_); }
  AnsweredWizard(const AnsweredWizard&) = delete;
  AnsweredWizard& operator=(const AnsweredWizard&) = delete;

  int Run() override;

 private:
  PrintWizardWindow* previous_;
};
