#pragma once

#include "printwizard/WizardPageOptions.h"
#include "printwizard/ui/PrWizOptionPage.h"

class CCMeasureEdit;
class CPrWizPartialPage;
class wxRadioButton;

// The options of return labels: capitals, punctuation, how many (pages of
// laser sheets or pin-feed labels) and where a partly used sheet starts.
class CPrWizP12 : public CPrWizOptionPage {
 public:
  explicit CPrWizP12(CPrWizSht* sheet);

  // Shows the partial page as a sheet of the stock chosen before.
  void OnSetActive() override;
  void Store() override;

  ReturnLabelOptions Options() const;

 private:
  wxRadioButton* pinFeed_;
  CCMeasureEdit* pages_;
  CCMeasureEdit* labels_;
  CPrWizPartialPage* partialPage_;
};
