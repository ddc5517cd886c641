#pragma once

#include <array>

#include "printcustom/ui/PrCusPage.h"
#include "printdefs/ABBaseReportDef.h"

class wxComboBox;

// "Column Order" of the spreadsheet: which field each of the ten columns
// prints, chosen by caption from a list per column ("<NONE>" no column,
// "<CURRENT>" the book's own column). A list may also be typed into; its
// text is matched to a field when the page is stored.
class CPrCusPg5 : public CPrCusPage {
 public:
  CPrCusPg5(wxWindow* parent, CustomSheetContext& context);

  wxComboBox* GetColumnList(int column) const { return lists_[static_cast<size_t>(column)]; }

 protected:
  void LoadFromDefinition() override;
  void StoreToDefinition() override;

 private:
  // Fills every list with the entries and shows each column's field.
  void FillFieldCombo();

  std::array<wxComboBox*, kDefColumnFields> lists_{};
};
