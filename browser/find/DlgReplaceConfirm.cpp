/*
 * Shows the replacements found by a pass as a list of ticked rows and turns the user's choice into
 * skip marks. The list, the engine and the match list belong to the caller and must outlive the
 * dialog. Row n of the list stands for match n, and that shared index is the only link between
 * them. Ticks live in the list until OK is pressed, so cancelling leaves the match list as it was.
 */
#include "browser/find/DlgReplaceConfirm.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>

#include "browser/find/DialogEnd.h"
#include "browser/find/DialogHelpButton.h"
#include "browser/find/ReplaceConfirmList.h"
#include "browser/search/FieldKindTable.h"
#include "browser/search/ReplaceEngine.h"
#include "browser/search/ReplaceMatchList.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"

namespace {

// A caption and, after it, a text with its control id.
wxSizer* LabelledText(wxWindow* parent, const char* caption, int id, const wxString& text) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(parent, wxID_ANY, caption), 0, wxRIGHT, 6);
  row->Add(new wxStaticText(parent, id, text));
  return row;
}

}  // namespace

CDlgReplaceConfirm::CDlgReplaceConfirm(wxWindow* parent, CKelvorDocData& document, CReplaceEngine& engine,
                                       CReplaceMatchList& matches)
    : wxDialog(parent, kId, "Replace", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      matches_(matches) {
  // The request is read back from the engine, so the engine must have been set up with it before
  // the dialog is built.
  const ReplaceRequest& request = engine.GetRequest();
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, "Check the items below you wish to replace."), 0, wxBOTTOM, 8);
  column->Add(LabelledText(this, "Replace Field:", kIdKind, FieldKindTable::At(request.replaceKind).confirmName));
  column->Add(LabelledText(this, "Search For:", kIdSearchText, WindowText(request.searchText)), 0, wxTOP, 4);
  column->Add(new wxStaticText(this, wxID_ANY, "Number of Occurrences"), 0, wxTOP, 8);
  column->Add(new wxStaticText(this, kIdCount, wxString::Format("%d", static_cast<int>(matches.Count()))));
  auto* headings = new wxGridSizer(1, 4, 0, 8);
  for (const char* heading : {"Yes", "Name or Organization", "Replace", "With"})
    headings->Add(new wxStaticText(this, wxID_ANY, heading));
  column->Add(headings, 0, wxEXPAND | wxTOP, 8);
  list_ = new CReplaceConfirmList(this, kIdList, document, engine, matches);
  list_->SetMinSize(wxSize(560, 220));
  // One row is added per match, in match order and with check state 1. The row text stays empty,
  // as the list was given the document, engine and matches themselves.
  for (size_t row = 0; row < matches.Count(); ++row) list_->AddString(wxEmptyString, 1);
  column->Add(list_, 1, wxEXPAND | wxTOP, 4);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(this, wxID_OK);
  ok->SetDefault();
  // A braced list is evaluated from left to right, so the buttons are created, and reached with
  // Tab, in the order in which they are laid out.
  for (wxWindow* button : std::initializer_list<wxWindow*>{ok, new wxButton(this, wxID_CANCEL),
                                                           new wxButton(this, kIdSelectAll, "Select All"),
                                                           new wxButton(this, kIdClearAll, "Clear All"),
                                                           DialogHelpButton::Make(this, wxID_HELP, kHelpReplaceConfirm)})
    buttons->Add(button, 0, wxRIGHT, 6);
  column->Add(buttons, 0, wxALIGN_RIGHT | wxTOP, 12);
  auto* outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(column, 1, wxEXPAND | wxALL, 12);
  SetSizerAndFit(outer);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetAll(1); }, kIdSelectAll);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetAll(0); }, kIdClearAll);
  Bind(wxEVT_BUTTON, &CDlgReplaceConfirm::OnOK, this, wxID_OK);
}

bool CDlgReplaceConfirm::Ask() {
  Centre();
  return ShowModal() == wxID_OK;
}

void CDlgReplaceConfirm::SetAll(int state) {
  for (size_t row = 0; row < list_->GetItemCount(); ++row) list_->SetCheck(static_cast<int>(row), state);
}

void CDlgReplaceConfirm::OnOK(wxCommandEvent&) {
  for (size_t row = 0; row < list_->GetItemCount(); ++row)
    if (list_->GetCheck(static_cast<int>(row)) == 0) matches_.Skip(row);
  EndDialogWith(*this, wxID_OK);
}
