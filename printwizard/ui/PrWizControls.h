#pragma once

// What the print wizard's option pages build their controls from: tables of
// check boxes over one option each, and the count edits (1 to 100, whole
// numbers) with their text before and after, and the selection of list rows.

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include <cstdint>
#include <span>
#include <vector>

class CCMeasureEdit;
class wxListBox;
class wxStaticBox;

// A check box of a page and the option it shows.
template <class Options>
struct CheckRow {
  int id;
  const char* text;
  int32_t Options::*value;
};

// One check box per row, one under the other.
template <class Options>
void AddChecks(wxWindow* parent, wxSizer* sizer, std::span<const CheckRow<Options>> rows) {
  for (const CheckRow<Options>& row : rows) sizer->Add(new wxCheckBox(parent, row.id, row.text), 0, wxALL, 3);
}

template <class Options>
void ShowChecks(const wxWindow* parent, std::span<const CheckRow<Options>> rows, const Options& options) {
  for (const CheckRow<Options>& row : rows)
    static_cast<wxCheckBox*>(parent->FindWindow(row.id))->SetValue(options.*row.value != 0);
}

template <class Options>
void ReadChecks(const wxWindow* parent, std::span<const CheckRow<Options>> rows, Options& options) {
  for (const CheckRow<Options>& row : rows)
    options.*row.value = static_cast<wxCheckBox*>(parent->FindWindow(row.id))->GetValue() ? 1 : 0;
}

// A count edit with its spinner, showing value (a value outside 1 to 100
// shows 1), between the texts before and after it; added to sizer.
CCMeasureEdit* AddCountEdit(wxWindow* parent, wxSizer* sizer, int id, const char* before, const char* after,
                            int32_t value);
// A label and a control on one line, indented under a choice, added to
// sizer; rightRoom is left free at the control's right (for a spinner).
void AddIndented(wxWindow* parent, wxSizer* sizer, const char* label, wxWindow* control, int rightRoom = 0);
// The whole number a whole-number edit shows (a count or a year).
int32_t CountOf(CCMeasureEdit& edit);
// Selects exactly these rows of the list (in ascending order) and scrolls
// the first of them to the list's top, also when the list is not laid out
// yet: scrolling to each row while the list has no size leaves it scrolled
// past them.
void SelectListRows(wxListBox& list, const std::vector<int>& rows);
