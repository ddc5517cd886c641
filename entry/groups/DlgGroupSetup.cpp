#include "entry/groups/DlgGroupSetup.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstring>

#include "core/record/Cp1252.h"
#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/store/ABDatabase.h"
#include "entry/groups/DlgNewGroup.h"
#include "resources/StringIds.h"

namespace {

const wxPoint kOffset(70, 42);

wxString Shown(const std::string& name) { return wxString::FromUTF8(Cp1252::ToUtf8(name)); }
std::string Stored(const wxString& text) { return Cp1252::FromUtf8(text.utf8_string()); }

std::string NameIn(const GroupNameTable& groups, int slot) {
  return std::string(groups.names[slot], strnlen(groups.names[slot], sizeof groups.names[slot]));
}

}  // namespace

CDlgGroupSetup::CDlgGroupSetup(wxWindow* parent, CABDatabase& db, bool offset)
    : wxDialog(parent, kId, "Group Setup"), db_(db) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  list_ = new wxListBox(this, kIdList, wxDefaultPosition, wxSize(220, 240), 0, nullptr, wxLB_SORT | wxLB_SINGLE);
  top->Add(list_, 1, wxEXPAND | wxALL, 12);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  const struct {
    int id;
    const char* label;
  } rows[] = {{wxID_OK, "OK"}, {kIdNew, "&New"}, {kIdDelete, "&Delete"}, {kIdRename, "&Rename"}, {kIdHelp, "&Help"}};
  for (const auto& row : rows) buttons->Add(new wxButton(this, row.id, row.label), 0, wxEXPAND | wxBOTTOM, 6);
  top->Add(buttons, 0, wxTOP | wxRIGHT, 12);
  SetSizerAndFit(top);
  FindWindow(kIdHelp)->Enable(HelpLayer::Installed() != nullptr);

  FillList();
  Centre();
  if (offset) Move(GetPosition() + kOffset);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, kIdNew);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRename(); }, kIdRename);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, kIdDelete);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpGroupSetup);
  }, kIdHelp);
  list_->Bind(wxEVT_KEY_DOWN, &CDlgGroupSetup::OnListKey, this);
  list_->SetFocus();
}

void CDlgGroupSetup::FillList() {
  if (const GroupNameTable* groups = db_.GetGroupTable())
    for (int slot = 0; slot < kGroupCount; ++slot)
      if (groups->names[slot][0]) list_->Append(Shown(NameIn(*groups, slot)));
  if (!list_->IsEmpty()) list_->SetSelection(0);
  EnableGroupButtons();
}

void CDlgGroupSetup::OnListKey(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_INSERT)
    OnNew();
  else if (event.GetKeyCode() == WXK_DELETE)
    OnDelete();
  else
    event.Skip();
}

void CDlgGroupSetup::OnNew() {
  CDlgNewGroup ask(this, "", false);
  if (ask.ShowModal() != wxID_OK || RefuseDuplicate(ask.GetGroupName())) return;
  if (db_.AddGroup(ask.GetGroupName()))
    list_->SetSelection(list_->Append(Shown(ask.GetGroupName())));
  else
    theUtility.MessageBoxId(kMsgTooManyGroups, wxOK | wxICON_EXCLAMATION, kMsgTooManyGroups);
  EnableGroupButtons();
}

void CDlgGroupSetup::OnRename() {
  const std::string old = SelectedName();
  if (old.empty()) {
    theUtility.MessageBoxFailed();
    return;
  }
  CDlgNewGroup ask(this, old, true);
  if (ask.ShowModal() != wxID_OK || ask.GetGroupName() == old || RefuseDuplicate(ask.GetGroupName())) return;
  if (!db_.RenameGroup(old, ask.GetGroupName())) return;
  list_->Delete(static_cast<unsigned>(list_->GetSelection()));
  list_->SetSelection(list_->Append(Shown(ask.GetGroupName())));
}

void CDlgGroupSetup::OnDelete() {
  const std::string name = SelectedName();
  if (name.empty()) {
    theUtility.MessageBoxFailed();
    return;
  }
  std::string del, question;
  theUtility.LoadText(kStrDeleteQuestion, del);
  theUtility.LoadText(kStrQuestionMark, question);
  if (theUtility.MessageBoxText(del + " " + name + question, wxYES_NO | wxICON_QUESTION, kDeleteQuestionHelp) != wxYES)
    return;
  const int index = list_->GetSelection();
  const int slot = SlotOf(name);
  // The slot is noted only once the delete succeeded: a refused delete keeps
  // the group and its members.
  if (db_.DeleteGroup(name)) {
    if (slot >= 0) deleted_[static_cast<size_t>(slot)] = true;
    list_->Delete(static_cast<unsigned>(index));
    if (!list_->IsEmpty()) list_->SetSelection(std::min<int>(index, static_cast<int>(list_->GetCount()) - 1));
  }
  EnableGroupButtons();
  if (list_->IsEmpty()) {
    auto* ok = static_cast<wxButton*>(FindWindow(wxID_OK));
    ok->SetDefault();
    ok->SetFocus();
  }
  if (wxTheApp) wxTheApp->ProcessIdle();
}

int CDlgGroupSetup::SlotOf(const std::string& name) const {
  if (const GroupNameTable* groups = db_.GetGroupTable())
    for (int slot = 0; slot < kGroupCount; ++slot)
      if (NameIn(*groups, slot) == name) return slot;
  return -1;
}

int CDlgGroupSetup::FindListed(const std::string& name) const {
  for (unsigned item = 0; item < list_->GetCount(); ++item)
    if (CompareNoCase1252(Stored(list_->GetString(item)).c_str(), name.c_str()) == 0) return static_cast<int>(item);
  return -1;
}

bool CDlgGroupSetup::RefuseDuplicate(const std::string& name) {
  const int item = FindListed(name);
  if (item < 0) return false;
  list_->SetSelection(item);
  theUtility.MessageBoxId(kMsgGroupExists, wxOK | wxICON_EXCLAMATION, kMsgGroupExists);
  return true;
}

void CDlgGroupSetup::EnableGroupButtons() {
  const bool any = !list_->IsEmpty();
  FindWindow(kIdDelete)->Enable(any);
  FindWindow(kIdRename)->Enable(any);
}

std::string CDlgGroupSetup::SelectedName() const {
  const int item = list_->GetSelection();
  return item == wxNOT_FOUND ? std::string() : Stored(list_->GetString(static_cast<unsigned>(item)));
}
