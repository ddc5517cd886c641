/*
 * Builds a button and its label in one horizontal row; the two ids let the page bind the button
 * and find the label later.
 */
#include "printcustom/ui/FontRow.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "printcustom/ui/ControlGap.h"

wxButton* AddFontRow(wxWindow* parent, wxSizer* sizer, int buttonId, const char* buttonText, int labelId) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* button = new wxButton(parent, buttonId, buttonText);
  row->Add(button, 0, wxRIGHT, 2 * kControlGap);
  row->Add(new wxStaticText(parent, labelId, "None"), 1, wxALIGN_CENTER_VERTICAL);
  sizer->Add(row, 0, wxEXPAND | wxALL, kControlGap);
  return button;
}
