/*
 * Pairs the columns of an import file with the book's fields and records the result in map_,
 * indexed by exchange place. A match moves a column name from the right list into the text of the
 * field's row; an unmatch reads it back from there and returns it to its place. names_ and
 * available_ are indexed by file column, captions_ and map_ by field row, and the handlers must
 * change map_, available_ and both lists together. OK has no handler here: the dialog's own
 * handling closes it, and it is enabled only while a field is matched.
 */
#include "exchange/ui/DlgImportFields.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "core/store/KelvorDocData.h"
#include "exchange/ui/ExchangeDialogLayout.h"
#include "exchange/ui/ExchangeDialogText.h"

namespace {

constexpr int kMatchListWidth = 260;
constexpr int kMatchListHeight = 240;

}  // namespace

CDlgImportFields::CDlgImportFields(wxWindow* parent, CKelvorDocData& document,
                                   const std::vector<std::string>& columnNames)
    : wxDialog(parent, kIdDialog, "Import File"), document_(document) {
  map_.fill(-1);
  // Empty names are kept, so that an index into names_ remains the column's number in the file.
  for (const std::string& name : columnNames) names_.push_back(CExchangeDialogText::ToWx(name));
  available_.assign(names_.size(), true);
  CreateControls();
  FillLists();
  Bind(wxEVT_BUTTON, &CDlgImportFields::OnMatch, this, kIdMatch);
  Bind(wxEVT_BUTTON, &CDlgImportFields::OnUnmatch, this, kIdUnmatch);
  Bind(wxEVT_LISTBOX_DCLICK, &CDlgImportFields::OnFieldsDoubleClick, this, kIdFields);
  Bind(wxEVT_LISTBOX, &CDlgImportFields::OnFieldSelected, this, kIdFields);
  Bind(wxEVT_LISTBOX, &CDlgImportFields::OnColumnSelected, this, kIdColumns);
  Centre();
}

void CDlgImportFields::CreateControls() {
  auto* lists = new wxFlexGridSizer(2, wxSize(12, 4));
  lists->Add(new wxStaticText(this, wxID_ANY, "&Address Book fields:"));
  lists->Add(new wxStaticText(this, wxID_ANY, "&Fields to import:"));
  fields_ = new wxListBox(this, kIdFields, wxDefaultPosition, wxSize(kMatchListWidth, kMatchListHeight));
  columns_ = new wxListBox(this, kIdColumns, wxDefaultPosition, wxSize(kMatchListWidth, kMatchListHeight));
  lists->Add(fields_, 1, wxEXPAND);
  lists->Add(columns_, 1, wxEXPAND);

  ok_ = new wxButton(this, wxID_OK);
  match_ = new wxButton(this, kIdMatch, "&Match");
  unmatch_ = new wxButton(this, kIdUnmatch, "&Unmatch");
  // The starting state fits FillLists, which selects the first field with nothing matched yet:
  // Match is available, OK and Unmatch are not.
  ok_->Disable();
  unmatch_->Disable();
  CExchangeDialogLayout::Arrange(this, lists, {ok_, new wxButton(this, wxID_CANCEL), match_, unmatch_});
}

void CDlgImportFields::FillLists() {
  for (int k = 0; k < kExchangeFieldCount; ++k) {
    std::string caption;
    document_.GetFieldCaption(ImportFieldOrder[k], caption, true);
    // Added even when no caption was found, so that row k still stands for exchange place k.
    captions_.push_back(CExchangeDialogText::ToWx(caption));
    fields_->Append(captions_.back());
  }
  for (const wxString& name : names_)
    if (!name.empty()) columns_->Append(name);
  if (!columns_->IsEmpty()) columns_->SetSelection(0);
  fields_->SetSelection(0);
  fields_->SetFocus();
}

int CDlgImportFields::ColumnNamed(const wxString& name) const {
  const auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

bool CDlgImportFields::AnyMatched() const {
  // Looks at the places that have a field row and ignores any further entries of the map.
  return std::any_of(map_.begin(), map_.begin() + kExchangeFieldCount, [](int16_t c) { return c != -1; });
}

void CDlgImportFields::OnMatch(wxCommandEvent&) {
  const int row = fields_->GetSelection();
  const int listed = columns_->GetSelection();
  // A double click gets here without regard to the Match button's state, so the conditions are
  // tested again.
  if (row == wxNOT_FOUND || map_[row] != -1 || listed == wxNOT_FOUND) return;
  const int column = ColumnNamed(columns_->GetString(listed));
  if (column < 0) return;
  // OnUnmatch finds the column again by the text after the last tab, so this row format and that
  // search must change together.
  fields_->SetString(row, captions_[row] + '\t' + names_[column]);
  map_[row] = static_cast<int16_t>(column);
  available_[column] = false;
  columns_->Delete(listed);
  // Moves on to the next field, or stays on the last row, so that fields can be matched one after
  // another.
  fields_->SetSelection(std::min(row + 1, static_cast<int>(fields_->GetCount()) - 1));
  // After the deletion the next column has moved up to the same position. If the last of three was
  // taken, listed is 2 and two rows remain, so min(2, 1) selects row 1.
  if (!columns_->IsEmpty()) columns_->SetSelection(std::min(listed, static_cast<int>(columns_->GetCount()) - 1));
  ok_->Enable();
  // Selecting rows from code sends no list event, so the buttons are brought up to date by hand.
  UpdateButtons();
  fields_->SetFocus();
}

void CDlgImportFields::OnUnmatch(wxCommandEvent&) {
  const int row = fields_->GetSelection();
  if (row == wxNOT_FOUND || map_[row] == -1) return;
  const wxString text = fields_->GetString(row);
  const int column = ColumnNamed(text.AfterLast('\t'));
  if (column >= 0) {
    available_[column] = true;
    // Counts the listed columns before this one to find its row. With the columns "Name", "",
    // "City" and "Zip", and "City" still matched, unmatching "Zip" counts only "Name" and inserts
    // at row 1.
    int before = 0;
    for (int k = 0; k < column; ++k)
      if (!names_[k].empty() && available_[k]) ++before;
    columns_->Insert(names_[column], static_cast<unsigned>(before));
    columns_->SetSelection(static_cast<int>(before));
  }
  fields_->SetString(row, captions_[row]);
  map_[row] = -1;
  // Removing the last match disables OK again; other matches keep it enabled.
  ok_->Enable(AnyMatched());
  UpdateButtons();
}

void CDlgImportFields::OnFieldsDoubleClick(wxCommandEvent& event) {
  const int row = fields_->GetSelection();
  if (row == wxNOT_FOUND) return;
  // A double click toggles: it matches a free field with the selected column and releases a
  // matched one.
  if (map_[row] == -1)
    OnMatch(event);
  else
    OnUnmatch(event);
}

void CDlgImportFields::OnFieldSelected(wxCommandEvent&) { UpdateButtons(); }

void CDlgImportFields::OnColumnSelected(wxCommandEvent&) { MakeOkDefault(); }

void CDlgImportFields::UpdateButtons() {
  const int row = fields_->GetSelection();
  const bool matched = row != wxNOT_FOUND && map_[row] != -1;
  // Match also needs a column left to give; once the right list is empty, it stays disabled until
  // an unmatch returns one.
  match_->Enable(row != wxNOT_FOUND && !matched && !columns_->IsEmpty());
  unmatch_->Enable(matched);
  MakeOkDefault();
}

void CDlgImportFields::MakeOkDefault() {
  if (ok_->IsEnabled()) ok_->SetDefault();
}
