#pragma once

#include <wx/dialog.h>

// "Address Verification Options" (template 101): the whole address to postal
// standards with its ZIP code (0, the first choice), or the ZIP code only
// (1). The library keeps no choice.
class CDlgUpdateOptions : public wxDialog {
 public:
  static constexpr int kId = 101;
  static constexpr int kFormatAddress = 1003;
  static constexpr int kZipOnly = 1004;

  explicit CDlgUpdateOptions(wxWindow* parent);
};
