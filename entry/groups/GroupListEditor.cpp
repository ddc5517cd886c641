/*
 * Keeps a list box of group names and the book's group table in step while groups are added,
 * renamed and deleted. Each action takes its name from a dialog or the selected row, changes the
 * database first and touches the list only if that succeeded. Rows carry no slot number, so a
 * group is found again by its name. SelectedName guards Rename and Delete: an empty answer stops
 * them, which also covers a missing database.
 */
#include "entry/groups/GroupListEditor.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/utils.h>
#include <wx/listbox.h>

#include <algorithm>
#include <cstring>

#include "core/record/AddrRec.h"
#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/services/WindowText.h"
#include "core/store/ABDatabase.h"
#include "entry/groups/DlgNewGroup.h"
#include "resources/StringIds.h"

namespace {

// strnlen stops at the end of the field, so a name that fills it without a closing zero is still
// read correctly.
std::string NameIn(const GroupNameTable& groups, int slot) {
  return std::string(groups.names[slot], strnlen(groups.names[slot], sizeof groups.names[slot]));
}

// Asks for a group's name in New Group (Rename Group, holding the old name);
// false when the user cancels or leaves the name blank.
bool AskGroupName(wxWindow* parent, bool rename, std::string& name) {
  CDlgNewGroup dialog(parent, name, rename);
  if (dialog.ShowModal() != wxID_OK) return false;
  name = dialog.GetGroupName();
  return !name.empty();
}

}  // namespace

CGroupListEditor::CGroupListEditor(wxWindow& owner, wxListBox& list, CABDatabase* db, Setup setup)
    : owner_(owner), list_(list), db_(db), setup_(std::move(setup)) {}

void CGroupListEditor::Fill() {
  list_.Clear();
  // A slot whose name starts with a zero byte is free and gets no row.
  if (const GroupNameTable* groups = db_ ? db_->GetGroupTable() : nullptr)
    for (int slot = 0; slot < kGroupCount; ++slot)
      if (groups->names[slot][0]) list_.Append(WindowText(NameIn(*groups, slot)));
  EnableButtons();
}

void CGroupListEditor::OnListKey(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_INSERT)
    OnNew();
  else if (event.GetKeyCode() == WXK_DELETE)
    OnDelete();
  else
    event.Skip();
}

void CGroupListEditor::OnNew() {
  std::string name;
  // The tests run from left to right: without a database no name is asked for, and only a
  // confirmed name is checked for a duplicate.
  if (!db_ || !AskGroupName(&owner_, false, name) || RefuseDuplicate(name)) return;
  if (db_->AddGroup(name))
    list_.SetSelection(list_.Append(WindowText(name)));
  else
    theUtility.MessageBoxId(kMsgTooManyGroups, wxOK | wxICON_EXCLAMATION, kMsgTooManyGroups);
  EnableButtons();
}

void CGroupListEditor::OnRename() {
  const std::string old = SelectedName();
  if (old.empty()) return;
  std::string name = old;
  if (!AskGroupName(&owner_, true, name) || name == old || RefuseDuplicate(name)) return;
  if (!db_->RenameGroup(old, name)) return;
  // Removing the row and appending the new name lets a sorted list place it afresh. The old row is
  // still selected here, as RefuseDuplicate moves the selection only when it refuses.
  list_.Delete(static_cast<unsigned>(list_.GetSelection()));
  list_.SetSelection(list_.Append(WindowText(name)));
}

void CGroupListEditor::OnDelete() {
  const std::string name = SelectedName();
  if (name.empty()) return;
  std::string del, question;
  theUtility.LoadText(kStrDeleteQuestion, del);
  theUtility.LoadText(kStrQuestionMark, question);
  if (theUtility.MessageBoxText(del + " " + name + question, wxYES_NO | wxICON_QUESTION, setup_.deleteQuestionHelp) !=
      wxYES)
    return;
  const int index = list_.GetSelection();
  // Looked up before the delete, while the table still holds the name.
  const int slot = SlotOf(name);
  // The slot is told only once the delete succeeded: a refused delete keeps
  // the group and its members.
  bool deleted = false;
  {
    wxBusyCursor wait;  // every member of the group is rewritten
    deleted = db_->DeleteGroup(name);
  }
  if (deleted) {
    // The callback is optional, and calling an empty std::function would throw.
    if (slot >= 0 && setup_.deleted) setup_.deleted(slot);
    list_.Delete(static_cast<unsigned>(index));
    // The row that moved up into the gap is selected, or the new last one: deleting index 4 of
    // five rows selects min(4, 3) = 3.
    if (!list_.IsEmpty()) list_.SetSelection(std::min<int>(index, static_cast<int>(list_.GetCount()) - 1));
  }
  EnableButtons();
  // Delete and Rename have just been disabled, so the focus goes to a button that still works.
  if (list_.IsEmpty()) {
    auto* button = static_cast<wxButton*>(owner_.FindWindow(setup_.emptyDefaultId));
    button->SetDefault();
    button->SetFocus();
  }
  if (wxTheApp) wxTheApp->ProcessIdle();
}

int CGroupListEditor::SlotOf(const std::string& name) const {
  // The comparison is exact, unlike FindListed, because the name comes from a row filled from this
  // table.
  if (const GroupNameTable* groups = db_->GetGroupTable())
    for (int slot = 0; slot < kGroupCount; ++slot)
      if (NameIn(*groups, slot) == name) return slot;
  return -1;
}

int CGroupListEditor::FindListed(const std::string& name) const {
  // Rows are turned back into the book's encoding before comparing, so both sides are
  // Windows-1252: "family" finds "Family".
  for (unsigned item = 0; item < list_.GetCount(); ++item)
    if (CompareNoCase1252(BookText(list_.GetString(item)).c_str(), name.c_str()) == 0) return static_cast<int>(item);
  return -1;
}

bool CGroupListEditor::RefuseDuplicate(const std::string& name) {
  const int item = FindListed(name);
  if (item < 0) return false;
  list_.SetSelection(item);
  theUtility.MessageBoxId(kMsgGroupExists, wxOK | wxICON_EXCLAMATION, kMsgGroupExists);
  return true;
}

void CGroupListEditor::EnableButtons() {
  const bool any = !list_.IsEmpty();
  owner_.FindWindow(setup_.deleteId)->Enable(any);
  owner_.FindWindow(setup_.renameId)->Enable(any);
}

std::string CGroupListEditor::SelectedName() const {
  const int item = list_.GetSelection();
  // Without a database the answer is empty even if a row is selected, so the callers use db_
  // afterwards without testing it.
  if (!db_ || item == wxNOT_FOUND) {
    theUtility.MessageBoxFailed();
    return std::string();
  }
  return BookText(list_.GetString(static_cast<unsigned>(item)));
}
