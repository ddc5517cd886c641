/*
 * Shows the groups in a sorted list with New, Delete and Rename buttons, and leaves the work on
 * them to a CGroupListEditor. The constructor makes the controls first, since the editor takes the
 * list by reference, then binds the buttons and list keys and fills the list. Button clicks pass
 * through the page's own handlers, whereas key presses go straight to the editor.
 */
#include "entry/settings/StartWizPg3.h"

#include <wx/button.h>
#include <wx/listbox.h>

#include "core/services/HelpIds.h"
#include "entry/groups/GroupListEditor.h"

CStartWizPg3::CStartWizPg3(wxWizard* parent, CABDatabase* database)
    : CStartWizPage(parent, kId, 3,
                    "This is a list of the default groups of people included in this database.  You can add new "
                    "groups, delete, or rename.",
                    kHelpWizardGroups) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* list = new wxListBox(this, kList, wxDefaultPosition, wxSize(200, 160), 0, nullptr, wxLB_SORT | wxLB_SINGLE);
  row->Add(list, 1, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(new wxButton(this, kNew, "Ne&w..."), 0, wxALL, 3);
  buttons->Add(new wxButton(this, kDelete, "&Delete"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, kRename, "&Rename..."), 0, wxALL, 3);
  row->Add(buttons, 0, wxLEFT, 6);
  Body()->Add(row, 1, wxEXPAND);
  editor_ = std::make_unique<CGroupListEditor>(*this, *list, database,
                                               CGroupListEditor::Setup{kDelete, kRename, kNew, kHelpNoContext, {}});
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, kNew);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, kDelete);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRename(); }, kRename);
  // The binding keeps a raw pointer, so editor_ must not be replaced while the list is in use.
  list->Bind(wxEVT_KEY_DOWN, &CGroupListEditor::OnListKey, editor_.get());
  editor_->Fill();
}

// Defined here because the unique_ptr needs the complete CGroupListEditor to delete it, and the
// header only declares it.
CStartWizPg3::~CStartWizPg3() = default;

void CStartWizPg3::OnSetActive() {
  if (!firstShow_) return;
  firstShow_ = false;
  auto* list = static_cast<wxListBox*>(FindWindow(kList));
  list->SetFocus();
  if (list->GetCount() > 0) list->SetSelection(0);
}

void CStartWizPg3::OnNew() { editor_->OnNew(); }

void CStartWizPg3::OnDelete() { editor_->OnDelete(); }

void CStartWizPg3::OnRename() { editor_->OnRename(); }
