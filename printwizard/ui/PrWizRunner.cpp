#include "printwizard/ui/PrWizRunner.h"

#include "printwizard/ui/PrWizSht.h"

CPrWizRunner::CPrWizRunner() : previous_(PrintWizardWindow::Install(this)) {}

CPrWizRunner::~CPrWizRunner() {
  if (PrintWizardWindow::Installed() == this) PrintWizardWindow::Install(previous_);
}

int CPrWizRunner::Run() {
  CPrWizSht sheet(nullptr, thePrintDocument, thePrintJob.isPreview != 0);
  return sheet.Run();
}
