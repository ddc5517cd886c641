#pragma once

#include <wx/dialog.h>

#include <string>

// "AMS CD-ROM Required" (template 649): says why the postal database cannot
// be used (its string: not resident, not ready or expired). OK asks again,
// Cancel gives up; "Order Online" opens the maker's ordering page; "Setup"
// lets the user choose the database file: the verification library checks
// it, and a database it finds ready is stored in the profile (CASS/Database)
// and ends the dialog with OK; another is refused with the reason, and the
// file named before stays.
class CDlgAmsRequired : public wxDialog {
 public:
  static constexpr int kId = 649;
  static constexpr int kText = 3042;
  static constexpr int kOrderOnline = 3;
  static constexpr int kSetup = 5;
  static constexpr const char* kOrderPage = "https://www.tovrane.example/kelvor/ams";
  static constexpr const char* kChooseCaption = "Choose the USPS ZIP+4 Address Database";

  // stringId: the text shown.
  CDlgAmsRequired(wxWindow* parent, int stringId);

  // The string of a database status (1, 2 or 3); 0 for another.
  static int StringOf(int status);

 private:
  void OnSetup();
  // Names path as the postal database when the library finds it ready; the
  // library's status of it (kAmsNotReady when the profile cannot be saved).
  static int UseDatabase(const std::string& path);
};
