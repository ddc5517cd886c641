#pragma once

#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/testing.h>

#include "entry/cardlists/CardListDialog.h"

// Presses a dialog's button as the user would; true when it closed.
inline bool ClosesOnPress(wxDialog& dialog, int button) {
  dialog.Show();
  wxCommandEvent event(wxEVT_BUTTON, button);
  dialog.ProcessWindowEvent(event);
  return !dialog.IsShown();
}

inline void CheckList(wxDialog& dialog, int list) {
  static_cast<wxRadioButton*>(dialog.FindWindow(CardListDialog::kListRadioIds[list]))->SetValue(true);
}

// Show Card List or Clear Card List: picks the list and presses OK.
template <class Dialog>
class ChooseList : public wxExpectModalBase<Dialog, ChooseList<Dialog>> {
 public:
  explicit ChooseList(int list) : list_(list) {}

 protected:
  int OnInvoked(Dialog* dialog) const override {
    CheckList(*dialog, list_);
    return ClosesOnPress(*dialog, wxID_OK) ? wxID_OK : wxID_CANCEL;
  }

 private:
  int list_;
};
