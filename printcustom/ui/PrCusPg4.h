#pragma once

#include "printcustom/ui/PrCusPage.h"

class wxRadioButton;
class wxTextCtrl;

// The Records page: as many records down a page as fit, or a fixed number
// of rows, and the number of columns across it.
class CPrCusPg4 : public CPrCusPage {
 public:
  CPrCusPg4(wxWindow* parent, CustomSheetContext& context);

  // Chooses "As many as will fit" (true) or "Print:" as a click does.
  void ChooseAsManyAsFit(bool asMany);

 protected:
  void LoadFromDefinition() override;
  void StoreToDefinition() override;

 private:
  wxRadioButton* asMany_;
  wxRadioButton* printRows_;
  wxTextCtrl* rows_;
  wxTextCtrl* columns_;
  int rowsValue_ = 1;
  int columnsValue_ = 1;
};
