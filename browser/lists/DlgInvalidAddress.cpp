/*
 * Shows a wrapped message with two buttons and turns the modal result into a yes or no.
 */
#include "browser/lists/DlgInvalidAddress.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CDlgInvalidAddress::CDlgInvalidAddress(wxWindow* owner) : wxDialog(owner, kId, "Invalid Address") {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* text = new wxStaticText(this, wxID_ANY, kText);
  text->Wrap(FromDIP(360));
  column->Add(text, 0, wxALL, FromDIP(10));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* correct = new wxButton(this, wxID_OK, "Correct");
  buttons->Add(correct, 0, wxALL, FromDIP(5));
  // Esc and the close box also end the dialog as wxID_CANCEL, so Ask returns false for them just
  // as for this button.
  buttons->Add(new wxButton(this, wxID_CANCEL, "Delete"), 0, wxALL, FromDIP(5));
  column->Add(buttons, 0, wxALIGN_CENTER | wxBOTTOM, FromDIP(5));
  correct->SetDefault();
  SetSizerAndFit(column);
  CentreOnParent();
}

bool CDlgInvalidAddress::Ask(wxWindow* owner) {
  CDlgInvalidAddress dialog(owner);
  return dialog.ShowModal() == wxID_OK;
}
