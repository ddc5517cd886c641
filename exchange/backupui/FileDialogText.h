#pragma once

#include <wx/string.h>

// Texts of the backup and restore file dialogs.
class CFileDialogText {
 public:
  // The filter of the string table ("text|pattern|...|") as wx takes it:
  // without the empty part after its last bar.
  static wxString Wildcard(int stringId);
  // The program's name, the dialogs' title.
  static wxString Title();
};
