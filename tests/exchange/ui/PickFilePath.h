#pragma once

// Picks a path in an open- or save-file dialog and notes what the dialog
// offered: its file name, its wildcard and the help id current meanwhile.

#include <wx/filedlg.h>
#include <wx/testing.h>

#include <string>

#include "core/services/ABUtility.h"
#include "tests/support/FileDialogPath.h"

class PickFilePath : public wxExpectModalBase<wxFileDialog, PickFilePath> {
 public:
  PickFilePath(const std::string& path, wxString& offeredName, wxString& offeredWildcard, int& helpId)
      : path_(wxString::FromUTF8(path)), name_(&offeredName), wildcard_(&offeredWildcard), helpId_(&helpId) {}

 protected:
  int OnInvoked(wxFileDialog* dialog) const override {
    *name_ = dialog->GetFilename();
    *wildcard_ = dialog->GetWildcard();
    *helpId_ = theUtility.GetHelpId();
    PickDialogPath(dialog, path_);
    return wxID_OK;
  }

 private:
  wxString path_;
  wxString* name_;
  wxString* wildcard_;
  int* helpId_;
};
