/*
 * Asks for a group name in a small modal dialog, for a new group or for a rename. Text goes from
 * Windows-1252 to UTF-8 for the controls and back again in TakeName, whose answer ends the dialog.
 * name_ stays empty until OK is pressed; the starting name goes into the edit only.
 */
#include "entry/groups/DlgNewGroup.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "resources/StringIds.h"

namespace {

// Where the dialog stands: centred, then moved this far right and down.
const wxPoint kNewGroupOffset(50, 140);

wxString Caption(bool rename) {
  std::string text = "New Group";
  if (rename) theUtility.LoadText(kStrRenameGroup, text);
  return wxString::FromUTF8(Cp1252::ToUtf8(text));
}

}  // namespace

CDlgNewGroup::CDlgNewGroup(wxWindow* parent, const std::string& name, bool rename)
    : wxDialog(parent, kId, Caption(rename)) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, "&Enter Group Name:"), 0, wxLEFT | wxRIGHT | wxTOP, 12);
  edit_ = new wxTextCtrl(this, kIdName, wxString::FromUTF8(Cp1252::ToUtf8(name)), wxDefaultPosition, wxSize(260, -1));
  edit_->SetMaxLength(kLongestName);
  top->Add(edit_, 0, wxEXPAND | wxALL, 12);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(top);
  Centre();
  Move(GetPosition() + kNewGroupOffset);
  edit_->SetFocus();
  edit_->SelectAll();
  // The event is not skipped, so wxDialog's own OK handling does not run and a blank name can end
  // the dialog with wxID_CANCEL.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(TakeName()); }, wxID_OK);
}

int CDlgNewGroup::TakeName() {
  // The cut comes before the trim, so outer spaces count towards the limit: two spaces and 37
  // letters just fit and leave a name of 37.
  name_ = Cp1252::FromUtf8(edit_->GetValue().utf8_string()).substr(0, kLongestName);
  CABUtility::TrimString(name_);
  theUtility.SetStatusTextId(CABUtility::kMessagePane, name_.empty() ? kStrGroupNotAdded : kStrGroupAdded);
  return name_.empty() ? wxID_CANCEL : wxID_OK;
}

int CDlgNewGroup::GetHelpContext() const { return kHelpGroupSetup; }
