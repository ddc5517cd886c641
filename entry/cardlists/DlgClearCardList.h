#pragma once

#include <wx/dialog.h>

#include "core/record/CommandIds.h"

class CKelvorDocData;

// "Clear Card List": which of the book's ten card lists to clear, each
// radio button captioned with its list's name.
class CDlgClearCardList : public wxDialog {
 public:
  static constexpr int kId = 1581;
  // The dialogs' Help button.
  static constexpr int kIdHelp = WxCommandId(kCmdDialogHelp);

  CDlgClearCardList(wxWindow* parent, const CKelvorDocData& data);

  // The chosen card list (0-9); list 0 until OK.
  int GetChoice() const { return choice_; }

 private:
  void OnOK(wxCommandEvent& event);

  int choice_ = 0;
};
