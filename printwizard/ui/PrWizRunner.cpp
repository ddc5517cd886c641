#include "printwizard/ui/PrWizRunner.h"

#include <wx/app.h>

#include "printwizard/ui/PrWizSht.h"

CPrWizRunner::CPrWizRunner() : previous_(PrintWizardWindow::Install(this)) {}

CPrWizRunner::~CPrWizRunner() {
  if (PrintWizardWindow::Installed() == this) PrintWizardWindow::Install(previous_);
}

int CPrWizRunner::Run() {
  // Over the program's main window, and centred on it.
  CPrWizSht sheet(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, thePrintDocument, thePrintJob.isPreview != 0);
  return sheet.Run();
}
