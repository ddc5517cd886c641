#pragma once

#include <wx/panel.h>

#include <cstdint>

class CCMeasureEdit;

// The label pages' "Partial Page (Optional)" box: the picture of a partly
// used sheet beside the row and column to start printing in (1 to 100).
class CPrWizPartialPage : public wxPanel {
 public:
  CPrWizPartialPage(wxWindow* parent, int boxId, const char* rowText, int32_t row, int32_t column);

  int32_t Row() const;
  int32_t Column() const;

 private:
  CCMeasureEdit* row_;
  CCMeasureEdit* column_;
};
