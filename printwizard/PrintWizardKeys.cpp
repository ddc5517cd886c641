/*
 * Looks the target up from its three arguments alone and touches no window, so the caller moves
 * the focus; Right toggles between Cancel and Help.
 */
#include "printwizard/PrintWizardKeys.h"

#include "printwizard/PrintWizardIds.h"

int WizardArrowTarget(WizardArrow arrow, int focusId, bool onLastPage) {
  if (arrow == WizardArrow::Left) {
    if (focusId == kIdWizardHelp) return kIdWizardCancel;
    if (focusId == kIdWizardCancel) return onLastPage ? kIdWizardFinish : kIdWizardNext;
    return 0;
  }
  if (focusId == kIdWizardCancel) return kIdWizardHelp;
  if (focusId == kIdWizardHelp) return kIdWizardCancel;
  return 0;
}
