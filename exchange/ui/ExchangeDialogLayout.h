#pragma once

#include <initializer_list>

class wxButton;
class wxDialog;
class wxSizer;

// The layout of the import and export dialogs: their controls on the left,
// a column of buttons on the right.
class CExchangeDialogLayout {
 public:
  static void Arrange(wxDialog* dialog, wxSizer* controls, std::initializer_list<wxButton*> buttons);
};
