#pragma once

#include <vector>

#include "printcustom/ui/MeasureField.h"
#include "printcustom/ui/PrCusPage.h"
struct LabelMeasureValues;

// "Measurements" of the labels on a sheet: how many across and down, each
// label's height and width and the pitches from one label to the next.
// Reset Defaults rewrites the stored definition from its default copy at
// once and shows the copy's measurements.
class CPrCusP13 : public CPrCusPage {
 public:
  CPrCusP13(wxWindow* parent, CustomSheetContext& context);

  void OnResetDefaults();

 protected:
  void LoadFromDefinition() override;
  void StoreToDefinition() override;

 private:
  void ShowValues(const LabelMeasureValues& values);

  // Across, down, height, width, horizontal pitch, vertical pitch.
  std::vector<CMeasureField> edits_;
};
