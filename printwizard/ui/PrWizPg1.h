#pragma once

#include <array>

#include "printwizard/PrintWizardKind.h"
#include "printwizard/ui/PrWizPage.h"

class CPictureToggleButton;

// The wizard's first page: one picture button per printout, exactly one on,
// each with the printout's name under it, as its tip and as its name for
// screen readers; the tab key reaches them in the page's order.
// An outside print request leaves only its printouts enabled and turns on
// the first of them, once per wizard. Double-clicking a button goes on.
class CPrWizPg1 : public CPrWizPage {
 public:
  CPrWizPg1(CPrWizSht* sheet, PrintWizardKind start);

  PrintWizardKind ChosenKind() const;
  CPictureToggleButton& Button(PrintWizardKind kind) const { return *buttons_[kind]; }

  void OnSetActive() override;

 private:
  void ApplyRequest();

  std::array<CPictureToggleButton*, kWizardKindCount> buttons_{};
  bool requestApplied_ = false;
};
