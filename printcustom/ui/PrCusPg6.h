#pragma once

#include "printcustom/ui/PrCusPage.h"

class CColorListBox;

// "Line Style" of the spreadsheet: the grid line its printer draws, chosen
// from the six drawn samples (the list's positions are the styles 0 to 5).
class CPrCusPg6 : public CPrCusPage {
 public:
  CPrCusPg6(wxWindow* parent, CustomSheetContext& context);

  CColorListBox* GetStyleList() const { return styles_; }

 protected:
  void LoadFromDefinition() override;
  // A list without a selection keeps the definition's style.
  void StoreToDefinition() override;

 private:
  CColorListBox* styles_ = nullptr;
};
