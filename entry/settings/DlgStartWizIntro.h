#pragma once

#include <wx/dialog.h>

// The question before the Options Wizard: Yes runs it, No does not; both
// take the "Show Options Wizard on Start Up" check box.
class CDlgStartWizIntro : public wxDialog {
 public:
  static constexpr int kId = 1602;
  static constexpr int kShowAtStartup = 1113;

  CDlgStartWizIntro(wxWindow* parent, bool showAtStartup);

  // The check box, as either button left it.
  bool GetShowAtStartup() const;
};
