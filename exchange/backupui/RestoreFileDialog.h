#pragma once

#include <wx/filedlg.h>

#include <string>

class CBackupSetReader;

// The open dialog in which the user picks the first piece of a backup set.
// The pick is a current backup (it starts with the signature) or an earlier
// one, which has no signature and is named ABBACK in any letter case; an
// earlier backup is accepted but not restored.
class CRestoreFileDialog : public wxFileDialog {
 public:
  // Starts in folder with name proposed.
  CRestoreFileDialog(wxWindow* parent, const std::string& folder, const std::string& name);

  // Checks the picked file once the dialog has closed with OK, opening it
  // for reading only through reader. True to refuse (the reason has been
  // shown).
  bool OnFileNameOK(CBackupSetReader& reader);
  // Valid after an accepting OnFileNameOK.
  bool IsEarlierBackup() const { return earlier_; }

 private:
  bool earlier_ = false;
};
