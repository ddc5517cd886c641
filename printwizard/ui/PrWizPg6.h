#pragma once

#include "printwizard/WizardPageOptions.h"
#include "printwizard/ui/PrWizOptionPage.h"

class CCMeasureEdit;
class CPrWizAddressPicker;

// The options of an address report, a spreadsheet or a card-tracker report:
// which addresses in which order, letter breaks, capitals, shading, blank
// lines, two-sided printing (not for a booklet), punctuation and copies.
class CPrWizPg6 : public CPrWizOptionPage {
 public:
  explicit CPrWizPg6(CPrWizSht* sheet);

  void OnSetActive() override;
  void Store() override;
  // The printouts differ only in the values and the enabled states of the
  // page's controls, which take no room of their own.
  bool Refill() override { return true; }

  ListOptions Options() const;

 private:
  void ApplyBooklet();

  CPrWizAddressPicker* picker_;
  CCMeasureEdit* copies_;
};
