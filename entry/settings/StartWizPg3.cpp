#include "entry/settings/StartWizPg3.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>

#include <strings.h>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/store/ABDatabase.h"
#include "entry/groups/DlgNewGroup.h"
#include "resources/StringIds.h"

namespace {

wxString FromCp1252(const std::string& text) { return wxString::FromUTF8(Cp1252::ToUtf8(text)); }
std::string ToCp1252(const wxString& text) { return Cp1252::FromUtf8(text.utf8_string()); }

// Asks for a group's name in New Group (Rename Group, holding the old name);
// false when the user cancels or leaves the name blank.
bool AskGroupName(wxWindow* parent, bool rename, std::string& name) {
  CDlgNewGroup dialog(parent, name, rename);
  if (dialog.ShowModal() != wxID_OK) return false;
  name = dialog.GetGroupName();
  return !name.empty();
}

}  // namespace

CStartWizPg3::CStartWizPg3(wxWizard* parent, CABDatabase* database)
    : CStartWizPage(parent, kId, 3,
                    "This is a list of the default groups of people included in this database.  You can add new "
                    "groups, delete, or rename.",
                    kHelpWizardGroups),
      database_(database) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxListBox(this, kList, wxDefaultPosition, wxSize(200, 160), 0, nullptr, wxLB_SORT | wxLB_SINGLE), 1,
           wxEXPAND);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(new wxButton(this, kNew, "Ne&w..."), 0, wxALL, 3);
  buttons->Add(new wxButton(this, kDelete, "&Delete"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, kRename, "&Rename..."), 0, wxALL, 3);
  row->Add(buttons, 0, wxLEFT, 6);
  Body()->Add(row, 1, wxEXPAND);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, kNew);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, kDelete);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRename(); }, kRename);
  List()->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_INSERT)
      OnNew();
    else if (event.GetKeyCode() == WXK_DELETE)
      OnDelete();
    else
      event.Skip();
  });
  Fill();
}

wxListBox* CStartWizPg3::List() const { return static_cast<wxListBox*>(FindWindow(kList)); }

void CStartWizPg3::Fill() {
  wxListBox* list = List();
  list->Clear();
  if (GroupNameTable* groups = database_ ? database_->GetGroupTable() : nullptr)
    for (const char(&name)[40] : groups->names)
      if (name[0]) list->Append(FromCp1252(std::string(name, strnlen(name, sizeof name))));
  EnableGroupButtons();
}

void CStartWizPg3::OnSetActive() {
  if (!firstShow_) return;
  firstShow_ = false;
  List()->SetFocus();
  if (List()->GetCount() > 0) List()->SetSelection(0);
}

int CStartWizPg3::FindItem(const std::string& name) const {
  for (unsigned i = 0; i < List()->GetCount(); ++i)
    if (strcasecmp(ToCp1252(List()->GetString(i)).c_str(), name.c_str()) == 0) return static_cast<int>(i);
  return -1;
}

int CStartWizPg3::SelectedItem() const {
  const int selected = List()->GetSelection();
  if (!database_ || selected == wxNOT_FOUND) {
    theUtility.MessageBoxFailed();
    return wxNOT_FOUND;
  }
  return selected;
}

void CStartWizPg3::SelectName(const std::string& name) { List()->SetSelection(FindItem(name)); }

void CStartWizPg3::OnNew() {
  std::string name;
  if (!database_ || !AskGroupName(this, false, name)) return;
  if (FindItem(name) >= 0) {
    SelectName(name);
    theUtility.MessageBoxId(kMsgGroupExists, wxOK | wxICON_EXCLAMATION, kMsgGroupExists);
  } else if (database_->AddGroup(name)) {
    List()->Append(FromCp1252(name));
    SelectName(name);
  } else {
    theUtility.MessageBoxId(kMsgTooManyGroups, wxOK | wxICON_EXCLAMATION, kMsgTooManyGroups);
  }
  EnableGroupButtons();
}

void CStartWizPg3::OnDelete() {
  const int selected = SelectedItem();
  if (selected == wxNOT_FOUND) return;
  const std::string name = ToCp1252(List()->GetString(static_cast<unsigned>(selected)));
  std::string prefix, suffix;
  theUtility.LoadText(kStrDeleteQuestion, prefix);
  theUtility.LoadText(kStrQuestionMark, suffix);
  if (theUtility.MessageBoxText(prefix + " " + name + suffix, wxYES_NO | wxICON_QUESTION, kHelpNoContext) == wxYES &&
      database_->DeleteGroup(name)) {
    List()->Delete(static_cast<unsigned>(selected));
    if (static_cast<unsigned>(selected) < List()->GetCount()) List()->SetSelection(selected);
  }
  EnableGroupButtons();
  auto* newButton = static_cast<wxButton*>(FindWindow(kNew));
  if (List()->IsEmpty()) {
    newButton->SetDefault();
    newButton->SetFocus();
  } else if (List()->GetSelection() == wxNOT_FOUND) {
    List()->SetSelection(static_cast<int>(List()->GetCount()) - 1);
  }
  if (wxTheApp) wxTheApp->ProcessIdle();
}

void CStartWizPg3::OnRename() {
  const int selected = SelectedItem();
  if (selected == wxNOT_FOUND) return;
  const std::string old = ToCp1252(List()->GetString(static_cast<unsigned>(selected)));
  std::string name = old;
  if (!AskGroupName(this, true, name) || name == old) return;
  if (FindItem(name) >= 0) {
    SelectName(name);
    theUtility.MessageBoxId(kMsgGroupExists, wxOK | wxICON_EXCLAMATION, kMsgGroupExists);
  } else if (database_->RenameGroup(old, name)) {
    List()->Delete(static_cast<unsigned>(selected));
    List()->Append(FromCp1252(name));
    SelectName(name);
  }
}

void CStartWizPg3::EnableGroupButtons() {
  const bool any = !List()->IsEmpty();
  FindWindow(kDelete)->Enable(any);
  FindWindow(kRename)->Enable(any);
}
