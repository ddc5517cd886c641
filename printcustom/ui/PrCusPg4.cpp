/*
 * Lets the user choose between filling the page with records and a fixed row count, and sets the
 * number of columns. The two radio buttons decide whether the row edit is enabled and whether it
 * is read when the page is stored. The integer members hold the last loaded or taken numbers, and
 * the edits are filled from them.
 */
#include "printcustom/ui/PrCusPg4.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "printcustom/CustomPageIds.h"
#include "printcustom/CustomPageRules.h"
#include "printdefs/ABBaseReportDef.h"

namespace {

const wxSize kCountSize(60, -1);

}  // namespace

CPrCusPg4::CPrCusPg4(wxWindow* parent, CustomSheetContext& context)
    : CPrCusPage(parent, context, kIdRecordsPage, kBitmapRecords) {
  auto* rows = new wxStaticBoxSizer(wxVERTICAL, this, "Rows on each page");
  // wxRB_GROUP starts a new group and the next radio button joins it, so the two must be created
  // one right after the other to exclude each other.
  asMany_ = new wxRadioButton(this, kIdAsManyAsFit, "&As many as will fit", wxDefaultPosition, wxDefaultSize,
                              wxRB_GROUP);
  printRows_ = new wxRadioButton(this, kIdPrintRows, "P&rint:");
  rows_ = new wxTextCtrl(this, kIdRows, std::to_string(rowsValue_), wxDefaultPosition, kCountSize);
  auto* printLine = new wxBoxSizer(wxHORIZONTAL);
  printLine->Add(printRows_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  printLine->Add(rows_, 0, wxRIGHT, 6);
  printLine->Add(new wxStaticText(this, wxID_ANY, "rows"), 0, wxALIGN_CENTER_VERTICAL);
  rows->Add(asMany_, 0, wxALL, 6);
  rows->Add(printLine, 0, wxALL, 6);
  Body()->Add(rows, 0, wxEXPAND | wxBOTTOM, 12);

  auto* columnLine = new wxBoxSizer(wxHORIZONTAL);
  columnLine->Add(new wxStaticText(this, wxID_ANY, "&Columns on each page:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  columns_ = new wxTextCtrl(this, kIdColumns, std::to_string(columnsValue_), wxDefaultPosition, kCountSize);
  columnLine->Add(columns_);
  Body()->Add(columnLine);

  ChooseAsManyAsFit(true);
  asMany_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseAsManyAsFit(true); });
  printRows_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseAsManyAsFit(false); });
}

// Setting one button of the group clears the other. The row edit is only disabled, so its number
// is still there when the user returns to "Print:".
void CPrCusPg4::ChooseAsManyAsFit(bool asMany) {
  (asMany ? asMany_ : printRows_)->SetValue(true);
  rows_->Enable(!asMany);
}

void CPrCusPg4::LoadFromDefinition() {
  rowsValue_ = Definition().GetRows();
  columnsValue_ = Definition().GetColumns();
  rows_->ChangeValue(std::to_string(rowsValue_));
  columns_->ChangeValue(std::to_string(columnsValue_));
  // This comes after the edits are filled, and it also sets the enabled state of the row edit to
  // suit the loaded definition.
  ChooseAsManyAsFit(RowsAsManyAsFit(rowsValue_));
}

void CPrCusPg4::StoreToDefinition() {
  const bool asMany = asMany_->GetValue();
  // The row edit is read only while "Print:" is chosen; otherwise rowsValue_ keeps its earlier
  // number. StoredRows gets the choice along with the number and gives the single value the
  // definition stores for both.
  if (!asMany) TakeInteger(rows_, rowsValue_);
  TakeInteger(columns_, columnsValue_);
  Definition().SetRows(StoredRows(asMany, rowsValue_));
  Definition().SetColumns(columnsValue_);
}
