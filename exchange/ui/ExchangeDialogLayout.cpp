/*
 * Arranges a dialog's controls beside a column of equally wide buttons, placed from top to bottom
 * in the order of the list.
 */
#include "exchange/ui/ExchangeDialogLayout.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

namespace {

constexpr int kMargin = 12;
constexpr int kButtonGap = 6;

}  // namespace

void CExchangeDialogLayout::Arrange(wxDialog* dialog, wxSizer* controls, std::initializer_list<wxButton*> buttons) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (wxButton* button : buttons) column->Add(button, 0, wxEXPAND | wxBOTTOM, kButtonGap);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(controls, 1, wxEXPAND | wxALL, kMargin);
  top->Add(column, 0, wxTOP | wxRIGHT, kMargin);
  // The dialog takes over the sizers and is sized to fit them, so the controls must be complete by
  // now.
  dialog->SetSizerAndFit(top);
}
