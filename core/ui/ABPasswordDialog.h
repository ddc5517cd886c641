#pragma once

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

// Asks for the password of an address book in a masked edit of at most 12
// characters. The new-password form asks twice and accepts only two equal
// entries, so that a mistyped password cannot lock the user out of the book;
// left empty it removes the protection. The engine takes passwords in
// Windows-1252, so typed characters that Windows-1252 cannot hold are
// ignored. The edits are emptied when the dialog goes away.
class CABPasswordDialog : public wxDialog {
 public:
  enum class Kind { kAsk, kNew };

  // Control ids.
  static constexpr int kIdPassword = 1000;
  static constexpr int kIdConfirm = 1001;
  static constexpr int kIdPrompt = 1002;

  // path: the book's file (UTF-8); attempt counts from 1, a later attempt
  // follows a wrong password and says so.
  CABPasswordDialog(wxWindow* parent, Kind kind, const std::string& path, int attempt = 1);
  ~CABPasswordDialog() override;

  // The typed password in Windows-1252.
  std::string GetPassword() const;

 private:
  wxTextCtrl* AddEdit(wxSizer* sizer, int id, const wxString& label);
  void OnOK(wxCommandEvent& event);
  void OnText(wxCommandEvent& event);

  wxTextCtrl* password_ = nullptr;
  wxTextCtrl* confirm_ = nullptr;
};
