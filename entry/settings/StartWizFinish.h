#pragma once

#include "entry/settings/StartWizPage.h"

// The last page of the Options Wizard: Finish applies what the steps chose.
class CStartWizFinish : public CStartWizPage {
 public:
  static constexpr int kId = 561;
  explicit CStartWizFinish(wxWizard* parent);
};
