/*
 * Holds the small helpers that option pages share for placing labelled edits, reading whole
 * numbers and selecting list rows. The edits work in floating point, so CountOf() does the
 * rounding in one place.
 */
#include "printwizard/ui/PrWizControls.h"

#include <wx/listbox.h>
#include <wx/stattext.h>

#include <cmath>

#include "entry/controls/CCMeasureEdit.h"

CCMeasureEdit* AddCountEdit(wxWindow* parent, wxSizer* sizer, int id, const char* before, const char* after,
                            int32_t value) {
  constexpr double kFirst = 1, kMinimum = 1, kMaximum = 100, kStep = 1;
  constexpr int kEditWidth = 56, kSpinnerRoom = 18;
  auto* edit = new CCMeasureEdit;
  edit->Attach(id, parent, kFirst, kMinimum, kMaximum, kStep, true, wxDefaultPosition, wxSize(kEditWidth, -1));
  edit->SetValueInUnits(value, CCMeasureEdit::kAsShown);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(parent, wxID_ANY, before), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  // The free room at the right is for the spinner, which would otherwise run into the text after
  // it.
  row->Add(edit, 0, wxRIGHT, kSpinnerRoom);
  row->Add(new wxStaticText(parent, wxID_ANY, after), 0, wxALIGN_CENTER_VERTICAL);
  sizer->Add(row, 0, wxALL, 3);
  return edit;
}

void AddIndented(wxWindow* parent, wxSizer* sizer, const char* label, wxWindow* control, int rightRoom) {
  constexpr int kIndent = 20;
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  row->Add(control, 0, wxRIGHT, rightRoom);
  sizer->Add(row, 0, wxLEFT | wxTOP, kIndent);
}

int32_t CountOf(CCMeasureEdit& edit) {
  // Rounds instead of cutting off, so a value held as 2.9999 reads as 3 and not 2.
  return static_cast<int32_t>(std::lround(edit.GetValueInUnits(CCMeasureEdit::kAsShown)));
}

void SelectListRows(wxListBox& list, const std::vector<int>& rows) {
  // SetSelection() adds to the selection of a multiple-selection list, so the old rows must go
  // first. With no rows the list ends up unselected and is not scrolled.
  list.DeselectAll();
  for (int row : rows) list.SetSelection(row);
  if (!rows.empty()) list.SetFirstItem(rows.front());
}
