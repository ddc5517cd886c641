#pragma once

#include <vector>

#include "printcustom/LabelMarginValues.h"
#include "printcustom/ui/MeasureField.h"
#include "printcustom/ui/PrCusPage.h"

// "Margins" of a label sheet: the four margins and the label font, beside
// the side picture the sheet chose for the page (none for 0). Pin-feed
// stock keeps its margins (their edits and Reset Defaults are disabled).
// Reset Defaults rewrites the stored definition from its default copy at
// once and shows the copy's margins.
class CPrCusP15 : public CPrCusPage {
 public:
  CPrCusP15(wxWindow* parent, CustomSheetContext& context);

  void OnFont();
  void ShowFont();
  void OnResetDefaults();

 protected:
  void LoadFromDefinition() override;
  void StoreToDefinition() override;

 private:
  void ShowMargins(const LabelMarginValues& values);

  // Top, bottom, left, right.
  std::vector<CMeasureField> edits_;
  LabelMarginValues values_;
};
