#pragma once

#include <wx/string.h>

class wxFileDialog;

// The words of the desktop's own file chooser that a command names after
// itself: a Backup dialog accepts with "Backup", a Restore dialog with
// "Restore", instead of the chooser's plain Save or Open. Texts take '&'
// before the letter that reaches them from the keyboard, as the program's
// other controls do.
class FileChooserText {
 public:
  // Sets the text of the button that accepts the chosen file.
  static void SetAcceptButton(wxFileDialog& dialog, const wxString& text);
};
