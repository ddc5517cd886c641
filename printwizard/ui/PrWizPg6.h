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

  ListOptions Options() const;

 private:
  void ApplyBooklet();

  CPrWizAddressPicker* picker_;
  CCMeasureEdit* copies_;
};
