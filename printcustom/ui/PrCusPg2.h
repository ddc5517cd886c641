#pragma once

#include "printcustom/ui/MeasureField.h"
#include "printcustom/ui/PrCusPage.h"
#include "printdefs/ABBaseReportDef.h"

class wxTextCtrl;

// The Title/Footer page: the title and footer texts with their distances
// from the paper's edge (measurement edits; a distance left as shown is
// stored as it was), the font of the body text (shown in a label) and the
// font of title and footer. The page has no control for the title's and
// footer's print flags: when stored, each flag says whether its text is set.
class CPrCusPg2 : public CPrCusPage {
 public:
  CPrCusPg2(wxWindow* parent, CustomSheetContext& context);

  const DefFont& TextFont() const { return textFont_; }
  const DefFont& TitleFont() const { return titleFont_; }

  // The font buttons' commands.
  void OnTextFont();
  void OnTitleFont();
  void ShowTextFont();

 protected:
  void LoadFromDefinition() override;
  void StoreToDefinition() override;

 private:
  // Made in this order, the order of the tab key.
  wxTextCtrl* titleText_;
  CMeasureField titleMargin_;
  wxTextCtrl* footerText_;
  CMeasureField footerMargin_;
  DefFont textFont_;
  DefFont titleFont_;
};
