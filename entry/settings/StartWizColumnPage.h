#pragma once

#include "entry/controls/WizardPage.h"

class CColPropPage;

// Step 5 of the Options Wizard: the column-order page of the Setup Columns
// sheet on the book's Address Browser set, with its step note. The wizard
// stores the order when it finishes.
class CStartWizColumnPage : public CWizardPage {
 public:
  explicit CStartWizColumnPage(wxWizard* parent);

  CColPropPage& Columns() const { return *columns_; }
  void OnHelp() override;

 private:
  CColPropPage* columns_;
};
