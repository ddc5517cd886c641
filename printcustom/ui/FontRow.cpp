#include "printcustom/ui/FontRow.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxButton* AddFontRow(wxWindow* parent, wxSizer* sizer, int buttonId, const char* buttonText, int labelId) {
  constexpr int kGap = 4;
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* button = new wxButton(parent, buttonId, buttonText);
  row->Add(button, 0, wxRIGHT, 2 * kGap);
  row->Add(new wxStaticText(parent, labelId, "None"), 1, wxALIGN_CENTER_VERTICAL);
  sizer->Add(row, 0, wxEXPAND | wxALL, kGap);
  return button;
}
