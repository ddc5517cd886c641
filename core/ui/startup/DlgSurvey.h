#pragma once

#include <wx/dialog.h>

#include "core/ui/ScreenPlacedDialog.h"

// The survey invitation: "Yes" ends it with 1, "No" (and closing it) with 2,
// "Later" with 1727. What the answer does is start-up's. It stands in the
// middle of the screen.
class CDlgSurvey : public wxDialog, public ScreenPlacedDialog {
 public:
  static constexpr int kId = 642;
  static constexpr int kYes = 1;
  static constexpr int kNo = 2;
  static constexpr int kLater = 1727;

  explicit CDlgSurvey(wxWindow* parent);

  wxPoint StepFromScreenMiddle() const override { return {}; }
};
