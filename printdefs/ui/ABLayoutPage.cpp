/*
 * Keeps a template and the grid that shows it in step while the user edits fields, texts, rows and
 * columns. The first wxEVT_INIT_DIALOG builds the controls, then loads the named template or
 * starts a new one. Cell edits change template_ and repaint; row and column edits change template_
 * and the grid in the same handler, so that their sizes match. Column widths stay in the grid
 * until a save copies them into template_. position_ decides whether a save overwrites a record or
 * adds one.
 */
#include "printdefs/ui/ABLayoutPage.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cstdint>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/store/KelvorDocData.h"
#include "core/ui/draw/MaskedBitmapButton.h"
#include "printdefs/ABLayoutFields.h"
#include "printdefs/ABTemplateCatalog.h"
#include "printdefs/ui/DlgAddText.h"
#include "printdefs/ui/FieldGrid.h"
#include "printdefs/ui/LayoutIds.h"
#include "resources/StringIds.h"

namespace {

const char kInvalidImportData[] = "Invalid Import Data";
const wxSize kGridSize(360, 200);

// The id itself is stored in the pointer, so there is nothing to allocate or free. The list is
// sorted, so an item's position says nothing about its field; FieldOfItem reads the id back.
void* AsItemData(int fieldId) { return reinterpret_cast<void*>(static_cast<intptr_t>(fieldId)); }
int FieldOfItem(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }

// Ends the dialog that hosts the page with the result.
void EndHost(wxWindow* page, int result) {
  auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(page));
  if (!dialog) return;
  // EndModal is valid only for a modal dialog. A modeless one gets the return code and is hidden,
  // not destroyed.
  if (dialog->IsModal()) {
    dialog->EndModal(result);
  } else {
    dialog->SetReturnCode(result);
    dialog->Hide();
  }
}

}  // namespace

CABLayoutPage::CABLayoutPage(wxWindow* parent) : wxPanel(parent, kIdLayoutPage) {
  // The controls wait for this event, so grid_ is null until then and methods that may be called
  // earlier test it.
  Bind(wxEVT_INIT_DIALOG, &CABLayoutPage::OnInitDialog, this);
}

void CABLayoutPage::SetFonts(const wxFont* plain, const wxFont* bold) {
  // The pointers are kept, not the fonts, so the fonts must outlive their use here. Fonts set
  // before the grid exists are passed on by BuildControls.
  plainFont_ = plain;
  boldFont_ = bold;
  if (grid_) grid_->SetFonts(plain, bold);
}

