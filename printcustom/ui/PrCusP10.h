#pragma once

#include <vector>

#include "printcustom/PlacementValues.h"
#include "printcustom/ui/MeasureField.h"
#include "printcustom/ui/PrCusPage.h"

// "Placement" of an envelope: how far the return address and the delivery
// address stand from the envelope's top and left edges, and the font of
// each.
class CPrCusP10 : public CPrCusPage {
 public:
  CPrCusP10(wxWindow* parent, CustomSheetContext& context);

  void OnReturnFont();
  void OnDeliveryFont();
  void ShowReturnFont();
  void ShowDeliveryFont();

 protected:
  void LoadFromDefinition() override;
  void StoreToDefinition() override;

 private:
  // Return top, return left, delivery top, delivery left.
  std::vector<CMeasureField> edits_;
  PlacementValues values_;
};
