#pragma once

#include <wx/dialog.h>

#include <string>

#include "core/ui/help/HelpContextSource.h"

class wxTextCtrl;

// "New Group": asks for one group name (at most 39 characters); in its rename
// form it is captioned "Rename Group". OK with a name left blank after
// trimming counts as Cancel. The name is in Windows-1252, as stored. Its help
// is Group Setup's.
class CDlgNewGroup : public wxDialog, public HelpContextSource {
 public:
  static constexpr int kId = 122;
  static constexpr int kIdName = 1000;
  static constexpr size_t kLongestName = 39;

  CDlgNewGroup(wxWindow* parent, const std::string& name, bool rename);

  const std::string& GetGroupName() const { return name_; }
  // What OK does before the dialog ends: takes the trimmed name, tells in the
  // status bar whether a group comes of it and answers the dialog's result
  // (wxID_OK, or wxID_CANCEL for a blank name).
  int TakeName();

  int GetHelpContext() const override;

 private:
  wxTextCtrl* edit_;
  std::string name_;
};
