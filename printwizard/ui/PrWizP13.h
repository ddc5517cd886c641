#pragma once

#include "printwizard/ui/PrWizPage.h"

class CPrWizAddressPicker;

// The letters page: which addresses get a letter (all listed or the selected
// ones, kept in step with the browser by record id). Finish writes them to
// the mail-merge data file and has the word processor open the form letter
// over it; the wizard then ends without printing.
class CPrWizP13 : public CPrWizPage {
 public:
  explicit CPrWizP13(CPrWizSht* sheet);

  void OnSetActive() override;
  bool OnWizardFinish() override;

 private:
  CPrWizAddressPicker* picker_;
};
