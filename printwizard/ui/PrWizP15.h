#pragma once

#include <string>
#include <vector>

#include "printwizard/WizardPageOptions.h"
#include "printwizard/ui/PrWizOptionPage.h"

class CCMeasureEdit;
class wxChoice;
class wxListBox;

// The options of a call-log report: whose calls (each name of the call log
// once), in which order, and the look of the list.
class CPrWizP15 : public CPrWizOptionPage {
 public:
  explicit CPrWizP15(CPrWizSht* sheet);

  void OnSetActive() override;
  void Store() override;
  // Once shown, the page chooses the calls the report prints.
  void OnFillJob() override;

  CallLogOptions Options() const;
  // The names of the chosen entries, in list order.
  std::vector<std::string> GetSelectedEntries() const;

 private:
  wxListBox* entries_;
  wxChoice* sortCombo_;
  CCMeasureEdit* copies_;
  bool shown_ = false;
};
