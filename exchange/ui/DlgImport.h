#pragma once

#include <wx/dialog.h>

#include <string>

#include "core/services/HelpIds.h"

class wxListBox;

// The Import dialog: the user picks the format of the file to import from
// a sorted list. After OK the command reads the chosen row's text.
class CDlgImport : public wxDialog {
 public:
  static constexpr int kIdDialog = 909;
  static constexpr int kIdFormats = 1027;
  static constexpr int kIdHelp = 1001;
  static constexpr int kHelpContext = kHelpImport;

  explicit CDlgImport(wxWindow* parent);

  // Valid after OK: the chosen row (-1 before) and its text (Windows-1252).
  int GetSelectedIndex() const { return selected_; }
  const std::string& GetSelectedText() const { return text_; }

 private:
  void CreateControls();
  // The formats the dialog offers, in the list's own order.
  void FillFormats();
  void OnOK(wxCommandEvent& event);

  int selected_ = -1;
  std::string text_;
  wxListBox* formats_ = nullptr;
};
