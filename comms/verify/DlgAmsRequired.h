#pragma once

#include <wx/dialog.h>

// "AMS CD-ROM Required" (template 649): says why the postal database cannot
// be used (its string: not resident, not ready or expired). OK asks again,
// Cancel gives up; "Order Online" opens the maker's ordering page; "Setup"
// starts "Setupcd.exe" from the program's folder and ends the dialog with
// Cancel.
class CDlgAmsRequired : public wxDialog {
 public:
  static constexpr int kId = 649;
  static constexpr int kText = 3042;
  static constexpr int kOrderOnline = 3;
  static constexpr int kSetup = 5;
  static constexpr const char* kOrderPage = "https://www.tovrane.example/kelvor/ams";
  static constexpr const char* kSetupProgram = "Setupcd.exe";

  // stringId: the text shown.
  CDlgAmsRequired(wxWindow* parent, int stringId);

  // The string of a database status (1, 2 or 3); 0 for another.
  static int StringOf(int status);

 private:
  void OnSetup();
};
