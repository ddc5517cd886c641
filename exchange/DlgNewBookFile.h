#pragma once

#include <wx/dialog.h>

#include <string>

#include "core/services/HelpIds.h"

class wxTextCtrl;

// The New Address Book dialog: asks for the name and the folder of a new
// address-book file and checks both; it creates nothing. After OK the new
// book's path is the folder followed directly by the file name.
//
// The name keeps the letter case the user gave it (file names are
// case-sensitive here); one that does not end with the book extension gets
// "." and the extension appended. The folder must exist and comes back
// ending with '/'. Paths are the system's bytes (UTF-8).
class CDlgNewBookFile : public wxDialog {
 public:
  // Control ids.
  static constexpr int kIdDialog = 118;
  static constexpr int kIdName = 1001;
  static constexpr int kIdFolder = 1002;
  static constexpr int kIdInstruction = 1093;
  static constexpr int kIdBrowse = 1096;
  // Help id while the Browse file dialog is up.
  static constexpr int kHelpBrowse = kHelpOpenDialog;

  explicit CDlgNewBookFile(wxWindow* parent);

  // Valid after OK.
  const std::string& GetFileName() const { return fileName_; }
  const std::string& GetFolder() const { return folder_; }
  std::string GetPath() const { return folder_ + fileName_; }

 private:
  void CreateControls();
  void ShowInitialTexts();
  void OnOK(wxCommandEvent& event);
  void OnBrowse(wxCommandEvent& event);
  // Shows the message, puts the focus into the edit with its text selected
  // and keeps the dialog open.
  void Refuse(int messageId, wxTextCtrl* edit);
  void FocusWithAllSelected(wxTextCtrl* edit);

  wxTextCtrl* nameEdit_ = nullptr;
  wxTextCtrl* folderEdit_ = nullptr;
  std::string fileName_;
  std::string folder_;
};
