#pragma once

// Picks a path in an open- or save-file dialog and notes what the dialog
// offered: its file name, folder and wildcard, and the help id current
// meanwhile. GTK's file chooser takes the picked path only once it has read
// the folder, which it does in the background (PickDialogPath waits).

#include <wx/filedlg.h>
#include <wx/testing.h>

#include <string>

#include "core/services/ABUtility.h"
#include "tests/support/FileDialogPath.h"

struct OfferedFile {
  wxString fileName;
  wxString directory;
  wxString wildcard;
  int helpId = 0;
};

class PickFilePath : public wxExpectModalBase<wxFileDialog, PickFilePath> {
 public:
  PickFilePath(const std::string& path, OfferedFile& offered) : path_(wxString::FromUTF8(path)), offered_(&offered) {}

 protected:
  int OnInvoked(wxFileDialog* dialog) const override {
    *offered_ = {dialog->GetFilename(), dialog->GetDirectory(), dialog->GetWildcard(), theUtility.GetHelpId()};
    PickDialogPath(dialog, path_);
    return wxID_OK;
  }

 private:
  wxString path_;
  OfferedFile* offered_;
};
