#pragma once

#include "printwizard/WizardCardYears.h"
#include "printwizard/ui/PrWizOptionPage.h"

class CCMeasureEdit;
class wxListBox;
class wxRadioButton;

// The card-tracker report's card list and years: a single year or a range
// of years, 1994 to 2003, and one of the book's named card lists. Going on
// with Next or PRINT keeps them in the card-tracker record.
class CPrCusPg8 : public CPrWizOptionPage {
 public:
  explicit CPrCusPg8(CPrWizSht* sheet);

  bool TakeValues() override;

  CardYearsOptions Options() const;

 private:
  WizardCardLists lists_;
  int32_t storedList_;
  wxRadioButton* single_;
  wxRadioButton* range_;
  CCMeasureEdit* singleYear_;
  CCMeasureEdit* from_;
  CCMeasureEdit* to_;
  wxListBox* cardTypes_;
};
