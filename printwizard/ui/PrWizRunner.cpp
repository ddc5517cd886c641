#include "printwizard/ui/PrWizRunner.h"

#include "core/ui/DialogPlacement.h"
#include "printwizard/ui/PrWizSht.h"

CPrWizRunner::CPrWizRunner() : previous_(PrintWizardWindow::Install(this)) {}

CPrWizRunner::~CPrWizRunner() {
  if (PrintWizardWindow::Installed() == this) PrintWizardWindow::Install(previous_);
}

int CPrWizRunner::Run() {
  // Over the window in front (the main window, or the dialog that asked),
  // never a window that is hidden or going.
  CPrWizSht sheet(DialogPlacement::Owner(nullptr), thePrintDocument, thePrintJob.isPreview != 0);
  return sheet.Run();
}
