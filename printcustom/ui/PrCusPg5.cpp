/*
 * Offers the same list of field captions for each printed column and stores the field that belongs
 * to the text in the list. Loading goes from field to entry index, and storing goes from text to
 * field, which is why both build their choices from the same document. Captions are Windows-1252
 * in the choices and are converted on the way to and from the controls.
 */
#include "printcustom/ui/PrCusPg5.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/record/Cp1252.h"
#include "printcustom/ColumnOrderChoices.h"
#include "printcustom/ui/ControlGap.h"
#include "printcustom/ui/CusPagesIds.h"

namespace {

// The tenth label uses 0 as its access key, since 1 already belongs to the first.
constexpr const char* kColumnNames[kDefColumnFields] = {
    "&1st:", "&2nd:", "&3rd:", "&4th:", "&5th:", "&6th:", "&7th:", "&8th:", "&9th:", "1&0th:"};
// List ids are computed as the first id plus the column index, so column 9 must land exactly on
// kIdLastColumnList.
static_assert(kIdLastColumnList - kIdFirstColumnList + 1 == kDefColumnFields);
constexpr int kColumnListWidth = 220;

wxString FromCp1252(const std::string& text) { return wxString::FromUTF8(Cp1252::ToUtf8(text)); }

}  // namespace

CPrCusPg5::CPrCusPg5(wxWindow* parent, CustomSheetContext& context)
    : CPrCusPage(parent, context, kIdColumnOrderPage, kColumnOrderPicture) {
  auto* grid = new wxFlexGridSizer(2, kControlGap, kControlGap);
  for (size_t column = 0; column < lists_.size(); ++column) {
    lists_[column] = new wxComboBox(this, kIdFirstColumnList + static_cast<int>(column), wxEmptyString,
                                    wxDefaultPosition, wxSize(kColumnListWidth, -1), 0, nullptr, wxCB_DROPDOWN);
    grid->Add(new wxStaticText(this, wxID_ANY, kColumnNames[column]), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(lists_[column]);
  }
  Body()->Add(grid);
}

void CPrCusPg5::FillFieldCombo() {
  const ColumnOrderChoices choices(Context().document);
  wxArrayString texts;
  for (const ColumnChoice& entry : choices.Entries()) texts.Add(FromCp1252(entry.text));
  for (size_t column = 0; column < lists_.size(); ++column) {
    lists_[column]->Set(texts);
    // The field starts as kColumnCurrent, so it has a defined value even if the getter leaves it
    // untouched.
    int32_t field = kColumnCurrent;
    Definition().GetColumnField(static_cast<int>(column), field);
    const int entry = choices.IndexOf(field);
    // A negative index means the field has no entry, and then nothing is selected.
    if (entry >= 0) lists_[column]->SetSelection(entry);
  }
}

void CPrCusPg5::LoadFromDefinition() { FillFieldCombo(); }

void CPrCusPg5::StoreToDefinition() {
  const ColumnOrderChoices choices(Context().document);
  for (size_t column = 0; column < lists_.size(); ++column) {
    // The text is read rather than the selection index, because a typed text need not have an
    // index. It is turned back into Windows-1252 before it is matched.
    const std::string text = Cp1252::FromUtf8(lists_[column]->GetValue().utf8_string());
    Definition().SetColumnField(static_cast<int>(column), choices.FieldOf(text));
  }
}
