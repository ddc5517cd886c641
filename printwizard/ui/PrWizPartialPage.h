#pragma once

#include <wx/panel.h>

#include <cstdint>

class CCMeasureEdit;
class CPrWizSheetPicture;
class PrintWizardState;

// The label pages' "Partial Page (Optional)" box: the picture of a partly
// used sheet of the chosen stock beside the row and column to start
// printing in (1 to 100, and within the stock's rows and columns once it is
// known); the picture marks the label they name as they change.
class CPrWizPartialPage : public wxPanel {
 public:
  CPrWizPartialPage(wxWindow* parent, int boxId, const char* rowText, int32_t row, int32_t column);

  // Lays the picture out as the sheet of the definition the wizard chose
  // and brings Row and Column within it; a definition that gives no rows or
  // columns leaves them free.
  void ShowStock(const PrintWizardState& state);

  int32_t Row() const;
  int32_t Column() const;
  const CPrWizSheetPicture& Picture() const { return *picture_; }

 private:
  void ShowStart();
  // Brings an edit that names a row or column beyond the stock's onto its
  // last one.
  void KeepWithinStock();

  CPrWizSheetPicture* picture_;
  CCMeasureEdit* row_;
  CCMeasureEdit* column_;
  // The stock's rows and columns; 0 while no stock gives them.
  int32_t stockRows_ = 0;
  int32_t stockColumns_ = 0;
};
