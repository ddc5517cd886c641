/*
 * Edits its own copy of the group filter through a tick list and a check box. ShowModal loads the
 * copy into the controls and OK writes them back into it, so Cancel leaves the copy as it was.
 */
#include "entry/groups/DlgShowGroups.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "core/services/HelpIds.h"
#include "core/store/ABDatabase.h"
#include "entry/groups/GroupListDialog.h"
#include "entry/groups/GroupTickList.h"

CDlgShowGroups::CDlgShowGroups(wxWindow* parent, CABDatabase& db, const GroupFilter& filter, const wxFont* listFont)
    : wxDialog(parent, kId, "Show Groups"), db_(db), filter_(filter) {
  list_ = GroupListDialog::Build(*this, {kIdList, "Show &Groups:", kIdMarkAll, kIdClearAll, kIdHelp, kHelpShowGroups},
                                 {}, listFont);
  noGroup_ = new wxCheckBox(this, kIdNoGroup, "&Show addresses belonging to no groups");
  GetSizer()->Add(noGroup_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
  // Build has already fitted the dialog, so it is sized again for the added row before it is
  // centred.
  Fit();
  Centre();
  Bind(wxEVT_BUTTON, &CDlgShowGroups::OnOK, this, wxID_OK);
}

int CDlgShowGroups::ShowModal() {
  if (const GroupNameTable* groups = db_.GetGroupTable())
    list_->Fill(*groups, [this](int slot) { return filter_.groups[slot] != 0; });
  noGroup_->SetValue(filter_.showUngrouped != 0);
  list_->SetFocus();
  return wxDialog::ShowModal();
}

void CDlgShowGroups::OnOK(wxCommandEvent& event) {
  // Starts as all shown, and one unticked row clears it: ticks of 1, 0, 1 give 0. With no rows it
  // stays 1, and the check box has no say in it.
  filter_.showAll = 1;
  for (int item = 0; item < list_->Count(); ++item) {
    const bool shown = list_->IsSelected(static_cast<size_t>(item));
    filter_.groups[list_->SlotAt(item)] = shown ? 1 : 0;
    if (!shown) filter_.showAll = 0;
  }
  filter_.showUngrouped = noGroup_->GetValue() ? 1 : 0;
  event.Skip();
}
