#pragma once

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/utils.h>

// Picks path in a file dialog as a user would. GTK's file chooser takes the
// path only once it has read the folder, which it does in the background,
// so this waits (up to two seconds) until the dialog gives the path back.
inline void PickDialogPath(wxFileDialog* dialog, const wxString& path) {
  dialog->SetPath(path);
  for (int wait = 0; wait < 200 && dialog->GetPath() != path; ++wait) {
    wxMilliSleep(10);
    wxTheApp->Yield(true);
  }
}
