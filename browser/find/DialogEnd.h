#pragma once

#include <wx/dialog.h>

// Ends a dialog with a code: a modal one leaves its loop, one shown without
// a loop of its own hides; either way the code is its return code.
inline void EndDialogWith(wxDialog& dialog, int code) {
  dialog.SetReturnCode(code);
  if (dialog.IsModal())
    dialog.EndModal(code);
  else
    dialog.Hide();
}
