#pragma once

#include <wx/filedlg.h>

#include "tests/support/EventPump.h"

// Picks path in a file dialog as a user would. GTK's file chooser takes the
// path only once it has read the folder, which it does in the background,
// so this waits until the dialog gives the path back.
inline void PickDialogPath(wxFileDialog* dialog, const wxString& path) {
  dialog->SetPath(path);
  PumpUntil([&] { return dialog->GetPath() == path; });
}
