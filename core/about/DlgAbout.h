#pragma once

#include <wx/dialog.h>

class wxFont;

// The About box: the program's icon, name and version, two lines in the
// list font, and the ways on to System Information and Credits.
class CDlgAbout : public wxDialog {
 public:
  static constexpr int kId = 142;
  static constexpr int kText1 = 1083;
  static constexpr int kText2 = 1085;
  static constexpr int kSystemInfoButton = 140;
  static constexpr int kCreditsButton = 691;

  // The two lines take the list font when one is given.
  CDlgAbout(wxWindow* parent, const wxFont* listFont);
};
