#pragma once

#include <wx/dialog.h>

// The survey invitation: "Yes" ends it with 1, "No" (and closing it) with 2,
// "Later" with 1727. What the answer does is start-up's.
class CDlgSurvey : public wxDialog {
 public:
  static constexpr int kId = 642;
  static constexpr int kYes = 1;
  static constexpr int kNo = 2;
  static constexpr int kLater = 1727;

  explicit CDlgSurvey(wxWindow* parent);
};
