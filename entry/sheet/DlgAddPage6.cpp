/*
 * Builds the page with the group tick list beside the note and moves both between the controls and
 * the sheet's record. ExchangeMore handles either direction: saving takes the ticks and then the
 * note, loading fills them again. Group Setup runs between a save and a refill of the list, so
 * ticks not yet saved survive it. Without a database the group steps do nothing, while the note is
 * still exchanged.
 */
#include "entry/sheet/DlgAddPage6.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <memory>

#include "core/record/AddrRec.h"
#include "core/store/ABDatabase.h"
#include "entry/controls/MMEdit.h"
#include "entry/groups/DlgGroupSetup.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/DDXFieldText.h"
#include "entry/sheet/DlgAddSheet.h"
#include "entry/sheet/GroupMemberList.h"

CDlgAddPage6::CDlgAddPage6(wxWindow* parent, CDlgAddSheet& sheet) : CDlgAddPage(parent, sheet) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  AddHeader(column, kIdP6Header);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  groups_ = new CGroupMemberList(this, kIdP6GroupList);
  left->Add(groups_, 1, wxEXPAND);
  auto* setup = new wxButton(this, kIdGroupSetup, "&Group Setup...");
  setup->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GroupSetup(); });
  left->Add(setup, 0, wxTOP, kPageGap);
  row->Add(left, 1, wxEXPAND | wxALL, kPageGap);
  auto* notes = new CMMEdit(this, kIdNotesEdit);
  // A multi-line edit takes no typing limit of its own: what goes past the
  // limit (typed or pasted) is taken off again.
  notes->Bind(wxEVT_TEXT, [notes](wxCommandEvent& event) {
    // Cutting the text may raise this event again; the length then equals the limit, so the test
    // fails and the handler doesn't repeat.
    if (notes->GetLastPosition() > kNoteLimit) {
      notes->Remove(kNoteLimit, notes->GetLastPosition());
      wxBell();
    }
    event.Skip();
  });
  row->Add(notes, 2, wxEXPAND | wxALL, kPageGap);
  column->Add(row, 1, wxEXPAND);
  AddMoreInfo(column, true, false);
  SetSizer(column);
  // Ticking a group changes the record as typing does.
  Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { Sheet().SetModified(1); });
}

int CDlgAddPage6::FirstFieldId() const { return kIdP6GroupList; }

CABDatabase* CDlgAddPage6::Database() const { return Sheet().GetDatabase(); }

// After the name check: the groups and the note.
bool CDlgAddPage6::ExchangeMore(bool save) {
  // The sheet must have its record set before the page is exchanged, as the pointer is used
  // unchecked.
  AddrRec& rec = *Sheet().GetRecord();
  if (save)
    SaveGroups();
  else
    FillGroupList(true);
  return DDX_FieldText(save, this, kIdNotesEdit, rec.note, sizeof rec.note);
}

void CDlgAddPage6::FillGroupList(bool scroll) {
  if (CABDatabase* db = Database()) groups_->Fill(*db, *Sheet().GetRecord(), scroll);
}

void CDlgAddPage6::SaveGroups() {
  if (CABDatabase* db = Database()) groups_->Save(*db, *Sheet().GetRecord());
}

void CDlgAddPage6::GroupSetup() {
  CABDatabase* db = Database();
  if (!db) return;
  // The busy cursor lasts only while the ticks are saved and the dialog is built; it is gone
  // before the dialog runs.
  auto dialog = [&] {
    wxBusyCursor wait;
    SaveGroups();
    return std::make_unique<CDlgGroupSetup>(this, *db, true);
  }();
  dialog->ShowModal();
  // Deleted slots are cleared in the record in hand before the refill, which reads its ticks from
  // that record.
  for (int slot = 0; slot < kGroupCount; ++slot)
    if (dialog->WasDeleted(slot)) db->SetGroupMember(slot, false, Sheet().GetRecord());
  FillGroupList(true);
  Sheet().SetModified(1);
}
