#pragma once

#include <wx/panel.h>

#include <cstdint>

class CCMeasureEdit;
class CPrWizSheetPicture;

// The label pages' "Partial Page (Optional)" box: the picture of a partly
// used sheet beside the row and column to start printing in (1 to 100); the
// picture marks the label they name as they change.
class CPrWizPartialPage : public wxPanel {
 public:
  CPrWizPartialPage(wxWindow* parent, int boxId, const char* rowText, int32_t row, int32_t column);

  int32_t Row() const;
  int32_t Column() const;
  const CPrWizSheetPicture& Picture() const { return *picture_; }

 private:
  void ShowStart();

  CPrWizSheetPicture* picture_;
  CCMeasureEdit* row_;
  CCMeasureEdit* column_;
};
