/*
 * Lets the user tick groups for the selected records and turns the ticks into membership changes.
 * marks_ keeps its state by group slot while the list works in rows, and SlotAt leads from row to
 * slot. ShowModal fills the list from marks_, so the SetGroupMark calls belong before it; OK hands
 * the final ticks back to marks_.
 */
#include "entry/groups/DlgAssignGroups.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <memory>

#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/store/ABDatabase.h"
#include "entry/groups/DlgGroupSetup.h"
#include "entry/groups/GroupListDialog.h"
#include "entry/groups/GroupTickList.h"

CDlgAssignGroups::CDlgAssignGroups(wxWindow* parent, CABDatabase& db, const wxFont* listFont)
    : wxDialog(parent, kId, "Assign Groups"), db_(db) {
  list_ = GroupListDialog::Build(*this, {kIdList, "&Groups:", kIdMarkAll, kIdClearAll, kIdHelp, kHelpAssignGroups},
                                 {{kIdSetup, "&Setup"}}, listFont);
  Centre();
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetup(); }, kIdSetup);
  Bind(wxEVT_BUTTON, &CDlgAssignGroups::OnOK, this, wxID_OK);
}

int CDlgAssignGroups::ShowModal() {
  FillList();
  list_->SetFocus();
  return wxDialog::ShowModal();
}

void CDlgAssignGroups::FillList() {
  if (const GroupNameTable* groups = db_.GetGroupTable())
    list_->Fill(*groups, [this](int slot) { return marks_.IsTicked(slot); });
}

void CDlgAssignGroups::OnSetup() {
  std::unique_ptr<CDlgGroupSetup> setup;
  {
    wxBusyCursor wait;
    // The refill after Group Setup takes its ticks from marks_, so the present ones are saved
    // there first.
    for (int item = 0; item < list_->Count(); ++item)
      marks_.NoteTick(list_->SlotAt(item), list_->IsSelected(static_cast<size_t>(item)));
    setup = std::make_unique<CDlgGroupSetup>(this, db_, true);
  }
  setup->ShowModal();
  FillList();
  // If a deleted group's slot is listed again for a new group, marks_ still holds the old tick, so
  // that row is cleared.
  for (int item = 0; item < list_->Count(); ++item)
    if (setup->WasDeleted(list_->SlotAt(item))) list_->Select(static_cast<size_t>(item), false);
}

void CDlgAssignGroups::OnOK(wxCommandEvent& event) {
  // Decide runs for each listed row, even once changed_ is set, because GetGroupMark later reads
  // the outcome group by group.
  for (int item = 0; item < list_->Count(); ++item)
    if (marks_.Decide(list_->SlotAt(item), list_->IsSelected(static_cast<size_t>(item)))) changed_ = true;
  event.Skip();
}
