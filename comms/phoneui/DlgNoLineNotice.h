#pragma once

#include <wx/dialog.h>

// "Address Book": no modem could be used. "&Dial Setup" opens the Dialing
// Properties and closes the notice.
class CDlgNoLineNotice : public wxDialog {
 public:
  static constexpr int kId = 1543;
  static constexpr int kIdDialSetup = 1544;

  explicit CDlgNoLineNotice(wxWindow* parent);
};
