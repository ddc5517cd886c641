#pragma once

#include <wx/string.h>

class wxFileDialog;

// The words of the desktop's own file chooser that a command names after
// itself: a Backup dialog accepts with "Backup", a Restore dialog with
// "Restore", instead of the chooser's plain Save or Open, and a Backup dialog
// labels where and as what the set is written. Texts take '&' before the
// letter that reaches them from the keyboard, as the program's other controls
// do.
class FileChooserText {
 public:
  // Sets the text of the button that accepts the chosen file.
  static void SetAcceptButton(wxFileDialog& dialog, const wxString& text);
  // Puts a label before the bar of the folder the file goes in; its key
  // moves the focus to that folder's button.
  static void SetFolderLabel(wxFileDialog& dialog, const wxString& text);
  // Puts a label before the list of file types.
  static void SetTypeLabel(wxFileDialog& dialog, const wxString& text);
  // Has the whole name proposed be selected whenever the name field takes
  // the focus, so that a name typed takes its place. The chooser selects it
  // without its extension (the extension of the type chosen, which it adds
  // to the name proposed): a name typed with that extension kept a second.
  static void SelectWholeName(wxFileDialog& dialog);
};
