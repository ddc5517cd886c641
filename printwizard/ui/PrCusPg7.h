#pragma once

#include "printwizard/WizardDateRange.h"
#include "printwizard/ui/PrWizOptionPage.h"

class wxRadioButton;
class wxTextCtrl;

// The call-log report's days: a single day or a range of days, as dates in
// the user's short-date order. Going on with Next or PRINT keeps them in the
// call-log record; a date that does not read keeps the user on the page
// with a message, the focus on that date.
class CPrCusPg7 : public CPrWizOptionPage {
 public:
  explicit CPrCusPg7(CPrWizSht* sheet);

  bool TakeValues() override;

  DateRangeTexts Texts() const;

 private:
  wxRadioButton* single_;
  wxRadioButton* range_;
  wxTextCtrl* singleDay_;
  wxTextCtrl* from_;
  wxTextCtrl* to_;
};
