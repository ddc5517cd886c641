/*
 * Answers the wizard at once by filling the current job from a fresh report state.
 */
#include "tests/support/print/AnsweredWizard.h"

#include "printwizard/PrintWizardKind.h"
#include "printwizard/PrintWizardState.h"

int AnsweredWizard::Run() {
  PrintWizardState state(thePrintDocument, thePrintJob.isPreview != 0);
  state.SetKind(kWizardReport);
  state.FillPrintJob();
  return 1;
}