void CABLayoutPage::BuildControls() {
  grid_ = new CFieldGrid;
  grid_->CreateOnPage(kIdTemplateGrid, this);
  grid_->SetMinSize(kGridSize);
  grid_->SetOptions(options_);
  grid_->SetFonts(plainFont_, boldFont_);
  auto* gridColumn = new wxBoxSizer(wxVERTICAL);
  gridColumn->Add(grid_->GetHeader(), 0, wxEXPAND | wxBOTTOM, 1);
  gridColumn->Add(grid_, 1, wxEXPAND);

  auto* fieldBox = new wxStaticBoxSizer(wxVERTICAL, this, "&Fields");
  fields_ = new wxListBox(fieldBox->GetStaticBox(), kIdFieldList, wxDefaultPosition, wxSize(200, 160), 0, nullptr,
                          wxLB_SINGLE | wxLB_SORT);
  fieldBox->Add(fields_, 1, wxEXPAND | wxALL, 4);
  fieldBox->Add(new CMaskedBitmapButton(fieldBox->GetStaticBox(), kIdInsertField, "INSERTFIELD"), 0,
                wxALIGN_CENTER | wxALL, 4);

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(gridColumn, 1, wxEXPAND | wxRIGHT, 8);
  top->Add(fieldBox, 0, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  // Returns the button so that the two whose state changes later can be kept for
  // UpdateRemoveButtons.
  const auto addButton = [this, buttons](int id, const char* label) {
    auto* button = new wxButton(this, id, label);
    buttons->Add(button, 0, wxRIGHT, 4);
    return button;
  };
  addButton(kIdInsertLine, "&Insert Line");
  removeLine_ = addButton(kIdRemoveLine, "&Remove Line");
  addButton(kIdInsertColumn, "Insert C&olumn");
  removeColumn_ = addButton(kIdRemoveColumn, "Re&move Column");
  addButton(kIdRemoveField, "Remo&ve Field");
  addButton(kIdBoldField, "&Bold Field");
  addButton(kIdAddText, "Add &Text");

  auto* page = new wxBoxSizer(wxVERTICAL);
  page->Add(top, 1, wxEXPAND | wxALL, 8);
  page->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizer(page);

  Bind(wxEVT_BUTTON, &CABLayoutPage::OnInsertLine, this, kIdInsertLine);
  Bind(wxEVT_BUTTON, &CABLayoutPage::OnRemoveLine, this, kIdRemoveLine);
  Bind(wxEVT_BUTTON, &CABLayoutPage::OnInsertColumn, this, kIdInsertColumn);
  Bind(wxEVT_BUTTON, &CABLayoutPage::OnRemoveColumn, this, kIdRemoveColumn);
  Bind(wxEVT_BUTTON, &CABLayoutPage::OnInsertField, this, kIdInsertField);
  // A double click on a field does the same as selecting it and pressing the insert button.
  Bind(wxEVT_LISTBOX_DCLICK, &CABLayoutPage::OnInsertField, this, kIdFieldList);
  Bind(wxEVT_BUTTON, &CABLayoutPage::OnBoldField, this, kIdBoldField);
  Bind(wxEVT_BUTTON, &CABLayoutPage::OnRemoveField, this, kIdRemoveField);
  Bind(wxEVT_BUTTON, &CABLayoutPage::OnAddText, this, kIdAddText);
}

void CABLayoutPage::OnInitDialog(wxInitDialogEvent&) {
  // A second init event must not build the controls again or discard the edits made so far.
  if (grid_) return;
  BuildControls();
  // Both paths below start from a grid of one row and one column, which is also the size of a new
  // template.
  grid_->AddRow(false);
  grid_->InsertColumn(0, false, false);
  if (!templateName_.empty()) {
    const int position = CABTemplateCatalog::FindTemplate(templateName_);
    // Returning here leaves shown_ false, so SaveIfShown will not store anything for a refused
    // template.
    if (position < 0) return RefuseTemplate();
    LoadTemplate(position);
  } else {
    templateName_ = CABTemplateCatalog::FreeDefaultName();
    if (templateName_.empty()) return RefuseTemplate();
    // A new template: one empty cell of the default width, stored as a new
    // record when it is first saved.
    position_ = -1;
    template_.Reset();
    template_.AddRows(1);
    template_.AddColumns(1);
  }
  FillFieldList();
  grid_->SetDocument(document_);
  // The grid gets a pointer to the page's own template, so a handler changes template_ and then
  // just has the grid redrawn.
  grid_->SetTemplate(&template_);
  UpdateRemoveButtons();
  Layout();
  // Set last, when template and grid agree. SaveIfShown and SaveTemplateAs rely on it.
  shown_ = true;
}

void CABLayoutPage::RefuseTemplate() {
  theUtility.MessageBoxText(kInvalidImportData, wxOK, -1);
  EndHost(this, wxID_CANCEL);
}

void CABLayoutPage::FillFieldList() {
  if (!document_) return;
  for (int fieldId : CABLayoutFields::Offered(callLogOnly_)) {
    std::string caption;
    // A field for which the document gives no caption is left out of the list.
    if (document_->GetFieldCaption(fieldId, caption, true) && !caption.empty())
      fields_->Append(wxString::FromUTF8(Cp1252::ToUtf8(caption)), AsItemData(fieldId));
  }
}

void CABLayoutPage::UpdateRemoveButtons() {
  // The last line and the last column cannot be removed; the two handlers test this again.
  removeLine_->Enable(grid_->GetRowCount() > 1);
  removeColumn_->Enable(grid_->GetColumnCount() > 1);
}

bool CABLayoutPage::LoadTemplate(int position) {
  if (!grid_) return false;
  const std::string name = template_.LoadAt(position);
  // A stored template always shows at least one cell.
  if (template_.GetRowCount() < 1) template_.AddRows(1);
  if (template_.GetColumnCount() < 1) {
    template_.AddColumns(1);
    template_.SetColumnWidth(0, CFieldGrid::kDefaultColumnInches);
  }
  grid_->ResetGrid(false);
  while (grid_->GetRowCount() < template_.GetRowCount()) grid_->AddRow(false);
  // Column 0 is already in the grid and only takes its width; the others are appended. A template
  // of three columns sets column 0 and adds columns 1 and 2.
  float inches = 0;
  template_.GetColumnWidth(0, inches);
  grid_->SetColumnWidthInches(0, inches);
  for (int column = 1; column < template_.GetColumnCount(); ++column) {
    int32_t fieldId = kEmptyCellField;
    template_.GetColumnWidth(column, inches);
    // The field in the top row decides whether the whole column is locked.
    template_.GetCellField(column, 0, fieldId);
    grid_->AddColumnInches(inches, CABLayoutFields::LocksColumn(fieldId));
  }
  // From here on SaveTemplate writes back to this position.
  position_ = position;
  templateName_ = name;
  templateOption_ = template_.GetTemplateOption();
  grid_->InvalidateAll();
  UpdateRemoveButtons();
  return true;
}

void CABLayoutPage::TakeGridIntoTemplate() {
  // Widths dragged in the grid are not in template_ until this runs, so both ways of saving call
  // it before they write.
  for (int column = 0; column < grid_->GetColumnCount(); ++column)
    template_.SetColumnWidth(column, grid_->GetColumnWidthInches(column));
  template_.SetTemplateOption(templateOption_);
}

bool CABLayoutPage::SaveTemplate() {
  if (templateName_.empty()) {
    ShowMessage(kMsgTemplateUnnamed);
    return false;
  }
  template_.SetName(templateName_);
  if (grid_) TakeGridIntoTemplate();
  if (position_ >= 0) return template_.SaveAt(position_);
  // The new position is remembered, so the next save overwrites this record instead of adding
  // another.
  const int added = template_.AddNew();
  if (added < 0) return false;
  position_ = added;
  return true;
}

void CABLayoutPage::SaveIfShown() {
  // Before the page is shown position_ is still 0 and template_ holds nothing loaded, so a save
  // would write over the first record.
  if (shown_) SaveTemplate();
}

int CABLayoutPage::SaveTemplateAs(const std::string& currentName, const std::string& newName) {
  if (shown_) {
    TakeGridIntoTemplate();
  } else {
    // The page was never shown, so the source is read from the store. If currentName is not found,
    // the new record starts from an empty template.
    template_.Reset();
    const int position = CABTemplateCatalog::FindTemplate(currentName);
    if (position >= 0) template_.LoadAt(position);
  }
  // The page moves to the new record: later saves go there, and the one it came from stays as last
  // saved.
  templateName_ = newName;
  template_.SetName(newName);
  const int added = template_.AddNew();
  if (added < 0) return -1;
  position_ = added;
  template_.SetStockFlag(1);
  template_.SetSavedCopyFlag(1);
  template_.MakeDefaultCopy(added);
  return added;
}

bool CABLayoutPage::OnOK() {
  // A failed save leaves the dialog open with the edits in place.
  if (!SaveTemplate()) return false;
  EndHost(this, wxID_OK);
  return true;
}

// The help context follows from the string id: string 409 uses kPromptHelpBase + 409.
void CABLayoutPage::ShowMessage(int stringId) { theUtility.MessageBoxId(stringId, wxOK, kPromptHelpBase + stringId); }

// The grid takes the row first here, while SetCurrentCell and the template's cell methods take the
// column first.
void CABLayoutPage::RepaintCurrentCell() { grid_->InvalidateCell(grid_->GetCurrentRow(), grid_->GetCurrentColumn()); }

void CABLayoutPage::OnInsertLine(wxCommandEvent&) {
  if (grid_->GetRowCount() >= kTemplateMaxRows) return ShowMessage(kMsgRowLimit);
  if (!template_.AddRows(1) || !grid_->AddRow(false)) return ShowMessage(kMsgRowNotAdded);
  // The row was added at the end; the new line belongs below the current one. With four rows and
  // row 1 current, a fifth is added, row 2 becomes current and the shift starts there.
  const int row = grid_->GetCurrentRow() + 1;
  grid_->SetCurrentCell(grid_->GetCurrentColumn(), row);
  template_.ShiftRowsDown(row, grid_->GetLastRow(), grid_->GetLastColumn());
  grid_->InvalidateAll();
  UpdateRemoveButtons();
}

void CABLayoutPage::OnRemoveLine(wxCommandEvent&) {
  if (grid_->GetRowCount() <= 1) return;
  // The template goes first because it needs the current row as it was before the grid removes it.
  if (!template_.DeleteRow(grid_->GetCurrentRow(), 1) || !grid_->RemoveRow()) return ShowMessage(kMsgRowNotRemoved);
  grid_->InvalidateAll();
  UpdateRemoveButtons();
}

void CABLayoutPage::OnInsertColumn(wxCommandEvent&) {
  if (grid_->GetColumnCount() >= kTemplateMaxColumns) return ShowMessage(kMsgColumnLimit);
  if (!template_.AddColumns(1) || !grid_->InsertColumn(0, false, false)) return ShowMessage(kMsgColumnNotAdded);
  const int column = grid_->GetCurrentColumn() + 1;
  // Opens a place among the lock flags, so that the flags to the right stay with the columns that
  // are shifted below.
  grid_->GetHeader()->Columns().InsertLockFlag(column);
  grid_->SetCurrentCell(column, grid_->GetCurrentRow());
  template_.ShiftColumnsRight(column, grid_->GetLastRow(), grid_->GetLastColumn());
  grid_->InvalidateAll();
  UpdateRemoveButtons();
}

void CABLayoutPage::OnRemoveColumn(wxCommandEvent&) {
  if (grid_->GetColumnCount() <= 1) return;
  const int column = grid_->GetCurrentColumn();
  if (!template_.DeleteColumn(column, 1)) return ShowMessage(kMsgColumnNotRemoved);
  // The lock flags move with their columns; the widths stay with their places.
  grid_->GetHeader()->Columns().RemoveLockFlag(column);
  if (!grid_->RemoveColumn()) return ShowMessage(kMsgColumnNotRemoved);
  grid_->InvalidateAll();
  UpdateRemoveButtons();
}

void CABLayoutPage::OnInsertField(wxCommandEvent&) {
  const int selected = fields_->GetSelection();
  if (selected == wxNOT_FOUND) return ShowMessage(kMsgNoFieldChosen);
  // A fresh cell replaces the old one whole, so its texts and bold setting are not carried over to
  // the new field.
  CABTemplateCell cell;
  cell.fieldId = FieldOfItem(fields_->GetClientData(static_cast<unsigned>(selected)));
  template_.SetCell(grid_->GetCurrentColumn(), grid_->GetCurrentRow(), cell);
  RepaintCurrentCell();
}

void CABLayoutPage::OnBoldField(wxCommandEvent&) {
  int32_t bold = 0;
  template_.GetCellBold(grid_->GetCurrentColumn(), grid_->GetCurrentRow(), bold);
  template_.SetCellBold(grid_->GetCurrentColumn(), grid_->GetCurrentRow(), bold ? 0 : 1);
  RepaintCurrentCell();
}

void CABLayoutPage::OnRemoveField(wxCommandEvent&) {
  CABTemplateCell cell;
  const int column = grid_->GetCurrentColumn(), row = grid_->GetCurrentRow();
  template_.GetCell(column, row, cell);
  // Both texts stay in the cell, so Add Text offers them again; the other values are cleared.
  template_.SetCell(column, row, {kEmptyCellField, cell.before, 0, cell.after, 0, 0});
  RepaintCurrentCell();
}

void CABLayoutPage::OnAddText(wxCommandEvent&) {
  CABTemplateCell cell;
  const int column = grid_->GetCurrentColumn(), row = grid_->GetCurrentRow();
  template_.GetCell(column, row, cell);
  CDlgAddText dialog(this);
  dialog.SetTexts(cell.before, cell.showBefore != 0, cell.after, cell.showAfter != 0);
  // The dialog worked on copies, so Cancel leaves the template as it was.
  if (dialog.ShowModal() != wxID_OK) return;
  // A text is stored even when its box is off, so it is kept for later.
  template_.SetCellBefore(column, row, dialog.GetBefore(), dialog.GetShowBefore() ? 1 : 0);
  template_.SetCellAfter(column, row, dialog.GetAfter(), dialog.GetShowAfter() ? 1 : 0);
  RepaintCurrentCell();
}
