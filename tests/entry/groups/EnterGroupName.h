/*
 * Stands in for the user at the modal name dialog when passed to wxTEST_DIALOG: the proposed name
 * can be read back, the new one is put in, and the value of TakeName becomes the modal result.
 */
#pragma once

#include <wx/modalhook.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <string>
#include <utility>

#include "entry/groups/DlgNewGroup.h"

// Types a name into New Group (or Rename Group) and presses OK.
class EnterGroupName : public wxExpectModalBase<CDlgNewGroup, EnterGroupName> {
 public:
  explicit EnterGroupName(std::string name, std::string* shown = nullptr) : name_(std::move(name)), shown_(shown) {}

 protected:
  int OnInvoked(CDlgNewGroup* dialog) const override {
    auto* edit = static_cast<wxTextCtrl*>(dialog->FindWindow(CDlgNewGroup::kIdName));
    // Read before SetValue below overwrites the proposed name.
    if (shown_) *shown_ = edit->GetValue().utf8_string();
    edit->SetValue(wxString::FromUTF8(name_));
    return dialog->TakeName();
  }

 private:
  std::string name_;
  std::string* shown_;
};
