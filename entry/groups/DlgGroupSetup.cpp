/*
 * Shows a book's group names in a sorted list and passes New, Rename, Delete and the list's keys
 * to a CGroupListEditor, which does the work on both list and database. The editor reports a
 * deleted slot through a callback that sets its flag in deleted_. Flags are set but not cleared,
 * so a slot stays marked even if a new group takes it later.
 */
#include "entry/groups/DlgGroupSetup.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "entry/groups/GroupListEditor.h"

namespace {

// Where an offset dialog stands: centred, then moved this far right and down.
const wxPoint kSetupOffset(70, 42);

}  // namespace

CDlgGroupSetup::CDlgGroupSetup(wxWindow* parent, CABDatabase& db, bool offset)
    : wxDialog(parent, kId, "Group Setup") {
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

  // The buttons must exist by now: the editor finds Delete and Rename by id when Fill enables or
  // disables them, and OK when the list runs empty.
  editor_ = std::make_unique<CGroupListEditor>(
      *this, *list_, &db,
      CGroupListEditor::Setup{kIdDelete, kIdRename, wxID_OK, kDeleteQuestionHelp,
                              [this](int slot) { deleted_[static_cast<size_t>(slot)] = true; }});
  editor_->Fill();
  // Fill leaves nothing selected, while Rename and Delete act on the selection.
  if (!list_->IsEmpty()) list_->SetSelection(0);
  Centre();
  // The offset counts from the centred position, so it follows Centre: a dialog centred at 200,
  // 100 moves to 270, 142.
  if (offset) Move(GetPosition() + kSetupOffset);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, kIdNew);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRename(); }, kIdRename);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, kIdDelete);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpGroupSetup);
  }, kIdHelp);
  list_->Bind(wxEVT_KEY_DOWN, &CGroupListEditor::OnListKey, editor_.get());
  list_->SetFocus();
}

// Defined here, where CGroupListEditor is a complete type, because the unique_ptr needs that to
// delete the editor.
CDlgGroupSetup::~CDlgGroupSetup() = default;

void CDlgGroupSetup::OnNew() { editor_->OnNew(); }

void CDlgGroupSetup::OnRename() { editor_->OnRename(); }

void CDlgGroupSetup::OnDelete() { editor_->OnDelete(); }
