#pragma once

#include "printwizard/ui/PrWizPage.h"

// The wizard's last page: Finish prints (or previews, as its closing line
// says) with the choices made.
class CPrWizPg4 : public CPrWizPage {
 public:
  explicit CPrWizPg4(CPrWizSht* sheet);

  void OnSetActive() override;
};
