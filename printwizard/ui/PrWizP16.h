#pragma once

#include "printwizard/WizardPageOptions.h"
#include "printwizard/ui/PrWizOptionPage.h"

class CPrWizAddressPicker;
class CPrWizPartialPage;

// The options of mailing labels: which addresses in which order, capitals,
// bar code, punctuation and where a partly used sheet starts.
class CPrWizP16 : public CPrWizOptionPage {
 public:
  explicit CPrWizP16(CPrWizSht* sheet);

  // Shows the partial page as a sheet of the stock chosen before.
  void OnSetActive() override;
  void Store() override;

  LabelOptions Options() const;

 private:
  CPrWizAddressPicker* picker_;
  CPrWizPartialPage* partialPage_;
};
