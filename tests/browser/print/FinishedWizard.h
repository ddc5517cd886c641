#pragma once

#include <functional>
#include <utility>

#include "printengine/PrintJobSettings.h"
#include "printwizard/PrintWizardKind.h"
#include "printwizard/PrintWizardState.h"

// A print wizard answered at once with Finish on one printout: it fills the
// job as the wizard's own state does, lets the test change the job and the
// saved definition, and returns 1. Installed behind RunPrintWizard while it
// lives.
class FinishedWizard : public PrintWizardWindow {
 public:
  FinishedWizard(PrintWizardKind kind, std::function<void()> adjust)
      : kind_(kind), adjust_(std::move(adjust)), previous_(PrintWizardWindow::Install(this)) {}
  ~FinishedWizard() override { PrintWizardWindow::Install(previous_); }
  FinishedWizard(const FinishedWizard&) = delete;
  FinishedWizard& operator=(const FinishedWizard&) = delete;

  int Run() override {
    PrintWizardState state(thePrintDocument, thePrintJob.isPreview != 0);
    state.SetKind(kind_);
    state.FillPrintJob();
    adjust_();
    return 1;
  }

 private:
  PrintWizardKind kind_;
  std::function<void()> adjust_;
  PrintWizardWindow* previous_;
};
