#pragma once

#include <wx/dialog.h>

// Asks which of a person's two e-mail addresses a new message goes to: the
// two addresses are shown beside "E-Mail 1" and "E-Mail 2"; E-Mail 1 is
// chosen until the user picks the other.
class CDlgAddressEmail : public wxDialog {
 public:
  static constexpr int kId = 596;
  static constexpr int kEmail1Radio = 1618;
  static constexpr int kEmail2Radio = 1619;
  static constexpr int kEmail1Text = 1627;
  static constexpr int kEmail2Text = 1628;

  // The addresses as the user reads them.
  CDlgAddressEmail(wxWindow* parent, const wxString& email1, const wxString& email2);

  // 0 for E-Mail 1, 1 for E-Mail 2 (after OK).
  int GetChoice() const { return choice_; }

  bool TransferDataFromWindow() override;

 private:
  int choice_ = 0;
};
