#pragma once

#include <wx/dialog.h>

// "Morlux Options" (template 14075): whether a verification updates the whole
// address to postal standards with its ZIP code (CASS/Option 0) or the ZIP
// code only (1, also shown for any other value). OK stores the choice.
class CDlgVerifyOptions : public wxDialog {
 public:
  static constexpr int kId = 14075;
  static constexpr int kFormatAddress = 1003;
  static constexpr int kZipOnly = 1004;
  static constexpr int kDefaultOption = 1;

  explicit CDlgVerifyOptions(wxWindow* parent);
};
