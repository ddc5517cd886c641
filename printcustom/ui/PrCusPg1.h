#pragma once

#include <array>
#include <string>
#include <vector>

#include "printcustom/ui/PrCusPage.h"

class CPictureToggleButton;
class wxListBox;
class wxTextCtrl;

// The Paper page: the paper the printout is laid out on (one of the eleven
// names), the four margins in inches and the orientation as two picture
// buttons.
class CPrCusPg1 : public CPrCusPage {
 public:
  CPrCusPg1(wxWindow* parent, CustomSheetContext& context);

 protected:
  void LoadFromDefinition() override;
  void StoreToDefinition() override;

 private:
  // The margins in the order top, bottom, left, right.
  enum Margin { kTop, kBottom, kLeft, kRight, kMarginCount };
  void ShowMargins();

  wxListBox* papers_;
  std::array<wxTextCtrl*, kMarginCount> marginEdits_;
  std::array<double, kMarginCount> margins_{};
  CPictureToggleButton* portrait_;
  CPictureToggleButton* landscape_;
};
